/*
 * Turns sprite names into textures, choosing by prefix between stills, which are made once and
 * kept, and camera pictures, which go stale every frame. Find may be called while something else
 * is being drawn, so both ways of rendering hold a GlStateGuard. BeginFrame has to come before a
 * frame's lookups, because it marks the camera pictures stale and sets the fingerprint that they
 * add to.
 */
#include "engine/render/RenderedSprites.h"

#include <algorithm>
#include <map>

#include "engine/render/Camera.h"
#include "engine/render/Fingerprint.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/effects/EffectSprites.h"
#include "engine/render/models/ModelIcon.h"
#include "engine/render/view/ViewPainter.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Engine.h"

namespace qv {

namespace {

constexpr std::string_view MODEL_PREFIX = "model:";
constexpr std::string_view CAMERA_PREFIX = "camera:";

Ref<Camera> CameraOf(std::string_view name) {
    // A bare prefix gives null instead of matching the cameras with an empty target, which draw to
    // the screen.
    return name.size() > CAMERA_PREFIX.size() ? Camera::WithTarget(name.substr(CAMERA_PREFIX.size())) : nullptr;
}

std::unique_ptr<GlTexture> MakeStill(std::string_view name) {
    // Names that do not parse end here, so the result of Parse below can be dereferenced
    // unchecked.
    if (!RenderedSprites::Exists(name)) return nullptr;
    const GlStateGuard guard;
    const bool isIcon = name.starts_with(MODEL_PREFIX);
    const Picture picture = isIcon
                                ? ModelIcon::Parse(name.substr(MODEL_PREFIX.size()))->Render(RenderedSprites::ICON_SIZE)
                                : EffectSprites::Paint(name);
    auto texture = std::make_unique<GlTexture>(picture.size, picture.pixels.data());
    texture->BuildMipmaps(picture.pixels.data());
    if (!isIcon && EffectSprites::Repeats(name)) texture->SetRepeating();
    return texture;
}

/// What a camera with a target sees, drawn at most once a frame and only when somebody shows it.
struct CameraPicture {
    const GlTexture& Refresh(const Camera& camera, Fingerprint* fingerprint) {
        // The flag is set before any drawing, so the first call after BeginFrame draws and later
        // ones, even one nested in that drawing, get the existing texture.
        if (std::exchange(isFresh, true) && target) return target->Texture();
        const GlStateGuard guard;
        // Raises each side to at least one pixel, then drops the fraction: (0.5, 200.7) becomes 1
        // by 200.
        const glm::ivec2 size = glm::max(camera.m_TargetSize, 1.0f);
        if (!target || target->Size() != size) target = std::make_unique<GlRenderTarget>(size, GlRenderTarget::SMOOTH);
        target->Bind();
        // GL puts the bottom row at v = 0, while Find promises the top one there, so the view is
        // drawn upside down.
        DrawList list(camera.DrawView().UpsideDown());
        Engine::Get<RenderWorld>().Collect(list);
        // Renderer skips painting when the fingerprint matches the last one, so a change seen only
        // by this camera has to show up in it.
        if (fingerprint) {
            fingerprint->Add(camera.m_Target);
            fingerprint->Add(size);
            list.AddTo(*fingerprint);
        }
        Engine::Get<ViewPainter>().Paint(list, {0, 0, size}, Color{0, 0, 0, 0});
        target->Resolve();
        return target->Texture();
    }

    std::unique_ptr<GlRenderTarget> target;
    bool isFresh = false;
};

}  // namespace

// Map entries do not move when others are added, so a CameraPicture stays in place while its
// drawing asks for further sprites.
struct RenderedSprites::Cache {
    std::map<std::string, std::unique_ptr<GlTexture>, std::less<>> stills;
    std::map<std::string, CameraPicture, std::less<>> cameras;
};

RenderedSprites::RenderedSprites() : m_Cache(std::make_unique<Cache>()) {}
// Defined here because destroying the unique_ptr needs the complete Cache.
RenderedSprites::~RenderedSprites() = default;

bool RenderedSprites::IsRendered(std::string_view name) {
    return name.starts_with(MODEL_PREFIX) || name.starts_with(CAMERA_PREFIX) || name.starts_with(EffectSprites::PREFIX);
}

bool RenderedSprites::Exists(std::string_view name) {
    if (name.starts_with(MODEL_PREFIX)) return ModelIcon::Parse(name.substr(MODEL_PREFIX.size())).has_value();
    // A screen may name a camera that only some scenes have.
    return name.starts_with(CAMERA_PREFIX) || std::ranges::count(EffectSprites::Names(), name) > 0;
}

const GlTexture* RenderedSprites::Find(std::string_view name) {
    if (name.starts_with(CAMERA_PREFIX)) {
        const Ref<Camera> camera = CameraOf(name);
        return camera ? &m_Cache->cameras[camera->m_Target].Refresh(*camera, m_Fingerprint) : nullptr;
    }
    auto still = m_Cache->stills.find(name);
    if (still == m_Cache->stills.end()) {
        // The null entry goes in before rendering, so a name that yields no picture is remembered
        // as null and not tried again at every lookup.
        still = m_Cache->stills.emplace(name, nullptr).first;
        Guarded("rendering a sprite", nullptr, [&] { still->second = MakeStill(name); });
    }
    return still->second.get();
}

void RenderedSprites::BeginFrame(Fingerprint* fingerprint) {
    m_Fingerprint = fingerprint;
    // Only the flags are reset; the render targets stay for reuse at the same size.
    for (auto& [name, picture] : m_Cache->cameras) picture.isFresh = false;
}

}  // namespace qv
