#include "drive/Openers.h"

namespace qv {

std::vector<Opener> EquipmentOpeners() {
    return {};
}

}  // namespace qv
