/*
 * Paint turns a draw list into GL calls in a fixed order of passes, opaque meshes first and
 * blended ones over them, switching blending and depth writes between the passes. SetUniforms
 * first gives the three programs the view and its light. Meshes are drawn instanced from buffers
 * that are made at their first painting and kept on the mesh, while all effect batches go through
 * one shared vertex buffer. PaintScene fills a list from the RenderWorld and paints it in the same
 * way.
 */
#include "engine/render/view/ViewPainter.h"

#include <malloc.h>

#include <algorithm>

#include "engine/render/Gl.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/RenderedSprites.h"
#include "engine/render/flat/Sprites.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace qv {

namespace {

/// Shader time wraps after a whole number of pulses, before a float gets coarse.
constexpr double TIME_WRAP = 1000;

/// Software GL allocates and frees large blocks for every draw. Left alone, the allocator hands them back to the
/// system each time, and faulting them in again triples the cost of a frame.
void KeepFreedMemory() {
    // Blocks below the first limit come from the heap instead of mappings of their own, and up to
    // the second limit of free memory at the heap's top is kept. Both settings hold for the whole
    // process.
    constexpr int MEGABYTE = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 * MEGABYTE);
    mallopt(M_TRIM_THRESHOLD, 128 * MEGABYTE);
}

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// The result can be null, and looking up a rendered sprite may draw it first, so Paint looks up
// every sprite before it sets any GL state.
const GlTexture* TextureOf(const std::string& sprite) {
    if (RenderedSprites::IsRendered(sprite)) return Engine::Get<RenderedSprites>().Find(sprite);
    return Engine::Get<Sprites>().Texture(sprite);
}

}  // namespace

/// A mesh as GL holds it.
struct MeshBuffers {
    explicit MeshBuffers(const Mesh& mesh) {
        layout.Attach(vertices, sizeof(MeshVertex),
                      {{0, 3, GL_FLOAT, offsetof(MeshVertex, position)},
                       {1, 3, GL_FLOAT, offsetof(MeshVertex, normal)},
                       {2, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color)},
                       {3, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, finish)}});
        // These advance once per instance. Locations 4 to 6 are the matrix rows, addressed from
        // offset 0, so `rows` must stay the first member of MeshInstance.
        layout.Attach(instances, sizeof(MeshInstance),
                      {{4, 4, GL_FLOAT, 0},
                       {5, 4, GL_FLOAT, sizeof(Vec4)},
                       {6, 4, GL_FLOAT, 2 * sizeof(Vec4)},
                       {7, 4, GL_FLOAT, offsetof(MeshInstance, tint)},
                       {8, 4, GL_FLOAT, offsetof(MeshInstance, flash)}},
                      true);
        vertices.Upload(mesh.vertices, GL_STATIC_DRAW);
        // The draw call names no index buffer: GL uses the one recorded in the bound vertex array,
        // so this one must be bound while `layout` is.
        indices.Upload(mesh.indices, GL_STATIC_DRAW);
    }

    GlVertexArray layout;
    GlBuffer vertices{GL_ARRAY_BUFFER};
    GlBuffer indices{GL_ELEMENT_ARRAY_BUFFER};
    GlBuffer instances{GL_ARRAY_BUFFER};
};

struct ViewPainter::Device {
    GlProgram model{"model"};
    GlProgram scenery{"scenery"};
    GlProgram effect{"effect"};
    GlVertexArray effectLayout;
    GlBuffer effectVertices{GL_ARRAY_BUFFER};
};

ViewPainter::ViewPainter() : m_Device(std::make_unique<Device>()) {
    KeepFreedMemory();
    m_Device->effectLayout.Attach(m_Device->effectVertices, sizeof(EffectVertex),
                                  {{0, 3, GL_FLOAT, offsetof(EffectVertex, position)},
                                   {1, 2, GL_FLOAT, offsetof(EffectVertex, uv)},
                                   {2, 4, GL_UNSIGNED_BYTE, offsetof(EffectVertex, color)}});
}

// Defined here because unique_ptr needs the complete Device to delete it, and the header merely
// declares that type.
ViewPainter::~ViewPainter() = default;

void ViewPainter::Clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void ViewPainter::PaintScene(const View& view, glm::ivec4 area, std::optional<Color> clearColor) {
    DrawList list(view);
    Engine::Get<RenderWorld>().Collect(list);
    Paint(list, area, clearColor);
}

void ViewPainter::Paint(const DrawList& list, glm::ivec4 area, std::optional<Color> clearColor) {
    using Pass = DrawList::Pass;
    const std::vector<const EffectBatch*> effects = list.SortedEffects();
    // A sprite may have to be rendered first, which would disturb this painting half way.
    for (const EffectBatch* batch : effects) TextureOf(batch->sprite);
    // The effects are sorted by order, so this one position parts the shadows and ground marks,
    // which have negative orders, from everything painted last.
    const auto overGround = std::ranges::find_if(effects, [](const EffectBatch* batch) { return batch->order >= 0; });

    glViewport(area.x, area.y, area.z, area.w);
    // A clear ignores the viewport, so the scissor is what keeps it from wiping the rest of the
    // framebuffer.
    glScissor(area.x, area.y, area.z, area.w);
    glEnable(GL_SCISSOR_TEST);
    if (clearColor) {
        Clear(*clearColor);
    } else {
        // The colours stay, but old depths would hide parts of the new picture.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    SetUniforms(list.GetView(), area);
    glFrontFace(list.GetView().IsUpsideDown() ? GL_CCW : GL_CW);
    glDepthFunc(GL_LEQUAL);
    // Colours are expected to be multiplied by their alpha already, as EffectBatch::Pack does. One
    // blend function then serves both covering and additive effects, and no state changes between
    // them.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glDisable(GL_BLEND);
    PaintMeshes(list, Pass::SOLID);
    PaintMeshes(list, Pass::SCENERY);
    glEnable(GL_BLEND);
    // Blended surfaces are tested against the depth of solid ones but leave none of their own, so
    // they do not cut holes into each other.
    glDepthMask(GL_FALSE);
    PaintMeshes(list, Pass::SCENERY_BLENDED);
    PaintEffects({effects.begin(), overGround});
    // Fading models do write depth, so the blended meshes and effects that follow are hidden where
    // they lie behind one.
    glDepthMask(GL_TRUE);
    PaintMeshes(list, Pass::FADING);
    glDepthMask(GL_FALSE);
    PaintMeshes(list, Pass::BLENDED);
    PaintEffects({overGround, effects.end()});

    // A depth clear does nothing while depth writes are off, so they must be on again before the
    // next painting.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

void ViewPainter::SetUniforms(const View& view, glm::ivec4 area) {
    const Lighting& light = view.lighting;
    // The model program comes last on purpose: it is still in use when its own uniforms are set
    // after the loop.
    for (const GlProgram* program : {&m_Device->effect, &m_Device->scenery, &m_Device->model}) {
        program->Use();
        program->Set("u_ViewProjection", view.ViewProjection());
        program->Set("u_Time", static_cast<float>(std::fmod(Time::UnscaledNow(), TIME_WRAP)));
        program->Set("u_ToLight", light.toLight);
        program->Set("u_KeyColor", Rgb(light.key) * light.intensity);
        program->Set("u_SkyColor", Rgb(light.sky));
        program->Set("u_GroundColor", Rgb(light.ground));
    }
    const GlProgram& model = m_Device->model;
    // One direction towards the eye serves the whole view, as if the eye were infinitely far, so
    // the halfway vector can be worked out once here too.
    model.Set("u_ToEye", -view.forward);
    model.Set("u_Halfway", Normalized(light.toLight - view.forward));
    model.Set("u_ToRim", Normalized(view.right + view.up * 0.8f));
    model.Set("u_RimColor", Rgb(light.rim));

    const GlProgram& scenery = m_Device->scenery;
    const Vec2 scale = 2.0f / Vec2(area.z, area.w);
    scenery.Use();
    scenery.Set("u_FogColor", Rgb(light.fog));
    scenery.Set("u_FogDensity", light.fogDepth > 0 ? 1 / light.fogDepth : 0.0f);
    // This maps window pixels to -1 to 1 across the area, as a scale and then an offset. For an
    // area at x = 100 that is 400 wide, the scale is 0.005 and the offset -1.5, so pixel 300 lands
    // on 0, the middle. Neither side of the area may be 0.
    scenery.Set("u_FromPixels", Vec4(scale, -1.0f - Vec2(area.x, area.y) * scale));
    scenery.Set("u_Vignette", light.vignette / 2);
}

void ViewPainter::PaintMeshes(const DrawList& list, DrawList::Pass pass) {
    const bool isScenery = pass == DrawList::Pass::SCENERY || pass == DrawList::Pass::SCENERY_BLENDED;
    (isScenery ? m_Device->scenery : m_Device->model).Use();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    for (const auto& [mesh, instances] : list.Groups(pass)) {
        // The vertices and indices are uploaded this once, so a later change to the mesh does not
        // show while it keeps these buffers. The instances are replaced at each painting.
        if (!mesh->buffers) mesh->buffers = std::make_shared<MeshBuffers>(*mesh);
        mesh->buffers->layout.Bind();
        mesh->buffers->instances.Upload(instances);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh->indices.size()), GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(instances.size()));
    }
}

void ViewPainter::PaintEffects(std::span<const EffectBatch* const> batches) {
    m_Device->effect.Use();
    m_Device->effectLayout.Bind();
    glEnable(GL_DEPTH_TEST);
    // Quads may face either way, so neither side is culled.
    glDisable(GL_CULL_FACE);
    for (const EffectBatch* batch : batches) {
        const GlTexture* texture = TextureOf(batch->sprite);
        if (!texture) continue;
        // The test is not turned on again within the loop. That holds because the batches are
        // sorted by order: whatever follows an overlay is an overlay too.
        if (batch->order >= DrawList::OVERLAY_ORDER) glDisable(GL_DEPTH_TEST);
        texture->Bind();
        m_Device->effectVertices.Upload(batch->vertices);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch->vertices.size()));
    }
}

}  // namespace qv
