/*
 * Shows the state of a running match and passes most values on to smaller widgets. The match and
 * the hero call its setters, while damage, shield and room changes reach it as events that start
 * routines. Those routines start a fade and then wait for as long as it lasts, since the fades run
 * on their own. One wall image serves both the opening of a match and the change of rooms. The
 * pause popup can be opened by the button, by the back key or by the app losing the foreground.
 */
#include "ui/shell/hud/PanelIngame.h"

#include "combat/heroes/Character.h"
#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTween.h"
#include "engine/world/Animator.h"
#include "match/IngameManager.h"
#include "profile/ProfileManager.h"
#include "ui/equipment/gears/UIGear.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/hud/PanelDirection.h"
#include "ui/shell/hud/UI_Player.h"
#include "ui/shell/results/PopupPause.h"
#include "ui/shell/rewards/UIIngameReward.h"
#include "ui/shell/rewards/UIInstageGold.h"

namespace qv {
namespace {

constexpr float WALL_SECONDS = 0.5f;
constexpr float OPENING_SECONDS = 1;
constexpr float FLASH_SECONDS = 0.25f;
constexpr Color DAMAGE_TINT = Color::Hex(0xFF0000);
constexpr Color SHIELD_TINT = Color::Hex(0xFFEB04);
constexpr float BLINK_SECONDS = 0.25f;
constexpr int BLINK_LOOPS = 10;
constexpr float GEAR_CARD_SECONDS = 3;
constexpr int NO_SLOT = -1;

}  // namespace

REGISTER_COMPONENT(PanelIngame);

void PanelIngame::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_TextCurrentRoom", m_TextCurrentRoom);
    fields("m_UIPlayer", m_UIPlayer);
    fields("m_TimeScaleSlider", m_TimeScaleSlider);
    fields("m_LevelPoints", m_LevelPoints);
    fields("m_PanelDirection", m_PanelDirection);
    fields("m_UIInstageGold", m_UIInstageGold);
    fields("m_UIInstageFood", m_UIInstageFood);
    fields("m_Wall", m_Wall);
    fields("m_ButtonPause", m_ButtonPause);
    fields("m_BloodEffect", m_BloodEffect);
    fields("m_ActiveGearAnimator", m_ActiveGearAnimator);
    fields("m_UIGear", m_UIGear);
    fields("m_TextGearLevel", m_TextGearLevel);
    fields("m_TextGearDetails", m_TextGearDetails);
    fields("m_UIIngameReward", m_UIIngameReward);
    fields("m_PlayArea", m_PlayArea);
}

void PanelIngame::Expose(Operations& operations) {
    UICanvas::Expose(operations);
    operations("OnTimeScaleSliderChange", [this] { OnTimeScaleSliderChange(); });
}

void PanelIngame::OnCreate() {
    Init(false);
    GUIManager::AddClickEvent(m_ButtonPause, this, &PanelIngame::ShowPause);
    // Looked up once, at creation: passing the tutorial later does not bring the button up on this
    // panel.
    m_ButtonPause->Self().SetActive(ProfileManager::MyProfile()->IsPassedDemoTutorial());
}

void PanelIngame::OnFirstFrame() {
    EventManager::StartListening(Event::TRANSITION_STAGE, this, &PanelIngame::TransitionStage);
    EventManager::StartListening(Event::ON_DAMAGE_EFFECT, this, &PanelIngame::OnDamageEffect);
    EventManager::StartListening(Event::ON_SHIELD_EFFECT, this, &PanelIngame::OnShieldEffect);
}

void PanelIngame::OnUpdate() {
    // The match is checked first, so outside a running match the back key is not taken here and
    // stays for other screens.
    if (IsMatchRunning() && GUIManager::Instance()->TakeBackKey()) ShowPause();
}

// A profile whose lv is still 0 gets no popup here, though the back key would open it.
void PanelIngame::OnAppPause(bool paused) {
    if (paused && IsMatchRunning() && ProfileManager::MyProfile()->lv > 0) ShowPause();
}

// False without a match, after its end, during a pause and during a scene change. This also keeps
// the back key from asking for a second pause popup while the match is paused.
bool PanelIngame::IsMatchRunning() {
    const Ref<IngameManager> match = IngameManager::Instance();
    return match && !match->IsEndGame && !match->IsPause && !GameManager::Instance()->IsChanging;
}

void PanelIngame::ShowPause() {
    const Ref<PopupPause> popup = GUIManager::Instance()->GetUICanvasByID<PopupPause>(UIID::POPUP_PAUSE);
    popup->Setup();
    GUIManager::Instance()->ShowUIPopup(popup, true);
}

void PanelIngame::SetCurrentRoom(int room, int maxRoom) {
    m_TextCurrentRoom->SetText(fmt::format("{}/{}", room, maxRoom));
}

void PanelIngame::SetEndlessRoom(int room) {
    m_TextCurrentRoom->SetText(std::to_string(room));
}

// Lights one marker for each level and blinks the newest. At level 3 the markers 0, 1 and 2 are
// lit and 2 blinks. Without a hero the level is 0: all go dark and none blinks. A level above the
// number of markers lights them all, and again none blinks.
void PanelIngame::UpdateIngameLevel() {
    const Ref<Character> hero = IngameManager::Instance()->CurrentCharacter();
    const int level = hero ? hero->m_IngameLevel : 0;
    for (int i = 0; i < std::ssize(m_LevelPoints); ++i) {
        m_LevelPoints[i]->SetActive(i < level);
        // A blink that began during another would come to rest half faded.
        const Ref<Image> marker = m_LevelPoints[i]->GetComponent<Image>();
        Tween::KillAll(marker);
        marker->SetAlpha(1);
        if (i == level - 1) UiTween::Fade(marker, 0, BLINK_SECONDS).SetLoops(BLINK_LOOPS, LoopType::YOYO);
    }
}

void PanelIngame::SetGold(BigNumber total) {
    m_UIInstageGold->SetGold(total);
}

void PanelIngame::SetFood(BigNumber total) {
    // Food is shown by the same kind of widget as gold, hence the name of the call.
    m_UIInstageFood->SetGold(total);
}

void PanelIngame::ShowRewards(ItemType it, int from, int to) {
    m_UIIngameReward->ShowReward(it, from, to);
}

void PanelIngame::ShowEquipmentItemRewards(const ItemPackage& item) {
    m_UIIngameReward->ShowEquipmentItem(item);
}

// For a gear picked up during play: besides the icon in the hero's row it fills the large card and
// plays it. LoadGearDatas adds icons only, with no card.
void PanelIngame::AddGearItem(const std::shared_ptr<GearData>& gear) {
    m_UIPlayer->AddGear(gear);
    m_UIGear->Setup(gear, NO_SLOT, nullptr);
    m_TextGearLevel->SetText(fmt::format("{} {}", GameData::Instance()->GetGameTextByID(Text::ITEM_LEVEL), gear->l));
    m_TextGearDetails->SetText(gear->GetGearDescription());
    StartRoutine(ShowGearCard());
}

Routine PanelIngame::ShowGearCard() {
    m_ActiveGearAnimator->SetTrigger("Active");
    co_await Seconds(GEAR_CARD_SECONDS);
    m_ActiveGearAnimator->SetTrigger("Deactive");
}

void PanelIngame::LoadGearDatas(const std::vector<std::shared_ptr<GearData>>& gears) {
    m_UIPlayer->LoadGearDatas(gears);
}

// Identifiers carry no level, so each gear is built at the level of dropped gears before the other
// overload takes the list.
void PanelIngame::LoadGearDatas(const std::vector<int>& gearIDs) {
    std::vector<std::shared_ptr<GearData>> gears;
    for (const int id : gearIDs) {
        gears.emplace_back(std::make_shared<GearData>())->Init(id, IngameManager::DROPPED_GEAR_LEVEL);
    }
    LoadGearDatas(gears);
}

void PanelIngame::SetDirection(Vec3 direction, float distance) {
    m_PanelDirection->SetDirection(direction, distance);
}

void PanelIngame::ShowDirection(bool isShown) {
    m_PanelDirection->ShowDirectionIcon(isShown);
}

void PanelIngame::TransitionStage() {
    StartRoutine(CoverRoomChange());
}

// Takes a second in all: half to cover the screen and half to bare it. The wall must be active
// before the fade, as LiftWall leaves it inactive.
Routine PanelIngame::CoverRoomChange() {
    m_Wall->Self().SetActive(true);
    UiTween::Fade(m_Wall, 1, WALL_SECONDS);
    co_await Seconds(WALL_SECONDS);
    co_await LiftWall(WALL_SECONDS);
}

Routine PanelIngame::StartGame() {
    m_Wall->Self().SetActive(true);
    // Covers the screen at once, without a fade, so that the room is not seen before the wall
    // lifts.
    m_Wall->SetAlpha(1);
    co_await LiftWall(OPENING_SECONDS);
}

Routine PanelIngame::LiftWall(float seconds) {
    UiTween::Fade(m_Wall, 0, seconds);
    co_await Seconds(seconds);
    // Only after the wait: switched off earlier, the wall would vanish in the middle of its fade.
    m_Wall->Self().SetActive(false);
}

void PanelIngame::OnDamageEffect() {
    StartRoutine(Flash(DAMAGE_TINT));
}

void PanelIngame::OnShieldEffect() {
    StartRoutine(Flash(SHIELD_TINT));
}

// Damage and shield share one image and differ by tint alone, so a flash that begins during
// another recolours it. The routine ends as the fade out begins.
Routine PanelIngame::Flash(Color color) {
    m_BloodEffect->SetColor(color);
    UiTween::Fade(m_BloodEffect, 1, FLASH_SECONDS);
    co_await Seconds(FLASH_SECONDS);
    UiTween::Fade(m_BloodEffect, 0, FLASH_SECONDS);
}

void PanelIngame::OnTimeScaleSliderChange() {
    Time::SetScale(m_TimeScaleSlider->Value());
}

// Without an area bound to the panel, the whole screen counts as clear.
Rect PanelIngame::PlayArea() const {
    return m_PlayArea ? m_PlayArea->WorldRect() : Canvas::ScreenRect();
}

}  // namespace qv
