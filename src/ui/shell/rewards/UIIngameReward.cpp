/*
 * Shows one earning at a time and queues the rest. While isShowing is set, both Show methods store
 * a copy of their own call in eventQueue; otherwise they set the picture and go through
 * StartBanner to RunBanner, which counts the amount, hides the banner and starts the oldest
 * waiting call. from and to belong to the running banner, as isShowing keeps a second one from
 * overwriting them.
 */
#include "ui/shell/rewards/UIIngameReward.h"

#include <cmath>

#include "core/registries/SpriteManager.h"
#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/world/Animator.h"
#include "ui/equipment/widgets/UIItem.h"

namespace qv {
namespace {

constexpr float ENTRANCE_SECONDS = 0.25f;
constexpr float COUNT_SECONDS = 0.35f;
constexpr float STAY_SECONDS = 2;

// Slow at first and fast at the end, for t from 0 to 1; beyond 1 the root has no real value. t =
// 0.6 gives 1 - 0.8 = 0.2, so a count from 0 to 50 stands at 10.
float CircularIn(float t) {
    return 1 - std::sqrt(1 - t * t);
}

}  // namespace

REGISTER_COMPONENT(UIIngameReward);

void UIIngameReward::Describe(Fields& fields) {
    fields("m_UIEquipmentItem", m_UIEquipmentItem);
    fields("m_ImageReward", m_ImageReward);
    fields("m_RewardAnimator", m_RewardAnimator);
    fields("m_TextAmount", m_TextAmount);
}

void UIIngameReward::ShowReward(ItemType itemType, int countFrom, int countTo) {
    if (isShowing) {
        eventQueue.emplace([=, this] { ShowReward(itemType, countFrom, countTo); });
        return;
    }
    m_ImageReward->SetSprite(SpriteManager::Instance()->GetItemSprite(itemType));
    StartBanner(false, countFrom, countTo);
}

void UIIngameReward::ShowEquipmentItem(const ItemPackage& package) {
    if (isShowing) {
        eventQueue.emplace([=, this] { ShowEquipmentItem(package); });
        return;
    }
    const EquipmentConfigData* config = GameData::Instance()->GetEquipmentConfigData(package.i2, package.it);
    // An item without a config still gets its banner, with the plain picture of its type and a
    // count from 0 to 1.
    if (!config) return ShowReward(package.it, 0, 1);
    m_UIEquipmentItem->Setup(UIItem::NOT_OWNED, config->id, config->equipmentType, config->rarity,
                             config->characterType, 1, 1);
    StartBanner(true, 0, 1);
}

void UIIngameReward::StartBanner(bool isEquipment, int countFrom, int countTo) {
    m_UIEquipmentItem->Self().SetActive(isEquipment);
    m_ImageReward->Self().SetActive(!isEquipment);
    from = countFrom;
    to = countTo;
    m_RewardAnimator->SetTrigger("Show");
    StartRoutine(RunBanner());
}

Routine UIIngameReward::RunBanner() {
    isShowing = true;
    ShowAmount(from);
    co_await Seconds(ENTRANCE_SECONDS);
    const auto count = [this](float t) { ShowAmount(from + ToInt((to - from) * CircularIn(t))); };
    transitionTweener = Tween::Run(this, "amount", COUNT_SECONDS, count).SetEase(Ease::LINEAR);
    co_await Seconds(COUNT_SECONDS);
    transitionTweener.Kill();
    ShowAmount(to);
    co_await Seconds(STAY_SECONDS);
    m_RewardAnimator->SetTrigger("Hide");
    // Cleared before next() runs, or the waiting call would find a banner showing and queue itself
    // again.
    isShowing = false;
    if (eventQueue.empty()) co_return;
    const std::function<void()> next = std::move(eventQueue.front());
    eventQueue.pop();
    next();
}

void UIIngameReward::ShowAmount(int amount) {
    m_TextAmount->SetText(fmt::format("x{}", amount));
}

}  // namespace qv
