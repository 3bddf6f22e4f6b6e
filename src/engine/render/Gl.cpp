/*
 * Wraps OpenGL ES objects so that each lives as long as its C++ owner: programs, buffers, vertex
 * arrays, textures and render targets. A context must be current whenever they are made, used or
 * destroyed. Most calls work by binding and leave their object bound, so later GL calls depend on
 * what ran before; `GlStateGuard` saves a set of that state and puts it back at the end of its
 * scope. Drawing into a render target goes `Bind`, draw, `Resolve`, after which its texture or
 * `ReadResolved` gives the picture.
 */
#include "engine/render/Gl.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/scene/Assets.h"

namespace qv {

namespace {

// GLSL wants the version before anything else, so this precedes the defines, and shader files
// carry no version line of their own.
constexpr std::string_view PREAMBLE = "#version 300 es\nprecision highp float;\n";
constexpr std::string_view INCLUDE = "#include \"";
constexpr GLsizei LOG_SIZE = 2048;

// An include is recognised only at the very start of a line. In `#include "light.glsl"` the name
// starts at 10 and the last quote is at 20, so 10 characters are taken. The included text is
// pasted as it is, without looking for includes inside it.
std::string ReadSource(const std::string& file) {
    std::istringstream lines(Assets::ReadText("shaders/" + file));
    std::string source;
    for (std::string line; std::getline(lines, line); source += '\n') {
        if (line.starts_with(INCLUDE)) {
            source += Assets::ReadText("shaders/" + line.substr(INCLUDE.size(), line.rfind('"') - INCLUDE.size()));
        } else {
            source += line;
        }
    }
    return source;
}

void AttachShader(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
    const std::string source = fmt::format("{}{}\n{}", PREAMBLE, defines, ReadSource(file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // While the shader is attached this only marks it for deletion, so its status and log can
    // still be read below, and it goes away together with the program.
    glDeleteShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    // Filled with zeros, so the text is terminated even if GL writes nothing; a longer log is cut
    // off.
    char log[LOG_SIZE] = {};
    glGetShaderInfoLog(shader, LOG_SIZE, nullptr, log);
    throw DataError(log).InFile(Assets::Describe("shaders/" + file));
}

GLenum PixelFormat(GlTexture::Format format) {
    return format == GlTexture::Format::RED ? GL_RED : GL_RGBA;
}

// Attaches to whichever framebuffer is bound, so the caller binds its own first, and has to delete
// the returned buffer. With 0 samples the storage is an ordinary one.
GLuint AttachRenderbuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view defines) {
    m_Id = glCreateProgram();
    AttachShader(m_Id, GL_VERTEX_SHADER, fmt::format("{}.vert", name), defines);
    AttachShader(m_Id, GL_FRAGMENT_SHADER, fmt::format("{}.frag", name), defines);
    glLinkProgram(m_Id);
    GLint isLinked = 0;
    glGetProgramiv(m_Id, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    char log[LOG_SIZE] = {};
    glGetProgramInfoLog(m_Id, LOG_SIZE, nullptr, log);
    // A link error concerns both stages, but is reported under the fragment shader's file.
    throw DataError(log).InFile(Assets::Describe(fmt::format("shaders/{}.frag", name)));
}

GlProgram::~GlProgram() {
    glDeleteProgram(m_Id);
}

void GlProgram::Use() const {
    glUseProgram(m_Id);
}

// Like all the overloads, this writes to the program in use, so call `Use` first. A name that the
// linked program does not have gives location -1, which GL ignores without an error.
void GlProgram::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(m_Id, uniform), value);
}

void GlProgram::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(m_Id, uniform), value);
}

void GlProgram::Set(const char* uniform, glm::vec2 value) const {
    glUniform2fv(glGetUniformLocation(m_Id, uniform), 1, glm::value_ptr(value));
}

void GlProgram::Set(const char* uniform, glm::vec3 value) const {
    glUniform3fv(glGetUniformLocation(m_Id, uniform), 1, glm::value_ptr(value));
}

void GlProgram::Set(const char* uniform, glm::vec4 value) const {
    glUniform4fv(glGetUniformLocation(m_Id, uniform), 1, glm::value_ptr(value));
}

void GlProgram::Set(const char* uniform, const glm::mat4& value) const {
    // Not transposed, as glm stores matrices by columns just as GL expects.
    glUniformMatrix4fv(glGetUniformLocation(m_Id, uniform), 1, GL_FALSE, glm::value_ptr(value));
}

GlBuffer::GlBuffer(GLenum target) : m_Target(target) {
    glGenBuffers(1, &m_Id);
}

GlBuffer::~GlBuffer() {
    glDeleteBuffers(1, &m_Id);
}

void GlBuffer::Bind() const {
    glBindBuffer(m_Target, m_Id);
}

// Replaces the whole storage, whatever its earlier size. The binding of an index buffer belongs to
// the vertex array bound at the time, so the right one has to be bound before this.
void GlBuffer::Upload(const void* bytes, std::size_t size, GLenum usage) const {
    Bind();
    glBufferData(m_Target, static_cast<GLsizeiptr>(size), bytes, usage);
}

GlVertexArray::GlVertexArray() {
    glGenVertexArrays(1, &m_Id);
}

GlVertexArray::~GlVertexArray() {
    glDeleteVertexArrays(1, &m_Id);
}

void GlVertexArray::Bind() const {
    glBindVertexArray(m_Id);
}

void GlVertexArray::Attach(const GlBuffer& buffer, std::size_t stride, std::initializer_list<GlAttribute> attributes,
                           bool perInstance) const {
    // The attributes are recorded in the bound vertex array and refer to the buffer bound to
    // GL_ARRAY_BUFFER, so both are bound first, and the buffer must have that target.
    Bind();
    buffer.Bind();
    for (const auto& [location, count, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalised: an unsigned byte of 255 reaches the shader as
        // 1.0.
        glVertexAttribPointer(
            location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
            reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr): GL takes offsets so
        // True becomes a divisor of 1, one step per instance; false becomes 0, one step per
        // vertex.
        glVertexAttribDivisor(location, perInstance);
    }
}

// Null pixels only reserve the storage, as for a render target.
GlTexture::GlTexture(glm::ivec2 size, const void* pixels, Format format) : m_Size(size), m_Format(format) {
    glGenTextures(1, &m_Id);
    Bind();
    // Rows are packed tightly. With GL's default of 4, a RED row 5 pixels wide would be read as 8
    // bytes and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == Format::RED ? GL_R8 : GL_RGBA8, size.x, size.y, 0, PixelFormat(format),
                 GL_UNSIGNED_BYTE, pixels);
    // The default filter expects mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &m_Id);
}

// The unit stays active, so later calls on the 2D texture act on this one.
void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_Id);
}

// The pixels have to be in the format that the texture was made with, in tight rows: the alignment
// set by the constructor is state of the context and is relied on here.
void GlTexture::Update(glm::ivec2 corner, glm::ivec2 size, const void* pixels) const {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, PixelFormat(m_Format), GL_UNSIGNED_BYTE,
                    pixels);
}

// Averaged here rather than by the driver: software GL compiles a shader for each kind of texture that it filters
// down, and those compilations were half of the game's start.
void GlTexture::BuildMipmaps(const void* pixels) const {
    // `pixels` must be the full picture of level 0, in the size and format of the texture.
    const int channels = m_Format == Format::RED ? 1 : 4;
    const auto* first = static_cast<const std::uint8_t*>(pixels);
    std::vector<std::uint8_t> level(first, first + static_cast<std::size_t>(m_Size.x) * m_Size.y * channels);
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glm::ivec2 size = m_Size;
    // GL needs every level down to 1 x 1, each side halved and rounded down but at least 1: 5 x 3
    // is followed by 2 x 1 and 1 x 1.
    for (int index = 1; size.x > 1 || size.y > 1; ++index) {
        const glm::ivec2 half = glm::max(size / 2, 1);
        std::vector<std::uint8_t> next(static_cast<std::size_t>(half.x) * half.y * channels);
        // The clamping matters once a side is down to 1: its second row or column does not exist,
        // so the first is counted twice.
        const auto at = [&](int x, int y, int channel) {
            return level[(static_cast<std::size_t>(std::min(y, size.y - 1)) * size.x + std::min(x, size.x - 1)) *
                             channels +
                         channel];
        };
        for (int y = 0; y < half.y; ++y) {
            for (int x = 0; x < half.x; ++x) {
                for (int channel = 0; channel < channels; ++channel) {
                    const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                    at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                    // Adding 2 rounds to the nearest value: 10, 10, 11 and 11 sum to 42 and give
                    // 11 rather than 10. Four times 255 still gives 255, so nothing overflows.
                    next[(static_cast<std::size_t>(y) * half.x + x) * channels + channel] =
                        static_cast<std::uint8_t>((sum + 2) / 4);
                }
            }
        }
        glTexImage2D(GL_TEXTURE_2D, index, m_Format == Format::RED ? GL_R8 : GL_RGBA8, half.x, half.y, 0,
                     PixelFormat(m_Format), GL_UNSIGNED_BYTE, next.data());
        // `at` reads both variables by reference, so level and size have to move on together. GL
        // has already copied the pixels.
        level = std::move(next);
        size = half;
    }
    // Set last, when the chain is complete. It blends within the nearest level but not between two
    // levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void GlTexture::SetRepeating() const {
    Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

// With more than one sample there are two framebuffers: drawing goes to the multisampled one, and
// `Resolve` averages it into the one that holds the texture.
GlRenderTarget::GlRenderTarget(glm::ivec2 size, int samples) : m_Texture(size, nullptr) {
    glGenFramebuffers(1, &m_Id);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture.Id(), 0);
    if (samples > 1) {
        glGenFramebuffers(1, &m_Multisampled);
        glBindFramebuffer(GL_FRAMEBUFFER, m_Multisampled);
        m_ColorSamples = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    }
    // Goes to the framebuffer bound last, the one that is drawn into. Its sample count must match
    // that of the colour, so a single sample asks for 0, like the plain texture.
    m_Depth = AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples > 1 ? samples : 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("the graphics driver cannot draw {} x {} pixels", size.x, size.y));
    }
}

GlRenderTarget::~GlRenderTarget() {
    const GLuint framebuffers[] = {m_Id, m_Multisampled}, renderbuffers[] = {m_ColorSamples, m_Depth};
    // GL ignores names that are 0, so a target without multisampling needs no check.
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(2, renderbuffers);
}

void GlRenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Multisampled ? m_Multisampled : m_Id);
    glViewport(0, 0, Size().x, Size().y);
}

void GlRenderTarget::Resolve() const {
    if (m_Multisampled) {
        // A scissor left on would cut the copy down to its rectangle. It stays off afterwards.
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Multisampled);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Id);
        glBlitFramebuffer(0, 0, Size().x, Size().y, 0, 0, Size().x, Size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Also runs without multisampling, so that the finished picture is bound in either case.
    BindResolved();
}

void GlRenderTarget::BindResolved() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Id);
    glViewport(0, 0, Size().x, Size().y);
}

// Call `Resolve` first, or a multisampled target gives what was resolved earlier. The rows come
// from the bottom up, at 4 bytes a pixel, and the call waits until GL has finished drawing.
std::vector<unsigned char> GlRenderTarget::ReadResolved() const {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(Size().x) * Size().y * 4);
    BindResolved();
    glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

GlStateGuard::GlStateGuard() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_Framebuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &m_Program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &m_VertexArray);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &m_Buffer);
    // This is the texture of the active unit alone, so the code in the guard's scope has to leave
    // the same unit active.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &m_Texture);
    glGetIntegerv(GL_VIEWPORT, m_Viewport);
    glGetIntegerv(GL_BLEND_SRC_RGB, &m_Blend[0]);
    glGetIntegerv(GL_BLEND_DST_RGB, &m_Blend[1]);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &m_Blend[2]);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &m_Blend[3]);
    std::ranges::transform(SWITCHES, m_Switches, glIsEnabled);
}

GlStateGuard::~GlStateGuard() {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glUseProgram(m_Program);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    glViewport(m_Viewport[0], m_Viewport[1], m_Viewport[2], m_Viewport[3]);
    glBlendFuncSeparate(m_Blend[0], m_Blend[1], m_Blend[2], m_Blend[3]);
    // Both arrays share their order, so each switch returns to the state read at its own index.
    for (std::size_t i = 0; i < std::size(SWITCHES); ++i) (m_Switches[i] ? glEnable : glDisable)(SWITCHES[i]);
}

}  // namespace qv
