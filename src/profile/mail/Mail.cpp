/*
 * Builds a letter with an id drawn from the profile in use, and pairs its members with names for
 * Fields.
 */
#include "profile/mail/Mail.h"

#include "engine/scene/Fields.h"
#include "profile/ProfileManager.h"

namespace qv {

Mail::Mail(MailType type, DateTime sent, std::string heading, std::string text, std::optional<RewardPackage> reward)
    : m_type(type),
      date(sent),
      title(std::move(heading)),
      description(std::move(text)),
      rewardPackage(std::move(reward)) {
    const auto profile = ProfileManager::MyProfile();
    // Must run before GetMailID, so that the letter takes the id as it stands after the increase.
    profile->IncreaseMail();
    m_Id = profile->GetMailID();
}

void Mail::Describe(Fields& fields) {
    fields("m_Id", m_Id);
    fields("m_type", m_type);
    fields("date", date);
    fields("title", title);
    fields("description", description);
    fields("rewardPackage", rewardPackage);
    fields("IsClaimed", IsClaimed);
}

}  // namespace qv
