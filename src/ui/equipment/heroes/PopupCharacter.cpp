/*
 * Shows the owned heroes as icons, previews the tapped one in the shared MiniCharacterStudio and
 * writes the choice to the profile only on confirmation. Setup and taps both go through
 * OnSelectCharacter, which records the hero, dresses the preview and refills the list. Refilling
 * also finds the icon that the selection marker follows in OnUpdate. Closing announces
 * UPDATE_CHARACTER, whether or not a hero was confirmed.
 */
#include "ui/equipment/heroes/PopupCharacter.h"

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/registries/SpriteManager.h"
#include "core/text/NumberText.h"
#include "data/GameData.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "profile/heroes/CharacterProfileData.h"
#include "ui/equipment/EquipmentUi.h"
#include "ui/equipment/heroes/MiniCharacterStudio.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/UIID.h"

namespace qv {

using namespace EquipmentUi;

REGISTER_COMPONENT(UICharacterIcon);

void UICharacterIcon::Describe(Fields& fields) {
    fields("m_Icon", m_Icon);
    fields("m_TextLevel", m_TextLevel);
}

void UICharacterIcon::Expose(Operations& operations) {
    // Makes the tap available under a name, next to the direct method.
    operations("OnClick", [this] { OnClick(); });
}

void UICharacterIcon::Setup(CharacterType hero, int level, Callback<CharacterType> onClick) {
    m_CharacterType = hero;
    m_Level = level;
    m_OnClickCallback = std::move(onClick);
    m_TextLevel->SetText(ToText(m_Level));
    m_Icon->SetSprite(SpriteManager::Instance()->GetCharacterSprite(hero));
}

REGISTER_COMPONENT(PopupCharacter);

void PopupCharacter::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_TextCharacterName", m_TextCharacterName);
    fields("m_ButtonConfirmCharacter", m_ButtonConfirmCharacter);
    fields("m_SelectedPoint", m_SelectedPoint);
    fields("m_UICharacterIconPrefab", m_UICharacterIconPrefab);
    fields("m_UICharacterIconParent", m_UICharacterIconParent);
}

void PopupCharacter::OnCreate() {
    m_ID = UIID::POPUP_CHARACTER;
    Init(false);
    GUIManager::AddClickEvent(m_ButtonConfirmCharacter, this, &PopupCharacter::OnConfirmSelectCharacter);
}

void PopupCharacter::OnUpdate() {
    // Followed each frame, so the marker stays on the icon when the list is laid out or scrolled.
    if (m_CurrentIcon) m_SelectedPoint->SetPosition(m_CurrentIcon->Position());
}

// The inventory shares the preview, and must not keep one hero's model over another's equipment.
void PopupCharacter::OnClose() {
    UICanvas::OnClose();
    EventManager::TriggerEvent(Event::UPDATE_CHARACTER);
}

void PopupCharacter::Setup(CharacterType hero) {
    m_TextCharacterName->SetText(GameData::GetCharacterName(hero));
    OnSelectCharacter(hero);
}

void PopupCharacter::UpdateCharacterList() {
    const auto heroes = Profile().GetCharacterProfileDatas();
    const int count = static_cast<int>(heroes.size());
    m_UICharacterList.Init(count, m_UICharacterIconPrefab, m_UICharacterIconParent);
    for (int i = 0; i < count; ++i) {
        const CharacterProfileData& hero = *heroes[i];
        m_UICharacterList[i]->Setup(hero.cid, hero.lv,
                                    {this, [this](CharacterType tapped) { OnSelectCharacter(tapped); }});
        // Relies on m_CurrentCharacterType being set beforehand. If no owned hero matches, the
        // marker keeps the icon it had.
        if (hero.cid == m_CurrentCharacterType) m_CurrentIcon = m_UICharacterList[i];
    }
}

void PopupCharacter::OnSelectCharacter(CharacterType hero) {
    // Set first, because UpdateCharacterList compares each hero with it to find the selected icon.
    m_CurrentCharacterType = hero;
    MiniCharacterStudio::Instance()->Setup(hero);
    UpdateCharacterList();
}

void PopupCharacter::OnConfirmSelectCharacter() {
    // Stored before closing, since OnClose triggers UPDATE_CHARACTER and its listeners should find
    // the new hero in the profile.
    Profile().SelectCharacter(m_CurrentCharacterType);
    OnClose();
}

}  // namespace qv
