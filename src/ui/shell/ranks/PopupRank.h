#pragma once

#include <string>
#include <vector>

#include "core/pools/MiniPool.h"
#include "meta/online/RankType.h"
#include "meta/online/server/RankingProfile.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Image;
class Label;

/// One place on a leaderboard: the place, the flag and picture, the name and the board's numbers.
class UIItemRank final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `position` counts from 0, in the order the server sent.
    void Setup(const RankingProfile& record, RankType board, int position);
    void SetupGeneral(const RankingProfile& record);
    void SetupEndless(const RankingProfile& record);

private:
    RankType type = RankType::GENERAL;
    /// By place; a place beyond the list takes its last entry.
    std::vector<std::string> m_BgSprites, m_RankSprites;
    Ref<Image> m_Bg, m_RankIcon, m_ImageIconAvatar, m_ImageFlag;
    Ref<Label> m_TextName, m_TextRank;
    Ref<Node> m_PanelGeneral, m_PanelEndless;
    Ref<Label> m_TextStar, m_TextLevel, m_VIP;
    Ref<Label> m_TextEndlessHighScoreCrazy, m_TextEndlessHighScoreNormal;
};

/// A leaderboard of the game server, asked for afresh each time it is shown. It keeps what it showed until the
/// answer comes, and for good when none does.
class PopupRankBoard : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void OnLoadRankingComplete(const std::vector<RankingProfile>& records, int myPlace);
    int ShownRows() const;

protected:
    virtual RankType Board() const = 0;
    virtual const char* RowTemplateField() const = 0;

private:
    Template m_RowPrefab;
    Ref<Node> m_QuestParent;
    MiniPool<UIItemRank> m_UIItemRanks;
    Ref<Node> loadingScreen;
};

/// The general board: stars, passed level and VIP rank.
class PopupRank final : public PopupRankBoard {
public:
    void OnCreate() override;

protected:
    RankType Board() const override { return RankType::GENERAL; }
    const char* RowTemplateField() const override { return "m_UIQuestPrefab"; }
};

/// The endless board: the best rounds on both difficulties.
class PopupRankEndless final : public PopupRankBoard {
public:
    void OnCreate() override;

protected:
    RankType Board() const override { return RankType::ENDLESS; }
    const char* RowTemplateField() const override { return "m_UIEndlessQuestPrefab"; }
};

}  // namespace qv
