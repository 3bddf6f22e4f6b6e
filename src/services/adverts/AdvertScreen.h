#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace qv {

class Button;
class Image;
class Label;

/// The placeholder that stands for an advert: it covers the game for a few seconds of real time, and can be closed
/// early.
class AdvertScreen final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    /// `onClosed` is told whether it was watched to its end.
    void Play(bool isRewarded, Action onClicked, Callback<bool> onClosed);

private:
    void ShowProgress();
    void Close(bool isWatched);

    float m_Seconds = 3;
    Ref<Label> m_Countdown;
    Ref<Image> m_Progress;
    Ref<Node> m_RewardNote;
    Ref<Button> m_Poster;
    Ref<Button> m_ButtonClose;

    float m_Elapsed = 0;
    Callback<bool> m_OnClosed;
};

}  // namespace qv
