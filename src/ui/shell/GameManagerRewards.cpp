/*
 * Shows rewards in two ways: icons that fly to the menu's counters, and overlays or popups placed
 * over the screen. A fly-in runs as a routine that picks sprite, target and count, then launches
 * pooled icons whose arrival raises the counter events. The waiting overlay and the reward panel
 * share m_Overlay, so at most one of them is held at a time.
 */
#include <algorithm>
#include <memory>

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/pools/SimplePool.h"
#include "core/registries/SpriteManager.h"
#include "meta/boxes/PopupBox.h"
#include "meta/rewards/PanelReward.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/menu/HUDManager.h"
#include "ui/shell/rewards/Flyer.h"

namespace qv {
namespace {

constexpr float FLY_IN_LEAD = 0.1f;
constexpr float FLY_IN_TAIL = 1;
constexpr int GOLD_ICONS = 15;
constexpr int MOST_ICONS = 20;
constexpr float ARRIVAL_SCALE = 0.3f;

/// What flies, where to and how many of it.
struct FlyIn {
    std::string sprite;
    Vec3 target;
    int count = 0;
};

FlyIn FlyInOf(const ItemPackage& reward, int amount, const HUDManager& hud) {
    const Ref<SpriteManager> sprites = SpriteManager::Instance();
    // Limits the icons, not the reward: 250 gems fly as 20 icons, 3 as 3, and a negative amount as
    // none. Gold ignores this and uses 15 for whatever amount, and a piece of equipment flies as
    // one.
    const int clamped = std::clamp(amount, 0, MOST_ICONS);
    switch (reward.it) {
        case ItemType::GOLD: return {sprites->m_GoldIcon, hud.GetGoldIconPosition(), GOLD_ICONS};
        case ItemType::GEM: return {sprites->m_GemIcon, hud.GetGemIconPosition(), clamped};
        case ItemType::ENERGY: return {sprites->GetItemSprite(reward.it), hud.GetEnergyIconPosition(), clamped};
        case ItemType::WEAPON:
        case ItemType::HELMET:
        case ItemType::ARMOR:
        case ItemType::WING:
            return {sprites->GetEquipmentItemSprite(reward.i2, reward.it, 1), hud.GetGemIconPosition(), 1};
        default: return {sprites->GetItemSprite(reward.it), hud.GetGoldIconPosition(), clamped};
    }
}

}  // namespace

void GameManager::BlowRewardEffect(const ItemPackage& itemPgk, int amount, Vec3 startPos) {
    StartRoutine(RunRewardFlyIn(itemPgk, amount, startPos));
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
Routine GameManager::RunRewardFlyIn(ItemPackage itemPgk, int amount, Vec3 startPos) {
    co_await Seconds(FLY_IN_LEAD);
    // Only the menu has counters to fly to; elsewhere the reward is paid all the same.
    const Ref<HUDManager> hud = HUDManager::Instance();
    const Ref<Node> canvas = GUIManager::Instance()->GetMainCanvas();
    if (!hud || !canvas) co_return;
    const FlyIn flyIn = FlyInOf(itemPgk, amount, *hud);
    const bool isGem = itemPgk.it == ItemType::GEM;
    // Items other than gems, energy and equipment included, raise the gold events.
    const char* ping = isGem ? Event::PING_GEM : Event::PING_GOLD;
    const char* update = isGem ? Event::UPDATE_GEM : Event::UPDATE_GOLD;
    const int side = Self().Position().x < 0 ? 1 : -1;
    // Shared by the callbacks of this fly-in, so the update event goes out once, with the first
    // icon to land. 15 gold icons give 15 pings and one update; a flag copied into each callback
    // would give 15 updates. It is on the heap because a callback may run after the routine has
    // ended.
    auto isFirstArrival = std::make_shared<bool>(true);
    for (int i = 0; i < flyIn.count; ++i) {
        const Ref<Node> icon = SimplePool::Spawn("Effect_Reward", startPos);
        // With no icon to be had, the launch stops here; those already flying still land and raise
        // their events.
        if (!icon) break;
        icon->SetParent(canvas);
        // Scale and position are set after the parent, so neither an earlier use of the pooled
        // icon nor the new parent decides them.
        icon->SetLocalScale(1);
        icon->SetPosition(startPos);
        const Ref<Flyer> flyer = icon->GetComponent<Flyer>();
        flyer->SetSprite(flyIn.sprite);
        const auto arrive = [ping, update, isFirstArrival] {
            EventManager::TriggerEvent(ping);
            if (std::exchange(*isFirstArrival, false)) EventManager::TriggerEvent(update);
        };
        flyer->FlyToTargetOneSide(flyIn.target, {this, arrive}, false, side, ARRIVAL_SCALE);
    }
    co_await Seconds(FLY_IN_TAIL);
}

void GameManager::ShowRewardPackage(const RewardPackage& rewardPack, int VIP) {
    // Comes before the checks, so even an empty package takes down the waiting overlay or the
    // previous panel.
    if (m_Overlay) std::exchange(m_Overlay, nullptr)->Destroy();
    const Ref<Node> canvas = Node::FindByName("MainCanvas");
    if (rewardPack.m_ItemPackages.empty() || !canvas || !m_RewardPanel) return;
    m_Overlay = m_RewardPanel.Instantiate(canvas);
    const Ref<PanelReward> panel = m_Overlay->GetComponent<PanelReward>();
    panel->SetTitle(rewardPack.m_Name);
    panel->StartShow(rewardPack.m_ItemPackages, true, VIP);
}

void GameManager::ShowIAPLoading() {
    const Ref<Node> canvas = Node::FindByName("MainCanvas");
    // An overlay already up is kept, so repeated calls do not stack and an open reward panel is
    // not replaced.
    if (!m_Overlay && canvas && m_WaitingOverlay) m_Overlay = m_WaitingOverlay.Instantiate(canvas);
}

void GameManager::OnOpenBoxVideoReward(BoxType type) {
    const Ref<PopupBox> box = GUIManager::Instance()->GetUICanvasByID<PopupBox>(UIID::POPUP_BOX);
    if (!box) return;
    // Set up before it is shown, so the popup opens with the box type already chosen.
    box->SetupVideoBox(type);
    GUIManager::Instance()->ShowUIPopup(box, false);
}

}  // namespace qv
