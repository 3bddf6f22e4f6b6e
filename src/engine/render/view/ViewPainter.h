#pragma once

#include <memory>
#include <optional>

#include "engine/render/view/DrawList.h"

namespace qv {

/// Turns draw lists into GL calls: `Engine::Get<ViewPainter>()`, once there is a context.
class ViewPainter {
public:
    ViewPainter();
    ~ViewPainter();

    /// Fills the bound framebuffer's colour and depth.
    static void Clear(Color color);

    /// Paints `area` (x, y, width, height) of the bound framebuffer, over what is there unless given a colour.
    void Paint(const DrawList& list, glm::ivec4 area, std::optional<Color> clearColor);
    /// The same for everything that is enabled.
    void PaintScene(const View& view, glm::ivec4 area, std::optional<Color> clearColor);

private:
    struct Device;

    void SetUniforms(const View& view, glm::ivec4 area);
    void PaintMeshes(const DrawList& list, DrawList::Pass pass);
    void PaintEffects(std::span<const EffectBatch* const> batches);

    std::unique_ptr<Device> m_Device;
};

}  // namespace qv
