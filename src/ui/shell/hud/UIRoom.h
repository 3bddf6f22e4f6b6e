#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Label;

/// A block of texts about a room's kills and waves.
class UIRoom final : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateRoomUI();

    int m_CurrentKillCount = 0;
    int m_KillRequired = 0;
    int m_CurrentWave = 0;
    int m_MaxWave = 0;
    int m_CurrentRoom = 0;
    int m_MaxRoom = 0;

private:
    Ref<Label> Kills, Wave, Room, Intro;
};

}  // namespace qv
