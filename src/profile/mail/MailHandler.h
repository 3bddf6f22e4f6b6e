#pragma once

#include <memory>
#include <vector>

#include "profile/mail/Mail.h"

namespace qv {

/// Changes the mailbox of the profile in use and tells the screens about it.
class MailHandler {
public:
    static MailHandler* Instance();

    void SendMail(std::shared_ptr<Mail> mail);
    void DeleteMail(int mailID);
    void DeleteAllMail();
    std::vector<std::shared_ptr<Mail>> GetMailList() const;
};

}  // namespace qv
