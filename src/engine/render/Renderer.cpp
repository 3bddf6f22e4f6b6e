#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/RenderedSprites.h"
#include "engine/render/flat/Painter.h"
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
    const bool isSoftware =
        renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos;
    return isSoftware ? 1 : GlRenderTarget::SMOOTH;
}

/// The scene is drawn with a depth buffer this fine, which the window's own may lack.
constexpr GLint DEPTH_BITS = 24;

bool HasWindowDepth() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint kind = GL_NONE, bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &kind);
    if (kind == GL_NONE) return false;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    return bits >= DEPTH_BITS;
}

}  // namespace

/// One frame, gathered: the screen's cameras in order, and the interface held in the painter.
struct Renderer::Frame {
    struct Shot {
        DrawList list;
        std::optional<Color> clearColor;
    };

    std::vector<Shot> shots;
    glm::ivec4 area{0};
    std::optional<Mat4> mainViewProjection;
    Fingerprint fingerprint;
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

bool Renderer::Draw(glm::ivec2 size, glm::ivec4 viewport) {
    if (size.x <= 0 || size.y <= 0) return false;
    const int samples = AffordableSamples();
    Frame frame;
    frame.fingerprint.Add(viewport);
    frame.fingerprint.Add(samples);
    // Model poses and cameras' pictures last until the frame is painted.
    const PosedScene posed;
    Gather(frame, size);
    Engine::Get<RenderedSprites>().EndFrame();

    Painter& painter = Engine::Get<Painter>();
    if (painter.IsWhole() && m_Drawn == frame.fingerprint) {
        painter.Discard();
        return false;
    }
    // The picture goes through a surface of its own only where it has to: to smooth its edges, to be stretched over a
    // window that it does not fill, or where the window cannot hold its depth. Copying it costs a few milliseconds.
    if (!m_HasWindowDepth) m_HasWindowDepth = HasWindowDepth();
    const bool isStraight = samples == 1 && viewport == glm::ivec4(0, 0, size) && *m_HasWindowDepth;
    Paint(frame, size, isStraight ? 0 : samples);
    m_Drawn = frame.fingerprint;
    if (!painter.IsWhole()) m_Drawn.reset();
    ++m_DrawnFrames;
    if (isStraight) return true;

    ++m_CopiedFrames;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (viewport.x != 0 || viewport.y != 0) ViewPainter::Clear(BACKDROP);
    glBlitFramebuffer(0, 0, size.x, size.y, viewport.x, viewport.y, viewport.x + viewport.z, viewport.y + viewport.w,
                      GL_COLOR_BUFFER_BIT, size == glm::ivec2(viewport.z, viewport.w) ? GL_NEAREST : GL_LINEAR);
    return true;
}

Picture Renderer::Capture(glm::ivec2 size) {
    Frame frame;
    const PosedScene posed;
    Gather(frame, size);
    Engine::Get<RenderedSprites>().EndFrame();
    Paint(frame, size, GlRenderTarget::SMOOTH);
    Picture picture = Picture::FromBottomUp(size, m_Frame->ReadResolved());
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

void Renderer::Gather(Frame& frame, glm::ivec2 size) {
    frame.fingerprint.Add(size);
    Engine::Get<RenderedSprites>().BeginFrame(&frame.fingerprint);
    frame.area = Camera::ScreenArea(size);
    for (const Ref<Camera>& camera : Engine::Get<RenderWorld>().m_Cameras) {
        if (!camera->m_Target.empty()) continue;
        const View view = camera->DrawView();
        const bool isMain = !frame.mainViewProjection;
        Frame::Shot& shot = frame.shots.emplace_back(Frame::Shot{DrawList(view), std::nullopt});
        if (isMain) shot.clearColor = camera->m_ClearColor;
        Engine::Get<RenderWorld>().Collect(shot.list);
        shot.list.AddTo(frame.fingerprint);
        frame.fingerprint.Add(shot.clearColor.value_or(Color{0, 0, 0, -1}));
        const Vec3 toWholeFrame(static_cast<float>(frame.area.z) / static_cast<float>(size.x), 1, 1);
        if (isMain) frame.mainViewProjection = glm::scale(Mat4(1), toWholeFrame) * view.ViewProjection();
    }
    // Showing another camera's picture draws it, which adds to the fingerprint.
    Painter& painter = Engine::Get<Painter>();
    Engine::Get<Interface>().Hold(size, frame.mainViewProjection);
    painter.AddTo(frame.fingerprint);
}

void Renderer::Paint(const Frame& frame, glm::ivec2 size, int samples) {
    if (samples == 0) {
        m_Frame.reset();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size.x, size.y);
    } else {
        if (!m_Frame || m_Frame->Size() != size || m_Samples != samples) {
            m_Frame = std::make_unique<GlRenderTarget>(size, samples);
            m_Samples = samples;
        }
        m_Frame->Bind();
    }
    if (frame.shots.empty() || frame.area.z != size.x) ViewPainter::Clear(BACKDROP);
    ViewPainter& painter = Engine::Get<ViewPainter>();
    for (const Frame::Shot& shot : frame.shots) painter.Paint(shot.list, frame.area, shot.clearColor);

    // The interface smooths its own edges, so it is painted over the resolved picture.
    if (m_Frame) m_Frame->Resolve();
    Painter& flat = Engine::Get<Painter>();
    if (flat.IsWhole()) {
        flat.End();
    } else {
        flat.Discard();
        Engine::Get<Interface>().Paint(size, frame.mainViewProjection);
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace qv
