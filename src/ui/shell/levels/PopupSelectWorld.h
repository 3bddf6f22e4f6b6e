#pragma once

#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Label;
class SnapList;

/// One world's card in the world select.
class UISelectWorld final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Only the first world can be chosen; the others stay locked.
    void Setup(int world, const std::string& name, Action onClick);

    int m_WorldID = 0;

private:
    Ref<Button> m_Button;
    Ref<Label> m_worldName;
    Ref<Node> m_Lock;
};

/// A carousel of the worlds, from which the world to play is chosen. It also congratulates on a new world.
class PopupSelectWorld final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnStartOpen() override;

    void Setup(bool isOpenFromSelectLevel);
    void SetUpCongratNewWorld();
    void UpdateWorld();
    void SetupScroll();
    void OnScrollSelected();
    void OnClickWorld();
    void OnSelectWorld();
    void OpenSelectLevel();

    int WorldUnderCursor() const { return m_WorldID; }

private:
    bool IsOpenFromSelectLevel = false;
    int m_WorldID = 1;
    Ref<SnapList> m_Scroll;
    Ref<Button> m_BtnSelect;
    Ref<Node> m_ButtonLeft, m_ButtonRight;
    std::vector<Ref<UISelectWorld>> m_Worlds;
    std::vector<Ref<Node>> m_WorldsObject;
    Ref<Node> m_ScrollObject, m_WorldMapNew, m_GameObjectback, m_CongratNotify;
    Ref<Label> m_WorldName;
};

}  // namespace qv
