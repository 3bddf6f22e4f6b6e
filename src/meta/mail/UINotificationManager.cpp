/*
 * Turns the mail-received event into an icon that shows for `SHOW_SECONDS`, and skips the event
 * when there is no game manager or its flag is down.
 */
#include "meta/mail/UINotificationManager.h"

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "ui/shell/GameManager.h"

namespace qv {

REGISTER_COMPONENT(UINotificationManager);

void UINotificationManager::Describe(Fields& fields) {
    fields("m_MailObject", m_MailObject);
}

void UINotificationManager::OnCreate() {
    m_MailObject->SetActive(false);
    EventManager::StartListening(Event::ON_MAIL_RECEIVED, this, &UINotificationManager::OnMailReceived);
}

void UINotificationManager::OnMailReceived() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game || !game->IsNeedShowMailNotify) return;
    // Lowered before the routine starts, so a second mail during the wait starts no second
    // routine.
    game->IsNeedShowMailNotify = false;
    StartRoutine(ShowMailIcon());
}

Routine UINotificationManager::ShowMailIcon() {
    m_MailObject->SetActive(true);
    co_await Seconds(SHOW_SECONDS);
    m_MailObject->SetActive(false);
}

}  // namespace qv
