#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/rewards/RewardRecords.h"
#include "engine/scene/Template.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Button;
class Image;
class Label;
class Layout;

/// One day of the login calendar: its gift, and whether it was claimed, missed or is today.
class UIDailyGiftItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void Setup(std::shared_ptr<DailyGiftPack> pack);
    void SetToday(bool b, bool isShowResetTime);
    void CheckClaimed();
    void OnClaim();

    int DayIndex() const { return m_DayIndex; }

private:
    int m_DayIndex = 0;
    Ref<Image> m_FrameImg;
    /// By rarity, common first.
    std::vector<std::string> m_SprFrames;
    Ref<Image> m_ImgItem;
    Ref<Label> m_TxtAmount, m_TxtDay, m_ResetTime;
    Ref<Node> m_TickClaimed, m_TickMissClaim, m_CursorToday, m_BlockDayPassed;
    std::shared_ptr<DailyGiftPack> m_DailyPack;
    bool m_IsShowResetTime = false;
};

/// The login calendar: a gift for each day of the month's table. Today's may be claimed once; the calendar moves on
/// at the next new day, and waits on a day that was not claimed.
class PopupDailyGift final : public UICanvas {
public:
    /// The scroll rule assumes this many cells a row.
    static constexpr int CELLS_PER_ROW = 4;
    static constexpr int FIRST_SCROLLED_DAY = 13;
    static constexpr int DAYS_SHOWN_IN_TOTAL = 28;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override { Setup(); }
    void OnUpdate() override;

    void Setup();
    void LoadDailyGift();
    void CheckTodayClaimed();
    void OnClaimDailyGift();
    void OnClaimX2DailyGift();
    void InitContent();
    void LoadBonusBenefit();
    void ChangePositionContent();

    const std::vector<Ref<UIDailyGiftItem>>& Cells() const { return m_UIDailyGiftItems; }

private:
    Ref<Node> m_BonusBenefit1, m_BonusBenefit2, m_BonusBenefit3, m_BonusBenefit4;
    Template m_UIDailyGiftPrefab;
    Ref<Label> m_txtTitle, m_TxtResetTime, m_txtButtonClaim, m_txtButtonClaimX2, m_TxtTotalProcess;
    Ref<Button> m_btClose, m_btClaim, m_btClaimX2;
    Ref<RectTransform> m_DailyGiftContents;
    Ref<Layout> m_GridLayoutGroup;
    std::vector<Ref<UIDailyGiftItem>> m_UIDailyGiftItems;
    std::vector<std::shared_ptr<DailyGiftPack>> m_DailyGiftPacks;
    bool m_IsCreatContent = false;
    int m_CurrentDailyIndex = 1;
    int m_PageRow = 0;
};

}  // namespace qv
