/*
 * Registers its node with the GUI manager on creation, if there is one.
 */
#include "ui/shell/widgets/UIMainCanvas.h"

#include "ui/shell/GUIManager.h"

namespace qv {

REGISTER_COMPONENT(UIMainCanvas);

void UIMainCanvas::OnCreate() {
    if (const Ref<GUIManager> manager = GUIManager::Instance()) manager->m_MainCanvas = GetNode();
}

}  // namespace qv
