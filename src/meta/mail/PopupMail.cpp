/*
 * Lists the player's mails and lets each be opened or deleted. When the popup is enabled or
 * CHECK_MAIL_BOX arrives, it destroys its rows and builds new ones from MailHandler's list, so
 * rows are short-lived and must not be held on to. A tapped row hands its mail to the reader
 * popup, which pays the reward. Deleting goes through MailHandler and can set off a rebuild that
 * removes the very row whose method is still running.
 */
#include "meta/mail/PopupMail.h"

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "data/texts/FilledText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/mail/PopupReadMail.h"
#include "profile/mail/Mail.h"
#include "profile/mail/MailHandler.h"
#include "ui/equipment/widgets/UIItemReward.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr double MINUTE = 60;
constexpr double HOUR = 3'600;
constexpr double DAY = DateTime::SECONDS_PER_DAY;
// Months and years have fixed lengths here, so an age depends on the seconds alone and not on the
// calendar.
constexpr double MONTH_DAYS = 30;
constexpr double YEAR_DAYS = 365;
/// Ages from twelve months of thirty days on are told in years.
constexpr double MONTHS_UP_TO = 31'104'000;

}  // namespace

REGISTER_COMPONENT(UIMailItem);
REGISTER_COMPONENT(PopupMail);

void UIMailItem::Describe(Fields& fields) {
    fields("itemReward", itemReward);
    fields("m_SpriteIcon", m_SpriteIcon);
    fields("m_Icon", m_Icon);
    fields("m_Title", m_Title);
    fields("m_Des", m_Des);
    fields("m_TimeAgo", m_TimeAgo);
    fields("m_Content", m_Content);
    fields("m_BtcClaim", m_BtcClaim);
    fields("m_BtnClick", m_BtnClick);
}

void UIMailItem::OnFirstFrame() {
    // This button deletes the mail and pays nothing: a reward still in the mail goes with it.
    GUIManager::AddClickEvent(m_BtcClaim, this, &UIMailItem::DeleteMail);
    GUIManager::AddClickEvent(m_BtnClick, this, &UIMailItem::OpenMailDetail);
}

// Meant for a fresh row. SetupReward adds cells without removing earlier ones, so a second call
// would show the reward twice. The mail must not be null.
void UIMailItem::Setup(std::shared_ptr<Mail> mail) {
    m_Mail = std::move(mail);
    m_Id = m_Mail->m_Id;
    m_rewardPackage = m_Mail->rewardPackage;
    m_Title->SetText(m_Mail->title);
    m_Des->SetText(m_Mail->description);
    // Worked out once; the age on screen stands still until the mailbox is rebuilt.
    m_TimeAgo->SetText(CalculateSecond(m_Mail->date));
    SetupReward();
}

void UIMailItem::SetupReward() {
    const bool hasReward = m_rewardPackage.has_value();
    // A list of fewer than two sprites leaves the template's own icon in place.
    if (m_SpriteIcon.size() > 1) m_Icon->SetSprite(m_SpriteIcon[hasReward ? 1 : 0]);
    if (!hasReward) return;
    for (const ItemPackage& entry : m_rewardPackage->m_ItemPackages) {
        entry.GetAmount();
        const Ref<Node> cell = itemReward.Instantiate(m_Content);
        cell->SetLocalPosition(Vec3(0));
        cell->SetLocalScale(1);
        if (const auto reward = cell->GetComponentInChildren<UIItemReward>(true)) reward->Setup(entry);
    }
}

// The difference loses its sign, so a mail dated 30 seconds ahead of this clock reads as 30
// seconds old.
std::string UIMailItem::CalculateSecond(DateTime date) {
    return Age(std::abs(DateTime::UtcNow() - date));
}

// Picks the unit by size and drops the remainder: 7,500 seconds read as 2 hours, 45 days as 1
// month and 800 days as 2 years. The tests run from short to long, and each relies on those above
// it having failed.
std::string UIMailItem::Age(double seconds) {
    const double s = std::abs(seconds);
    const double days = std::floor(s / DAY);
    if (s < MINUTE) return FilledText(Text::SECONDS_AGO, static_cast<int>(s));
    if (s < HOUR) return FilledText(Text::MINUTES_AGO, static_cast<int>(s / MINUTE));
    if (s < DAY) return FilledText(Text::HOURS_AGO, static_cast<int>(s / HOUR));
    if (s < 30 * DAY) return FilledText(Text::DAYS_AGO, static_cast<int>(days));
    // The limit is 360 days, so the highest value here is 359 / 30, cut to 11, and twelve months
    // are never shown.
    if (s < MONTHS_UP_TO) return FilledText(Text::MONTHS_AGO, static_cast<int>(days / MONTH_DAYS));
    // From 360 days on, so the last days before a full year still read as one.
    return FilledText(Text::YEARS_AGO, std::max(1, static_cast<int>(days / YEAR_DAYS)));
}

// A mail without a reward is read once and gone; one with a reward stays until it is claimed, so that leaving the
// read popup by any way loses nothing.
void UIMailItem::OpenMailDetail() {
    const Ref<GUIManager> screens = GUIManager::Instance();
    const Ref<PopupReadMail> reader = screens->GetUICanvasByID<PopupReadMail>(UIID::POPUP_READ_MAIL);
    // Tested before anything is shown or deleted, so a mail is not used up when there is no reader
    // to show it.
    if (!reader || !m_Mail) return;
    reader->Setup(m_Mail);
    screens->ShowUIPopup(reader, false);
    // The reader shares ownership of the mail, so its text outlives the deletion. This stays the
    // last step, because it destroys the row.
    if (!m_rewardPackage) DeleteMail();
}

void UIMailItem::DeleteMail() {
    // Taken before the deletion, which can destroy this row. After that call only this local may
    // be used, and no member.
    const Ref<Node> row = GetNode();
    MailHandler::Instance()->DeleteMail(m_Id);
    // The mailbox rebuilds its rows when it hears of the change; this one may already be gone.
    if (row) row->Destroy();
}

void PopupMail::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_MailItem", m_MailItem);
    fields("m_Parent", m_Parent);
    fields("m_EmptyNotify", m_EmptyNotify);
}

void PopupMail::OnCreate() {
    m_ID = UIID::POPUP_MAIL;
    Init(false);
}

void PopupMail::OnFirstFrame() {
    // The base binds the close button.
    UICanvas::OnFirstFrame();
    EventManager::StartListening(Event::CHECK_MAIL_BOX, this, &PopupMail::CheckMailBox);
}

void PopupMail::OnEnable() {
    OnUpdateUI();
    GameManager::Instance()->IsNeedShowMailNotify = true;
}

void PopupMail::RemoveChildren() {
    for (const Ref<Node>& child : m_Parent->Children()) {
        // DestroyNow and not Destroy, because OnUpdateUI adds the new rows straight after. A child
        // with the parent's own name is spared.
        if (child->Name() != m_Parent->Name()) child->DestroyNow();
    }
}

void PopupMail::OnUpdateUI() {
    RemoveChildren();
    // A copy of the list, so the loop below holds even if the mailbox changes while rows are being
    // made.
    const std::vector<std::shared_ptr<Mail>> mails = MailHandler::Instance()->GetMailList();
    m_EmptyNotify->SetActive(mails.empty());
    for (const auto& mail : mails) {
        const Ref<Node> row = m_MailItem.Instantiate(m_Parent);
        row->SetLocalPosition(Vec3(0));
        row->SetLocalScale(1);
        row->GetComponent<UIMailItem>()->Setup(mail);
    }
}

// Read from the children at each call, since a rebuild replaces the rows. Children without a
// UIMailItem are left out.
std::vector<Ref<UIMailItem>> PopupMail::Rows() const {
    std::vector<Ref<UIMailItem>> rows;
    for (const Ref<Node>& child : m_Parent->Children()) {
        if (const auto row = child->GetComponent<UIMailItem>()) rows.push_back(row);
    }
    return rows;
}

}  // namespace qv
