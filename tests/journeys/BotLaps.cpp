#include "journeys/BotLaps.h"

#include <gtest/gtest.h>

#include <sstream>

#include "drive/GameState.h"
#include "drive/Harness.h"
#include "match/IngameManager.h"
#include "match/entities/IngameObject.h"
#include "match/rooms/Room.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

bool IsOnTop(UIID id) {
    const Ref<GUIManager> screens = GUIManager::Instance();
    const Ref<UICanvas> top = screens ? screens->GetCurrentPopup() : nullptr;
    return top && top->ID() == id;
}

}  // namespace

bool IsWon() {
    return IsOnTop(UIID::POPUP_WIN_LEVEL);
}

std::string DescribeRoom() {
    std::ostringstream text;
    const Ref<IngameManager> match = IngameManager::Instance();
    if (match && match->m_CurrentRoom) text << match->m_CurrentRoom->Self().Name();
    text << " (room " << (match ? match->m_CurrentStageID + 1 : 0) << "):";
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
        const Ref<IngameManager> match = IngameManager::Instance();
        if (!match) {
            ADD_FAILURE() << "the match ended without a win, after " << rooms << " rooms";
            return rooms;
        }
        if (IsOnTop(UIID::POPUP_REVIVE) || IsOnTop(UIID::POPUP_LOSE_LEVEL)) {
            ADD_FAILURE() << "the hero fell in " << DescribeRoom();
            return rooms;
        }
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
