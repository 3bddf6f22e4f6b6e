/*
 * Turns a short text into a model's name, palette and rank, and paints that model into a square
 * picture. Parse checks the names against the ModelLibrary, so Render can look them up again
 * without meeting an unknown one. Render draws into an offscreen target with a clear background,
 * then hands the pixels to Outlined, which finds the silhouette by its alpha.
 */
#include "engine/render/models/ModelIcon.h"

#include <charconv>

#include "engine/render/Gl.h"
#include "engine/render/models/ModelLibrary.h"
#include "engine/render/view/ViewPainter.h"
#include "engine/scene/Engine.h"

namespace qv {

namespace {

constexpr float MARGIN = 0.045f;
constexpr float OUTLINE_SHARE = 0.018f;
constexpr Vec4 OUTLINE_COLOR{7 / 255.0f, 10 / 255.0f, 28 / 255.0f, 1};
/// Glass and glows, which are fainter than this, get no outline.
constexpr int OUTLINED_ALPHA = 200;

// The picture must be square, since its width serves for both directions.
Picture Outlined(const Picture& picture) {
    const int size = picture.size.x;
    const float width = static_cast<float>(size) * OUTLINE_SHARE;
    const int reach = CeilToInt(width + 1);
    const auto isSolid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size && picture.At(x, y).a >= OUTLINED_ALPHA;
    };
    std::vector<float> cover(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Only solid pixels with an open neighbour spread the outline. Places beyond the
            // picture count as open.
            if (!isSolid(x, y) || (isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1)))
                continue;
            for (int v = std::max(y - reach, 0); v <= std::min(y + reach, size - 1); ++v) {
                for (int u = std::max(x - reach, 0); u <= std::min(x + reach, size - 1); ++u) {
                    float& covered = cover[v * size + u];
                    // At size 100 the width is 1.8: a pixel 1 away from the edge is fully covered,
                    // one 2 away gets 0.8 and one 3 away nothing.
                    covered = std::max(covered, Clamp01(width + 1 - glm::length(Vec2(u - x, v - y))));
                }
            }
        }
    }
    Picture outlined = Picture::Blank(picture.size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vec4 color = Vec4(picture.At(x, y)) / 255.0f;
            // Lays the outline under the picture: with premultiplied alpha, it shows through by
            // what the pixel's own alpha leaves free.
            outlined.Set(x, y, ToBytes(color + OUTLINE_COLOR * cover[y * size + x] * (1 - color.a)));
        }
    }
    return outlined;
}

}  // namespace

std::optional<ModelIcon> ModelIcon::Parse(std::string_view text) {
    ModelIcon icon;
    if (const std::size_t mark = text.find('#'); mark != std::string_view::npos) {
        const char* end = text.data() + text.size();
        // Anything left over after the number, as in "#2x", rejects the text.
        if (std::from_chars(text.data() + mark + 1, end, icon.rank).ptr != end) return std::nullopt;
        text = text.substr(0, mark);
    }
    const std::size_t colon = text.find(':');
    icon.model = text.substr(0, colon);
    if (colon != std::string_view::npos) icon.palette = text.substr(colon + 1);
    const auto& library = Engine::Get<ModelLibrary>();
    if (!library.Has(icon.model) || !(icon.palette.empty() || library.HasPalette(icon.palette))) return std::nullopt;
    return icon;
}

Picture ModelIcon::Render(int size) const {
    auto& library = Engine::Get<ModelLibrary>();
    const ModelData& data = library.Require(model);
    const IconView& icon = data.icon;
    const GlStateGuard guard;
    // Built afresh instead of through Meshes, so icons add nothing to the library's stored meshes.
    const ModelMeshes meshes = library.Build(data, palette, rank, MeshDetail::CLOSE);
    // ReadModel has refused unknown icon joints, so FindJoint gives -1 here only when the icon
    // names none, and Points then frames the whole model.
    DrawList list(View::Framing(meshes.bounds, icon.yaw, icon.pitch, icon.roll)
                      .FittedTo(meshes.Points(data.FindJoint(icon.joint)), MARGIN)
                      .Cropped(Vec2(0), 1 / icon.zoom));
    for (const MeshPair& joint : meshes.joints) list.AddMeshes(joint, MeshInstance(Mat4(1)));

    const GlRenderTarget target(glm::ivec2(size), GlRenderTarget::SMOOTH);
    target.Bind();
    Engine::Get<ViewPainter>().Paint(list, {0, 0, size, size}, Color{0, 0, 0, 0});
    target.Resolve();
    return Outlined(Picture::FromBottomUp(target.Size(), target.ReadResolved()));
}

}  // namespace qv
