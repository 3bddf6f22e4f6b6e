/*
 * Checks that drones follow the hero, attack or shield as their kind demands, and are offered and
 * equipped through the choice popup. The Drones fixture begins a match with the hero's weapons
 * held, and Equip hands a drone to the player and returns it from the hero's list. Most tests then
 * move the hero or a target by hand and step the match to see how the drone responds. The later
 * ones drive the popup by taps, by the bot or by a pod in the room, and read the outcome from the
 * same list of drones.
 */
#include <gtest/gtest.h>

#include "combat/enemies/Enemy.h"
#include "combat/heroes/Character.h"
#include "combat/heroes/drones/DroneKinds.h"
#include "combat/heroes/drones/DroneStates.h"
#include "combat/heroes/drones/PopupSelectDrone.h"
#include "combat/heroes/weapons/Weapon.h"
#include "engine/world/Navigation.h"
#include "match/IngameManager.h"
#include "match/player/Player.h"
#include "match/rooms/Room.h"
#include "support/ArenaMatch.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

constexpr int FIRST_DRONE = 1;
constexpr int LAST_DRONE = 10;
constexpr int BARRIER = 8;
constexpr int SHOCKWAVE = 9;
constexpr const char* TARGET = "DroneTestTarget";

/// An enemy that stands where it is put, so that only the drones can reach it.
void AddTarget() {
    if (Template::Find(TARGET)) return;
    Template::FromJson(TARGET, Json::Parse(R"({
        "extends": "enemies/base/EnemyWalker", "model": "sample_crawler", "rig": "crawler", "NavAgent": null,
        "Enemy": { "m_EnemyID": 2 },
        "children": { "Weapons": { "children": { "Touch": { "extends": "enemies/base/EnemyTouch" } } } }
    })"));
}

// Height is left out because a drone hovers about 2 above the ground and would never seem close to
// the hero's feet.
float GroundDistance(const Node& a, const Node& b) {
    return Distance(WithY(a.Position(), 0), WithY(b.Position(), 0));
}

class Drones : public testing::Test {
protected:
    void Begin() {
        m_Game.Begin();
        AddTarget();
        // The hero's own fire would hide what the drones do.
        for (const auto& weapon : Hero()->m_Weapons) weapon->IsHoldingFire = true;
    }
    static Ref<Character> Hero() { return ArenaMatch::Hero(); }
    static Ref<Drone> Equip(int id) {
        ArenaMatch::Match()->GetPlayer()->EquipDrone(id);
        // The newest drone is taken to be last in the list, so this needs the hero to hold at
        // least one after the call.
        return Hero()->GetUsingDrones().back();
    }
    Ref<Enemy> PlaceTarget(Vec3 position) { return m_Game.Place(TARGET, position); }
    // Looks only at the hero's direct children and needs the exact name, so a bubble placed deeper
    // in the tree isn't counted.
    static int ShieldsOn(const Character& hero) {
        int shields = 0;
        for (const auto& child : hero.Self().Children()) shields += child->Name() == "DroneShieldBubble" ? 1 : 0;
        return shields;
    }
    /// What the revive screen's button leads to: a new hero in the old one's place.
    static void Revive() { ArenaMatch::Match()->GetPlayer()->Revive(); }

    ArenaMatch m_Game;
};

TEST_F(Drones, EveryChoiceFollowsTheHeroThroughARoomChangeAndARevive) {
    for (int id = FIRST_DRONE; id <= LAST_DRONE; ++id) {
        SCOPED_TRACE("drone " + std::to_string(id));
        Begin();
        const Ref<Drone> drone = Equip(id);
        ASSERT_EQ(Hero()->GetUsingDrones().size(), 1u);
        EXPECT_EQ(drone->m_DroneID, id);
        m_Game.Wait(3);
        EXPECT_LT(GroundDistance(*drone->GetNode(), *Hero()->GetNode()), 6);

        // Sends the hero to a far corner before the room changes, so the drone has ground to make
        // up.
        Hero()->Self().SetPosition({7, 0, 7});
        m_Game.Wait(4);
        ArenaMatch::Match()->StartNewRoom();
        m_Game.WaitUntil([] { return ArenaMatch::Match()->m_CurrentRoom != nullptr; }, "the next room");
        m_Game.Wait(5);
        EXPECT_LT(GroundDistance(*drone->GetNode(), *Hero()->GetNode()), 6);

        Revive();
        // The reference from before the revive is used on purpose: the same drone must live on and
        // belong to the new hero, not be replaced by another.
        ASSERT_TRUE(drone);
        EXPECT_EQ(drone->m_Character, Hero());
        EXPECT_EQ(Hero()->GetUsingDrones().size(), 1u);
        Hero()->Self().SetPosition({-6, 0, 5});
        m_Game.Wait(8);
        EXPECT_LT(GroundDistance(*drone->GetNode(), *Hero()->GetNode()), 6);
        EXPECT_NEAR(drone->Position().y, 2, 0.01);
    }
}

TEST_F(Drones, PickSpotsRoundTheHeroEachAtLeastThreeFromTheLast) {
    Begin();
    const Ref<Drone> drone = Equip(1);
    int picks = 0;
    Vec3 spot = drone->m_CurrentTargetPos;
    // 720 steps, or 12 seconds at 60 frames a second.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        // Read before the step, because the drone may move within it and the distance of 3 is
        // measured from where it stood when it picked.
        const Vec3 from = drone->Position();
        m_Game.Step();
        // Only a change of target counts as a pick; the frames spent flying to it are passed over.
        if (drone->m_CurrentTargetPos == spot) continue;
        spot = drone->m_CurrentTargetPos;
        ++picks;
        const float fromHero = Distance(WithY(spot, 0), WithY(Hero()->Position(), 0));
        EXPECT_GE(fromHero, 2 - 0.01);
        EXPECT_LE(fromHero, 5 + 0.01);
        EXPECT_GE(Distance(WithY(spot, 0), WithY(from, 0)), 3 - 0.01);
    }
    // Without a single pick none of the checks in the loop would have run.
    EXPECT_GE(picks, 1);
}

// The sniper fires only at its weapon's target, which the drone must hand on.
TEST_F(Drones, EachAttackDroneHurtsAnEnemyInRangeAndSparesOneBeyondIt) {
    // Leaves out BARRIER and SHOCKWAVE, which defend and have their own tests.
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 10}) {
        SCOPED_TRACE("drone " + std::to_string(id));
        Begin();
        Hero()->Self().SetPosition({0, 0, -8});
        Equip(id);
        // The enemy starts 16 units from the hero and must stay unhurt for six seconds. It is then
        // moved to 4 units away, where a hit has to come.
        const Ref<Enemy> far = PlaceTarget({0, 0, 8});
        m_Game.Wait(6);
        EXPECT_EQ(far->GetHP(), far->GetMaxHP());

        far->Self().SetPosition({0, 0, -4});
        // A strong hit may kill outright, so death counts as well as lost health.
        m_Game.WaitUntil([&] { return far->IsDead() || far->GetHP() < far->GetMaxHP(); }, "a drone's hit", 8);
    }
}

TEST_F(Drones, AnAttackDroneFiresEveryReadyGunInTheFrameThatAnEnemyComesInRange) {
    Begin();
    const Ref<Drone> twin = Equip(10);
    const Ref<Enemy> enemy = PlaceTarget({0, 0, 9});
    Hero()->Self().SetPosition({0, 0, -9});
    m_Game.Wait(5);
    // A gun still reloading would look the same as one that has just fired, so all must be ready
    // before the enemy arrives.
    for (const auto& gun : twin->m_Weapons) ASSERT_TRUE(gun->IsReadyToShoot());

    // Takes off the drone's hover height of 2 to put the enemy on the ground, 6 units ahead of it.
    enemy->Self().SetPosition(twin->Position() + Vec3(0, -2, 6));
    m_Game.Step();
    // After one step no gun may still be ready: a drone that fired its guns in turn, a frame
    // apart, would fail here.
    for (const auto& gun : twin->m_Weapons) EXPECT_FALSE(gun->IsReadyToShoot());
    EXPECT_EQ(twin->m_Weapons.front()->m_FireTarget, enemy->GetNode());
}

TEST_F(Drones, ADefenceDroneShowsOneShieldOnTheHeroAndGivesItToARevivedOne) {
    Begin();
    const auto barrier = Equip(BARRIER).As<Drone_Deffense>();
    EXPECT_EQ(ShieldsOn(*Hero()), 1);
    // Waking the same drone a second time must not add a second bubble.
    barrier->BattleCry();
    EXPECT_EQ(ShieldsOn(*Hero()), 1);
    EXPECT_TRUE(barrier->m_StateMachine.isInState(DroneWaitState::Instance()));

    Revive();
    EXPECT_EQ(ShieldsOn(*Hero()), 1);
    // The bubble depends on the drone: once that is switched off, it has to be gone within a step.
    barrier->Self().SetActive(false);
    m_Game.Step();
    EXPECT_EQ(ShieldsOn(*Hero()), 0);
}

TEST_F(Drones, TheShockwaveGoesOutThreeSecondsAfterWakingAndThenEveryFour) {
    Begin();
    const auto drone = Equip(SHOCKWAVE).As<Drone_DeffenseMaxHealth>();
    struct Case {
        float at;
        bool isOut;
    };
    float clock = 0;
    // The times count from the moment of equipping. The wave is out from 3 to 4 seconds, again
    // from 7 to 8, and once more from 11, so it lasts one second and starts every four.
    for (const auto [at, isOut] : {Case{2.9f, false},
                                   {3.1f, true},
                                   {3.9f, true},
                                   {4.1f, false},
                                   {6.9f, false},
                                   {7.1f, true},
                                   {8.1f, false},
                                   {11.1f, true}}) {
        // Waits only for the difference to the row before: 2.9 seconds first, then 0.2, then 0.8.
        m_Game.Wait(at - clock);
        clock = at;
        EXPECT_EQ(drone->m_ObjectPush->IsActive(), isOut) << "at " << at;
        // Comparing floats exactly works here because both sides come from the same literal.
        if (at == 3.9f) EXPECT_NEAR(drone->m_ObjectPush->LocalScale().x, 4.6f, 0.2f);
    }
}

TEST_F(Drones, TheChoiceEquipsTheDroneTakenAndClosesEvenWhenTheHeroHasNoRoom) {
    Begin();
    const auto gui = GUIManager::Instance();
    const auto popup = gui->GetUICanvasByID<PopupSelectDrone>(UIID::POPUP_SELECT_DRONE);
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        popup->Setup(round, LAST_DRONE);
        gui->ShowUIPopup(popup, true);
        // LAST_DRONE is in the second place in each round, so this tap takes the same drone every
        // time.
        m_Game.Tap("Second/Choose");
        m_Game.WaitUntil([&] { return gui->GetCurrentPopup() != popup; }, "the choice to close");
        const auto& drones = Hero()->GetUsingDrones();
        // The list grows until it reaches m_MaxDrone and then keeps its size: with a limit of 2
        // the rounds would give 1, 2, 2, 2. The drone just taken must be last even when the list
        // was full.
        EXPECT_EQ(drones.size(), std::min(round, Hero()->m_MaxDrone));
        EXPECT_EQ(drones.back()->m_DroneID, LAST_DRONE);
    }
}

// Keys and a gamepad's stick steer past a popup: while the choice is open the hero must not walk on to the gate.
TEST_F(Drones, TheMatchWaitsForTheChoice) {
    Begin();
    const auto gui = GUIManager::Instance();
    const auto popup = gui->GetUICanvasByID<PopupSelectDrone>(UIID::POPUP_SELECT_DRONE);
    const Vec3 start = Hero()->Self().Position();
    ArenaMatch::Match()->ShowDronePickupPopup();
    // The stick stays pushed until the end of the test. The same input must do nothing while the
    // choice is open and move the hero once it has closed.
    m_Game.HoldStick({0, 1});
    m_Game.Wait(1);
    EXPECT_EQ(Hero()->Self().Position(), start);

    m_Game.Tap("First/Choose");
    m_Game.WaitUntil([&] { return gui->GetCurrentPopup() != popup; }, "the choice to close");
    m_Game.Wait(0.5);
    EXPECT_GT(Hero()->Self().Position().z, start.z + 0.5f);
    // Lets go of the stick, so the held input doesn't outlast the test.
    m_Game.HoldStick({0, 0});
}

// The bot plays whole levels, so it must answer the choice that holds the match.
TEST_F(Drones, TheBotTakesTheFirstDroneOffered) {
    Begin();
    const auto popup = GUIManager::Instance()->GetUICanvasByID<PopupSelectDrone>(UIID::POPUP_SELECT_DRONE);
    popup->Setup(FIRST_DRONE, LAST_DRONE);
    GUIManager::Instance()->ShowUIPopup(popup, true);
    m_Game.SetBot(true);
    m_Game.WaitUntil([&] { return !Hero()->GetUsingDrones().empty(); }, "the bot's choice");
    EXPECT_EQ(Hero()->GetUsingDrones().back()->m_DroneID, FIRST_DRONE);
    m_Game.SetBot(false);
}

TEST_F(Drones, APodOffersTheChoiceOnceTheRoomIsClearAndOnlyOnce) {
    Begin();
    const auto gui = GUIManager::Instance();
    Template::Require("fixtures/DronePod").Instantiate(Vec3(0, 0, 0), Euler(0, 0, 0));
    // A popup that is fading out no longer counts as offered, so the waits below end as soon as it
    // starts to close. With no popup at all the first test already gives false.
    const auto isOffered = [&] {
        const auto top = gui->GetCurrentPopup();
        return top && top->ID() == UIID::POPUP_SELECT_DRONE && !top->IsFadingOut();
    };

    // Stands on the pod while the room isn't clear yet, which must offer nothing.
    Hero()->Self().SetPosition({0, 0, 0});
    m_Game.Wait(1);
    EXPECT_FALSE(isOffered());

    const Ref<Enemy> enemy = PlaceTarget({4, 0, 4});
    // The hero steps off before the kill, so that the room clears first and the pod is reached
    // afterwards.
    Hero()->Self().SetPosition({0, 0, -6});
    enemy->Kill();
    m_Game.WaitUntil([] { return ArenaMatch::Match()->IsClearRoom; }, "the room to clear");
    Hero()->Self().SetPosition({0, 0, 0});
    m_Game.WaitUntil(isOffered, "the drone choice");
    m_Game.Tap("First/Choose");
    m_Game.WaitUntil([&] { return !isOffered(); }, "the choice to close");

    // Leaves the pod and comes back, since a pod that has been used must not offer again on a new
    // approach.
    Hero()->Self().SetPosition({0, 0, -6});
    m_Game.Wait(1);
    Hero()->Self().SetPosition({0, 0, 0});
    m_Game.Wait(1);
    EXPECT_FALSE(isOffered());
    EXPECT_EQ(Hero()->GetUsingDrones().size(), 1u);
}

}  // namespace
}  // namespace qv
