/*
 * Offers heroes as tabs, marks the current one and shows it in the MiniCharacterStudio if there is
 * one. Setup fills the tabs before UpdateUI compares their heroes with the current one. A tap
 * arrives in OnSelectedCharacter, where ownership and the two flags set in Describe decide whether
 * the profile, the preview or neither changes; the callback is told of the hero in each case.
 */
#include "ui/equipment/heroes/UIPanelHeroSelector.h"

#include "core/registries/SpriteManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/equipment/EquipmentUi.h"
#include "ui/equipment/heroes/MiniCharacterStudio.h"
#include "ui/shell/GUIManager.h"

namespace qv {

using namespace EquipmentUi;

REGISTER_COMPONENT(UIHeroIcon);

void UIHeroIcon::Describe(Fields& fields) {
    fields("m_ImageAvatar", m_ImageAvatar);
    fields("m_ButtonSelect", m_ButtonSelect);
    fields("m_PanelLock", m_PanelLock);
}

void UIHeroIcon::OnCreate() {
    GUIManager::AddClickEvent(m_ButtonSelect, this, &UIHeroIcon::OnClick);
}

void UIHeroIcon::Setup(CharacterType hero, Callback<CharacterType> onClick) {
    m_CharacterType = hero;
    m_OnClick = std::move(onClick);
    m_ImageAvatar->SetSprite(SpriteManager::Instance()->GetCharacterSprite(hero));
    UpdateStatus();
}

void UIHeroIcon::UpdateStatus() {
    // Reads ownership afresh, so calling this again after an unlock is enough to remove the lock.
    SetLock(!Profile().IsUnlockCharacter(m_CharacterType));
}

void UIHeroIcon::SetLock(bool isLocked) {
    IsLocked = isLocked;
    Show(m_PanelLock, isLocked);
}

REGISTER_COMPONENT(UICharacterSelector);

void UICharacterSelector::Describe(Fields& fields) {
    // Without the base call, the avatar, button and lock panel of the icon would not be described
    // for this type.
    UIHeroIcon::Describe(fields);
    fields("m_ImageBG", m_ImageBG);
    fields("m_BGSprites", m_BGSprites);
}

void UICharacterSelector::SetSelect(bool isSelected) {
    IsSelected = isSelected;
    // Needs two sprites in the list: index 0 for an unselected tab, index 1 for the selected one.
    m_ImageBG->SetSprite(m_BGSprites[isSelected ? 1 : 0]);
}

REGISTER_COMPONENT(UIPanelHeroSelector);

void UIPanelHeroSelector::Describe(Fields& fields) {
    fields("IsUpdateInventory", IsUpdateInventory);
    fields("IsAllowSelectLockedHero", IsAllowSelectLockedHero);
    fields("m_UIHeroSelectorParent", m_UIHeroSelectorParent);
    fields("m_UIHeroSelectorPrefab", m_UIHeroSelectorPrefab);
}

void UIPanelHeroSelector::Setup(CharacterType hero) {
    Init({CharacterType::LARZ, CharacterType::HANK});
    m_CurrentCharacterType = hero;
    UpdateUI();
}

void UIPanelHeroSelector::Init(const std::vector<CharacterType>& heroes) {
    const int count = static_cast<int>(heroes.size());
    m_UIHeroSelectorMiniPool.Init(count, m_UIHeroSelectorPrefab, m_UIHeroSelectorParent);
    // The pool may hold more tabs than are needed now, so the loop covers all of them and hides
    // the surplus: with three tabs and two heroes, the third is hidden and keeps its old setup.
    for (int i = 0; i < m_UIHeroSelectorMiniPool.Count(); ++i) {
        const Ref<UICharacterSelector> tab = m_UIHeroSelectorMiniPool[i];
        Show(tab, i < count);
        if (i < count) tab->Setup(heroes[i], {this, [this](CharacterType hero) { OnSelectedCharacter(hero); }});
    }
}

void UIPanelHeroSelector::UpdateUI() {
    // A scene without a studio still gets its tabs marked.
    if (const Ref<MiniCharacterStudio> studio = MiniCharacterStudio::Instance()) studio->Setup(m_CurrentCharacterType);
    for (const auto& tab : m_UIHeroSelectorMiniPool) tab->SetSelect(tab->m_CharacterType == m_CurrentCharacterType);
}

void UIPanelHeroSelector::OnSelectedCharacter(CharacterType hero) {
    const bool isOwned = Profile().IsUnlockCharacter(hero);
    // A locked hero is only reported here; the current hero, the preview and the marked tab stay
    // as they were.
    if (!isOwned && !IsAllowSelectLockedHero) return m_OnSelectCallback(hero);
    // Where locked heroes may be selected, they are previewed but not stored in the profile. An
    // owned hero is stored before the callback runs, so the callback already finds it there.
    if (isOwned && IsUpdateInventory) Profile().SelectCharacter(hero);
    m_CurrentCharacterType = hero;
    m_OnSelectCallback(hero);
    UpdateUI();
}

}  // namespace qv
