#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// How a name and a passphrase prove an account to the server. The same pair gives the same proof on any machine.
struct Credentials {
    /// The secret that proves the account to the server at a sign-in. Slow on purpose: keep it off the main thread.
    static std::string DeriveToken(std::string_view name, std::string_view passphrase);
    /// Of a proof, and of the session token that a sign-in is given.
    static bool IsWellFormedToken(std::string_view token);
    /// The id by which an older server knew the account of a proof. It is as good as a test of a guessed passphrase,
    /// so it is only ever worked out, to find that account again, and never shown or sent.
    static std::string AccountId(std::string_view token);
    /// True for a passphrase that the strength estimator finds among the first guesses an attacker would try: common
    /// passwords, words, names, keyboard rows, dates, or the words of the player's own name.
    static bool IsEasilyGuessed(std::string_view passphrase, std::string_view name);
    /// An identifier that says nothing about the player or the machine.
    static std::string RandomId();
};

}  // namespace qv
