#pragma once

#include "data/items/ItemPackage.h"

namespace qv {

/// An offer of gadium or food for gems.
struct TradingPackage {
    void Setup(int gems, ItemPackage received);

    ItemPackage itemPackage;
    int price = 0;
};

}  // namespace qv
