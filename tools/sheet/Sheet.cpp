/*
 * Draws a grid of captioned pictures into one GL target and reads it back as a Picture. The cells
 * take turns in the engine's one scene: a model or template is put in, surveyed at rest, played
 * forward, painted and destroyed before the next. The survey decides both the framing and the
 * figures in the caption. An icon skips all this and is drawn as a flat picture.
 */
#include "sheet/Sheet.h"

#include <fmt/format.h>

#include "engine/render/Drawable.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/flat/Painter.h"
#include "engine/render/flat/TextLayout.h"
#include "engine/render/models/ModelIcon.h"
#include "engine/render/view/ViewPainter.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/world/Animator.h"

namespace qv {

namespace {

constexpr float FRAME = 1.0f / 60;
constexpr float LABEL_HEIGHT = 22;
constexpr float MARGIN = 0.07f;
// Wider than MARGIN, because the view is fitted to the pose at rest and a clip may reach outside
// it.
constexpr float MOVING_MARGIN = 0.18f;
/// Half the room that a cell gives to something seen as in a battle, or to an effect.
constexpr float STAGE_REACH = 1.4f;
constexpr Color SHEET_COLOR = Color::Hex(0x0E1430);
constexpr Color CELL_COLOR = Color::Hex(0x343E62);

/// The subject's corners at rest, and how many triangles it costs in a battle.
struct Survey {
    std::vector<Vec3> points;
    MeshBounds bounds;
    std::size_t triangles = 0;
};

// Measures whatever the RenderWorld holds within 500 units of the origin along each axis, not one
// given node. The meshes are the FAR ones, so the triangle count is a battle's even for a cell
// shown in fine detail.
Survey SurveyScene() {
    DrawList list(View::Framing({Vec3(-500), Vec3(500)}, 0, 0).WithDetail(MeshDetail::FAR));
    Engine::Get<RenderWorld>().Collect(list);
    Survey survey;
    for (DrawList::Pass pass : EnumValues<DrawList::Pass>()) {
        for (const auto& [mesh, instances] : list.Groups(pass)) {
            survey.triangles += mesh->indices.size() / 3 * instances.size();
            for (const MeshInstance& instance : instances) {
                // The instance's three rows become the matrix's columns, so the vertex goes on the
                // left: each coordinate is its dot product with one row.
                const glm::mat3x4 rows(instance.rows[0], instance.rows[1], instance.rows[2]);
                for (const MeshVertex& vertex : mesh->vertices)
                    survey.points.push_back(Vec4(vertex.position, 1) * rows);
            }
        }
    }
    for (Vec3 point : survey.points) survey.bounds.Include(point);
    return survey;
}

Ref<Node> MakeModel(const SheetCell& cell) {
    const ModelIcon model = ModelIcon::Parse(cell.name).value();
    Json node = Json::MakeObject({{"model", model.model}, {"palette", model.palette}, {"rank", model.rank}});
    if (!cell.rig.empty()) node.Set("rig", cell.rig);
    if (!cell.clip.empty()) node.Slot("states").Set(cell.clip, cell.clip + " loop");
    return Template::FromJson(cell.name, node).Instantiate();
}

/// Only what draws or animates is kept, since the rest expects a running game.
Ref<Node> MakeTemplate(const SheetCell& cell) {
    const Ref<Node> node = Template::Require(cell.name).InstantiateInactive();
    for (const Ref<Component>& component : node->GetComponentsInChildren<Component>(true)) {
        if (!component.As<Drawable>() && !component.As<Animator>() && !component.As<Light>())
            component->DestroyComponent();
    }
    node->SetActive(true);
    return node;
}

View ViewOf(const SheetCell& cell, Survey survey) {
    // Two opposite corners of a square facing the camera set a least size for the view. In a
    // battle that is 2.8 units across, so smaller subjects share one scale and a larger one widens
    // it; with nothing drawn it is 5.6 around the origin. The survey is a copy, so the caption's
    // figures stay the subject's own.
    if (cell.isInBattle || survey.points.empty()) {
        const Vec3 center = survey.points.empty() ? Vec3(0) : survey.bounds.Center();
        const float reach = survey.points.empty() ? STAGE_REACH * 2 : STAGE_REACH;
        const Quat facing = Euler(cell.pitch, 180 + cell.yaw, 0);
        for (Vec3 corner : {Vec3(reach, reach, 0), Vec3(-reach, -reach, 0)}) {
            survey.points.push_back(center + facing * corner);
            survey.bounds.Include(survey.points.back());
        }
    }
    View view = View::Framing(survey.bounds, cell.yaw, cell.pitch)
                    .FittedTo(survey.points, cell.clip.empty() ? MARGIN : MOVING_MARGIN);
    if (!cell.isInBattle) return view;
    view.lighting = Engine::Get<RenderWorld>().CurrentLighting();
    // The battle camera looks along +Z, so the light turns with this one.
    view.lighting.toLight = TurnedByYaw(view.lighting.toLight, 180 + cell.yaw);
    return view.WithDetail(MeshDetail::FAR);
}

/// Paints the cell's subject into `area` and answers its caption.
std::string PaintSubject(const SheetCell& cell, glm::ivec4 area) {
    const Ref<Node> node = cell.kind == SheetCell::Kind::MODEL ? MakeModel(cell) : MakeTemplate(cell);
    // Taken before the clip starts, so framing and figures do not depend on cell.time.
    const Survey survey = SurveyScene();
    const Ref<Animator> animator = node->GetComponentInChildren<Animator>();
    if (animator && !cell.clip.empty()) animator->Play(cell.clip);
    // A time of 0.5 gives 30 steps, and 0 gives none.
    for (int frame = 0; frame < RoundToInt(cell.time / FRAME); ++frame) Engine::Current().Step(FRAME);
    {
        const PosedScene posed;
        Engine::Get<ViewPainter>().PaintScene(ViewOf(cell, survey), area, CELL_COLOR);
    }
    // The node may have ended during the steps. Otherwise it must go now, or the next cell's
    // survey would count it too.
    if (node) node->DestroyNow();
    if (survey.points.empty()) return cell.label;
    return fmt::format("{}  <color=#A9B6E8>h{:.1f} {}t</color>", cell.label, survey.bounds.Size().y, survey.triangles);
}

void PaintCell(const SheetCell& cell, glm::ivec4 area, glm::ivec2 sheetSize) {
    const Rect box{Vec2(area.x, area.y), Vec2(area.x + area.z, area.y + area.w)};
    std::string caption = cell.label;
    std::optional<GlTexture> icon;
    if (cell.kind == SheetCell::Kind::ICON) {
        Engine::Get<ViewPainter>().PaintScene(View::Framing({}, 0, 0), area, CELL_COLOR);
        const Picture picture = ModelIcon::Parse(cell.name).value().Render(area.z);
        icon.emplace(picture.size, picture.pixels.data());
    } else {
        caption = PaintSubject(cell, area);
    }
    Painter& painter = Engine::Get<Painter>();
    painter.Begin(sheetSize);
    painter.Place(Mat4(1), {{0, 0}, sheetSize}, 1);
    if (icon) painter.DrawPicture(*icon, box, {});
    // Here y grows upwards, so the strip lies under the cell.
    const Rect strip{{box.min.x, box.min.y - LABEL_HEIGHT}, {box.max.x, box.min.y}};
    painter.DrawText(TextLayout(Engine::Get<Fonts>(), caption, true).Place(strip, {15, 9, false}), Vec4(1), 0, {});
    painter.End();
}

}  // namespace

Picture DrawSheet(const std::vector<SheetCell>& cells, int columns, int cellSize) {
    // Rounds up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows. There must be at least one
    // column.
    const int count = static_cast<int>(cells.size()), rows = (count + columns - 1) / columns;
    const glm::ivec2 pitch(cellSize + 2, cellSize + static_cast<int>(LABEL_HEIGHT));
    const GlRenderTarget target(pitch * glm::ivec2(columns, rows), GlRenderTarget::SMOOTH);
    target.Bind();
    ViewPainter::Clear(SHEET_COLOR);
    for (int i = 0; i < count; ++i) {
        // Row 0 is the top one, though y counts from the bottom. With cells of 256 the pitch is
        // 258 by 278; in 3 rows, 834 high, the first starts at y 578 and the last at 22, just
        // above its caption.
        const glm::ivec2 corner(i % columns * pitch.x + 1, target.Size().y - i / columns * pitch.y - cellSize);
        target.Bind();
        PaintCell(cells[i], {corner, cellSize, cellSize}, target.Size());
    }
    target.Resolve();
    return Picture::FromBottomUp(target.Size(), target.ReadResolved());
}

}  // namespace qv
