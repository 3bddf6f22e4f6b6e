#pragma once

#include "ui/shell/UICanvas.h"

namespace qv {

class Label;

/// Opens when a battle finds too little energy: refills it for gems, or gives some for a watched video.
class PopupOutOfEnergy final : public UICanvas {
public:
    static constexpr int VIDEO_ENERGY = 10;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    /// Nothing to prepare; some openers call it all the same.
    void Setup() {}
    void OnBuyEnergyByGem();
    void OnWatchVideo();
    void OnWatchVideoSuccess();

private:
    Ref<Label> m_TextTimeToNextAdd, m_TextCurrentEnergy;
    Ref<Button> m_ButtonWatch, m_ButtonGem;
    int m_GemPrice = 100;
    /// While the energy is full, the note is shown in place of the countdown.
    Ref<Node> m_FullNote, m_NextAdd;
};

/// Offers the bonus box of a won level for a watched video.
class PopupOfferVideo final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override { Init(false); }

    /// Whether the video uses up one of the day's win boxes.
    void Setup(bool isConsume) { IsConsume = isConsume; }
    void OnWatchVideo();
    void OnWatchVideoSuccess();

    bool IsConsume = false;
};

}  // namespace qv
