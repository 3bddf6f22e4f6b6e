#pragma once

#include <optional>
#include <string>

#include "data/items/RewardPackage.h"
#include "engine/platform/DateTime.h"

namespace qv {

enum class MailType { Client = 0, Server = 1 };

/// One letter of the mailbox, with or without a reward.
class Mail {
public:
    Mail() = default;
    /// Takes the next mail id from the profile in use.
    Mail(MailType type, DateTime sent, std::string heading, std::string text, std::optional<RewardPackage> reward);

    void Describe(Fields& fields);

    bool GetClaim() const { return IsClaimed; }
    void SetClaim(bool isClaimed) { IsClaimed = isClaimed; }

    int m_Id = 0;
    MailType m_type = MailType::Client;
    DateTime date;  ///< Universal time.
    std::string title;
    std::string description;
    std::optional<RewardPackage> rewardPackage;
    bool IsClaimed = false;
};

}  // namespace qv
