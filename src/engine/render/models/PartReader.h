#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/models/ModelData.h"

namespace qv {

class PartLine;

/// Adds the lines of a model's "parts" to it, one by one (see docs/models.md). Throws `std::invalid_argument`.
class PartReader {
public:
    using FindModel = std::function<const ModelData&(std::string_view name)>;

    /// `common` holds the colours that every model may name; `findModel` answers the `use` lines.
    PartReader(ModelData& model, const Palette& common, FindModel findModel);

    void Read(std::string_view text);

    static glm::vec4 ReadHexColor(std::string_view text);
    static IconView ReadIconView(std::string_view text);

private:
    void ReadJoint(PartLine& line);
    void ReadDrop(PartLine& line);
    void ReadUse(PartLine& line);
    void ReadShape(std::string_view kind, PartLine& line);
    ShapeColor ReadColor(std::string_view text) const;
    int RequireJoint(std::string_view name) const;
    int PlaceJoint(std::string_view name, const std::optional<glm::vec3>& pivot, std::optional<int> parent);

    /// Adds the shapes once for each of `copies`, and again on the other side when the line or its joint is mirrored.
    void Add(const std::vector<ModelShape>& shapes, const std::vector<glm::mat4>& copies, bool isMirrored);

    ModelData& m_Model;
    const Palette& m_Common;
    FindModel m_FindModel;
    int m_Joint = 0;
    int m_TwinJoint = -1;
};

}  // namespace qv
