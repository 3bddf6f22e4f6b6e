#pragma once

#include "combat/heroes/effects/Effect.h"
#include "core/BigNumber.h"

namespace qv {

class Button;
class Label;

/// Shows the gold balance wherever a screen puts it.
class UIGoldBar final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

private:
    Ref<Label> m_TextGold;
};

/// Shows the gadium balance wherever a screen puts it.
class UIDustBar final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

private:
    Ref<Label> m_TextDust;
};

/// Shows the energy and, while it is not full, the time to the next unit and a button to get more.
class UIEnergyBar final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;
    void OnUpdate() override { UpdateTimeToNextAdd(); }

    void UpdateEnergy();
    void UpdateTimeToNextAdd();

private:
    Ref<Label> m_TextTimeToNextAdd, m_TextEnergy;
    Ref<Button> m_ButtonAdd;
};

/// A floating amount of gold.
class UIEffectGold final : public Effect {
public:
    void Describe(Fields& fields) override;

    void SetupAmount(const BigNumber& amount);

private:
    Ref<Label> m_TextGold;
};

}  // namespace qv
