/*
 * Passes mailbox changes on to the profile in use and then raises the events for them; the handler
 * keeps no letters itself.
 */
#include "profile/mail/MailHandler.h"

#include "core/events/EventManager.h"
#include "engine/scene/Engine.h"
#include "profile/ProfileManager.h"

namespace qv {
namespace {

void AnnounceChange() {
    EventManager::TriggerEvent(Event::CHECK_MAIL_BOX);
    EventManager::TriggerEvent(Event::UPDATE_MAIL_NOTIFICATION);
}

}  // namespace

MailHandler* MailHandler::Instance() {
    return &Engine::Get<MailHandler>();
}

void MailHandler::SendMail(std::shared_ptr<Mail> mail) {
    // The profile changes before the events go out, so a listener that calls GetMailList finds the
    // new letter.
    ProfileManager::MyProfile()->AddMail(std::move(mail));
    AnnounceChange();
    EventManager::TriggerEvent(Event::ON_MAIL_RECEIVED);
}

void MailHandler::DeleteMail(int mailID) {
    ProfileManager::MyProfile()->DeleteMail(mailID);
    // Announced whether or not a letter had this id.
    AnnounceChange();
}

void MailHandler::DeleteAllMail() {
    ProfileManager::MyProfile()->DeleteAllMail();
    AnnounceChange();
}

std::vector<std::shared_ptr<Mail>> MailHandler::GetMailList() const {
    return ProfileManager::MyProfile()->GetMails();
}

}  // namespace qv
