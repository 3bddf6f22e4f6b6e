/*
 * Checks the stats popup against the totals computed by the hero's own record, and the single stat
 * line for its rounding and its counting. The popup tests first remove from the profile what must
 * not appear, then open the popup, whose Setup reads the profile. The rounding test needs no
 * running game, because it calls a static function. The counting test borrows a stat line from the
 * item details popup.
 */
#include "engine/ui/Label.h"
#include "profile/heroes/CharacterProfileData.h"
#include "ui/equipment/EquipmentPopupsFixture.h"
#include "ui/equipment/details/PopupItemDetails.h"
#include "ui/equipment/gears/UIGear.h"
#include "ui/equipment/stats/PopupStats.h"
#include "ui/equipment/stats/UIStat.h"
#include "ui/equipment/stats/UIStatEquipment.h"

namespace qv {
namespace {

class HeroStats : public EquipmentPopups {
protected:
    // Setup fills the popup before it is shown, so changes to the profile have to be made before
    // this call.
    Ref<PopupStats> Open(CharacterType hero) {
        const Ref<PopupStats> stats = Screen<PopupStats>(UIID::POPUP_STATS);
        stats->Setup(hero);
        GUIManager::Instance()->ShowUIPopup(stats, false);
        m_Game.Wait(FADE_SECONDS);
        return stats;
    }
};

TEST_F(HeroStats, ShowsTheTotalsAndOnlyTheGearsAndWingThatAreThere) {
    const auto larz = Profile().GetCharacterProfile(CharacterType::LARZ);
    Piece(larz->wp)->gs.resize(2);
    larz->UnEquip(EquipmentType::WING);
    larz->wg = CharacterProfileData::NOTHING_WORN;
    const Ref<PopupStats> stats = Open(CharacterType::LARZ);
    EXPECT_EQ(m_Game.TextOf("Totals/Attack/Value"), "Attack " + larz->GetTotalAttack().ToString3());
    EXPECT_EQ(m_Game.TextOf("Totals/Health/Value"), "HP " + larz->GetTotalHP().ToString3());

    // The argument true includes hidden children. The wing's line is expected to be hidden, and it
    // must still be found to be checked at index 3.
    const auto worn = stats->Self().GetComponentsInChildren<UIStatEquipment>(true);
    ASSERT_EQ(worn.size(), 4U);
    EXPECT_FALSE(worn[3]->Self().IsActive()) << "no wing is worn";
    int gears = 0;
    for (const Ref<UIGear>& gear : worn[0]->Self().GetComponentsInChildren<UIGear>()) gears += gear ? 1 : 0;
    EXPECT_EQ(gears, 2);
}

TEST_F(HeroStats, ABonusThatNothingGivesReadsZero) {
    Profile().sds.clear();
    for (const auto& hero : Profile().ucpd) {
        for (const int worn : {hero->wp, hero->hlm, hero->arm, hero->wg}) {
            // A slot with nothing worn has no piece, hence the null check.
            if (const auto piece = Piece(worn)) piece->gs.clear();
        }
    }
    Open(CharacterType::HANK);
    // A zero bonus keeps the sign of its text, so one line reads +0% and the other -0%.
    EXPECT_EQ(m_Game.TextOf("Bonuses/Evade/Value"), "Evasion +0%");
    EXPECT_EQ(m_Game.TextOf("Bonuses/BulletReduce/Value"), "Bullet damage taken -0%");
}

TEST(StatLine, WritesItsFormatRoundedHalfAway) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    // 2.5 and 0.125 are exact in binary and thus true ties: rounding half to even would give 2 and
    // 0.12. The value -0.001 rounds to zero and must lose its minus sign.
    for (auto [value, decimals, text] : {Case{2.5f, UIStat::WHOLE, "3"},
                                         {0.125f, UIStat::TWO_DECIMALS, "0.13"},
                                         {799.9999f, UIStat::WHOLE, "800"},
                                         {-0.001f, UIStat::TWO_DECIMALS, "0.00"},
                                         {12.5f, UIStat::TWO_DECIMALS, "12.50"}}) {
        EXPECT_EQ(UIStat::FixedText(value, decimals), text) << value;
    }
}

TEST_F(HeroStats, ASecondCountStartsFromTheLastTarget) {
    const Ref<PopupItemDetails> details = Show<PopupItemDetails>(UIID::POPUP_ITEM_DETAILS);
    details->Setup(SPARE_WEAPON, CharacterType::LARZ, true);
    const Ref<UIStat> line = details->Self().GetComponentInChildren<UIStat>();
    const Ref<Label> value = line->Self().GetComponentInChildren<Label>();
    line->StartRoutine(line->SetupCouroutine2(100, "", UIStat::WHOLE));
    m_Game.Wait(1);
    EXPECT_EQ(value->Text(), "100");
    line->StartRoutine(line->SetupCouroutine2(200, "", UIStat::WHOLE));
    m_Game.Wait(UIStat::COUNT_DELAY + 0.05);
    // Just after the delay the count has barely begun. A count restarted from zero would still be
    // below 100 here.
    EXPECT_GE(std::stoi(value->Text()), 100);
    m_Game.Wait(1);
    EXPECT_EQ(value->Text(), "200");
}

}  // namespace
}  // namespace qv
