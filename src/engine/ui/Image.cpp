/*
 * Draws a sprite or a panel into the node's rectangle, tinted and partly filled. Paint sets up the
 * brush from colour, greyness and fill, then tries a panel, and only without one a texture.
 * Unknown sprite names are caught on the way in, when the image is built or its sprite is set.
 */
#include "engine/ui/Image.h"

#include "engine/platform/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/flat/Painter.h"
#include "engine/render/flat/Sprites.h"
#include "engine/scene/Engine.h"

namespace qv {

namespace {

bool IsAcceptable(const std::string& sprite) {
    // A camera may come to life later than the image that shows it.
    return sprite.empty() || sprite.starts_with("camera:") || Engine::Get<Sprites>().Exists(sprite);
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("m_Sprite", m_Sprite);
    fields("m_Panel", m_Panel);
    fields("m_Fit", m_Fit);
    fields("m_FillMethod", m_FillMethod);
    fields("m_FillAmount", m_FillAmount);
    fields("m_IsGrey", m_IsGrey);
}

void Image::OnBuild() {
    // A wrong name in a template stops the build, whereas SetSprite logs it and keeps the name.
    if (!IsAcceptable(m_Sprite)) throw DataError("no sprite \"" + m_Sprite + "\"").Under("m_Sprite");
}

void Image::SetSprite(std::string name) {
    // Setting the same name again, even every frame, neither looks it up nor repeats the error.
    if (name == m_Sprite) return;
    m_Sprite = std::move(name);
    if (!IsAcceptable(m_Sprite)) Log::Error("{}: no sprite \"{}\"", Self().Path(), m_Sprite);
}

void Image::Paint(Painter& painter, const DrawState& state, const Rect& bounds) {
    if (Alpha() <= 0 || bounds.IsEmpty()) return;
    Brush brush{ToVec4(GetColor()), m_IsGrey || state.isGrey};
    switch (m_FillMethod) {
        case FillMethod::HORIZONTAL: brush.part.max.x = m_FillAmount; break;
        case FillMethod::VERTICAL: brush.part.max.y = m_FillAmount; break;
        case FillMethod::RADIAL: brush.sweep = m_FillAmount; break;
    }

    Sprites& sprites = Engine::Get<Sprites>();
    // The image's own panel counts only while the sprite name is empty. Panels fill the bounds and
    // return before `m_Fit` is looked at.
    if (const PanelStyle* panel = m_Sprite.empty() && m_Panel ? &*m_Panel : sprites.Panel(m_Sprite)) {
        painter.DrawPanel(*panel, bounds, brush);
        return;
    }
    const GlTexture* texture = sprites.Texture(m_Sprite);
    if (!texture) return;
    Rect box = bounds;
    // A 200x100 picture in a 100x100 rectangle has ratios 0.5 and 1: CONTAIN draws it 100x50,
    // COVER 200x100, centred in both cases.
    if (m_Fit != ImageFit::STRETCH) {
        const Vec2 picture = texture->Size();
        const Vec2 ratio = bounds.Size() / picture;
        const Vec2 size =
            picture * (m_Fit == ImageFit::COVER ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
        box = Rect{bounds.Center(), bounds.Center()}.Grown(size / 2.0f);
        // Cuts off what sticks out of the bounds. In the COVER example, the part from 0.25 to 0.75
        // of the width remains; with CONTAIN the bounds reach past the picture and cut nothing.
        brush.part = brush.part.CutTo({(bounds.min - box.min) / size, (bounds.max - box.min) / size});
    }
    if (!brush.part.IsEmpty()) painter.DrawPicture(*texture, box, brush);
}

}  // namespace qv
