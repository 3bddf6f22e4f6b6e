#include "ui/shell/hud/UIRoom.h"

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
    Intro->SetText(fmt::format("ROOM {}", m_CurrentRoom));
    Kills->SetText(fmt::format("KILLS\n{}/{}", m_CurrentKillCount, m_KillRequired));
    Wave->SetText(fmt::format("WAVE\n{}/{}", m_CurrentWave, m_MaxWave));
    Room->SetText(fmt::format("ROOM\n{}/{}", m_CurrentRoom, m_MaxRoom));
}

}  // namespace qv
