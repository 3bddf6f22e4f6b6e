#pragma once

#include <string>
#include <typeinfo>

namespace qv {

/// As written in the source, without our namespace.
std::string TypeName(const std::type_info& type);

}  // namespace qv
