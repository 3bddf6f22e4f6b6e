#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/kinds/CharacterType.h"
#include "core/pools/MiniPool.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace qv {

class Button;
class Image;

/// A button with a hero's avatar, and a lock while the hero is not owned.
class UIHeroIcon : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Setup(CharacterType hero, Callback<CharacterType> onClick);
    void UpdateStatus();
    void SetLock(bool isLocked);
    void OnClick() { m_OnClick(m_CharacterType); }

    CharacterType m_CharacterType = CharacterType::NONE;
    bool IsLocked = false;

private:
    Ref<Image> m_ImageAvatar;
    Ref<Button> m_ButtonSelect;
    Ref<Node> m_PanelLock;
    Callback<CharacterType> m_OnClick;
};

/// A hero's tab, which also shows whether it is the selected one.
class UICharacterSelector final : public UIHeroIcon {
public:
    void Describe(Fields& fields) override;
    void SetSelect(bool isSelected);

    bool IsSelected = false;

private:
    Ref<Image> m_ImageBG;
    /// Normal, then selected.
    std::array<std::string, 2> m_BGSprites;
};

/// The row of hero tabs.
class UIPanelHeroSelector final : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(CharacterType hero);
    void Init(const std::vector<CharacterType>& heroes);
    void UpdateUI();
    void OnSelectedCharacter(CharacterType hero);

    Callback<CharacterType> m_OnSelectCallback;
    /// Choosing an owned hero also makes it the profile's.
    bool IsUpdateInventory = true;
    bool IsAllowSelectLockedHero = true;

private:
    Ref<Node> m_UIHeroSelectorParent;
    Template m_UIHeroSelectorPrefab;
    MiniPool<UICharacterSelector> m_UIHeroSelectorMiniPool;
    CharacterType m_CurrentCharacterType = CharacterType::NONE;
};

}  // namespace qv
