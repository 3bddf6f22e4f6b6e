/*
 * Keeps the models and palettes of the asset files and makes triangles from them on demand. The
 * constructor reads palettes at once but stores models as raw JSON; Require turns one into
 * ModelData when it is first asked for, and calls itself through `extends` and the parts for the
 * models that one is made of. Build then resolves colours and sorts shapes into solid and blended
 * meshes, which Meshes stores by name, palette, rank and detail. On the way out, errors pick up
 * the key, the part and the file they came from.
 */
#include "engine/render/models/ModelLibrary.h"

#include <fmt/format.h>

#include "engine/render/models/PartReader.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Fields.h"

namespace qv {

namespace {

constexpr const char* PALETTES_KEY = "palettes";
constexpr const char* COMMON_PALETTE = "common";

/// The keys of a model's description.
struct ModelRecord {
    std::string extends;
    Json palette;
    std::vector<std::string> parts;
    std::optional<std::string> icon;
    // Optional, so that a key left out keeps the value from `extends`, while a given one replaces
    // it, even with 0 or false.
    std::optional<float> scale, growth, shadow;
    std::optional<bool> worn;

    void Describe(Fields& fields) {
        fields("extends", extends);
        fields("palette", palette);
        fields("parts", parts);
        fields("icon", icon);
        fields("scale", scale);
        fields("growth", growth);
        fields("shadow", shadow);
        fields("worn", worn);
    }
};

/// Runs `read`, and names the place in whatever it rejects.
template <class Read>
void Under(std::string_view place, Read read) {
    try {
        read();
    } catch (const DataError& error) {
        throw error.Under(place);
    } catch (const std::invalid_argument& error) {
        // Require clears its isBeingRead mark only on a DataError, so other complaints about
        // content have to become one here.
        throw DataError(error.what()).Under(place);
    }
}

// A shade of 1 changes nothing and alpha is kept throughout. A shade of 0.25 multiplies red and
// green by 0.25 but blue by 0.35; 1.5 goes halfway to white, and 2 or more reaches it.
glm::vec4 Shaded(glm::vec4 color, float shade) {
    // Shades lean towards blue, as real shadows do, instead of turning muddy.
    if (shade < 1) return color * glm::vec4(shade, shade, glm::mix(shade, std::sqrt(std::max(shade, 0.0f)), 0.4f), 1);
    return glm::mix(color, glm::vec4(1, 1, 1, color.a), std::min(shade - 1, 1.0f));
}

}  // namespace

ModelLibrary::ModelLibrary() {
    for (const std::string& file : Assets::List("models")) {
        try {
            ReadFile(file);
        } catch (const DataError& error) {
            throw error.InFile(Assets::Describe(file));
        }
    }
    // Makes sure that the common palette exists, even with no files, so requiring it later cannot
    // fail. An authored "main" is kept; otherwise it is white.
    m_Palettes[COMMON_PALETTE].try_emplace("main", 1.0f);
}

void ModelLibrary::ReadFile(const std::string& file) {
    Json content = Assets::ReadJson(file);
    for (Json::Member& member : content.Members()) {
        if (member.key != PALETTES_KEY) {
            const auto [entry, isNew] = m_Models.try_emplace(member.key, Entry{file, std::move(member.value)});
            // Names must be unique across the files. The message names the file that had the model
            // first, and the constructor adds the current one.
            if (!isNew) throw DataError("is also in " + Assets::Describe(entry->second.file)).Under(member.key);
            continue;
        }
        for (const Json::Member& palette : member.value.Members()) {
            Under(fmt::format("{}.{}", PALETTES_KEY, palette.key), [&] {
                // This has to come before the subscript below, which creates the entry.
                if (HasPalette(palette.key)) throw DataError("there is already a palette of this name");
                ReadPalette(palette.value, m_Palettes[palette.key]);
            });
        }
    }
}

// Later layers overwrite the slots of earlier ones and leave the others alone. A palette named
// here must already have been read, so among the asset files the order of reading counts. Null
// adds nothing.
void ModelLibrary::ReadPalette(const Json& description, Palette& palette) const {
    if (description.IsArray()) {
        for (const Json& layer : description.Items()) ReadPalette(layer, palette);
    } else if (description.IsString()) {
        for (const auto& [slot, color] : RequirePalette(description.AsString())) palette[slot] = color;
    } else if (!description.IsNull()) {
        for (const auto& [slot, color] : description.Members())
            palette[slot] = PartReader::ReadHexColor(color.AsString());
    }
}

std::vector<std::string> ModelLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(m_Models.size());
    for (const auto& entry : m_Models) names.push_back(entry.first);
    return names;
}

const Palette& ModelLibrary::RequirePalette(std::string_view name) const {
    const auto found = m_Palettes.find(name);
    if (found == m_Palettes.end()) throw DataError(fmt::format("no palette \"{}\"", name));
    return found->second;
}

// The reference stays good as the library grows, because map entries do not move and data that was
// read is not replaced.
const ModelData& ModelLibrary::Require(std::string_view name) {
    const auto found = m_Models.find(name);
    if (found == m_Models.end()) throw DataError(fmt::format("no model \"{}\"", name));
    Entry& entry = found->second;
    if (entry.data) return *entry.data;
    // Reached when reading a model leads back to it, such as A extending B while B extends A. A
    // finished model has returned above, so its mark, which stays set, does no harm.
    if (entry.isBeingRead) throw DataError(fmt::format("\"{}\" is made of itself", name));
    entry.isBeingRead = true;
    try {
        Under(name, [&] { entry.data = ReadModel(entry.description); });
    } catch (const DataError& error) {
        // Without this, a second try would report a loop instead of the real error.
        entry.isBeingRead = false;
        throw error.InFile(Assets::Describe(entry.file));
    }
    return *entry.data;
}

ModelData ModelLibrary::ReadModel(const Json& description) {
    ModelRecord record;
    // A bare array is short for a description with nothing but parts.
    if (description.IsArray()) {
        FromJson(description, record.parts);
    } else {
        FromJson(description, record);
    }
    ModelData model;
    // This is a copy, so what follows does not change the model that was extended.
    if (!record.extends.empty()) Under("extends", [&] { model = Require(record.extends); });
    model.scale = record.scale.value_or(model.scale);
    model.growth = record.growth.value_or(model.growth);
    model.shadow = record.shadow.value_or(model.shadow);
    model.isWorn = record.worn.value_or(model.isWorn);
    Under("palette", [&] { ReadPalette(record.palette, model.palette); });
    ReadParts(record.parts, model);
    // Comes after the parts, because the joint that the icon names may be one that they add.
    Under("icon", [&] {
        if (record.icon) model.icon = PartReader::ReadIconView(*record.icon);
        if (model.icon.joint.empty() || model.FindJoint(model.icon.joint) >= 0) return;
        throw DataError(fmt::format("no joint \"{}\"", model.icon.joint));
    });
    return model;
}

void ModelLibrary::ReadParts(const std::vector<std::string>& parts, ModelData& model) {
    PartReader reader(model, RequirePalette(COMMON_PALETTE),
                      [this](std::string_view name) -> const ModelData& { return Require(name); });
    for (std::size_t i = 0; i < parts.size(); ++i) {
        try {
            reader.Read(parts[i]);
        } catch (const std::invalid_argument& error) {
            throw DataError(fmt::format("{} in \"{}\"", error.what(), parts[i])).Under(fmt::format("parts[{}]", i));
        } catch (const DataError& error) {
            throw error.Under(fmt::format("parts[{}]", i));
        }
    }
}

ModelData ModelLibrary::Compose(const std::vector<std::string>& parts, const std::string& palette) {
    ModelData model;
    if (!palette.empty()) model.palette = RequirePalette(palette);
    ReadParts(parts, model);
    return model;
}

const ModelMeshes& ModelLibrary::Meshes(const std::string& name, const std::string& palette, int rank,
                                        MeshDetail detail) {
    const std::tuple key(name, palette, rank, detail);
    auto found = m_Meshes.find(key);
    // The model is looked up only when the meshes are not there yet. If Build throws, nothing is
    // stored.
    if (found == m_Meshes.end()) found = m_Meshes.emplace(key, Build(Require(name), palette, rank, detail)).first;
    return found->second;
}

ModelMeshes ModelLibrary::Build(const ModelData& model, const std::string& palette, int rank, MeshDetail detail) const {
    Palette colors = palette.empty() ? Palette() : RequirePalette(palette);
    // Inserting does not overwrite, so the first palette to hold a slot wins: the requested one,
    // then the model's own, then the common one.
    for (const Palette* under : {&model.palette, &RequirePalette(COMMON_PALETTE)})
        colors.insert(under->begin(), under->end());
    const auto valueOf = [&](const ShapeColor& color) {
        return Shaded(color.slot.empty() ? color.value : colors.at(color.slot), color.shade);
    };

    ModelMeshes meshes;
    // Joints without shapes in this rank get an empty pair too, so that indices match those of
    // model.joints.
    meshes.joints.resize(model.joints.size());
    for (const ModelShape& shape : model.shapes) {
        if (!shape.IsInRank(rank)) continue;
        const glm::vec4 bottom = valueOf(shape.bottom), top = valueOf(shape.top);
        // A single translucent end is enough: alphas of 1 and 0.5 make the shape blended. Blots
        // always are, since they fade out at the rim.
        const bool isBlended =
            shape.isAdditive || shape.kind == Primitive::BLOT || std::min(bottom.a, top.a) * shape.alpha < 1;
        MeshPair& pair = meshes.joints[shape.joint];
        Mesh& mesh = isBlended ? pair.blended : pair.solid;
        // The rank's scale only chooses how finely to divide the shape; the vertices stay unscaled
        // in the model's space.
        mesh.Append(shape.Tessellate(bottom, top, detail, model.ScaleAt(rank)), shape.placement);
        meshes.bounds.Include(mesh.bounds);
    }
    meshes.jointBounds.resize(meshes.joints.size());
    for (size_t joint = 0; joint < meshes.joints.size(); ++joint) {
        // Going through Points leaves out additive corners. A joint with no others keeps its box
        // as it was first made.
        for (const glm::vec3& point : meshes.Points(static_cast<int>(joint))) meshes.jointBounds[joint].Include(point);
    }
    return meshes;
}

}  // namespace qv
