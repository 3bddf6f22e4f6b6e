#include "data/items/Recipe.h"

#include "engine/scene/Fields.h"

namespace qv {

void Recipe::Describe(Fields& fields) {
    fields("tp", tp);
    fields("ct", ct);
    fields("am", am);
}

}  // namespace qv
