/*
 * Fills one step of an offer and passes each of its values to `Fields` under a short key.
 */
#include "data/shop/AdsSalePackage.h"

#include "engine/scene/Fields.h"

namespace qv {

void AdsSalePackage::Init(ItemPackage reward, int price, Currency currency) {
    ip = std::move(reward);
    p = price;
    cy = currency;
}

void AdsSalePackage::Describe(Fields& fields) {
    fields("ip", ip);
    fields("p", p);
    fields("cy", cy);
}

}  // namespace qv
