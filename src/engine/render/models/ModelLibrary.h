#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/models/ModelData.h"
#include "engine/scene/Json.h"

namespace qv {

/// The models and palettes of assets/models: `Engine::Get<ModelLibrary>()`. Each model is read, and each of its
/// meshes built, on first use; neither needs GL. Bad content is thrown as a DataError.
class ModelLibrary {
public:
    ModelLibrary();

    std::vector<std::string> Names() const;
    bool Has(std::string_view name) const { return m_Models.contains(name); }
    bool HasPalette(std::string_view name) const { return m_Palettes.contains(name); }
    const ModelData& Require(std::string_view name);
    const Palette& RequirePalette(std::string_view name) const;

    /// `palette` is laid over the model's own colours, and may be empty.
    const ModelMeshes& Meshes(const std::string& name, const std::string& palette, int rank, MeshDetail detail);
    /// Whether `Meshes` would find them made, rather than make them.
    bool HasMeshes(const std::string& name, const std::string& palette, int rank, MeshDetail detail) const {
        return m_Meshes.contains(std::tuple(name, palette, rank, detail));
    }

    /// A nameless model from lines that code has put together.
    ModelData Compose(const std::vector<std::string>& parts, const std::string& palette);
    ModelMeshes Build(const ModelData& model, const std::string& palette, int rank, MeshDetail detail) const;

private:
    struct Entry {
        std::string file;
        Json description;
        std::optional<ModelData> data;
        bool isBeingRead = false;
    };

    void ReadFile(const std::string& file);
    ModelData ReadModel(const Json& description);
    void ReadPalette(const Json& description, Palette& palette) const;
    void ReadParts(const std::vector<std::string>& parts, ModelData& model);

    std::map<std::string, Entry, std::less<>> m_Models;
    std::map<std::string, Palette, std::less<>> m_Palettes;
    std::map<std::tuple<std::string, std::string, int, MeshDetail>, ModelMeshes> m_Meshes;
};

}  // namespace qv
