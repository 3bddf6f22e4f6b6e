#pragma once

#include "engine/scene/Fields.h"

namespace qv {

/// A place beside the hero where a drone flies.
struct DronePoint {
    int id = 0;
    Vec3 point{0};

    void Describe(Fields& fields) {
        fields("id", id);
        fields("point", point);
    }
};

}  // namespace qv
