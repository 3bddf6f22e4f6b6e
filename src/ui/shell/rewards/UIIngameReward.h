#pragma once

#include <functional>
#include <queue>

#include "data/items/ItemPackage.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace qv {

class Animator;
class Image;
class Label;
class UIItem;

/// The banner that announces an earning during a match. Those that come while it shows wait their turn.
class UIIngameReward final : public Component {
public:
    void Describe(Fields& fields) override;
    void ShowReward(ItemType itemType, int countFrom, int countTo);
    void ShowEquipmentItem(const ItemPackage& package);

private:
    void StartBanner(bool isEquipment, int countFrom, int countTo);
    Routine RunBanner();
    void ShowAmount(int amount);

    Ref<UIItem> m_UIEquipmentItem;
    Ref<Image> m_ImageReward;
    Ref<Animator> m_RewardAnimator;
    Ref<Label> m_TextAmount;
    Tween transitionTweener;
    int from = 0;
    int to = 0;
    bool isShowing = false;
    std::queue<std::function<void()>> eventQueue;
};

}  // namespace qv
