/*
 * Fills an offer with its gem price and item.
 */
#include "data/shop/TradingPackage.h"

#include <utility>

namespace qv {

void TradingPackage::Setup(int gems, ItemPackage received) {
    price = gems;
    itemPackage = std::move(received);
}

}  // namespace qv
