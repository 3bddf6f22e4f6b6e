/*
 * Downloads account pictures and hands them on as sprite names. The GetProfilePictureById
 * overloads turn an ID into an address, the GetProfilePictureCore overloads wrap the caller's
 * callback, and all of them end in DownloadPicture, which sends the request and registers the
 * picture. A failure travels back as an empty sprite name.
 */
#include <fmt/format.h>
#include <cctype>

#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "engine/render/flat/Sprites.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "profile/ProfileManager.h"
#include "services/account/Account.h"

namespace qv {
namespace {

constexpr double PICTURE_TIMEOUT_SECONDS = 30;

/// Account ids come from the server, and must not be able to steer the request to another path.
std::string PictureAddress(const std::string& accountID) {
    std::string encoded;
    for (const unsigned char byte : accountID) {
        // Bytes other than ASCII letters, digits, '-' and '_' become percent codes, so "a/b" turns
        // into "a%2Fb". The byte is unsigned because `isalnum` is undefined for negative values,
        // and the 0x80 limit keeps the locale from adding letters.
        const bool isPlain = (byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '_';
        encoded += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return Account::PictureAddress(encoded);
}

}  // namespace

void ProfileManager::GetProfilePictureById(const std::string& id, Ref<Image> image) {
    GetProfilePictureCore(PictureAddress(id), image);
}

void ProfileManager::GetProfilePictureById(const std::string& id, Ref<Image> image, PictureCallback callback) {
    GetProfilePictureCore(PictureAddress(id), image, std::move(callback));
}

void ProfileManager::GetProfilePictureById(const std::string& id, AccountPictureCallback callback) {
    GetProfilePictureCore(PictureAddress(id), id, std::move(callback));
}

void ProfileManager::GetProfilePictureCore(const std::string& address, Ref<Image> image) {
    Log::Info("Start get fb avatar");
    GetProfilePictureCore(address, image, nullptr);
}

void ProfileManager::GetProfilePictureCore(const std::string& address, Ref<Image> image, PictureCallback callback) {
    DownloadPicture(address, {this, [image, callback = std::move(callback)](const std::string& sprite) {
                                  // The image is tested when the answer arrives, not when the
                                  // request is sent. A picture without an image to go on is
                                  // reported like a failure.
                                  const bool isShown = image && !sprite.empty();
                                  if (isShown) image->SetSprite(sprite);
                                  callback(isShown ? sprite : "");
                              }});
}

void ProfileManager::GetProfilePictureCore(const std::string& address, const std::string& id,
                                           AccountPictureCallback callback) {
    // The ID is copied into the callback, since the caller's string may be gone by the time of the
    // answer. On failure both arguments are empty.
    DownloadPicture(address, {this, [id, callback = std::move(callback)](const std::string& sprite) {
                                  callback(sprite.empty() ? "" : id, sprite);
                              }});
}

void ProfileManager::DownloadPicture(const std::string& address, PictureCallback callback) {
    // An empty address is answered at once, before this call returns.
    if (address.empty()) return callback("");
    const auto onAnswer = [sprite = "download:" + address,
                           callback = std::move(callback)](const HttpResponse& response) {
        if (!response.IsSuccess()) Log::Error("{}", response.error);
        // A failed response is never registered, and a body that AddPicture refuses counts as a
        // failure too.
        const bool isPicture = response.IsSuccess() && Engine::Get<Sprites>().AddPicture(sprite, response.body);
        callback(isPicture ? sprite : "");
    };
    Engine::Get<Http>().Send({.url = address, .timeout = PICTURE_TIMEOUT_SECONDS}, {this, onAnswer});
}

}  // namespace qv
