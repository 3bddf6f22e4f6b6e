/*
 * Runs one dialog in two shapes, a single OK button or a Yes and Cancel pair. Setup stores the
 * three actions, fills in the texts and switches the buttons to the wanted shape. A press or Back
 * then hands the matching stored action to Answer, which closes the popup and runs it. The clicks
 * are wired once in OnCreate, so a later Setup changes the actions and leaves the handlers alone.
 */
#include "ui/shell/popups/PopupMessage.h"

#include "data/GameData.h"
#include "engine/render/flat/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace qv {

REGISTER_COMPONENT(PopupMessage);

void PopupMessage::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_BtnOK", m_BtnOK);
    fields("m_BtnYes", m_BtnYes);
    fields("m_BtnCancle", m_BtnCancle);
    fields("m_TxtTitle", m_TxtTitle);
    fields("m_TxtMessage", m_TxtMessage);
    fields("m_TxtOk", m_TxtOk);
    fields("m_TxtYes", m_TxtYes);
    fields("m_TxtCancle", m_TxtCancle);
}

void PopupMessage::OnCreate() {
    m_ID = UIID::POPUP_MESSAGE;
    Init(false);
    GUIManager::AddClickEvent(m_BtnOK, this, &PopupMessage::OnOk);
    GUIManager::AddClickEvent(m_BtnYes, this, &PopupMessage::OnYes);
    GUIManager::AddClickEvent(m_BtnCancle, this, &PopupMessage::OnCancel);
}

void PopupMessage::OnBack() {
    // The active button tells the shape: Setup leaves OK active just for PopupMessageType::OK, so
    // Back needs no stored type.
    Answer(m_BtnOK->Self().IsActiveSelf() ? m_OKCallBack : m_NoCallback);
}

void PopupMessage::Setup(PopupMessageType type, const std::string& title, const std::string& message, Action onYes,
                         Action onNo, Action onOk) {
    m_YesCallback = std::move(onYes);
    m_NoCallback = std::move(onNo);
    m_OKCallBack = std::move(onOk);

    const auto caption = [](int id) { return ToCapitals(GameData::Instance()->GetGameTextByID(id)); };
    m_TxtOk->SetText(caption(Text::OK));
    m_TxtYes->SetText(caption(Text::YES));
    m_TxtCancle->SetText(caption(Text::CANCEL));
    m_TxtTitle->SetText(title);
    m_TxtMessage->SetText(message);

    const bool isOk = type == PopupMessageType::OK;
    m_BtnOK->Self().SetActive(isOk);
    m_BtnYes->Self().SetActive(!isOk);
    m_BtnCancle->Self().SetActive(!isOk);
}

// By value: the action may set this very popup up again.
void PopupMessage::Answer(Action action) {  // NOLINT(performance-unnecessary-value-param)
    if (IsClosing) return;
    // Closing comes first: if the action sets this popup up again, a later OnClose would close the
    // new dialog.
    OnClose();
    action();
}

}  // namespace qv
