/*
 * Lets the bot play a match second by second while a caller's condition says when to stop, and
 * reports where the bot was if it fell, got stuck or lost its match. A failure is recorded without
 * an exception and the count of rooms so far is returned, so a caller must ask HasFailure before
 * it trusts that count. The bot is still switched on afterwards.
 */
#include "journeys/BotLaps.h"

#include <gtest/gtest.h>

#include <sstream>

#include "combat/heroes/Character.h"
#include "drive/Battles.h"
#include "drive/GameState.h"
#include "drive/Harness.h"
#include "match/IngameManager.h"
#include "match/entities/IngameObject.h"
#include "match/rooms/Room.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {}  // namespace

bool IsWon() {
    return IsOnTop(UIID::POPUP_WIN_LEVEL);
}

std::string DescribeRoom() {
    std::ostringstream text;
    const Ref<IngameManager> match = IngameManager::Instance();
    if (!match) return "no match";
    // The stage id counts from 0, so a match at id 0 is described as room 1.
    text << (match->m_CurrentRoom ? match->m_CurrentRoom->Self().Name() : "no room") << " (room "
         << match->m_CurrentStageID + 1 << ")";
    if (const Ref<Room> room = match->m_CurrentRoom) {
        text << ", " << room->m_CurrentKillAmount << " of " << room->m_RequiredKillAmount << " killed, "
             << room->GetUnSpawnedPoint().size() << " points to come, the gate "
             << (match->IsClearRoom ? "open" : "shut");
    }
    if (const Ref<Character> hero = match->CurrentCharacter()) {
        text << ", the hero at (" << hero->Position().x << ", " << hero->Position().z << ")";
    }
    text << ":";
    for (const Ref<IngameObject>& enemy : LivingEnemies())
        text << " " << enemy->ClassName() << " at (" << enemy->Position().x << ", " << enemy->Position().z << ")";
    return text.str();
}

int FightThrough(Harness& game, const std::function<bool()>& isDone) {
    game.SetBot(true);
    Ref<Room> room;
    int rooms = 0;
    double inRoom = 0;
    while (!isDone()) {
        // The match is looked up anew on each turn, because it may end during the wait. The
        // caller's condition is asked before this, so a match that has met it is not reported as
        // lost.
        const Ref<IngameManager> match = IngameManager::Instance();
        if (!match) {
            ADD_FAILURE() << "the match ended without a win, after " << rooms << " rooms";
            return rooms;
        }
        if (IsOnTop(UIID::POPUP_REVIVE) || IsOnTop(UIID::POPUP_LOSE_LEVEL)) {
            ADD_FAILURE() << "the hero fell in " << DescribeRoom();
            return rooms;
        }
        // A change to no room also restarts the clock, but it is not counted as a room met.
        if (!(match->m_CurrentRoom == room)) {
            room = match->m_CurrentRoom;
            if (room) ++rooms;
            inRoom = 0;
        }
        if (inRoom >= ROOM_SECONDS) {
            ADD_FAILURE() << "stuck in " << DescribeRoom();
            return rooms;
        }
        game.Wait(1);
        inRoom += 1;
    }
    return rooms;
}

}  // namespace qv
