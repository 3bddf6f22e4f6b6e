#pragma once

#include <memory>

#include "core/kinds/CharacterType.h"
#include "engine/scene/Component.h"

namespace qv {

class CharacterProfileData;
class Image;
class Label;
class UIProgressBar;

/// A hero's summary card, whose bar fills with a match's experience through every level gained.
class UIEndGameHeroDetails final : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(CharacterType type, int inStageEXP);
    void StartShow();

private:
    Routine RunExperience(int level, int targetLevel, float progress, float targetProgress);
    void ShowLevel(int level);

    Ref<Label> m_TextHeroName, m_TextStageEXP, m_TextLevel;
    Ref<UIProgressBar> m_UIEXPProgressPrevious, m_UIEXPProgressCurrent;
    Ref<Image> m_ImageAvatar;
    int m_InStageEXP = 0;
    CharacterType m_CharacterType = CharacterType::NONE;
    std::shared_ptr<CharacterProfileData> m_CharacterProfileData;
};

}  // namespace qv
