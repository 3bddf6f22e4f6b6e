#pragma once

#include <string>

#include "core/kinds/CharacterType.h"
#include "engine/scene/Component.h"

namespace qv {

class Image;
class Label;
class UIProgressBar;

/// A hero's card: avatar, name, level and experience. After a match it can act out a level-up.
class UICharacterProfile final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFirstFrame() override;

    void Setup(CharacterType hero);
    /// The level-up plays when the card next becomes active.
    void SetupEndGame(CharacterType hero, bool isLevelUp);

private:
    struct Standing {
        float progress;
        std::string caption;
        int level;
    };

    Standing CurrentStanding() const;
    void ShowHero(CharacterType hero);
    void ShowStanding(const Standing& standing);
    Routine PlayLevelUp();

    Ref<Image> m_ImageAvatar;
    Ref<Label> m_TextLevel, m_TextCharacterName;
    Ref<UIProgressBar> m_UIEXPProgress;
    CharacterType m_CharacterType = CharacterType::NONE;
    bool IsInGame = false;
    bool IsLevelUp = false;
    Ref<Image> m_HightLightProgress;
};

}  // namespace qv
