/*
 * Pairs a hero icon, which reports its own hero through a callback, with the popup that holds the
 * previewed hero apart from the profile until it is confirmed.
 */
#pragma once

#include "core/kinds/CharacterType.h"
#include "core/pools/MiniPool.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Button;
class Image;
class Label;

/// An owned hero's avatar and level in the hero list.
class UICharacterIcon final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    // Called again on icons already in use whenever the list is refilled, so it replaces the hero,
    // the level and the callback together.
    void Setup(CharacterType hero, int level, Callback<CharacterType> onClick);
    void OnClick() { m_OnClickCallback(m_CharacterType); }

private:
    Ref<Image> m_Icon;
    Ref<Label> m_TextLevel;
    int m_Level = 0;
    Callback<CharacterType> m_OnClickCallback;
    CharacterType m_CharacterType = CharacterType::NONE;
};

/// Lists the owned heroes, previews the one that is tapped and selects it when confirmed.
class PopupCharacter final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnClose() override;

    void Setup(CharacterType hero);
    void UpdateCharacterList();
    // Changes the preview and the marker, not the profile.
    void OnSelectCharacter(CharacterType hero);
    void OnConfirmSelectCharacter();

private:
    Ref<Label> m_TextCharacterName;
    Ref<Button> m_ButtonConfirmCharacter;
    Ref<Node> m_SelectedPoint;
    CharacterType m_CurrentCharacterType = CharacterType::NONE;
    Template m_UICharacterIconPrefab;
    Ref<Node> m_UICharacterIconParent;
    MiniPool<UICharacterIcon> m_UICharacterList;
    // Points into m_UICharacterList and is looked up anew on each refill; null until a hero has
    // matched.
    Ref<UICharacterIcon> m_CurrentIcon;
};

}  // namespace qv
