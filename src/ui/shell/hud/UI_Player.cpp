/*
 * Draws the hero's portrait, bars, drone icons and gear icons. Each frame the true health and
 * shield are read from the match's hero as targets, and the shown values ease towards them at a
 * pace set by two clocks. Setup must run once the match has its hero, as it reads the portrait
 * from him. Gears are kept in a list that grows in step with the icons.
 */
#include "ui/shell/hud/UI_Player.h"

#include "combat/heroes/Character.h"
#include "combat/heroes/drones/Drone.h"
#include "combat/heroes/drones/UIDroneIcon.h"
#include "core/events/EventManager.h"
#include "core/registries/SpriteManager.h"
#include "data/GameData.h"
#include "data/equipment/GearData.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "match/IngameManager.h"
#include "match/player/Player.h"
#include "ui/shell/widgets/UIProgressBar.h"

namespace qv {
namespace {

constexpr float OPENING_VALUE = 100;
// The shield's clock runs twice as fast: from 0 it reaches 1 in half a second, the health's in a
// whole one.
constexpr float SHIELD_CLOCK_RATE = 2;

// A hero with no shield has a maximum of 0, which gives an empty bar instead of a division by
// zero.
float ShareOf(float value, float maximum) {
    return maximum > 0 ? value / maximum : 0;
}

}  // namespace

REGISTER_COMPONENT(UIIngameGear);
REGISTER_COMPONENT(UI_Player);

void UIIngameGear::Describe(Fields& fields) {
    fields("m_ImageGear", m_ImageGear);
}

void UIIngameGear::Setup(const GearData& gear) {
    const GearDataConfig* config = gear.GetGearDataConfig();
    m_ImageGear->SetSprite(config ? SpriteManager::Instance()->GetGearSprite(config->GetGearSpriteName()) : "");
}

void UI_Player::Describe(Fields& fields) {
    fields("m_ImageAvatar", m_ImageAvatar);
    fields("m_HealthBar", m_HealthBar);
    fields("m_ShieldBar", m_ShieldBar);
    fields("m_UIDroneIcons", m_UIDroneIcons);
    fields("m_UIIngameGearParent", m_UIIngameGearParent);
    fields("m_UIIngameGearPrefab", m_UIIngameGearPrefab);
}

Ref<Character> UI_Player::MyCharacter() {
    const Ref<IngameManager> match = IngameManager::Instance();
    return match ? match->CurrentCharacter() : nullptr;
}

void UI_Player::Setup() {
    m_ImageAvatar->SetSprite(SpriteManager::Instance()->GetCharacterSprite(MyCharacter()->GetCharacterType()));
    // Both bars start from this value whatever the hero's real figures are, and ease to those from
    // the first update on.
    m_Health = m_TargetHealth = m_Shield = m_TargetShield = OPENING_VALUE;
    EventManager::StartListening(Event::UPDATE_DRONE_STATUS, this, &UI_Player::UpdateDroneIcon);
}

void UI_Player::OnUpdate() {
    // Without a hero the bars and the values keep their last state, but the clocks go on.
    if (const Ref<Character> hero = MyCharacter()) UpdateBars(*hero);
    timer += Time::Delta();
    sTimer += SHIELD_CLOCK_RATE * Time::Delta();
    m_HealthBar->SetTextProgress(fmt::format("{:.0f}", m_Health));
    m_ShieldBar->SetTextProgress(fmt::format("{:.0f}", m_Shield));
}

void UI_Player::UpdateBars(const Character& hero) {
    m_TargetHealth = hero.m_HP.ToFloat();
    m_TargetShield = static_cast<float>(hero.GetShieldPoint());
    m_HealthBar->SetProgress(ShareOf(m_Health, hero.GetMaxHP().ToFloat()));
    m_ShieldBar->SetProgress(ShareOf(m_Shield, static_cast<float>(hero.GetMaxShieldPoint())));
    // The clock is the share of the remaining gap closed in this frame. From 100 towards 60, a
    // clock of 0.25 gives 90; at 0 the value stands still, at 1 it lands on the target.
    m_Health = Lerp(m_Health, m_TargetHealth, timer);
    m_Shield = Lerp(m_Shield, m_TargetShield, sTimer);
}

void UI_Player::UpdateDroneIcon() {
    const auto& drones = IngameManager::Instance()->GetPlayer()->GetUsingDrones();
    // Drones and icons are paired by index up to the shorter list, so drones beyond the last icon
    // are not drawn.
    for (size_t i = 0; i < std::min(drones.size(), m_UIDroneIcons.size()); ++i) {
        const DroneDataConfig* config = GameData::Instance()->GetDroneConfigData(drones[i]->m_DroneID);
        if (!config) continue;
        m_UIDroneIcons[i]->Self().SetActive(true);
        m_UIDroneIcons[i]->Setup(SpriteManager::Instance()->GetDroneIconSprite(config->GetDroneIconSpriteName()),
                                 config->m_DroneType);
    }
}

void UI_Player::LoadGearDatas(const std::vector<std::shared_ptr<GearData>>& gears) {
    for (const auto& gear : gears) AddGear(gear);
}

void UI_Player::AddGear(std::shared_ptr<GearData> gear) {
    m_IngameGearDatas.push_back(std::move(gear));
    const int count = static_cast<int>(m_IngameGearDatas.size());
    // Makes room for one more icon, and only that last one is set up: for the third gear the count
    // is 3 and the index 2. Earlier icons must therefore keep their sprites through this call.
    m_UIIngameGears.Init(count, m_UIIngameGearPrefab, m_UIIngameGearParent);
    m_UIIngameGears[count - 1]->Setup(*m_IngameGearDatas.back());
}

}  // namespace qv
