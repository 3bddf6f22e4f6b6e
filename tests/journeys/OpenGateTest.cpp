// A player walks the hero into an open gate and lets go of the stick. Wherever the hero stops once the whole of him is
// past the face of the door, he goes on to the next room: the player need not push on to the far end of the passage.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <utility>
#include <vector>

#include "combat/heroes/Character.h"
#include "engine/world/Body.h"
#include "engine/world/Collider.h"
#include "match/IngameManager.h"
#include "match/rooms/BaseMap.h"
#include "match/rooms/Room.h"
#include "support/ArenaMatch.h"

namespace qv {
namespace {

/// From a few strides before the door.
constexpr float RUN_UP = 3;
/// How far past the door's face the front of the hero's body is when the stick is let go.
constexpr float STOPS_PAST_THE_DOOR[] = {0.05f, 0.2f, 0.4f};
constexpr double PATIENCE = 2;

TEST(OpenGate, TakesOnAHeroWhoStopsJustInsideIt) {
    ArenaMatch game(ArenaOptions{});
    std::vector<std::string> held;
    bool isFirst = true;
    for (const float past : STOPS_PAST_THE_DOOR) {
        if (!std::exchange(isFirst, false)) game.Begin();
        const auto match = ArenaMatch::Match();
        const Ref<Room> room = match->m_CurrentRoom;
        ASSERT_TRUE(room);
        const Shape lock = room->m_BaseMap->m_GateCollider->GetComponent<Collider>()->WorldShape();
        const float door = lock.center.z - lock.Reach().y;
        const auto hero = ArenaMatch::Hero();
        hero->Self().SetPosition({lock.center.x, 0, door - RUN_UP});
        const float release = door + past - hero->Rigidbody()->m_Radius;
        const auto isThrough = [&] { return !(ArenaMatch::Match()->m_CurrentRoom == room); };

        // Pushed against the closed door first, the hero must not touch what takes him through, or it would not
        // notice him when the door opens.
        game.HoldStick({0, 1});
        game.Wait(1);
        match->ClearRoom();
        ASSERT_TRUE(match->IsClearRoom);
        ASSERT_TRUE(game.RunUntil([&] { return isThrough() || hero->Position().z >= release; }, PATIENCE))
            << "the hero never walked into the gate";
        game.HoldStick({});
        if (!game.RunUntil(isThrough, PATIENCE)) {
            held.push_back(fmt::format("let go {:.2f} past the door, stopped {:.2f} past it", past,
                                       hero->Position().z + hero->Rigidbody()->m_Radius - door));
        }
    }
    EXPECT_TRUE(held.empty()) << fmt::format("{}", fmt::join(held, "\n"));
}

}  // namespace
}  // namespace qv
