#pragma once

#include <exception>
#include <optional>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/Ref.h"
#include "profile/PlayerProfile.h"

namespace qv {

/// Parses the device's saved profile on a worker thread while the boot screen shows, so that the frame which makes the
/// managers does not wait for a long text: `Engine::Get<ProfileReadAhead>()`. Only the text is parsed here; the profile
/// is made from it where it always was, when its manager is created.
class ProfileReadAhead final : public System {
public:
    /// Reads the saved text now and parses it on another thread. The parse ends with `owner`.
    void Start(Ref<const Object> owner);
    bool IsReading() const { return m_IsReading; }
    /// The parse of `text`, once: empty when it was not read ahead, is still being read, or the saved text has since
    /// changed. Throws what the parse threw.
    std::optional<PlayerProfile::SavedText> Take(const std::string& text);

private:
    struct Parse {
        std::string text;
        std::optional<PlayerProfile::SavedText> saved;
        std::exception_ptr error;
    };

    bool m_IsReading = false;
    std::optional<Parse> m_Parse;
};

}  // namespace qv
