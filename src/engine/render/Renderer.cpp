#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/RenderedSprites.h"
#include "engine/render/view/ViewPainter.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Interface.h"
#include "engine/world/Animator.h"

namespace qv {

namespace {

constexpr Color BACKDROP = Color::Hex(0x070A1C);

/// Without a graphics card, smoothing the edges would cost as much as the rest of the frame.
int AffordableSamples() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool isSoftware = renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
    return isSoftware ? 1 : GlRenderTarget::SMOOTH;
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Draw(glm::ivec2 size, glm::ivec4 viewport) {
    if (size.x <= 0 || size.y <= 0) return;
    DrawFrame(size, AffordableSamples());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (viewport.x != 0 || viewport.y != 0) ViewPainter::Clear(BACKDROP);
    glBlitFramebuffer(0, 0, size.x, size.y, viewport.x, viewport.y, viewport.x + viewport.z, viewport.y + viewport.w,
                      GL_COLOR_BUFFER_BIT, size == glm::ivec2(viewport.z, viewport.w) ? GL_NEAREST : GL_LINEAR);
}

Picture Renderer::Capture(glm::ivec2 size) {
    DrawFrame(size, GlRenderTarget::SMOOTH);
    Picture picture = Picture::FromBottomUp(size, m_Frame->ReadResolved());
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

void Renderer::DrawFrame(glm::ivec2 size, int samples) {
    if (!m_Frame || m_Frame->Size() != size || m_Samples != samples) {
        m_Frame = std::make_unique<GlRenderTarget>(size, samples);
        m_Samples = samples;
    }
    const PosedScene posed;
    Engine::Get<RenderedSprites>().BeginFrame();
    const glm::ivec4 area = Camera::ScreenArea(size);
    std::optional<Mat4> mainViewProjection;
    m_Frame->Bind();
    if (!Camera::Main() || area.z != size.x) ViewPainter::Clear(BACKDROP);
    for (const Ref<Camera>& camera : Engine::Get<RenderWorld>().m_Cameras) {
        if (!camera->m_Target.empty()) continue;
        const View view = camera->DrawView();
        const bool isMain = !mainViewProjection;
        Engine::Get<ViewPainter>().PaintScene(view, area, isMain ? std::optional(camera->m_ClearColor) : std::nullopt);
        const Vec3 toWholeFrame(static_cast<float>(area.z) / static_cast<float>(size.x), 1, 1);
        if (isMain) mainViewProjection = glm::scale(Mat4(1), toWholeFrame) * view.ViewProjection();
    }
    // The interface smooths its own edges, so it is painted over the resolved picture.
    m_Frame->Resolve();
    Engine::Get<Interface>().Paint(size, mainViewProjection);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace qv
