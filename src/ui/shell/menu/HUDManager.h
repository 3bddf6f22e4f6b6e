/*
 * Declares the currency bar that other screens reach through `Instance()`, to refresh its balances
 * or to learn where its icons are.
 */
#pragma once

#include "core/managers/SingleInstance.h"
#include "engine/scene/Template.h"

namespace qv {

class Animator;
class Button;
class Label;

/// The main menu's currency bar. There is none in a battle scene, so test `Instance()`.
class HUDManager final : public Component, public SingleInstance<HUDManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    // Balances may have changed while the bar was off, so they are read again each time it comes
    // on.
    void OnEnable() override { OnUpdateHUDUI(); }
    void OnFirstFrame() override;
    void OnUpdate() override;

    // Where rewards fly to.
    Vec3 GetGoldIconPosition() const { return m_GoldIcon->Position(); }
    Vec3 GetGemIconPosition() const { return m_GemIcon->Position(); }
    Vec3 GetEnergyIconPosition() const { return m_EnergyIcon->Position(); }

    void UpdateGold();
    void UpdateGem();
    void OnUpdateHUDUI();
    void OpenEnergy();
    void OpenGoldTab();
    void OpenGemTab();
    void OnConsumeGold();
    void OnConsumeGem();
    void OnConsumeEnergy();

private:
    void ShowMinusMarker(Ref<Node> balance);

    Ref<Label> m_TextCoin, m_TextGem;
    Ref<Button> m_ButtonCoin, m_ButtonGem, m_ButtonEnergy;
    Ref<Node> m_GoldIcon, m_GemIcon, m_EnergyIcon;
    Ref<Animator> m_AnimatorGoldIcon, m_AnimatorGemIcon;
    // Copied under a balance at each spending; may be left unset.
    Template m_ObjMinus;
    // A plain node, unlike the two labels above: it only serves as the parent of the minus marker.
    Ref<Node> m_TextEnergy;
};

}  // namespace qv
