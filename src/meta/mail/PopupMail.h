#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/items/RewardPackage.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Template.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Button;
class Image;
class Label;
class Mail;

/// One mail in the mailbox: its title, text, age and reward. A tap opens it; the bin deletes it unread.
class UIMailItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void Setup(std::shared_ptr<Mail> mail);
    void SetupReward();
    void OpenMailDetail();
    void DeleteMail();

    /// How long ago, as "45s ago", "3m ago", "2h ago", "6d ago", "1mth ago" or "2y ago".
    static std::string CalculateSecond(DateTime date);
    static std::string Age(double seconds);

    int Id() const { return m_Id; }

private:
    Template itemReward;
    int m_Id = 0;
    /// Without a reward, and with one.
    std::vector<std::string> m_SpriteIcon;
    std::shared_ptr<Mail> m_Mail;
    Ref<Image> m_Icon;
    Ref<Label> m_Title, m_Des, m_TimeAgo;
    Ref<Node> m_Content;
    Ref<Button> m_BtcClaim;
    std::optional<RewardPackage> m_rewardPackage;
    Ref<Button> m_BtnClick;
};

/// The mailbox: a row for each mail of the profile, newest last.
class PopupMail final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;

    void OnUpdateUI();
    void CheckMailBox() { OnUpdateUI(); }
    void RemoveChildren();

    std::vector<Ref<UIMailItem>> Rows() const;

private:
    Template m_MailItem;
    Ref<Node> m_Parent;
    Ref<Node> m_EmptyNotify;
};

}  // namespace qv
