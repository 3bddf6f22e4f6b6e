#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Database;

/// The accounts that the server has issued, and the sessions that their sign-ins opened. Nothing it keeps tells
/// whether a guessed passphrase is right: an account's proof is kept only as a slow, salted hash mixed with the
/// server's pepper, which lives in a file of its own beside the database, and a session only as a hash of its random
/// token. The public id of an account is random.
///
/// The slow work takes no lock; everything else is for one thread at a time, under the caller's database lock.
class AccountBook {
public:
    static constexpr const char* PEPPER_FILE = "server.pepper";

    /// A salt and the slow hash of a proof under it, as bytes.
    struct Verifier {
        std::string salt;
        std::string hash;
    };

    struct Account {
        std::string id;
        Verifier verifier;
    };

    /// Reads the pepper, or makes it in a new folder. The backups and entries of a folder that an older server wrote
    /// are moved to new random ids, each to be claimed by the first sign-in with its old name and proof.
    AccountBook(Database& database, const std::string& dataFolder);

    // The slow work, to be done outside the database's lock.
    Verifier MakeVerifier(std::string_view proof) const;
    bool Matches(const Verifier& verifier, std::string_view proof) const;
    /// What an older server's account is found by, from the proof that its owner signs in with.
    std::string ClaimKeyOf(std::string_view proof) const;

    std::vector<Account> AccountsNamed(const std::string& name);
    /// Whether an older server's account of the name is still to be claimed.
    bool HasClaims(const std::string& name);
    /// The id of the older server's account of the name that the key claims, which now belongs to the proof.
    std::optional<std::string> TakeClaim(const std::string& key, const std::string& name, const Verifier& verifier);
    /// A new account for the name; its random id.
    std::string Open(const std::string& name, const Verifier& verifier);
    bool IsAccount(const std::string& id);

    /// A new session of the account; the token that proves it from now on.
    std::string StartSession(const std::string& id);
    /// The account whose live session the token proves.
    std::optional<std::string> AccountOf(std::string_view token);
    /// Ends the session that the token proves; false when there is none, or it has ended already.
    bool EndSession(std::string_view token);

private:
    void Insert(const std::string& id, const std::string& name, const Verifier& verifier);
    void Migrate();
    std::string SlowHash(std::string_view secret, std::string_view salt) const;

    Database& m_Database;
    std::string m_Pepper;
};

}  // namespace qv
