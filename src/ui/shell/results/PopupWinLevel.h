#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "data/items/ItemPackage.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Image;
class Label;
class UICharacterProfile;
class UIEndGameHeroDetails;
class UIEndgameRewards;

/// The victory screen: what the match gave, a box to open for a video, and the ways on.
class PopupWinLevel final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnClose() override;

    /// The time is the match's play time in seconds. A boss-mode win keeps the label that the template gives it.
    void Setup(int level, int time, int killPercent, int exp, bool isFirstPass);
    void SetupRewards(const std::vector<ItemPackage>& rewards);

    void OnNext();
    void OnReplay();
    void OnHome(bool isShowInter);
    void OnWatchAdsWinBox();
    void OnOpenWinBoxSuccess();
    void OnWatchVideoSuccess();

    void OnGoToMainMenu();
    void OnOpenLevelMap();
    void OnOpenBossModePopup();
    void OnOpenTowerPopup();

private:
    void ShowBoxOffer();
    bool HasBox() const;
    Routine PointAtBox();
    Routine PointAtNext();
    Routine RevealButtons();
    Routine CountResults();
    Routine CountUp(Ref<Label> label, int total, std::function<std::string(int)> textOf);
    /// These two answer whether they were due.
    bool OfferRating();
    bool OfferBonus(Action onClosed);
    Action NextLevelChoice();

    /// The title and the box's halo belong to the look alone.
    Ref<Label> m_TextResult;
    Ref<Node> m_BoxHaloFx;
    Ref<Label> m_TextLevel, m_TextEXP, m_TextTime, m_TextKillPer;
    Ref<Label> m_TextWinningBoxTime, m_TextRemainningWinBox;
    Ref<Node> m_PanelSummary;
    Ref<UICharacterProfile> m_UICharacterProfile;
    Ref<UIEndGameHeroDetails> m_UIEndGameHeroDetails;
    Ref<UIEndgameRewards> m_UIEndGameRewards;
    Ref<Node> m_PanelTimeToNextBox, m_PanelOpenBox, m_PanelButton, m_ImagePremium, m_PanelBoxAmount;
    Ref<Image> m_ImageVideoBox;
    Ref<Button> m_ButtonNext, m_ButtonReplay, m_ButtonHome, m_ButtonAdsWinBox;
    /// The part of the box's button that goes once the box is open.
    Ref<Node> m_OpenPrompt;
    /// Closed, and opened.
    std::array<std::string, 2> m_VideoBoxSprites;
    int m_TotalTime = 0;
    int m_TotalKillPer = 0;
    int m_Level = 1;
    BigNumber m_TotalGold;
    bool isOpenedBox = false;
    bool IsFirstPass = false;
    Ref<Node> m_FreeAds, m_NonFreeAds;
};

}  // namespace qv
