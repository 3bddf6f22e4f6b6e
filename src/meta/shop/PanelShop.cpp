/*
 * Drives the shop page and its offer cards. Setup reads the current starter packs and sales from
 * the profile, resolves their product ids through the game data, fills the cards and opens the
 * sale section. From then on shortcut clicks and global events switch sections, while a per-frame
 * update refreshes the notification mark and the free-gem timer. A card that reports a purchase
 * raises the shop update event, which leads back to LoadSalePack and refills the cards.
 * ShowStarterPack depends on LoadSalePack having set both the pack list and its index.
 */
#include "meta/shop/PanelShop.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/events/EventManager.h"
#include "core/registries/SpriteManager.h"
#include "data/GameData.h"
#include "data/texts/FilledText.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "meta/adquests/UIPanelAds.h"
#include "meta/adverts/RewardAdsManager.h"
#include "meta/trading/UIPanelTrading.h"
#include "meta/vip/PopupPrivilegeCard.h"
#include "profile/ProfileManager.h"
#include "ui/equipment/widgets/UIItemPackage.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/widgets/UIProgressBar.h"

namespace qv {
namespace {

// Upper limit for the rank that picks the m_CurrentVIP sprite; a higher rank shows the badge of
// this one.
constexpr int TOP_VIP_RANK = 10;

std::string TextOf(int id) {
    return GameData::Instance()->GetGameTextByID(id);
}

}  // namespace

REGISTER_COMPONENT(PanelShopSale);
REGISTER_COMPONENT(PanelShop);

// pSale and sEndIn are not bound here, because Setup fills them at run time.
void PanelShopSale::Describe(Fields& fields) {
    fields("m_Title", m_Title);
    fields("m_TxtEventTime", m_TxtEventTime);
    fields("m_TxtSalePrice", m_TxtSalePrice);
    fields("m_TxtPercentSale", m_TxtPercentSale);
    fields("m_TxtVipPoint", m_TxtVipPoint);
    fields("m_UIItemPackagePrefab", m_UIItemPackagePrefab);
    fields("m_UIItemParent", m_UIItemParent);
}

// Keeps the pack as well as showing it, since the countdown and the purchase callback both look at
// its type later. A null pack leaves the card and the pack it already holds untouched.
void PanelShopSale::Setup(std::shared_ptr<IAPPackage> pack) {
    if (!pack) return;
    pSale = std::move(pack);
    // Everything below reads through pSale, because the parameter has been moved from and is now
    // null.
    const IAPPackage& shown = *pSale;
    switch (shown.iapType) {
        case IAP_TYPE::STARTER_PACK:
            // The index counts from 0 and the title from 1, so index 0 reads as 1 and index 2 as
            // 3.
            m_Title->SetText(fmt::format("{} {}", TextOf(Text::STARTER_PACK_TITLE),
                                         GameData::Instance()->GetIndexInStarterPack(shown.productID) + 1));
            m_TxtPercentSale->SetText(FilledText(Text::BADGE_VALUE, shown.saleValue));
            break;
        case IAP_TYPE::SALE_OFF:
            m_Title->SetText(TextOf(Text::DAILY_SALE_TITLE));
            m_TxtPercentSale->SetText(FilledText(Text::BADGE_SALE, shown.GetSalePercent()));
            break;
        case IAP_TYPE::SUPER_SALE:
            // The super sale's badge tells what is left to pay.
            m_Title->SetText(TextOf(Text::SUPER_SALE_TITLE));
            m_TxtPercentSale->SetText(FilledText(Text::BADGE_SALE, 100 - shown.GetSalePercent()));
            break;
        // Other types keep the title and badge already on the card, but still get their price, VIP
        // points and contents below.
        default: break;
    }
    m_TxtSalePrice->SetText(shown.GetPrice());
    m_TxtVipPoint->SetText(shown.GetVipPointLabel());

    const std::vector<ItemPackage>& entries = shown.GetRewards();
    const int count = static_cast<int>(entries.size());
    m_UIItemPackages.Init(count, m_UIItemPackagePrefab, m_UIItemParent);
    // The loop covers the whole pool, which can hold more tiles than this pack has entries. With 5
    // tiles and 3 entries, tiles 3 and 4 are switched off and entries[3] is never read.
    for (int i = 0; i < m_UIItemPackages.Count(); ++i) {
        m_UIItemPackages[i]->Self().SetActive(i < count);
        if (i < count) m_UIItemPackages[i]->Setup(entries[i]);
    }
    // Looked up once per pack, so that OnUpdate only has to join it with the remaining time each
    // frame.
    sEndIn = TextOf(Text::ENDS_IN);
}

void PanelShopSale::OnUpdate() {
    // A starter pack shows no countdown, the time label is optional, and before the first Setup
    // there is no pack to ask about.
    if (!pSale || pSale->iapType == IAP_TYPE::STARTER_PACK || !m_TxtEventTime) return;
    m_TxtEventTime->SetText(fmt::format("{}: {}", sEndIn, ProfileManager::MyProfile()->GetSaleCooldownTime()));
}

// Only the daily sale is marked as bought here. The mark comes before the event, so that it is
// already in place when the shop's LoadSalePack answers by reading the profile again.
void PanelShopSale::OnBuySuccessCallback() {
    if (pSale && pSale->iapType == IAP_TYPE::SALE_OFF) ProfileManager::MyProfile()->BoughtSaleDaily();
    EventManager::TriggerEvent(Event::UPDATE_SHOP);
}

void PanelShop::Describe(Fields& fields) {
    fields("m_CurrentVIP", m_CurrentVIP);
    fields("m_NextVIP", m_NextVIP);
    fields("m_TextTimeToNextAdsGem", m_TextTimeToNextAdsGem);
    fields("m_Progress", m_Progress);
    fields("m_ButtonShowBenefit", m_ButtonShowBenefit);
    fields("m_BtnShortcutSale", m_BtnShortcutSale);
    fields("m_BtnShortcutAdsPackage", m_BtnShortcutAdsPackage);
    fields("m_BtnShortcutGem", m_BtnShortcutGem);
    fields("m_BtnShortcutScrew", m_BtnShortcutScrew);
    fields("m_BtnShortcutGold", m_BtnShortcutGold);
    fields("m_ButtonWatchVideoGem", m_ButtonWatchVideoGem);
    fields("m_RectStarterPack", m_RectStarterPack);
    fields("m_RectDailySale", m_RectDailySale);
    fields("m_DumpTab", m_DumpTab);
    fields("m_ShopNotify", m_ShopNotify);
    fields("m_UIPanelAds", m_UIPanelAds);
    fields("m_UIPanelTrading", m_UIPanelTrading);
    fields("m_ButtonJuniorPrivilegeCard", m_ButtonJuniorPrivilegeCard);
    fields("m_ButtonSenoirPrivilegeCard", m_ButtonSenoirPrivilegeCard);
    fields("m_ButtonNextStarterPack", m_ButtonNextStarterPack);
    fields("m_ButtonBackStarterPack", m_ButtonBackStarterPack);
    fields("m_PanelSalePack", m_PanelSalePack);
    fields("m_PanelAdsReward", m_PanelAdsReward);
    fields("m_PanelGem", m_PanelGem);
    fields("m_PanelGadium", m_PanelGadium);
    fields("m_PanelGold", m_PanelGold);
    fields("m_ShortcutMarks", m_ShortcutMarks);
    fields("m_Scroll", m_Scroll);
}

void PanelShop::OnCreate() {
    GUIManager::AddClickEvent(m_ButtonShowBenefit, this, &PanelShop::ShowBenefit);
    GUIManager::AddClickEvent(m_BtnShortcutSale, this, &PanelShop::ShortcutSale);
    GUIManager::AddClickEvent(m_BtnShortcutAdsPackage, this, &PanelShop::ShortcutAdsPackage);
    GUIManager::AddClickEvent(m_BtnShortcutGem, this, &PanelShop::ShortcutGem);
    GUIManager::AddClickEvent(m_BtnShortcutScrew, this, &PanelShop::ShortcutScrew);
    GUIManager::AddClickEvent(m_BtnShortcutGold, this, &PanelShop::ShortcutGold);
    GUIManager::AddClickEvent(m_ButtonJuniorPrivilegeCard, this, &PanelShop::OpenPrivilegePopup);
    GUIManager::AddClickEvent(m_ButtonSenoirPrivilegeCard, this, &PanelShop::OpenSPrivilegePopup);
    GUIManager::AddClickEvent(m_ButtonWatchVideoGem, this, &PanelShop::OnWatchAdsGem);
    GUIManager::AddClickEvent(m_ButtonNextStarterPack, this, &PanelShop::NextStarterPack);
    GUIManager::AddClickEvent(m_ButtonBackStarterPack, this, &PanelShop::BackStarterPack);

    EventManager::StartListening(Event::UPDATE_VIP_SHOP_STATUS, this, &PanelShop::UpdateVIPShopStatus);
    // The tab events reuse the click handlers, so a request from elsewhere to open a tab ends in
    // the same section switch as a press on its shortcut.
    EventManager::StartListening(Event::OPEN_GOLD_TAB, this, &PanelShop::ShortcutGold);
    EventManager::StartListening(Event::OPEN_FOOD_GAD_TAB, this, &PanelShop::ShortcutScrew);
    EventManager::StartListening(Event::OPEN_GEM_TAB, this, &PanelShop::ShortcutGem);
    EventManager::StartListening(Event::OPEN_ADS_TAB, this, &PanelShop::ShortcutAdsPackage);
    // A purchase on a card arrives here. The reload also puts starter pack browsing back at its
    // first position.
    EventManager::StartListening(Event::UPDATE_SHOP, this, &PanelShop::LoadSalePack);
}

// The section switch comes last, so each opening starts on the sale section with its cards already
// filled, whichever section was shown before.
void PanelShop::Setup() {
    m_IsCheckUpdate = true;
    UITab::Setup();
    Log::Info("Open Shop");
    LoadSalePack();
    UpdateVIPShopStatus();
    m_UIPanelAds->Setup();
    m_UIPanelTrading->Setup();
    ShortcutSale();
}

void PanelShop::LoadSalePack() {
    const auto profile = ProfileManager::MyProfile();
    const Ref<GameData> data = GameData::Instance();
    profile->LoadStarterPackSale();
    m_StarterPackSale = profile->GetStarterPackSaleList();
    IapSuperSale = data->GetSuperSalePackByProductID(profile->GetSuperSaleIdCurrent());
    IapDailySale = data->GetSalePackByProductID(profile->GetJudgeSaleIdCurrent());

    // Both cards are hidden first and only those with an offer are switched on again below, so an
    // offer that has ended does not linger after a reload.
    m_RectStarterPack->SetActive(false);
    m_RectDailySale->SetActive(false);
    if (!m_StarterPackSale.empty()) {
        Log::Info("m_StarterPackSale{}", m_StarterPackSale.size());
        m_RectStarterPack->SetActive(true);
        // Browsing starts at the last entry and runs down to 0; with three packs the index starts
        // at 2. Nothing lies behind the starting point, so Back is hidden, and Next is shown only
        // when there is a second pack.
        IndexStarterPackMax = static_cast<int>(m_StarterPackSale.size()) - 1;
        ShowStarterPack();
        m_ButtonNextStarterPack->Self().SetActive(m_StarterPackSale.size() > 1);
        m_ButtonBackStarterPack->Self().SetActive(false);
    }
    // Both sales share one card. The super sale takes it whenever its pack is found, and the daily
    // sale appears only otherwise.
    if (const auto sale = IapSuperSale ? IapSuperSale : IapDailySale) {
        m_RectDailySale->SetActive(true);
        m_RectDailySale->GetComponent<PanelShopSale>()->Setup(sale);
    }
    m_DumpTab->SetAsLastSibling();
}

// A starter pack that the catalogue no longer knows leaves the card as it was.
void PanelShop::ShowStarterPack() {
    // at() throws on a bad index. Each caller has made sure that the list is not empty and keeps
    // the index between 0 and the last entry.
    const auto pack = GameData::Instance()->GetStarterPackByProductID(m_StarterPackSale.at(IndexStarterPackMax));
    if (!pack) return;
    IapStarterPack = pack;
    m_RectStarterPack->GetComponent<PanelShopSale>()->Setup(pack);
}

// Next walks towards the front of the list, so it lowers the index. With three packs it goes from
// 2 to 1 to 0, and on reaching 0 the Next button disappears. A further call stays at 0.
void PanelShop::NextStarterPack() {
    if (m_StarterPackSale.empty()) return;
    m_ButtonBackStarterPack->Self().SetActive(true);
    if (--IndexStarterPackMax <= 0) {
        IndexStarterPackMax = 0;
        m_ButtonNextStarterPack->Self().SetActive(false);
    }
    ShowStarterPack();
}

// The mirror of NextStarterPack: it raises the index up to the last entry, where browsing began,
// and hides Back there. With three packs, going from 1 to 2 hides it.
void PanelShop::BackStarterPack() {
    if (m_StarterPackSale.empty()) return;
    m_ButtonNextStarterPack->Self().SetActive(true);
    const int last = static_cast<int>(m_StarterPackSale.size()) - 1;
    if (++IndexStarterPackMax >= last) {
        IndexStarterPackMax = last;
        m_ButtonBackStarterPack->Self().SetActive(false);
    }
    ShowStarterPack();
}

// Progress is counted from the lower bound of the current rank, not from zero. With a lower bound
// of 100, an upper bound of 300 and 150 points, the text reads 50/200 and the bar stands at 0.25.
void PanelShop::UpdateVIPShopStatus() {
    const auto profile = ProfileManager::MyProfile();
    const Ref<GameData> data = GameData::Instance();
    const int rank = profile->GetVipRank();
    const int lower = data->GetVIPLowerBound(rank);
    const int span = data->GetVIPUpperBound(rank + 1) - lower;
    // This test also guards the division below against a span of zero.
    if (span > 0) {
        // Points outside the bounds are pulled to the nearer end, which keeps the bar between 0
        // and 1.
        const int value = std::clamp(profile->GetVipPoint() - lower, 0, span);
        m_Progress->SetProgress(static_cast<float>(value) / static_cast<float>(span));
        m_Progress->SetTextProgress(fmt::format("{}/{}", value, span));
    } else {
        // The top rank has no next threshold to reach.
        m_Progress->SetProgress(1);
        m_Progress->SetTextProgress(std::to_string(profile->GetVipPoint()));
    }
    // The clamp serves the sprites only; the bounds above were looked up with the rank as the
    // profile gives it.
    const int badge = std::clamp(rank, 0, TOP_VIP_RANK);
    const Ref<SpriteManager> sprites = SpriteManager::Instance();
    m_CurrentVIP->SetSprite(sprites->GetVIPSprite(badge));
    m_NextVIP->SetSprite(sprites->GetVIPSprite(badge + 1));
}

// The arrays run in parallel, in the order of the Section enum. A new section has to be added at
// the same position in each of them, in the enum and in ShownSection, or a shortcut will open the
// wrong panel. Callers pass a single true flag, which is what keeps one section on show.
void PanelShop::UpdatePanelAndShortCutAni(bool sale, bool ads, bool gem, bool screw, bool gold) {
    const Ref<Node> sections[] = {m_PanelSalePack, m_PanelAdsReward, m_PanelGem, m_PanelGadium, m_PanelGold};
    const Ref<Button> shortcuts[] = {m_BtnShortcutSale, m_BtnShortcutAdsPackage, m_BtnShortcutGem, m_BtnShortcutScrew,
                                     m_BtnShortcutGold};
    const bool shown[] = {sale, ads, gem, screw, gold};
    for (size_t i = 0; i < std::size(sections); ++i) {
        sections[i]->SetActive(shown[i]);
        // The shortcut of the section on show is disabled, the others stay clickable.
        shortcuts[i]->SetInteractable(!shown[i]);
        // The list of marks may be shorter than the list of sections; sections beyond its end
        // simply have no mark.
        if (i < m_ShortcutMarks.size()) m_ShortcutMarks[i]->SetActive(shown[i]);
    }
    if (m_Scroll) m_Scroll->SetVerticalPosition(1);
}

// The answer is read from the panels themselves, so there is no separate state to keep in step.
// The position of the first active panel is the enum value: only m_PanelGem active gives 2,
// Section::GEM. With none active the sale section is reported.
PanelShop::Section PanelShop::ShownSection() const {
    const Ref<Node> sections[] = {m_PanelSalePack, m_PanelAdsReward, m_PanelGem, m_PanelGadium, m_PanelGold};
    for (size_t i = 0; i < std::size(sections); ++i) {
        if (sections[i]->IsActiveSelf()) return static_cast<Section>(i);
    }
    return Section::SALE;
}

void PanelShop::ShowBenefit() {
    const Ref<GUIManager> screens = GUIManager::Instance();
    screens->ShowUIPopup(screens->GetUICanvasByID(UIID::POPUP_VIP), false);
}

// Junior and senior cards share one popup, so it is set up for the chosen card before it is shown.
// If the popup cannot be found, nothing opens.
void PanelShop::OpenPrivilegeCard(bool isSenior) {
    const Ref<GUIManager> screens = GUIManager::Instance();
    const Ref<PopupPrivilegeCard> cards = screens->GetUICanvasByID<PopupPrivilegeCard>(UIID::POPUP_PRIVILEGE_CARD);
    if (!cards) return;
    cards->Setup(isSenior);
    screens->ShowUIPopup(cards, false);
}

void PanelShop::OpenPrivilegePopup() {
    OpenPrivilegeCard(false);
}

void PanelShop::OpenSPrivilegePopup() {
    OpenPrivilegeCard(true);
}

// Stops a video from starting before the refill is due. The gems are paid in the success callback,
// not here.
void PanelShop::OnWatchAdsGem() {
    if (!ProfileManager::MyProfile()->IsGoodToGetAdsGem()) return;
    RewardAdsManager::Instance()->ShowRewardAds(WatchVideoRewardType::ADS_GEM,
                                                {this, [this] { OnWatchAdsGemSuccess(); }});
}

// The gems come once a refill: a second report of the same video finds the timer spent.
void PanelShop::OnWatchAdsGemSuccess() {
    const auto profile = ProfileManager::MyProfile();
    if (!profile->IsGoodToGetAdsGem()) return;
    // Spending the timer is what makes the check above turn away a second report. It happens
    // before the save, as does the payment, so the two are saved together.
    profile->ConsumeAdsGem();
    profile->AddGem(ADS_GEMS);
    ProfileManager::Instance()->SaveData(false);
    GameManager::Instance()->BlowRewardEffect(ItemPackage(ItemType::GEM, ADS_GEMS), ADS_GEM_ICONS,
                                              m_ButtonWatchVideoGem->Self().Position());
}

void PanelShop::OnUpdate() {
    // Setup raises this flag; until the page has been opened once, the update leaves the widgets
    // alone.
    if (!m_IsCheckUpdate) return;
    const auto profile = ProfileManager::MyProfile();
    m_ShopNotify->SetActive(profile->IsReadyToWatchAdsQuest() || profile->IsReadyAdsPackage());
    const bool isReady = profile->IsGoodToGetAdsGem();
    m_TextTimeToNextAdsGem->Self().SetActive(!isReady);
    // The countdown is rewritten only while it is visible.
    if (!isReady) m_TextTimeToNextAdsGem->SetText(profile->GetTimeToNextAdsGem());
    m_ButtonWatchVideoGem->SetInteractable(isReady);
}

}  // namespace qv
