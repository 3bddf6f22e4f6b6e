#include "drive/Openers.h"

namespace qv {

std::vector<Opener> MatchOpeners() {
    return {
        {UIID::PANEL_INGAME, Opener::Place::MATCH},
    };
}

}  // namespace qv
