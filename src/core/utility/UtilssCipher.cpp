/*
 * Turns text into Base64 cipher text and back through one shared routine: enciphering runs the
 * cipher and then encodes, deciphering decodes and then runs the cipher the other way. The key
 * text is hashed at each call, so both directions need the same one.
 */
#include "core/utility/Utilss.h"

#include <openssl/evp.h>

#include <memory>

namespace qv::Utilss {
namespace {

// The numbers are what `EVP_CipherInit_ex` expects as its direction argument.
enum class Direction { DECIPHER = 0, ENCIPHER = 1 };

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* BufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// Empty on any failure.
std::string TripleDes(std::string_view input, std::string_view keyText, Direction direction) {
    // MD5 fills 16 bytes, which is the key length of this two-key form of triple DES.
    std::array<unsigned char, EVP_MAX_MD_SIZE> key{};
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding can add a whole block: 8 bytes of plain text become 16.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    const bool succeeded =
        context && EVP_Digest(keyText.data(), keyText.size(), key.data(), nullptr, EVP_md5(), nullptr) &&
        EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr,
                          static_cast<int>(direction)) &&
        EVP_CipherUpdate(context.get(), BufferOf(output), &body, BytesOf(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), BufferOf(output) + body, &tail);
    output.resize(succeeded ? body + tail : 0);
    return output;
}

std::string ToBase64(std::string_view bytes) {
    // 16 bytes need 18 / 3 * 4 = 24 characters, plus one for the zero that the encoder appends and
    // the resize drops.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(BufferOf(text), BytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(BufferOf(bytes), BytesOf(text), static_cast<int>(text.size()));
    // The decoder counts each "=" as a zero byte.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // Malformed text gives a length of -1 and so an empty result. 24 characters ending in "=="
    // decode to 18 bytes, of which 16 are kept.
    bytes.resize(length > padding ? length - padding : 0);
    return bytes;
}

}  // namespace

std::string EnCryptMD5(std::string_view plain, std::string_view key) {
    return ToBase64(TripleDes(plain, key, Direction::ENCIPHER));
}

std::string DeCryptMD5(std::string_view cipher, std::string_view key) {
    return TripleDes(FromBase64(cipher), key, Direction::DECIPHER);
}

}  // namespace qv::Utilss
