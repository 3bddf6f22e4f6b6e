/*
 * Turns a name and a passphrase into the token that proves an account, and holds the checks and
 * ids around it. DeriveToken uses no stored state, so the same name and passphrase give the same
 * token on any device. AccountId hashes such a token into a shorter id that does not reveal it.
 */
#include "services/account/Credentials.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <zxcvbn.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <sstream>
#include <stdexcept>

namespace qv {
namespace {

// Changing any of these gives every player a different account.
constexpr std::string_view SALT_PREFIX = "quorvane account:";
constexpr std::uint64_t SCRYPT_COST = 1 << 17;
constexpr std::uint64_t SCRYPT_BLOCK_SIZE = 8;
constexpr std::uint64_t SCRYPT_LANES = 1;
constexpr std::size_t TOKEN_BYTES = 32;
constexpr std::size_t ID_BYTES = 16;

// Scrypt needs about 128 * cost * block size = 128 * 131,072 * 8 bytes, or 128 MiB. That is above
// OpenSSL's default limit, so without this one the derivation would fail.
constexpr std::uint64_t SCRYPT_MEMORY_LIMIT = 256 << 20;

/// Below this the estimator's own scale calls a passphrase guessable; from it, safe against guessing even should the
/// server's hashes be stolen with their pepper.
constexpr double FEWEST_GUESSES = 1e8;

std::string Hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string Credentials::DeriveToken(std::string_view name, std::string_view passphrase) {
    // The name makes the salt, byte for byte: a change of case alone gives another token.
    const std::string salt = std::string(SALT_PREFIX).append(name);
    std::array<unsigned char, TOKEN_BYTES> token{};
    if (EVP_PBE_scrypt(passphrase.data(), passphrase.size(), Bytes(salt), salt.size(), SCRYPT_COST, SCRYPT_BLOCK_SIZE,
                       SCRYPT_LANES, SCRYPT_MEMORY_LIMIT, token.data(), token.size()) != 1) {
        throw std::runtime_error("The account token could not be derived");
    }
    return Hex(token);
}

bool Credentials::IsWellFormedToken(std::string_view token) {
    return token.size() == 2 * TOKEN_BYTES && token.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string Credentials::AccountId(std::string_view token) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(Bytes(token), token.size(), digest.data());
    // The first 16 of the digest's 32 bytes, which make 32 hex digits.
    return Hex(std::span(digest).first(ID_BYTES));
}

bool Credentials::IsEasilyGuessed(std::string_view passphrase, std::string_view name) {
    std::vector<std::string> words;
    std::istringstream nameWords{std::string(name)};
    for (std::string word; nameWords >> word;) words.push_back(word);
    std::vector<const char*> ownWords;
    // Pointers are taken only once the list of words is complete, since its growth could move the
    // strings. The null added below ends the list for the estimator.
    for (const std::string& word : words) ownWords.push_back(word.c_str());
    ownWords.push_back(nullptr);
    // The estimate is in bits, the logarithm of the guesses.
    const double bits = ZxcvbnMatch(std::string(passphrase).c_str(), ownWords.data(), nullptr);
    // The bound is log2(1e8), about 26.6 bits: an estimate of 26 is refused and one of 27 passes.
    return bits < std::log2(FEWEST_GUESSES);
}

std::string Credentials::RandomId() {
    std::array<unsigned char, ID_BYTES> id{};
    if (RAND_bytes(id.data(), id.size()) != 1) throw std::runtime_error("No random bytes are available");
    return Hex(id);
}

}  // namespace qv
