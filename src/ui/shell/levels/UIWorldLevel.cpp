/*
 * Draws a world's map, tracks which level is selected and scrolls the map to it.
 * UIWorldLevel::Setup derives each node's level and status from the profile and hands all nodes
 * the same callback. Selecting a node stores the level in the profile, sends UPDATE_UI_LEVEL,
 * marks the node and then calls that callback. LevelFocus works apart from this: it waits for a
 * map to be assigned and positions the scroll view once per showing.
 */
#include "ui/shell/levels/UIWorldLevel.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "profile/ProfileManager.h"
#include "profile/tutorial/TutorialManager.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

constexpr float TUTORIAL_DELAY = 0.1f;
constexpr int BOSS_EVERY = 5;

}  // namespace

REGISTER_COMPONENT(UILevel);
REGISTER_COMPONENT(UIWorldLevel);
REGISTER_COMPONENT(LevelFocus);
REGISTER_COMPONENT(UIStar);

void UILevel::Describe(Fields& fields) {
    fields("m_Level", m_Level);
    fields("m_TextLevel", m_TextLevel);
    fields("m_ButtonSelectLevel", m_ButtonSelectLevel);
    fields("m_ImageLevelNode", m_ImageLevelNode);
    fields("m_ImageLevelNode_Boss", m_ImageLevelNode_Boss);
    fields("m_SelectedPointer", m_SelectedPointer);
    fields("m_PassedMark", m_PassedMark);
    fields("m_Stars", m_Stars);
    fields("m_PanelStar", m_PanelStar);
    fields("m_LevelNodeSprites", m_LevelNodeSprites);
    fields("m_LevelBossNodeSprites", m_LevelBossNodeSprites);
    fields("m_ScrollPos", m_ScrollPos);
}

void UILevel::Expose(Operations& operations) {
    operations("OnSelect", [this] { OnSelect(); });
}

// Counts taps by unscaled time, so slowing or pausing game time doesn't change the limit. Taps at
// 10.0 and 10.3 seconds make a pair and fire the event. The count then returns to 0, so a third
// tap at 10.5 starts a new pair instead of firing again.
void UILevel::OnPointerClick(const Pointer& /*pointer*/) {
    const double now = Time::UnscaledNow();
    tap = tap > 0 && now - m_LastTapTime <= DOUBLE_TAP_TIME ? tap + 1 : 1;
    m_LastTapTime = now;
    if (tap == 2) {
        tap = 0;
        EventManager::TriggerEvent(Event::DOUBLE_CLICK_ENTER);
    }
}

void UILevel::Setup(int level, int stars, LevelStatus status, bool isBoss, Callback<int> onSelect) {
    m_Level = level;
    m_StarCount = stars;
    m_LevelStatus = status;
    IsBoss = isBoss;
    m_OnSelectLevelCallback = std::move(onSelect);
    m_SelectedPointer->SetActive(false);
    m_TextLevel->SetText(fmt::format("{} {}", GameData::Instance()->GetGameTextByID(Text::LEVEL), level));
    UpdateLevelStatus();
    UpdateStars(stars);
}

// A locked node keeps the button that its template leaves unusable.
void UILevel::UpdateLevelStatus() {
    m_PanelStar->SetActive(true);
    if (m_LevelStatus == LevelStatus::UNLOCKED || m_LevelStatus == LevelStatus::PASS) {
        m_ButtonSelectLevel->SetInteractable(true);
    } else if (m_LevelStatus == LevelStatus::LOCKED) {
        m_PanelStar->SetActive(false);
    }
    // SELECTING matches neither branch above: the button stays as the earlier status left it, and
    // only the stars panel and the picture change.
    UpdateImageNode();
}

void UILevel::UpdateStars(int count) {
    for (int i = 0; i < std::ssize(m_Stars); ++i) m_Stars[i]->SetActive(i < count);
}

void UILevel::UpdateImageNode() {
    // The status is used directly as an index, so both sprite arrays must follow the order of
    // LevelStatus and grow with it.
    const auto status = static_cast<size_t>(m_LevelStatus);
    m_ImageLevelNode->Self().SetActive(!IsBoss);
    m_ImageLevelNode_Boss->Self().SetActive(IsBoss);
    if (IsBoss) {
        m_ImageLevelNode_Boss->SetSprite(m_LevelBossNodeSprites[status]);
    } else {
        m_ImageLevelNode->SetSprite(m_LevelNodeSprites[status]);
    }
}

void UILevel::Select(bool isTap) {
    if (m_LevelStatus == LevelStatus::SELECTING) {
        if (isTap) EventManager::TriggerEvent(Event::DOUBLE_CLICK_ENTER);
    } else {
        // Rebuilding the map sets this node up again, with a fresh callback.
        const int level = m_Level;
        ProfileManager::MyProfile()->SelectLevel(level);
        EventManager::TriggerEvent(Event::UPDATE_UI_LEVEL);
        // Has to come after the event: if a listener sets this node up again, its status goes back
        // to PASS or UNLOCKED and its pointer is hidden, which would wipe out the selection.
        m_LevelStatus = LevelStatus::SELECTING;
        UpdateLevelStatus();
        m_SelectedPointer->SetActive(true);
        // Called through a local copy, so the function stays alive even if the call leads to a
        // Setup that replaces the member.
        const Callback<int> onSelect = m_OnSelectLevelCallback;
        onSelect(level);
    }
    StartRoutine(OfferEnterTutorial());
}

Routine UILevel::OfferEnterTutorial() {
    co_await Seconds(TUTORIAL_DELAY);
    if (const Ref<TutorialManager> tutorials = TutorialManager::Instance()) {
        tutorials->TryTriggerTutorial(TutorialType::BattleEnter);
    }
}

void UIWorldLevel::Describe(Fields& fields) {
    fields("m_World", m_World);
    fields("m_UILevels", m_UILevels);
    fields("m_LinePaths", m_LinePaths);
}

void UIWorldLevel::Setup(Callback<int> onSelectLevel) {
    onSelectLevelCallback = std::move(onSelectLevel);
    const auto profile = ProfileManager::MyProfile();
    // Levels up to this number count as passed and the next one is open. With 6 passed, levels 1
    // to 6 are PASS, 7 is UNLOCKED and 8 onwards are LOCKED.
    const int passed = profile->lv;
    for (int i = 0; i < std::ssize(m_UILevels); ++i) {
        // Numbering runs on across worlds: world 1 starts at level 1, world 2 at
        // WORLD1_NUMBER_OF_LEVEL + 1. The order of m_UILevels therefore decides which node gets
        // which level. Every fifth level is a boss: 5, 10, 15 and so on.
        const int level = (m_World - 1) * GameData::WORLD1_NUMBER_OF_LEVEL + i + 1;
        const LevelStatus status = level <= passed       ? LevelStatus::PASS
                                   : level == passed + 1 ? LevelStatus::UNLOCKED
                                                         : LevelStatus::LOCKED;
        m_UILevels[i]->Setup(level, profile->GetStarByLevel(level), status, level % BOSS_EVERY == 0,
                             onSelectLevelCallback);
    }
}

// Matches the numbers given out by Setup, so that must have run first. A level that isn't on this
// map changes nothing.
void UIWorldLevel::SelectLevel(int level) {
    for (const Ref<UILevel>& node : m_UILevels) {
        if (node->m_Level == level) {
            node->SelectByCode();
            return;
        }
    }
}

void LevelFocus::Describe(Fields& fields) {
    fields("m_ScrollRect", m_ScrollRect);
}

// After the layout of the frame in which it was shown, so that the map has its height.
void LevelFocus::OnLateUpdate() {
    if (did || !m_UIWorldLevel) return;
    // Set before the check for an empty map, so such a map isn't tried again until the component
    // has been disabled and shown anew.
    did = true;
    const auto profile = ProfileManager::MyProfile();
    const int levels = static_cast<int>(m_UIWorldLevel->Levels().size());
    if (levels == 0) return;
    const int level = GUIManager::Instance()->IsShowHighestLevel()
                          ? std::min(profile->GetPassedLevelByWorld(profile->GetSelectedWorld()) + 1, levels)
                          : profile->slv;
    // Turns a running level number into a place on this map. With 20 nodes, levels 7 and 27 both
    // give index 6. Level 20 leaves remainder 0, which would give -1, so the next line sends it to
    // the last node, 19.
    int index = level % levels - 1;
    if (level % levels == 0) index = levels - 1;
    index = std::clamp(index, 0, levels - 1);
    // The content's height must be current before the position is set, as that position is a
    // fraction of the scroll range.
    m_ScrollRect->Content()->RebuildLayout();
    m_ScrollRect->SetVerticalPosition(m_UIWorldLevel->Levels()[index]->m_ScrollPos);
}

void UIStar::Describe(Fields& fields) {
    fields("m_ImageStars", m_ImageStars);
}

void UIStar::Setup(int count) {
    for (int i = 0; i < std::ssize(m_ImageStars); ++i) m_ImageStars[i]->Self().SetActive(i > count);
}

}  // namespace qv
