#pragma once

#include "ui/shell/modes/PopupEndlessTrack.h"

namespace qv {

/// The entrance to endless mode: the weekly season's countdown, the two difficulties with their best rounds and
/// milestone pages, the hero, and Play.
class PopupEndless final : public PopupEndlessTrack {
public:
    void OnCreate() override;
    void OnEnable() override;

    /// At a new season while shown, the track opens again on its first page.
    void ResetEndless();
    void OnPlay() override;

protected:
    std::string SeasonTime() const override;
};

}  // namespace qv
