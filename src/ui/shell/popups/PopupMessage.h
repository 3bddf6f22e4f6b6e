/*
 * Holds one reusable dialog whose three actions are stored by Setup and run through Answer,
 * whichever button or Back is used.
 */
#pragma once

#include <string>

#include "ui/shell/GUIManager.h"

namespace qv {

class Label;

/// The shared OK and yes/no dialog.
class PopupMessage final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    /// Counts as No, or as OK.
    void OnBack() override;

    void Setup(PopupMessageType type, const std::string& title, const std::string& message, Action onYes, Action onNo,
               Action onOk);
    void OnOk() { Answer(m_OKCallBack); }
    void OnYes() { Answer(m_YesCallback); }
    void OnCancel() { Answer(m_NoCallback); }

private:
    void Answer(Action action);

    Ref<Button> m_BtnOK, m_BtnYes, m_BtnCancle;
    Ref<Label> m_TxtTitle, m_TxtMessage, m_TxtOk, m_TxtYes, m_TxtCancle;
    // Setup replaces the three together, even those whose button stays hidden, so no action
    // remains from the previous dialog.
    Action m_OKCallBack, m_YesCallback, m_NoCallback;
};

}  // namespace qv
