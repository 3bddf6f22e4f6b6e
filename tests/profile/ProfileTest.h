#pragma once

#include <gmock/gmock.h>

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "drive/Harness.h"
#include "engine/platform/Store.h"
#include "profile/ProfileManager.h"
#include "support/SeededProfiles.h"

namespace qv {

/// Runs the game's managers, without any screen, on a folder that lasts through restarts.
class ProfileTest : public testing::Test {
protected:
    static constexpr double HOUR = 3600;
    static constexpr double DAY = 24 * HOUR;

    /// Lists the firings of some events while it lives.
    class Heard : public Object {
    public:
        Heard(std::initializer_list<const char*> names) {
            for (const char* name : names) {
                EventManager::StartListening(name, this, [this, name] { events.push_back(name); });
            }
        }

        std::vector<std::string> events;
    };

    static std::shared_ptr<PlayerProfile> Profile() { return ProfileManager::MyProfile(); }
    static Store& Stored() { return Engine::Get<Store>(); }
    static Json Saved() { return Json::Parse(Stored().GetString("SuperFetch")); }

    /// Runs no frame.
    void Start() { m_Game->Start("InitScene"); }

    void Play() {
        Start();
        m_Game->Step(2);
    }

    /// Plays the fixture "midgame" with changes laid over it.
    void PlayWith(std::string_view changes) {
        SeedFixtureProfile(*m_Game, "midgame", changes);
        Play();
    }

    void Restart(double secondsAway = 0) {
        m_Game->Quit();
        m_Game->Skip(secondsAway);
        Play();
    }

    void Pass(double seconds) {
        m_Game->Skip(seconds);
        m_Game->Step(2);
    }

    /// Begins again with an empty folder, at a local time.
    void Reinstall(DateTime now = {2026, 3, 4, 10}, int utcOffset = 0) {
        AppOptions options;
        options.now = now;
        options.utcOffset = utcOffset;
        m_Game.emplace(options);
    }

    std::optional<Harness> m_Game{std::in_place};
};

}  // namespace qv
