#pragma once

// Thin owners of GL objects. Include this from sources only: it brings the GL header with it.
// Every constructor needs a current context, so owners make these on their first draw.

#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/glm.hpp>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace qv {

/// Base of the wrappers: each owns one GL object, so none can be copied.
class GlObject {
public:
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint Id() const { return m_Id; }

protected:
    GlObject() = default;
    ~GlObject() = default;

    GLuint m_Id = 0;
};

/// A linked pair of shaders, `assets/shaders/<name>.vert` and `.frag`. The version line, the default precision,
/// `defines` and the files named by `#include "x.glsl"` lines are added for them. Throws the compiler's message.
class GlProgram final : public GlObject {
public:
    explicit GlProgram(std::string_view name, std::string_view defines = {});
    ~GlProgram();

    void Use() const;

    /// Uniforms of the program in use. Names that the shaders lack are ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, glm::vec2 value) const;
    void Set(const char* uniform, glm::vec3 value) const;
    void Set(const char* uniform, glm::vec4 value) const;
    void Set(const char* uniform, const glm::mat4& value) const;
};

/// Vertex (`GL_ARRAY_BUFFER`) or index (`GL_ELEMENT_ARRAY_BUFFER`) data.
class GlBuffer final : public GlObject {
public:
    explicit GlBuffer(GLenum target);
    ~GlBuffer();

    void Bind() const;

    /// Binds the buffer and replaces its contents. An index buffer attaches itself to the bound vertex array.
    void Upload(const void* bytes, std::size_t size, GLenum usage) const;

    template <class Items>
    void Upload(const Items& items, GLenum usage = GL_STREAM_DRAW) const {
        Upload(items.data(), items.size() * sizeof(items[0]), usage);
    }

private:
    GLenum m_Target;
};

/// One input of a vertex shader. Whole-number types arrive normalised to 0..1 (or -1..1).
struct GlAttribute {
    GLuint location;
    GLint count;
    GLenum type;
    std::size_t offset;
};

/// Remembers which buffers feed which shader inputs.
class GlVertexArray final : public GlObject {
public:
    GlVertexArray();
    ~GlVertexArray();

    void Bind() const;

    /// Binds the array and reads `attributes` from `buffer`, advancing per vertex or per instance.
    void Attach(const GlBuffer& buffer, std::size_t stride, std::initializer_list<GlAttribute> attributes,
                bool perInstance = false) const;
};

/// A 2D texture, smoothly filtered and clamped to its edges. Row 0 of the pixels is at v = 0.
class GlTexture final : public GlObject {
public:
    enum class Format { RGBA, RED };

    /// `pixels` are tightly packed bytes, or null to leave the texture undefined.
    GlTexture(glm::ivec2 size, const void* pixels, Format format = Format::RGBA);
    ~GlTexture();

    glm::ivec2 Size() const { return m_Size; }
    void Bind(int unit = 0) const;
    void Update(glm::ivec2 corner, glm::ivec2 size, const void* pixels) const;
    /// Makes its smaller levels from the pixels that it was made of, for drawing it smaller than it is.
    void BuildMipmaps(const void* pixels) const;
    void SetRepeating() const;

private:
    glm::ivec2 m_Size;
    Format m_Format;
};

/// An off-screen surface with depth and stencil, optionally multisampled, whose picture ends up in a texture.
class GlRenderTarget final : public GlObject {
public:
    /// Every GLES 3.0 driver offers this many samples.
    static constexpr int SMOOTH = 4;

    explicit GlRenderTarget(glm::ivec2 size, int samples = 1);
    ~GlRenderTarget();

    glm::ivec2 Size() const { return m_Texture.Size(); }
    const GlTexture& Texture() const { return m_Texture; }

    /// Directs drawing here and sets the viewport to the whole surface.
    void Bind() const;

    /// Brings what was drawn into the texture, and leaves the texture's framebuffer bound for drawing and reading.
    void Resolve() const;
    void BindResolved() const;
    /// The texture's RGBA bytes, row 0 first.
    std::vector<unsigned char> ReadResolved() const;

private:
    GlTexture m_Texture;
    GLuint m_Multisampled = 0;
    GLuint m_ColorSamples = 0;
    GLuint m_Depth = 0;
};

/// Puts the framebuffer, viewport, program, vertex array, texture and drawing switches back when it ends, so that a
/// picture can be rendered in the middle of somebody else's drawing.
class GlStateGuard {
public:
    GlStateGuard();
    ~GlStateGuard();
    GlStateGuard(const GlStateGuard&) = delete;
    GlStateGuard& operator=(const GlStateGuard&) = delete;

private:
    static constexpr GLenum SWITCHES[] = {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST};

    GLint m_Framebuffer = 0, m_Program = 0, m_VertexArray = 0, m_Buffer = 0, m_Texture = 0;
    GLint m_Viewport[4] = {};
    GLint m_Blend[4] = {};
    GLboolean m_Switches[std::size(SWITCHES)] = {};
};

}  // namespace qv
