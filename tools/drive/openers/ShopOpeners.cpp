#include "drive/Openers.h"

namespace qv {

std::vector<Opener> ShopOpeners() {
    return {};
}

}  // namespace qv
