#pragma once

#include <memory>
#include <string>

#include "engine/platform/DateTime.h"
#include "engine/scene/Template.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Button;
class Label;
class Mail;

/// Shows one mail in full, and pays its reward. A reward mail leaves the mailbox only when it is claimed.
class PopupReadMail final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnClose() override;

    void Setup(std::shared_ptr<Mail> mail);
    void OnClaim();

    /// "Thursday, 05 March 2026 14:07:09 PM"
    static std::string DateText(DateTime date);

    const std::shared_ptr<Mail>& GetMail() const { return m_Mail; }

private:
    void ClearRewards();

    Ref<Label> m_Title, m_Date, m_Des;
    Template m_ItemMail;
    Ref<Node> m_ContentMail;
    Ref<Button> m_BtnClaim;
    std::shared_ptr<Mail> m_Mail;
};

}  // namespace qv
