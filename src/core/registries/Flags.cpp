/*
 * Lists the flag sprites by their common name prefix when the component is built, and strips that
 * prefix to get a country code.
 */
#include "core/registries/Flags.h"

#include "engine/render/flat/Sprites.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace qv {
namespace {

constexpr std::string_view PREFIX = "flag-";

}  // namespace

REGISTER_COMPONENT(Flags);

void Flags::Describe(Fields& fields) {
    fields("sprites", sprites);
}

void Flags::OnBuild() {
    if (sprites.empty()) sprites = Engine::Get<Sprites>().Names(PREFIX);
}

// "flag-fr" gives "fr"; a name without the prefix comes back unchanged.
std::string Flags::CodeOf(const std::string& sprite) {
    return sprite.starts_with(PREFIX) ? sprite.substr(PREFIX.size()) : sprite;
}

}  // namespace qv
