/*
 * Runs the world carousel and the choice of a world. Setup fills the cards and shows the carousel,
 * while SetUpCongratNewWorld shows the opposite set of nodes and moves the profile on to the next
 * world. OnScrollSelected turns the carousel's target page into m_WorldID, the state that the
 * select button and a tap on a card both depend on. OnSelectWorld then announces the change,
 * closes the popup and, if Setup was told so, opens the level select. World ids count from 1,
 * pages and list indices from 0.
 */
#include "ui/shell/levels/PopupSelectWorld.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/SnapList.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/levels/PopupSelectLevel.h"

namespace qv {
namespace {

/// The worlds that can be chosen end here.
constexpr int LAST_OPEN_WORLD = 1;

}  // namespace

REGISTER_COMPONENT(UISelectWorld);
REGISTER_COMPONENT(PopupSelectWorld);

void UISelectWorld::Describe(Fields& fields) {
    fields("m_WorldID", m_WorldID);
    fields("m_Button", m_Button);
    fields("m_worldName", m_worldName);
    fields("m_Lock", m_Lock);
}

// Can run again on the same card: the old click handlers are cleared first, so one tap doesn't
// fire several. The card starts out locked and is opened only for a world up to LAST_OPEN_WORLD;
// the player's progress plays no part here.
void UISelectWorld::Setup(int world, const std::string& name, Action onClick) {
    m_Button->m_OnClick.Clear();
    GUIManager::AddClickEvent(m_Button, std::move(onClick));
    m_WorldID = world;
    m_worldName->SetText(name);
    m_Lock->SetActive(true);
    m_Button->SetInteractable(false);
    if (world <= LAST_OPEN_WORLD) {
        m_Lock->SetActive(false);
        m_Button->SetInteractable(true);
    }
}

void PopupSelectWorld::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_Scroll", m_Scroll);
    fields("m_BtnSelect", m_BtnSelect);
    fields("m_ButtonLeft", m_ButtonLeft);
    fields("m_ButtonRight", m_ButtonRight);
    fields("m_Worlds", m_Worlds);
    fields("m_WorldsObject", m_WorldsObject);
    fields("m_ScrollObject", m_ScrollObject);
    fields("m_WorldMapNew", m_WorldMapNew);
    fields("m_GameObjectback", m_GameObjectback);
    fields("m_CongratNotify", m_CongratNotify);
    fields("m_WorldName", m_WorldName);
}

void PopupSelectWorld::Expose(Operations& operations) {
    UICanvas::Expose(operations);
    operations("OnScrollSelected", [this] { OnScrollSelected(); });
}

void PopupSelectWorld::OnCreate() {
    m_ID = UIID::POPUP_SELECT_WORLD;
    Init(false);
}

void PopupSelectWorld::OnFirstFrame() {
    GUIManager::AddClickEvent(m_BtnSelect, this, &PopupSelectWorld::OnSelectWorld);
    GUIManager::AddClickEvent(m_ButtonClose, {this, [this] { OnClose(); }});
}

void PopupSelectWorld::OnStartOpen() {
    UICanvas::OnStartOpen();
    SetupScroll();
}

void PopupSelectWorld::Setup(bool isOpenFromSelectLevel) {
    IsOpenFromSelectLevel = isOpenFromSelectLevel;
    const Ref<GameData> data = GameData::Instance();
    // Card 0 stands for world 1, so m_Worlds has to be listed in world order.
    for (int i = 0; i < std::ssize(m_Worlds); ++i) {
        m_Worlds[i]->Setup(i + 1, data->GetWorldNameByID(i + 1), {this, [this] { OnClickWorld(); }});
    }
    m_GameObjectback->SetActive(true);
    m_BtnSelect->Self().SetActive(true);
    m_ScrollObject->SetActive(true);
    m_WorldMapNew->SetActive(false);
    m_CongratNotify->SetActive(false);
}

void PopupSelectWorld::SetUpCongratNewWorld() {
    m_ScrollObject->SetActive(false);
    m_GameObjectback->SetActive(false);
    m_BtnSelect->Self().SetActive(false);
    m_WorldMapNew->SetActive(true);
    m_CongratNotify->SetActive(true);
    const auto profile = ProfileManager::MyProfile();
    // The selected world's 1-based id is also the 0-based index of the world after it. With world
    // 1 selected, the title is that of world 2, m_WorldsObject[1] is the one shown, and world 2 is
    // stored in the profile.
    const int world = profile->GetSelectedWorld();
    m_WorldName->SetText(GameData::Instance()->GetWorldNameByID(world + 1));
    for (int i = 0; i < std::ssize(m_WorldsObject); ++i) m_WorldsObject[i]->SetActive(i == world);
    profile->SetWorld(world + 1);
    UpdateWorld();
}

void PopupSelectWorld::UpdateWorld() {
    EventManager::TriggerEvent(Event::UPDATE_WORLD_MAP);
    EventManager::TriggerEvent(Event::UPDATE_UI_LEVEL);
}

// Switched off and on again, the carousel starts over on its starting page.
void PopupSelectWorld::SetupScroll() {
    m_Scroll->Self().SetActive(false);
    // Set while the carousel is off, since it takes up its starting page when switched on. World 1
    // gives page 0.
    m_Scroll->m_StartingPage = ProfileManager::MyProfile()->GetSelectedWorld() - 1;
    m_Scroll->Self().SetActive(true);
}

// Resting on an open world stores it in the profile at once, before any button is pressed; the
// update events wait for OnSelectWorld. Page 0 gives world 1, with only the right arrow shown.
// Page 1 gives world 2, which is past LAST_OPEN_WORLD, so the button is disabled and the profile
// keeps its world.
void PopupSelectWorld::OnScrollSelected() {
    m_WorldID = m_Scroll->TargetPage() + 1;
    Log::Info("Current world = {}", m_WorldID);
    const auto profile = ProfileManager::MyProfile();
    const bool isOpen = m_WorldID <= LAST_OPEN_WORLD && profile->IsUnlockedWorldByID(m_WorldID);
    m_BtnSelect->SetInteractable(isOpen);
    if (isOpen) profile->SetWorld(m_WorldID);
    m_ButtonLeft->SetActive(m_WorldID > 1);
    m_ButtonRight->SetActive(m_WorldID < 2);
}

// Acts on the world the carousel last settled on, not on the card that was tapped, because the
// callback carries no id.
void PopupSelectWorld::OnClickWorld() {
    if (m_WorldID <= LAST_OPEN_WORLD) OnSelectWorld();
}

void PopupSelectWorld::OnSelectWorld() {
    UpdateWorld();
    OnClose();
    if (IsOpenFromSelectLevel) {
        // One use per Setup: the flag is dropped so that a later selection doesn't reopen the
        // level select by itself.
        IsOpenFromSelectLevel = false;
        OpenSelectLevel();
    }
}

void PopupSelectWorld::OpenSelectLevel() {
    const Ref<GUIManager> screens = GUIManager::Instance();
    screens->SetFirstOpenLevel(true);
    const Ref<PopupSelectLevel> levels = screens->GetUICanvasByID<PopupSelectLevel>(UIID::POPUP_SELECT_LEVEL);
    if (!levels) return;
    // The map is set up before the popup is shown, so it opens on the world just chosen.
    levels->Setup();
    screens->ShowUIPopup(levels, false);
}

}  // namespace qv
