#include "engine/render/models/Scenery.h"
#include "engine/world/Navigation.h"
#include "match/rooms/Room.h"
#include "match/rooms/kit/RoomKit.h"
#include "match/spawning/SpawnPoint.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

using ShippedRooms = EngineTest;

constexpr float SAFE_DISTANCE_FROM_START = 4 * RoomGrid::CELL_SIZE - 0.1f;

TEST_F(ShippedRooms, HoldEnemiesThatTheHeroCanReachAndAWayOut) {
    int checked = 0;
    for (const Template& entry : Template::InFolder("rooms")) {
        SCOPED_TRACE(entry.Name());
        if (!entry.Read<Room>()) continue;
        ++checked;
        const auto room = entry.Make<Room>();
        // Outside a match there is nothing for their enemies to fight.
        for (const auto& point : room->m_SpawnPoints) point->SetEnabled(false);
        Step();
        const Vec3 start = room->GetSpawnPos();
        EXPECT_TRUE(Navigation::HasPath(start, room->m_EndPoint->Position()));
        EXPECT_FALSE(room->m_SpawnPoints.empty());
        for (const auto& point : room->m_SpawnPoints) {
            EXPECT_GT(point->amount, 0);
            EXPECT_TRUE(Navigation::HasPath(start, point->Position())) << point->Self().Name();
            EXPECT_GT(Distance(start, point->Position()), SAFE_DISTANCE_FROM_START) << point->Self().Name();
        }
        room->Self().DestroyNow();
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ShippedRooms, EverySettingDressesEveryMarkAndTheLandAround) {
    for (const std::string setting : {"lab", "lava", "desert", "ice"}) {
        const auto room = Make(R"({"extends": "NormalRoom", "setting": ")" + setting + R"(", "map": [
            "####G####", "#HPHP=C,#", "#~~OB^!*#", "#T--|LDT#", "#...S...#", "#########"]})");
        const Vec3 size = room->GetComponent<Scenery>()->Bounds().Size();
        EXPECT_GT(size.x, 25) << setting;
        EXPECT_GT(size.z, 30) << setting;
        room->DestroyNow();
    }
}

}  // namespace
}  // namespace qv
