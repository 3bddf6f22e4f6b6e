/*
 * Fills in the tooltip's two labels and moves the panel to fit the screen.
 */
#include "core/widgets/UIToolTip.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace qv {

REGISTER_COMPONENT(UIToolTip);

void UIToolTip::Describe(Fields& fields) {
    fields("m_TipTitle", m_TipTitle);
    fields("m_TipContent", m_TipContent);
}

void UIToolTip::ShowText(const std::string& title, const std::string& content) {
    m_TipTitle->SetText(title);
    m_TipContent->SetText(content);
}

void UIToolTip::Setup() {
    // Shrinks the screen by half the panel on each side: 200 wide on a screen from 0 to 1000
    // leaves 100 to 900 for the centre.
    const Rect room = Canvas::ScreenRect().Grown(-RectTransform::LocalRectOf(Self()).Size() / 2.f);
    Self().SetPosition(Vec3(glm::clamp(Vec2(Position()), room.min, room.max), 0));
}

}  // namespace qv
