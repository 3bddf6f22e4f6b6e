#pragma once

#include "match/items/IngameItem.h"

namespace qv {

class Character;
class UI_Player;

/// A pad that heals, shields or hurts the hero at each touch, and is never used up.
class Pickup : public IngameItem {
public:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void Action();

private:
    Ref<UI_Player> uI_Player;
    Ref<Character> Char;
};

/// A pad that only logs what touches it.
class HealthP final : public Pickup {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace qv
