#pragma once

#include "data/items/ItemPackage.h"

namespace qv {

/// What a step of an offer is paid with.
enum class Currency { GOLD = 0, GEM = 1, ADS = 2, FOOD = 3 };

/// One step of an advert offer.
struct AdsSalePackage {
    void Init(ItemPackage reward, int price, Currency currency);
    void Describe(Fields& fields);

    ItemPackage ip;
    int p = 0;
    Currency cy = Currency::GOLD;
};

}  // namespace qv
