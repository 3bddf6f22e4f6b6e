/*
 * Runs a countdown over the game and tells its caller whether it was watched to the end. Play arms
 * the screen by storing the close callback, and OnUpdate does nothing without one. From then on
 * each unpaused frame adds to m_Elapsed and redraws, until the time is up, Escape is struck or the
 * close button is clicked.
 */
#include "services/adverts/AdvertScreen.h"

#include <cmath>

#include "engine/platform/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/adverts/AdvertNetwork.h"

namespace qv {

REGISTER_COMPONENT(AdvertScreen);

void AdvertScreen::Describe(Fields& fields) {
    fields("m_Seconds", m_Seconds);
    fields("m_Countdown", m_Countdown);
    fields("m_Progress", m_Progress);
    fields("m_RewardNote", m_RewardNote);
    fields("m_Poster", m_Poster);
    fields("m_ButtonClose", m_ButtonClose);
}

void AdvertScreen::OnUpdate() {
    if (!m_OnClosed || Engine::Get<AdvertNetwork>().IsPaused()) return;
    // Unscaled time keeps the countdown independent of the game's time scale. The cap keeps one
    // long stall from counting as watching time.
    m_Elapsed += std::min(Time::UnscaledDelta(), Time::LONGEST_FRAME);
    ShowProgress();
    const bool isWatched = m_Elapsed >= m_Seconds;
    // When Escape falls in the very frame that completes the time, the advert still counts as
    // watched.
    if (isWatched || Engine::Get<Input>().WasKeyStruck("Escape")) Close(isWatched);
}

void AdvertScreen::Play(bool isRewarded, Action onClicked, Callback<bool> onClosed) {
    Self().MakePersistent();
    Engine::Get<Input>().ReserveKeys(this);
    m_OnClosed = std::move(onClosed);
    m_RewardNote->SetActive(isRewarded);
    m_Poster->m_OnClick.Add(std::move(onClicked));
    m_ButtonClose->m_OnClick.Add(this, [this] { Close(false); });
    ShowProgress();
}

void AdvertScreen::ShowProgress() {
    const float remaining = std::max(m_Seconds - m_Elapsed, 0.0f);
    // Rounded up, so "0" appears only when the time is over: with 3 seconds and 0.6 elapsed, 2.4
    // remain, the label says "3" and the bar is filled to 0.8.
    m_Countdown->SetText(fmt::format("{:.0f}", std::ceil(remaining)));
    m_Progress->SetFillAmount(remaining / m_Seconds);
}

void AdvertScreen::Close(bool isWatched) {
    Self().Destroy();
    // The callback is emptied before it is called, so a further OnUpdate returns early.
    std::exchange(m_OnClosed, nullptr)(isWatched);
}

}  // namespace qv
