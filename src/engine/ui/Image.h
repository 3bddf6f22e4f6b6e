#pragma once

#include <optional>
#include <string>

#include "engine/render/flat/PanelStyle.h"
#include "engine/ui/Widget.h"

namespace qv {

enum class FillMethod { HORIZONTAL, VERTICAL, RADIAL };

/// How a picture meets a rectangle of another shape. A panel always takes the rectangle's.
enum class ImageFit { CONTAIN, STRETCH, COVER };

/// Shows a sprite (a picture, a panel, "model:NAME" or "camera:NAME") multiplied by its colour.
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void OnBuild() override;
    void Paint(Painter& painter, const DrawState& state, const Rect& bounds) override;

    const std::string& Sprite() const { return m_Sprite; }
    /// The empty name shows nothing; an unknown one is logged as an error.
    void SetSprite(std::string name);

    float FillAmount() const { return m_FillAmount; }
    /// From the left, from the bottom, or clockwise from the top.
    void SetFillAmount(float amount) { m_FillAmount = Clamp01(amount); }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }

    bool IsGrey() const { return m_IsGrey; }
    void SetGrey(bool isGrey) { m_IsGrey = isGrey; }

private:
    std::string m_Sprite;
    /// Shown while it has no sprite.
    std::optional<PanelStyle> m_Panel;
    ImageFit m_Fit = ImageFit::CONTAIN;
    FillMethod m_FillMethod = FillMethod::HORIZONTAL;
    float m_FillAmount = 1;
    bool m_IsGrey = false;
};

}  // namespace qv
