#include "core/registries/Flags.h"

#include "engine/scene/Fields.h"

namespace qv {

REGISTER_COMPONENT(Flags);

void Flags::Describe(Fields& fields) {
    fields("sprites", sprites);
}

}  // namespace qv
