#pragma once

#include <vector>

#include "data/items/BoxType.h"
#include "data/items/ItemPackage.h"
#include "engine/scene/Template.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Animator;
class Button;
class Label;
class UIProgressBar;

/// The loot-box screen: four kinds of box, each with an inner panel that opens it and reveals what it held.
/// Everything in a box is granted at once; the reveal only shows it.
class PopupBox final : public UICanvas {
public:
    static constexpr int NORMAL_BOX_GEMS = 50;
    static constexpr int EPIC_BOX_GEMS = 300;
    static constexpr int NORMAL_X10_GEMS = 450;
    static constexpr int EPIC_X10_GEMS = 2700;
    static constexpr int BOXES_AT_ONCE = 10;
    static constexpr float CHEST_SECONDS = 1.1f;
    static constexpr float BURST_SECONDS = 0.15f;
    static constexpr float ENTRY_SECONDS = 0.5f;
    static constexpr float MODEL_SCALE = 2.5f;

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnClose() override;

    void SetupVideoBox(BoxType type);
    void OpenInner(BoxType type);
    void ActiveNormalX10(bool isActive);
    void ActiveEpicX10(bool isActive);
    void StartOpen(BoxType type, bool isFromOutSide);
    void StartOpenX10(BoxType type);
    /// Whether it holds a weapon, helmet, armour or wing of epic rarity.
    static bool IsEpicIncludeEpicItem(const std::vector<ItemPackage>& rewards);
    /// Sums the currencies, boxes, recipes and keys of ten boxes into one entry each, placed after the rest.
    static std::vector<ItemPackage> SortedList(std::vector<ItemPackage> rewards);
    /// One guaranteed epic piece of a kind drawn at random; none when the pool holds none of that kind.
    static std::optional<ItemPackage> DrawEpicPiece();
    void CreateSpriteByItem(const ItemPackage& entry, Ref<Node> area);
    /// True shows the box models, false hides them while a message covers the screen.
    void Deactive3DObject(bool isActive);
    void OnConfirmYes();
    void OnConfirmNo() { Deactive3DObject(true); }
    void OnConfirmOK() { Deactive3DObject(true); }
    /// The message that gems are short; nothing is opened.
    void ShowOutOfGem();
    void ResetUI();
    void OnClosePanel();

    bool IsOpening() const { return m_CurrentCoroutine.IsRunning(); }
    const std::vector<ItemPackage>& LastRewards() const { return m_Reward; }

    bool IsOpenEndGame = false;
    bool fromOutSide = false;
    Ref<Button> m_ButtonNormalX10Inside, m_ButtonEpicX10Inside;

private:
    Routine Open(std::vector<ItemPackage> rewards, Ref<Node> area);
    void BeginOpening();
    void FinishOpening();
    Routine PointAtCollect();
    void ShowPanel(Ref<Node> panel, Ref<Animator> box);
    /// Back to the box cards, with every panel and ten-box list put away.
    void ShowOverview();
    void RefreshGuarantee();
    std::vector<Ref<Node>> RevealAreas() const;
    std::vector<Ref<Node>> Panels() const;
    std::vector<Ref<Animator>> Boxes() const;

    Ref<UIProgressBar> m_LegendBoxKeyProgressBar;
    Ref<Button> m_OpenEpicPanel, m_OpenNormalPanel;
    Ref<Node> m_PanelNormal, m_PanelEpic, m_PanelLegend, m_PanelVideo;
    std::vector<ItemPackage> m_Reward;
    Template m_UIItem;
    Ref<Node> m_ContentList1, m_ContentList2, m_ContentList3, m_ContentList4;
    Ref<Node> m_ContentListNormalX10, m_ContentListEpicX10;
    Ref<Node> m_Effect;
    Ref<Node> Blocker;
    Ref<Animator> m_BoxAnimatorNormal, m_BoxAnimatorEpic, m_BoxAnimatorLegend, m_BoxAnimatorVideo;
    RoutineHandle m_CurrentCoroutine;
    Ref<Node> m_BoxNormal, m_BoxVideo, m_BoxNormalInside, m_BoxVideoInside;
    Ref<Button> m_BackPanelNormal, m_BackPanelEpic, m_BackPanelLegend, m_BackPanelVideo;
    Ref<Label> m_EpicRemainning, m_EpicRemainning2;

    /// Where the four box models stand, out of every scene's sight; it lives as long as the screen.
    Template m_StudioPrefab;
    Ref<Node> m_Studio;
    /// The cards and the way out, hidden while a panel covers them.
    Ref<Node> m_Overview;
};

}  // namespace qv
