#pragma once

#include <string>
#include <string_view>

namespace qv {

/// How a name and a passphrase become an account. The same pair gives the same account on any machine, and the server
/// can check a token against an id without keeping a table of accounts.
struct Credentials {
    /// The secret that proves the account to the server. Slow on purpose: keep it off the main thread.
    static std::string DeriveToken(std::string_view name, std::string_view passphrase);
    static bool IsWellFormedToken(std::string_view token);
    /// The public id, from which the token cannot be found.
    static std::string AccountId(std::string_view token);
    /// An identifier that says nothing about the player or the machine.
    static std::string RandomId();
};

}  // namespace qv
