/*
 * Takes a code typed by the player, trims it and keeps it for GiftCode() to return. Each enable
 * goes back to the first panel and undoes the shrink that closing left on the content. Closing
 * plays a short scale tween and only then leaves the screen, by a way that depends on whether the
 * popup is the current one.
 */
#include "meta/mail/PopupGiftCode.h"

#include "engine/platform/Log.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

// Cuts blanks from both ends and keeps those inside. In " AB 12\n" the first kept character is at
// 1 and the last at 5, so 5 - 1 + 1 = 5 characters remain: "AB 12".
std::string Trimmed(const std::string& text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t first = text.find_first_not_of(BLANKS);
    // Text of blanks alone ends here; substr would throw if it were given npos as its start.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

}  // namespace

REGISTER_COMPONENT(PopupGiftCode);

void PopupGiftCode::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_ButtonSend", m_ButtonSend);
    fields("m_InputGiftCode", m_InputGiftCode);
    fields("m_PanelInfor", m_PanelInfor);
    fields("m_PanelInsert", m_PanelInsert);
    fields("m_PanelWrong", m_PanelWrong);
}

// It has no screen id of its own, and registering under the default one would take the in-match panel's place.
// So it readies the screen base without registering, and whoever holds it shows it.
void PopupGiftCode::OnCreate() {
    m_RectTransform = Self().GetOrAddComponent<RectTransform>();
    m_CanvasGroup = Self().GetOrAddComponent<CanvasGroup>();
}

void PopupGiftCode::OnFirstFrame() {
    GUIManager::AddClickEvent(m_ButtonSend, this, &PopupGiftCode::Send);
    // The base's OnFirstFrame is not called, so the close button is bound here. A template may do
    // without one.
    if (m_ButtonClose) GUIManager::AddClickEvent(m_ButtonClose, {this, [this] { OnClose(); }});
}

void PopupGiftCode::OnEnable() {
    // OnClose shrinks the content to no width or height, and without this reset it would still be
    // invisible at the next opening.
    if (m_Content) m_Content->GetNode()->SetLocalScale(1);
    m_PanelInfor->SetActive(true);
    m_PanelInsert->SetActive(false);
    m_PanelWrong->SetActive(false);
}

// Blank input leaves both the field and the last kept code as they were. The field is emptied only
// once a code has been taken from it.
void PopupGiftCode::Send() {
    giftcodePackage = nullptr;
    const std::string code = Trimmed(m_InputGiftCode->Text());
    if (code.empty()) return;
    giftCode = code;
    m_InputGiftCode->SetText("");
}

void PopupGiftCode::OnClose() {
    const Ref<Node> content = m_Content ? m_Content->GetNode() : GetNode();
    Tween::Scale(content, Vec3(0, 0, 1), CLOSE_SECONDS).OnComplete({this, [this] {
                                                                        // Tested when the tween ends and not when it starts,
                                                                        // so it goes by the popup that is current at that
                                                                        // moment. The node is hidden only now, or the shrink
                                                                        // would not be seen.
                                                                        if (GUIManager::Instance()->GetCurrentPopup() ==
                                                                            Ref<UICanvas>(this)) {
                                                                            UICanvas::OnClose();
                                                                        } else {
                                                                            Self().SetActive(false);
                                                                        }
                                                                    }});
}

void PopupGiftCode::OnComplete(const ItemGiftPackage& /*package*/) {}

void PopupGiftCode::OnComplete(bool isSuccess) {
    Log::Info("Complete Request Gift Code {}", isSuccess ? "True" : "False");
}

// Pays one entry at a time, so an item listed twice is paid twice. It makes no SaveData call,
// which is left to the caller.
void PopupGiftCode::SaveItem(const std::vector<ItemPackage>& items) {
    for (const ItemPackage& entry : items) ProfileManager::ProcessItemPack(entry);
}

}  // namespace qv
