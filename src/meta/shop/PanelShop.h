#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/pools/MiniPool.h"
#include "ui/shell/widgets/UITab.h"

namespace qv {

class Button;
class IAPPackage;
class Image;
class Label;
class ScrollView;
class UIItemPackage;
class UIPanelAds;
class UIPanelTrading;
class UIProgressBar;

/// An offer card of the shop: a starter pack, the day's sale or the super sale, with its contents.
class PanelShopSale final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void Setup(std::shared_ptr<IAPPackage> pack);
    /// After the store has granted the card's pack.
    void OnBuySuccessCallback();

    const std::shared_ptr<IAPPackage>& Pack() const { return pSale; }

private:
    Ref<Label> m_Title, m_TxtEventTime, m_TxtSalePrice, m_TxtPercentSale, m_TxtVipPoint;
    Template m_UIItemPackagePrefab;
    Ref<Node> m_UIItemParent;
    MiniPool<UIItemPackage> m_UIItemPackages;
    std::shared_ptr<IAPPackage> pSale;
    std::string sEndIn;
};

/// The main menu's shop page: five sections, one shown at a time, beside the offer cards, the VIP progress and a
/// free-gems video.
class PanelShop final : public UITab {
public:
    static constexpr int ADS_GEMS = 50;
    static constexpr int ADS_GEM_ICONS = 6;

    enum class Section { SALE = 0, ADS = 1, GEM = 2, SCREW = 3, GOLD = 4 };

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void Setup() override;
    void LoadSalePack();
    void UpdateVIPShopStatus();
    void UpdatePanelAndShortCutAni(bool sale, bool ads, bool gem, bool screw, bool gold);
    void ShortcutSale() { UpdatePanelAndShortCutAni(true, false, false, false, false); }
    void ShortcutAdsPackage() { UpdatePanelAndShortCutAni(false, true, false, false, false); }
    void ShortcutGem() { UpdatePanelAndShortCutAni(false, false, true, false, false); }
    void ShortcutScrew() { UpdatePanelAndShortCutAni(false, false, false, true, false); }
    void ShortcutGold() { UpdatePanelAndShortCutAni(false, false, false, false, true); }
    void NextStarterPack();
    void BackStarterPack();
    void ShowBenefit();
    void OpenPrivilegePopup();
    void OpenSPrivilegePopup();
    void OnWatchAdsGem();
    void OnWatchAdsGemSuccess();

    /// The section on show; the sale section before the first `Setup`.
    Section ShownSection() const;
    int StarterPackIndex() const { return IndexStarterPackMax; }

    std::shared_ptr<IAPPackage> IapStarterPack, IapDailySale, IapSuperSale;

private:
    void ShowStarterPack();
    void OpenPrivilegeCard(bool isSenior);

    Ref<Image> m_CurrentVIP, m_NextVIP;
    Ref<Label> m_TextTimeToNextAdsGem;
    Ref<UIProgressBar> m_Progress;
    Ref<Button> m_ButtonShowBenefit;
    Ref<Button> m_BtnShortcutSale, m_BtnShortcutAdsPackage, m_BtnShortcutGem, m_BtnShortcutScrew, m_BtnShortcutGold;
    Ref<Button> m_ButtonWatchVideoGem;
    Ref<Node> m_RectStarterPack, m_RectDailySale, m_DumpTab, m_ShopNotify;
    Ref<UIPanelAds> m_UIPanelAds;
    Ref<UIPanelTrading> m_UIPanelTrading;
    Ref<Button> m_ButtonJuniorPrivilegeCard, m_ButtonSenoirPrivilegeCard;
    Ref<Button> m_ButtonNextStarterPack, m_ButtonBackStarterPack;
    Ref<Node> m_PanelSalePack, m_PanelAdsReward, m_PanelGem, m_PanelGadium, m_PanelGold;
    std::vector<std::string> m_StarterPackSale;
    int IndexStarterPackMax = 0;
    bool m_IsCheckUpdate = false;

    /// The marks of the shortcut whose section is shown, in the order of the sections.
    std::vector<Ref<Node>> m_ShortcutMarks;
    /// Brought back to its top when the section changes.
    Ref<ScrollView> m_Scroll;
};

}  // namespace qv
