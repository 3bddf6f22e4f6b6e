#pragma once

#include "core/kinds/CharacterType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Tween.h"

namespace qv {

class Button;
class Node;
class Object;
class RectTransform;
class UICharacterProfile;

/// The hero choice that the level select and the mode screens share: a button for each hero with a pointer on the
/// chosen one, the chosen hero's card, and a panel that folds out to show the buttons.
namespace HeroChoice {

struct Buttons {
    Ref<Button> larz, hank, fenrir, ada;
};

/// Points at the hero's button and makes it the one that plays: its card, the menu's stand and the inventory follow,
/// where they exist (a mode screen opened from a result screen has no menu behind it).
void Choose(CharacterType hero, const Buttons& buttons, const Ref<Node>& pointer, const Ref<UICharacterProfile>& card);

struct Panel {
    Ref<Node> arrow;
    Ref<RectTransform> frame;
    /// The row of hero buttons, shown only while the frame is open.
    Ref<Node> heroes;
};

/// Folds the panel out or in; unfolding shows the heroes once the frame has grown. Answers the running fold.
Tween Fold(const Panel& panel, bool isShown, bool isAnimated, float seconds, Tween running, Ref<const Object> owner);

}  // namespace HeroChoice
}  // namespace qv
