#pragma once

#include <vector>

#include "core/kinds/CharacterType.h"
#include "core/managers/SingleInstance.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace qv {

class RawImageRaycaster;
class UICharacter;

/// A stand for the model of one hero at a time.
class HeroStand : public Component {
public:
    void Describe(Fields& fields) override;

    /// The hero that already stands there is dressed again.
    virtual void Setup(CharacterType hero);

    bool HasChangeCharacter = false;
    CharacterType m_CharacterType = CharacterType::NONE;
    Ref<UICharacter> m_UICurrentCharacter;

private:
    Ref<Node> m_HeroRoot;
    /// In the order of `CharacterType`.
    std::vector<Template> m_UICharacterPrefabs;
};

/// The main menu's hero, which its screens show through the sprite "camera:hero".
class MiniCharacterStudio final : public HeroStand, public SingleInstance<MiniCharacterStudio> {
public:
    void OnCreate() override { TakeOverInstance(Lifetime::SCENE); }
};

/// A hero that the player turns by dragging over its picture.
class UIPanelCharacter final : public HeroStand {
public:
    void Describe(Fields& fields) override;
    void Setup(CharacterType hero) override;

private:
    Ref<RawImageRaycaster> m_RawImage;
};

}  // namespace qv
