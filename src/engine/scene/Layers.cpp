/*
 * Maps layer names to bit positions and back through one list, read from the JSON asset when
 * LayerNames is constructed. A name's index in the list is its layer number, so reordering the
 * list renumbers the layers.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/scene/Assets.h"
#include "engine/scene/Engine.h"

namespace qv {
namespace {

constexpr const char* LAYERS_FILE = "layers.json";

struct LayerNames {
    std::vector<std::string> names;

    LayerNames() {
        try {
            FromJson(Assets::ReadJson(LAYERS_FILE)["layers"], names);
            // An index picks a bit of a 32-bit mask, so 31 is the highest that 1u can be shifted
            // by.
            if (names.size() > Layers::MOST) throw DataError("too many layers");
        } catch (const DataError& error) {
            throw error.Under("layers").InFile(Assets::Describe(LAYERS_FILE));
        }
    }
};

}  // namespace

int Layers::IndexOf(std::string_view name) {
    const std::vector<std::string>& names = Engine::Get<LayerNames>().names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw DataError("no layer " + Json(name).Dump());
    return static_cast<int>(found - names.begin());
}

const std::string& Layers::NameOf(int layer) {
    return Engine::Get<LayerNames>().names.at(layer);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    for (const std::string_view name : names) mask.bits |= 1u << Layers::IndexOf(name);
    return mask;
}

void Codec<LayerMask>::Read(const Json& json, LayerMask& mask, const DataContext&) {
    // A default mask has every bit set, so it is cleared first. Names at indices 0 and 2 then give
    // 1 | 4 = 5.
    mask.bits = 0;
    for (const Json& name : json.Items()) mask.bits |= 1u << Layers::IndexOf(name.AsString());
}

Json Codec<LayerMask>::Write(const LayerMask& mask, const DataContext&) {
    const std::vector<std::string>& names = Engine::Get<LayerNames>().names;
    Json json = Json::MakeArray();
    // Bits beyond the last name are not written.
    for (int layer = 0; layer < names.size(); ++layer) {
        if (mask.Has(layer)) json.Push(names[layer]);
    }
    return json;
}

}  // namespace qv
