/*
 * Writes a room's counters into four labels. Whoever changes the public counters must call
 * UpdateRoomUI afterwards, as nothing here watches them; the intro and the room label share the
 * current room.
 */
#include "ui/shell/hud/UIRoom.h"

#include "data/texts/FilledText.h"
#include "engine/ui/Label.h"

namespace qv {

REGISTER_COMPONENT(UIRoom);

void UIRoom::Describe(Fields& fields) {
    fields("Kills", Kills);
    fields("Wave", Wave);
    fields("Room", Room);
    fields("Intro", Intro);
}

void UIRoom::UpdateRoomUI() {
    Intro->SetText(FilledText(Text::ROOM_INTRO, m_CurrentRoom));
    Kills->SetText(FilledText(Text::ROOM_KILLS, m_CurrentKillCount, m_KillRequired));
    Wave->SetText(FilledText(Text::ROOM_WAVES, m_CurrentWave, m_MaxWave));
    Room->SetText(FilledText(Text::ROOM_ROOMS, m_CurrentRoom, m_MaxRoom));
}

}  // namespace qv
