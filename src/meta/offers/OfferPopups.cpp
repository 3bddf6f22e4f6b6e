/*
 * Three popups that each show one discounted pack. Enabling a popup, or the reset event while it
 * listens, runs `LoadSalePack`, which takes the current id from the profile, looks the pack up in
 * the game data and keeps it in `pSale`. `LoadSalePackToView` then copies the pack into labels and
 * reward cells, and does nothing when there is no pack. The two popups with a timer also rewrite
 * their countdown in each update from a caption cached while the view was filled.
 */
#include "meta/offers/OfferPopups.h"

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "data/GameData.h"
#include "data/texts/FilledText.h"
#include "engine/ui/Label.h"
#include "profile/ProfileManager.h"
#include "ui/equipment/widgets/UIItemPackage.h"

namespace qv {
namespace {

/// One pooled cell for each entry of the pack; the rest are hidden.
void ShowContents(const IAPPackage& pack, MiniPool<UIItemPackage>& cells, Template prefab, Ref<Node> parent) {
    const std::vector<ItemPackage>& entries = pack.GetRewards();
    const int count = static_cast<int>(entries.size());
    // The pool can hold more cells than this pack needs. With 5 cells and 3 entries, cells 0 to 2
    // are shown and set up, while 3 and 4 are hidden and never index `entries`.
    cells.Init(count, prefab, parent);
    for (int i = 0; i < cells.Count(); ++i) {
        cells[i]->Self().SetActive(i < count);
        if (i < count) cells[i]->Setup(entries[i]);
    }
}

// The caption comes from the caller and the remaining time from the profile at each call, giving
// text such as "Ends in: 01:20:00".
std::string Countdown(const std::string& endsIn) {
    return endsIn + ": " + ProfileManager::MyProfile()->GetSaleCooldownTime();
}

}  // namespace

REGISTER_COMPONENT(PopupSpecialOffer);
REGISTER_COMPONENT(PopupStarterPack);
REGISTER_COMPONENT(PopupSuperSale);

void PopupSpecialOffer::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_TxtEventTime", m_TxtEventTime);
    fields("m_TxtSalePrice", m_TxtSalePrice);
    fields("m_TxtPercentSale", m_TxtPercentSale);
    fields("m_TxtVipPoint", m_TxtVipPoint);
    fields("m_UIItemPackagePrefab", m_UIItemPackagePrefab);
    fields("m_UIItemParent", m_UIItemParent);
}

void PopupSpecialOffer::OnCreate() {
    m_ID = UIID::POPUP_SPECIAL_OFFER;
    Init(false);
    // The same load runs on enabling and on this event, so a popup that is already open moves on
    // to the new sale.
    EventManager::StartListening(Event::ON_RESET_JUDGE_SALE, this, &PopupSpecialOffer::LoadSalePack);
}

void PopupSpecialOffer::LoadSalePack() {
    m_CurrentSaleID = ProfileManager::MyProfile()->GetJudgeSaleIdCurrent();
    pSale = GameData::Instance()->GetSalePackByProductID(m_CurrentSaleID);
    LoadSalePackToView();
}

void PopupSpecialOffer::LoadSalePackToView() {
    // Without a pack the labels and cells keep their contents, and `OnUpdate` leaves the timer
    // alone too.
    if (!pSale) return;
    // Cached so that `OnUpdate` needs no text lookup in each frame.
    sEndIn = GameData::Instance()->GetGameTextByID(Text::ENDS_IN);
    m_TxtSalePrice->SetText(pSale->GetPrice());
    m_TxtVipPoint->SetText(pSale->GetVipPointLabel());
    m_TxtPercentSale->SetText(FilledText(Text::PERCENT_OFF, pSale->GetSalePercent()));
    ShowContents(*pSale, m_UIItemPackages, m_UIItemPackagePrefab, m_UIItemParent);
}

void PopupSpecialOffer::OnUpdate() {
    if (pSale) m_TxtEventTime->SetText(Countdown(sEndIn));
}

void PopupSpecialOffer::OnBuySuccessCallback() {
    // The profile has to record this purchase; the starter pack's callback only closes its popup.
    ProfileManager::MyProfile()->BoughtSaleDaily();
    OnClose();
}

void PopupStarterPack::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_TxtTitle", m_TxtTitle);
    fields("m_TxtSalePrice", m_TxtSalePrice);
    fields("m_TxtPercentSale", m_TxtPercentSale);
    fields("m_TxtVipPoint", m_TxtVipPoint);
    fields("m_UIItemPackagePrefab", m_UIItemPackagePrefab);
    fields("m_UIItemParent", m_UIItemParent);
}

// The template carries the screen's id.
void PopupStarterPack::OnCreate() {
    Init(false);
    EventManager::StartListening(Event::ON_RESET_JUDGE_SALE, this, &PopupStarterPack::LoadSalePack);
}

void PopupStarterPack::LoadSalePack() {
    const std::vector<std::string>& open = ProfileManager::MyProfile()->GetStarterPackSaleList();
    // The last entry is the one shown: a list of A, B gives B. `back()` on an empty vector is
    // undefined, so the id and the pack both depend on the same check.
    m_CurrentSaleID = open.empty() ? "" : open.back();
    pSale = open.empty() ? nullptr : GameData::Instance()->GetStarterPackByProductID(m_CurrentSaleID);
    LoadSalePackToView();
}

void PopupStarterPack::LoadSalePackToView() {
    if (!pSale) return;
    // The pack's own name is a line of the VIP benefits; every starter pack goes by one title.
    m_TxtTitle->SetText(GameData::Instance()->GetGameTextByID(Text::STARTER_PACK_TITLE));
    m_TxtSalePrice->SetText(pSale->GetPrice());
    m_TxtVipPoint->SetText(pSale->GetVipPointLabel());
    m_TxtPercentSale->SetText(FilledText(Text::PERCENT_OFF, pSale->GetSalePercent()));
    ShowContents(*pSale, m_UIItemPackages, m_UIItemPackagePrefab, m_UIItemParent);
}

void PopupStarterPack::OnBuySuccessCallback() {
    OnClose();
}

void PopupSuperSale::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_TxtEventTime", m_TxtEventTime);
    fields("m_TxtSalePrice", m_TxtSalePrice);
    fields("m_TxtNonSalePrice", m_TxtNonSalePrice);
    fields("m_TxtPercentSale", m_TxtPercentSale);
    fields("m_TxtVipPoint", m_TxtVipPoint);
    fields("m_Rewards", m_Rewards);
}

void PopupSuperSale::OnCreate() {
    m_ID = UIID::POPUP_SUPERSALE;
    Init(false);
    EventManager::StartListening(Event::ON_RESET_JUDGE_SALE, this, &PopupSuperSale::LoadSalePack);
}

void PopupSuperSale::LoadSalePack() {
    m_CurrentSuperSaleID = ProfileManager::MyProfile()->GetSuperSaleIdCurrent();
    const Ref<GameData> data = GameData::Instance();
    // An empty id means that no super sale is running, so the lookup is skipped and the view stays
    // untouched.
    pSale = m_CurrentSuperSaleID.empty() ? nullptr : data->GetSuperSalePackByProductID(m_CurrentSuperSaleID);
    // The sale names the regular pack it discounts, so this lookup has to follow the one for
    // `pSale`. The result may be null, which the view handles by hiding the regular price.
    pNoSale = pSale ? data->GetIAPPackageByProductID(pSale->primeProductID) : nullptr;
    LoadSalePackToView();
}

void PopupSuperSale::LoadSalePackToView() {
    if (!pSale) return;
    m_TxtSalePrice->SetText(pSale->GetPrice());
    m_TxtNonSalePrice->SetText(pNoSale ? pNoSale->GetPrice() : "");
    // The regular price stands in a group with its caption, which has nothing to say without it.
    if (const Ref<Node> group = m_TxtNonSalePrice->Self().Parent()) group->SetActive(pNoSale != nullptr);
    m_TxtVipPoint->SetText(pSale->GetVipPointLabel());
    // Only the number and a percent sign, so 30 reads "30%"; the other two popups fill a
    // translated sentence instead.
    m_TxtPercentSale->SetText(fmt::format("{}%", pSale->GetSalePercent()));
    const std::vector<ItemPackage>& entries = pSale->GetRewards();
    // These cells are fixed by the layout instead of pooled. With 4 cells, a pack of 2 entries
    // hides the last two, and a pack of 6 shows its first 4, so the layout sets how much can be
    // seen.
    for (size_t i = 0; i < m_Rewards.size(); ++i) {
        m_Rewards[i]->Self().SetActive(i < entries.size());
        if (i < entries.size()) m_Rewards[i]->Setup(entries[i]);
    }
    sEndIn = GameData::Instance()->GetGameTextByID(Text::ENDS_IN);
}

void PopupSuperSale::OnUpdate() {
    if (pSale) m_TxtEventTime->SetText(Countdown(sEndIn));
}

}  // namespace qv
