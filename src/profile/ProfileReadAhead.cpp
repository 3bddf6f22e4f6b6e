#include "profile/ProfileReadAhead.h"

#include "engine/platform/Background.h"
#include "engine/platform/Store.h"
#include "profile/ProfileManager.h"

namespace qv {

void ProfileReadAhead::Start(Ref<const Object> owner) {
    // Once the manager has a profile, its scene comes back only to be destroyed again.
    if (m_IsReading || ProfileManager::HasInstance()) return;
    std::string text = Engine::Get<Store>().GetString(ProfileManager::PROFILE_KEY);
    if (text.empty()) return;
    m_IsReading = true;
    m_Parse.reset();
    // The text is shared with the worker, which may outlive this call but not the report.
    const auto parse = std::make_shared<Parse>(Parse{.text = std::move(text)});
    Engine::Get<Background>().Run<bool>(
        [parse] {
            try {
                parse->saved = PlayerProfile::ParseSavedText(parse->text);
            } catch (...) {
                parse->error = std::current_exception();
            }
            return true;
        },
        {owner, [this, parse](bool) {
             m_Parse = std::move(*parse);
             m_IsReading = false;
         }});
}

std::optional<PlayerProfile::SavedText> ProfileReadAhead::Take(const std::string& text) {
    if (m_IsReading || !m_Parse) return std::nullopt;
    Parse parse = std::move(*std::exchange(m_Parse, std::nullopt));
    if (parse.text != text) return std::nullopt;
    if (parse.error) std::rethrow_exception(parse.error);
    return std::move(parse.saved);
}

}  // namespace qv
