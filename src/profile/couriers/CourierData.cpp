/*
 * Names a courier's two fields for the `Fields` it is given.
 */
#include "profile/couriers/CourierData.h"

#include "engine/scene/Fields.h"

namespace qv {

void CourierData::Describe(Fields& fields) {
    fields("id", id);
    fields("lv", lv);
}

}  // namespace qv
