/*
 * Shows one mail in full and pays its reward. The mailbox calls Setup with the mail and then shows
 * the popup; an unclaimed reward holds the player there until it is claimed. OnClaim pays the
 * items, removes the mail from the mailbox and saves, in that order. The popup is reused from mail
 * to mail, so OnClose removes the reward cells and resets the buttons.
 */
#include "meta/mail/PopupReadMail.h"

#include "data/texts/FilledText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "profile/ProfileManager.h"
#include "profile/mail/Mail.h"
#include "profile/mail/MailHandler.h"
#include "ui/equipment/widgets/UIItemReward.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr int NOON = 12;

// Compares pointers and not ids: the mail must be the very object in the list, and an equal one
// loaded anew does not count.
bool IsInMailbox(const std::shared_ptr<Mail>& mail) {
    const auto mails = MailHandler::Instance()->GetMailList();
    return std::ranges::find(mails, mail) != mails.end();
}

}  // namespace

REGISTER_COMPONENT(PopupReadMail);

void PopupReadMail::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_Title", m_Title);
    fields("m_Date", m_Date);
    fields("m_Des", m_Des);
    fields("m_ItemMail", m_ItemMail);
    fields("m_ContentMail", m_ContentMail);
    fields("m_BtnClaim", m_BtnClaim);
}

void PopupReadMail::OnCreate() {
    m_ID = UIID::POPUP_READ_MAIL;
    Init(false);
}

void PopupReadMail::OnFirstFrame() {
    UICanvas::OnFirstFrame();
    GUIManager::AddClickEvent(m_BtnClaim, this, &PopupReadMail::OnClaim);
}

std::string PopupReadMail::DateText(DateTime date) {
    const Ref<GameData> data = GameData::Instance();
    const std::string time = fmt::format("{:02}:{:02}:{:02} {}", date.Hour(), date.Minute(), date.Second(),
                                         date.Hour() < NOON ? "AM" : "PM");
    // Weekday and month names are looked up as runs of consecutive text ids. Months count from 1,
    // so month 3 gives FIRST_MONTH + 2.
    return FilledText(Text::MAIL_DATE, data->GetGameTextByID(Text::FIRST_WEEKDAY + static_cast<int>(date.Weekday())),
                      fmt::format("{:02}", date.Day()), data->GetGameTextByID(Text::FIRST_MONTH + date.Month() - 1),
                      fmt::format("{:04}", date.Year()), time);
}

void PopupReadMail::Setup(std::shared_ptr<Mail> mail) {
    // Cells of the mail shown before go first, or its rewards would stand beside the new ones. The
    // mail must not be null.
    ClearRewards();
    m_Mail = std::move(mail);
    m_Title->SetText(m_Mail->title);
    m_Date->SetText(DateText(m_Mail->date));
    m_Des->SetText(m_Mail->description);
    // A mail without a reward leaves both buttons as they are.
    if (!m_Mail->rewardPackage) return;
    // An unclaimed reward enables the claim button and blocks the close button and the back key.
    // OnClaim and OnClose each reverse all three, and both have to be kept in step with this.
    if (!m_Mail->GetClaim()) {
        m_BtnClaim->SetInteractable(true);
        if (m_ButtonClose) m_ButtonClose->SetInteractable(false);
        IsAvoidBackKey = true;
    }
    for (const ItemPackage& entry : m_Mail->rewardPackage->m_ItemPackages) {
        entry.GetAmount();
        const Ref<Node> cell = m_ItemMail.Instantiate(m_ContentMail);
        cell->SetLocalPosition(Vec3(0));
        cell->SetLocalScale(1);
        if (const auto reward = cell->GetComponentInChildren<UIItemReward>(true)) reward->Setup(entry);
    }
}

// A mail pays only while it is still in the mailbox, and leaves it as it pays, so that neither a second tap nor a
// restart pays it again. One that left by other means (a login that replaced the profile) pays nothing.
void PopupReadMail::OnClaim() {
    // The popup gives up the mail before anything is paid, so a second tap finds null and stops at
    // the test below.
    const std::shared_ptr<Mail> mail = std::exchange(m_Mail, nullptr);
    m_BtnClaim->SetInteractable(false);
    // Released before the test, so a claim that pays nothing still lets the player leave.
    if (m_ButtonClose) m_ButtonClose->SetInteractable(true);
    IsAvoidBackKey = false;
    if (!mail || !mail->rewardPackage || mail->GetClaim() || !IsInMailbox(mail)) return;

    // The reference stays valid after DeleteMail, because the local pointer still owns the mail.
    const RewardPackage& reward = *mail->rewardPackage;
    for (const ItemPackage& entry : reward.m_ItemPackages) ProfileManager::ProcessItemPack(entry);
    mail->SetClaim(true);
    MailHandler::Instance()->DeleteMail(mail->m_Id);
    // Saved once, after the payment and the removal, so both go into the same save.
    ProfileManager::Instance()->SaveData(false);
    const Ref<GameManager> game = GameManager::Instance();
    game->ShowIAPLoading();
    game->ShowRewardPackage(RewardPackage(reward.m_Name, reward.m_Des, reward.m_ItemPackages), 0);
}

void PopupReadMail::OnClose() {
    UICanvas::OnClose();
    ClearRewards();
    // Setup changes no button for a mail without a reward, so the state left here is the one that
    // mail will show.
    m_BtnClaim->SetInteractable(false);
    if (m_ButtonClose) m_ButtonClose->SetInteractable(true);
    IsAvoidBackKey = false;
}

void PopupReadMail::ClearRewards() {
    for (const Ref<Node>& cell : m_ContentMail->Children()) cell->DestroyNow();
}

}  // namespace qv
