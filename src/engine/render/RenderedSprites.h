#pragma once

#include <memory>
#include <string_view>

namespace qv {

class Fingerprint;
class GlTexture;

/// Sprites whose picture the renderer makes. Reach it with `Engine::Get<RenderedSprites>()`.
///
///     model:NAME[:PALETTE][#RANK]   an icon of a model, rendered once on first use
///     camera:NAME                   what the enabled camera whose `m_Target` is NAME sees in this frame
///     fx:NAME                       one of `EffectSprites`
class RenderedSprites {
public:
    static constexpr int ICON_SIZE = 192;

    RenderedSprites();
    ~RenderedSprites();

    /// Whether the name has one of the three prefixes.
    static bool IsRendered(std::string_view name);

    /// Whether the name stands for something that can be drawn. Needs no GL.
    static bool Exists(std::string_view name);

    /// The picture (premultiplied alpha, top row at v = 0), or null. Safe in the middle of other drawing.
    const GlTexture* Find(std::string_view name);

    /// Marks the cameras' pictures as out of date. Those drawn in this frame add what they show to `fingerprint`, which
    /// must outlive the frame's drawing.
    void BeginFrame(Fingerprint* fingerprint = nullptr);
    void EndFrame() { m_Fingerprint = nullptr; }

private:
    struct Cache;

    std::unique_ptr<Cache> m_Cache;
    Fingerprint* m_Fingerprint = nullptr;
};

}  // namespace qv
