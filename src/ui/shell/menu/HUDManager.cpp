/*
 * Keeps the gold and gem texts in step with the profile and turns taps on the bar into a shop
 * section or the energy popup. The texts change only on events or when the bar is enabled, so code
 * that changes a balance has to trigger `UPDATE_GOLD`, `UPDATE_GEM` or `ON_UPDATE_HUD_UI` for it
 * to show. The ping events animate an icon, and the consume events put a marker over the balance;
 * neither rewrites a text.
 */
#include "ui/shell/menu/HUDManager.h"

#include "core/events/EventManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Animator.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/popups/PopupOutOfEnergy.h"

namespace qv {
namespace {

constexpr float TALL_SCREEN_MARGIN = 100;

// Clears the popups, then has the tab bar select the shop page through `OPEN_SHOP`, and only then
// names the section, so that the shop's page has been asked for first.
void OpenShopOn(const char* sectionEvent) {
    GUIManager::Instance()->HideAllUIPopup();
    EventManager::TriggerEvent(Event::OPEN_SHOP);
    EventManager::TriggerEvent(sectionEvent);
}

}  // namespace

REGISTER_COMPONENT(HUDManager);

void HUDManager::Describe(Fields& fields) {
    fields("m_TextCoin", m_TextCoin);
    fields("m_TextGem", m_TextGem);
    fields("m_ButtonCoin", m_ButtonCoin);
    fields("m_ButtonGem", m_ButtonGem);
    fields("m_ButtonEnergy", m_ButtonEnergy);
    fields("m_GoldIcon", m_GoldIcon);
    fields("m_GemIcon", m_GemIcon);
    fields("m_EnergyIcon", m_EnergyIcon);
    fields("m_AnimatorGoldIcon", m_AnimatorGoldIcon);
    fields("m_AnimatorGemIcon", m_AnimatorGemIcon);
    fields("m_ObjMinus", m_ObjMinus);
    fields("m_TextEnergy", m_TextEnergy);
}

void HUDManager::OnCreate() {
    TakeOverInstance(Lifetime::SCENE);
    EventManager::StartListening(Event::UPDATE_GOLD, this, &HUDManager::UpdateGold);
    EventManager::StartListening(Event::UPDATE_GEM, this, &HUDManager::UpdateGem);
    EventManager::StartListening(Event::PING_GOLD, this, [this] { m_AnimatorGoldIcon->SetTrigger("Ping"); });
    EventManager::StartListening(Event::PING_GEM, this, [this] { m_AnimatorGemIcon->SetTrigger("Ping"); });
    EventManager::StartListening(Event::ON_CONSUME_ENERGY, this, &HUDManager::OnConsumeEnergy);
    EventManager::StartListening(Event::ON_CONSUME_GEM, this, &HUDManager::OnConsumeGem);
    EventManager::StartListening(Event::ON_CONSUME_GOLD, this, &HUDManager::OnConsumeGold);
}

void HUDManager::OnFirstFrame() {
    GUIManager::AddClickEvent(m_ButtonCoin, this, &HUDManager::OpenGoldTab);
    GUIManager::AddClickEvent(m_ButtonGem, this, &HUDManager::OpenGemTab);
    GUIManager::AddClickEvent(m_ButtonEnergy, this, &HUDManager::OpenEnergy);
    EventManager::StartListening(Event::ON_UPDATE_HUD_UI, this, &HUDManager::OnUpdateHUDUI);
}

void HUDManager::OnUpdate() {
    if (!GUIManager::IsTallScreen()) return;
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    // Sets the top edge 100 units below its anchor and keeps the right edge. The value is
    // absolute, so repeating it each frame does not push the bar further down.
    rect->SetOffsetMax({rect->OffsetMax().x, -TALL_SCREEN_MARGIN});
}

void HUDManager::UpdateGold() {
    m_TextCoin->SetText(ProfileManager::MyProfile()->m_Coin.ToString3());
}

void HUDManager::UpdateGem() {
    m_TextGem->SetText(std::to_string(ProfileManager::MyProfile()->cc));
}

// Covers gold and gems only; the energy text is not written by this class.
void HUDManager::OnUpdateHUDUI() {
    UpdateGold();
    UpdateGem();
}

void HUDManager::OpenEnergy() {
    const Ref<GUIManager> screens = GUIManager::Instance();
    const Ref<PopupOutOfEnergy> popup = screens->GetUICanvasByID<PopupOutOfEnergy>(UIID::POPUP_OUT_OF_ENERGY);
    // The popup is set up before it is shown, so that it opens with its content ready.
    if (popup) popup->Setup();
    screens->ShowUIPopup(popup, false);
}

void HUDManager::OpenGoldTab() {
    OpenShopOn(Event::OPEN_GOLD_TAB);
}

void HUDManager::OpenGemTab() {
    OpenShopOn(Event::OPEN_GEM_TAB);
}

void HUDManager::OnConsumeGold() {
    ShowMinusMarker(m_TextCoin->GetNode());
}

void HUDManager::OnConsumeGem() {
    ShowMinusMarker(m_TextGem->GetNode());
}

void HUDManager::OnConsumeEnergy() {
    ShowMinusMarker(m_TextEnergy);
}

void HUDManager::ShowMinusMarker(Ref<Node> balance) {
    // The marker is optional: without a template, spending shows nothing here.
    if (!m_ObjMinus) return;
    const Ref<RectTransform> marker = m_ObjMinus.Make<RectTransform>(balance);
    // Anchors from corner to corner with zero offsets stretch the marker over the whole balance,
    // whatever the size of that text.
    marker->SetAnchors(Vec2(0), Vec2(1));
    marker->SetPivot(Vec2(0.5f));
    marker->SetOffsets(Vec2(0), Vec2(0));
}

}  // namespace qv
