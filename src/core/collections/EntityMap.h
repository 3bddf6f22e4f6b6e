#pragma once

#include "core/collections/OrderedMap.h"

namespace qv {

/// The entities of a match by their identifier, in the order in which they were registered.
template <class T>
using EntityMap = OrderedMap<double, T>;

}  // namespace qv
