/*
 * Takes the free unlock of one hero through the inventory page by taps, then checks the result in
 * the live profile, in the stored save and on the page. Enter seeds a save at a chosen passed
 * level, notes the gold and gems and brings the hero's page up, so each test calls it before
 * anything else. The tests cover one level short of the offer, exactly at it with a restart, and
 * two quick taps.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/platform/Store.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Json.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "support/SeededProfiles.h"
#include "ui/equipment/heroes/UIPanelHeroSelector.h"

namespace qv {
namespace {

/// Hank is offered for free once ten levels are passed.
constexpr int HANK_LEVEL = 10;

PlayerProfile& Profile() {
    return *ProfileManager::MyProfile();
}

Json Saved() {
    // Parsed afresh on each call, so it shows what the store holds at that moment, while Profile()
    // reads the live object. An unlock that never reached the store shows up as a difference
    // between the two.
    return Json::Parse(Engine::Get<Store>().GetString("SuperFetch"));
}

/// How many saved hero records are Hank's.
int SavedHankRecords() {
    // Counts instead of stopping at the first match, so a hero recorded twice gives 2 and not just
    // a yes.
    int count = 0;
    const Json saved = Saved();
    for (const Json& record : saved["ucpd"].Items())
        count += record["cid"].AsInt() == static_cast<int>(CharacterType::HANK);
    return count;
}

/// The veteran's save with only Larz owned, at a passed level chosen by the test.
class HeroUnlock : public testing::Test {
protected:
    void Enter(int passedLevel) {
        // The doubled braces come out as single ones, and {0} is filled in twice: a passedLevel of
        // 9 gives "lv": 9 and "slv": 9. The one hero record has cid 1, so Hank starts without any.
        const std::string changes = fmt::format(
            R"({{"lv": {0}, "slv": {0}, "sldc": 1,
                 "ucpd": [{{"cid": 1, "lv": 80, "exp": 40, "wp": 1, "arm": 3, "hlm": 2, "wg": 4}}]}})",
            passedLevel);
        SeedFixtureProfile(m_Game, "veteran", changes);
        m_Game.Start();
        GoToMainMenu(m_Game);
        AnswerTheMenuOpening(m_Game, GiftAnswer::CLOSE);
        m_Game.Tap("InventoryTab");
        m_Game.WaitFor("PanelInventory.m_TextCharacterName");
        m_Game.Wait(0.5);
        ASSERT_FALSE(Profile().IsUnlockCharacter(CharacterType::HANK));
        // Noted before Hank's tab is touched, so that ExpectNothingPaid compares with the purse as
        // it was before the offer.
        m_Gold = Profile().GetGold();
        m_Gems = Profile().GetGem();
        m_SavedGold = Saved()["ic"].AsString();
        TapHankTab();
        m_Game.WaitUntil([this] { return m_Game.TextOf("PanelInventory.m_TextCharacterName") == "HANK"; },
                         "Hank on the page");
        m_Game.Wait(0.6);  // the unlock buttons are refreshed every half second
    }

    void TapHankTab() {
        // Tabs are told apart by the hero they carry, not by their place in the row, and one that
        // cannot be reached is passed over. The rectangle holds a corner and a size: (100, 40, 60,
        // 20) is tapped at (130, 50).
        for (const InspectedNode& seen : m_Game.Ui()) {
            const Ref<UICharacterSelector> tab = seen.node->GetComponent<UICharacterSelector>();
            if (!tab || tab->m_CharacterType != CharacterType::HANK || !seen.reachable) continue;
            m_Game.TapAt({seen.rect.x + seen.rect.z / 2, seen.rect.y + seen.rect.w / 2});
            return;
        }
        FAIL() << "no tab for Hank";
    }

    // Gives a point instead of tapping, so a test can press the spot while the button is disabled,
    // or press it twice without looking it up again.
    Vec2 FreeButtonCentre() {
        const Vec4 rect = m_Game.WaitFor("PanelInventory.m_ButtonUnlockFree").rect;
        return {rect.x + rect.z / 2, rect.y + rect.w / 2};
    }

    // Gold is compared as text in the save and gems as a number, each against the amount noted in
    // Enter.
    void ExpectNothingPaid() {
        EXPECT_EQ(Profile().GetGold(), m_Gold);
        EXPECT_EQ(Profile().GetGem(), m_Gems);
        const Json saved = Saved();
        EXPECT_EQ(saved["ic"].AsString(), m_SavedGold);
        EXPECT_EQ(saved["cc"].AsInt(), m_Gems);
    }

    void ExpectUnlockedAndSaved() {
        EXPECT_TRUE(Profile().IsUnlockCharacter(CharacterType::HANK));
        EXPECT_EQ(SavedHankRecords(), 1);
        EXPECT_FALSE(m_Game.IsShown("PanelInventory.m_ButtonUnlockFree"));
        EXPECT_TRUE(m_Game.IsShown("PanelInventory.m_UIWeaponItem")) << "the slots of an owned hero";
        ExpectNothingPaid();
    }

    Harness m_Game;
    BigNumber m_Gold;
    int m_Gems = 0;
    std::string m_SavedGold;
};

TEST_F(HeroUnlock, OneLevelShortTheFreeOfferRefusesAndSaysWhy) {
    Enter(HANK_LEVEL - 1);
    const std::optional<InspectedNode> free = m_Game.Find("PanelInventory.m_ButtonUnlockFree");
    ASSERT_TRUE(free);
    EXPECT_FALSE(free->enabled);
    EXPECT_FALSE(m_Game.IsShown("PanelInventory.m_ButtonUnlockGold"));
    EXPECT_FALSE(m_Game.IsShown("PanelInventory.m_ButtonUnlockGem"));
    EXPECT_THAT(m_Game.TextOf("PanelInventory.m_TextRequiredLevelFree"),
                testing::HasSubstr(std::to_string(HANK_LEVEL)));

    m_Game.TapAt(FreeButtonCentre());
    // A refusal gives nothing to wait for, so a fixed time passes, longer than the half-second
    // refresh, before the checks.
    m_Game.Wait(0.6);
    EXPECT_FALSE(Profile().IsUnlockCharacter(CharacterType::HANK));
    EXPECT_EQ(SavedHankRecords(), 0);
    ExpectNothingPaid();
}

TEST_F(HeroUnlock, AtExactlyTheLevelATapUnlocksHimForFreeAndItSurvivesARestart) {
    Enter(HANK_LEVEL);
    EXPECT_FALSE(m_Game.IsShown("PanelInventory.m_TextRequiredLevelFree"));
    m_Game.Tap("PanelInventory.m_ButtonUnlockFree");
    m_Game.WaitUntil([] { return Profile().IsUnlockCharacter(CharacterType::HANK); }, "Hank owned");
    m_Game.Wait(0.2);
    ExpectUnlockedAndSaved();
    EXPECT_EQ(Profile().GetSelectedCharacterType(), CharacterType::HANK) << "the hero unlocked is the one selected";

    // The gold and gems compared below were noted before the unlock, so they also show that the
    // restart charged nothing.
    m_Game.Restart();
    GoToMainMenu(m_Game);
    EXPECT_TRUE(Profile().IsUnlockCharacter(CharacterType::HANK));
    EXPECT_EQ(Profile().GetSelectedCharacterType(), CharacterType::HANK);
    EXPECT_EQ(Profile().GetGold(), m_Gold);
    EXPECT_EQ(Profile().GetGem(), m_Gems);
}

TEST_F(HeroUnlock, ADoubleTapUnlocksHimOnce) {
    Enter(HANK_LEVEL);
    // Found once, before the first tap: the second follows at the same spot with no wait between
    // them, whatever the first has done to the button.
    const Vec2 free = FreeButtonCentre();
    m_Game.TapAt(free);
    m_Game.TapAt(free);
    m_Game.WaitUntil([] { return Profile().IsUnlockCharacter(CharacterType::HANK); }, "Hank owned");
    m_Game.Wait(0.5);
    ExpectUnlockedAndSaved();
}

}  // namespace
}  // namespace qv
