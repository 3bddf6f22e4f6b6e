/*
 * Plays the crafting page, the talent tree and the courier screen through taps, as a player would,
 * and checks that a purchase is paid for once or not at all. A test seeds the "veteran" fixture
 * with a few JSON overrides, starts the game, opens its screen and taps. The results are read from
 * the live profile, from the text in the store, or from both, so that a change which never reaches
 * the save is noticed. Two further tests watch the crafting list itself: how many cells it looks
 * at, and how it fills over several frames. The overrides must be seeded before the game starts,
 * because that is when the profile is loaded.
 */
#include <gmock/gmock.h>

#include "data/GameData.h"
#include "data/companions/CourierDataConfig.h"
#include "data/equipment/EquipmentConfigData.h"
#include "data/equipment/EquipmentItemData.h"
#include "data/heroes/SkillConfig.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "drive/Openers.h"
#include "engine/platform/Store.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Json.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "support/SeededProfiles.h"
#include "ui/equipment/crafting/PanelCrafting.h"
#include "ui/equipment/crafting/UIItemCraftAndSlot.h"
#include "ui/equipment/crafting/UIPanelItemCraftList.h"
#include "ui/equipment/stats/UIStat.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

// Parses the stored text anew on every call, so a Json kept in a variable is a snapshot and does
// not follow later saves.
Json Saved() {
    return Json::Parse(Engine::Get<Store>().GetString("SuperFetch"));
}

// Needs a loaded profile, since the pointer is dereferenced unchecked.
PlayerProfile& Profile() {
    return *ProfileManager::MyProfile();
}

// Looks at the topmost popup alone: a message lying under another popup counts as not shown, and
// with no popup open the null reference gives false.
bool IsMessageShown() {
    const Ref<UICanvas> top = GUIManager::Instance()->GetCurrentPopup();
    return top && top->ID() == UIID::POPUP_MESSAGE;
}

// Holds one game per test and leaves starting it to Enter, because the tests differ in what they
// lay over the fixture.
class Workshop : public testing::Test {
protected:
    Workshop() = default;
    // The seed has to be given here, since the harness is built together with the fixture and
    // takes its options then.
    explicit Workshop(std::uint64_t seed) : m_Game(AppOptions{.engine = {.seed = seed}}) {}

    // Takes a JSON object of save keys to lay over the fixture; "{}" changes nothing. The half
    // second at the end gives the list frames in which to fill, as it does so a share at a time.
    void Enter(std::string_view changes) {
        SeedFixtureProfile(m_Game, "veteran", changes);
        m_Game.Start();
        GoToMainMenu(m_Game);
        AnswerTheMenuOpening(m_Game, GiftAnswer::CLOSE);
        m_Game.Tap("CraftTab");
        m_Game.WaitFor("PanelCrafting.m_ButtonCraft");
        m_Game.Wait(0.5);
    }

    // The page must already be open, because front() on an empty result is undefined.
    Ref<PanelCrafting> Page() const { return Node::FindAll<PanelCrafting>().front(); }

    /// Taps the first four spare pieces of the list, as a player would.
    void ChooseFour() {
        // The cells are gathered before the first tap, so the four places come from one look at
        // the screen. Checking that the parent is "Content" keeps the list's own cells and drops
        // the same component where it is used elsewhere.
        std::vector<InspectedNode> cells;
        for (const InspectedNode& seen : m_Game.Ui()) {
            if (seen.node->GetComponent<UIItemCraftAndSlot>() && seen.node->Parent()->Name() == "Content" &&
                seen.reachable) {
                cells.push_back(seen);
            }
        }
        ASSERT_GE(cells.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            // A rect holds x, y, width and height, so a cell at x 100 that is 60 wide is tapped at
            // 100 + 60 / 2 = 130.
            m_Game.TapAt({cells[i].rect.x + cells[i].rect.z / 2, cells[i].rect.y + cells[i].rect.w / 2});
            m_Game.Wait(0.1);
        }
        // A failed ASSERT in a helper leaves the helper only; the calling test runs on.
        ASSERT_EQ(Page()->SelectedCount(), 4);
    }

    // Expects a refused craft to leave gold, pieces, recipes and the choice of four as they were.
    // The figures are noted after choosing and before the tap, and compared once the message is
    // up, when the refusal is known to have happened.
    void ExpectNothingSpentAndTold(std::string_view shortage) {
        ChooseFour();
        const BigNumber gold = Profile().GetGold();
        const int pieces = static_cast<int>(Profile().eqi.size());
        const int recipes = Recipes();

        m_Game.Tap("PanelCrafting.m_ButtonCraft");
        m_Game.WaitUntil(IsMessageShown, "the shortage message");

        EXPECT_THAT(m_Game.TextOf("PopupMessage.m_TxtMessage"), testing::HasSubstr(shortage));
        EXPECT_EQ(Profile().GetGold(), gold);
        EXPECT_EQ(static_cast<int>(Profile().eqi.size()), pieces);
        EXPECT_EQ(Recipes(), recipes);
        EXPECT_EQ(Page()->SelectedCount(), 4);
    }

    // Counts in the live profile, while Pieces counts in the save. This kind of recipe is the row
    // with "tp" 0 and "ct" -1 there.
    int Recipes() const { return Profile().GetRecipeAmount(RecipeType::Weapon, CharacterType::ALL); }
    int Pieces() const { return static_cast<int>(Saved()["eqi"].Items().size()); }

    Harness m_Game;
};

TEST_F(Workshop, ADoubleTapAtExactlyTheFeeCraftsOnceAndIsSaved) {
    Enter("{}");
    ChooseFour();
    const BigNumber fee = Page()->CraftingFee();
    // Spends everything above the fee: with 5,000 gold and a fee of 800 it takes 4,200 and leaves
    // 800. The four pieces have to be chosen first, since the fee is asked of the page with its
    // choice made.
    Profile().ConsumeGold(Profile().GetGold() - fee);
    const int recipes = Recipes();
    const int pieces = static_cast<int>(Profile().eqi.size());

    // The place is looked up once, so the second tap lands on the same spot whatever the first has
    // done to the button.
    const Vec4 craft = m_Game.WaitFor("PanelCrafting.m_ButtonCraft").rect;
    m_Game.TapAt({craft.x + craft.z / 2, craft.y + craft.w / 2});
    m_Game.TapAt({craft.x + craft.z / 2, craft.y + craft.w / 2});
    m_Game.WaitFor("PanelCrafting.m_ButtonCloseComplete", 10);

    EXPECT_FALSE(Profile().IsEnoughGold(1));
    EXPECT_EQ(Recipes(), recipes - 1);
    // Four pieces go in and one comes out, so 20 pieces become 17. A second craft would show here
    // as a further loss.
    EXPECT_EQ(static_cast<int>(Profile().eqi.size()), pieces - 3);
    const Json saved = Saved();
    EXPECT_EQ(Pieces(), pieces - 3);
    EXPECT_EQ(saved["dt"].AsInt(), Profile().GetDust());
    for (const Json& recipe : saved["rcp"].Items()) {
        if (recipe["tp"].AsInt() == 0 && recipe["ct"].AsInt() == -1) EXPECT_EQ(recipe["am"].AsInt(), recipes - 1);
    }
    ASSERT_TRUE(Page()->Reward());
    // The reward on show must already be in the inventory; it is found by its own id, not by did,
    // which names its kind.
    EXPECT_TRUE(Profile().GetEquipmentItemByInventoryID(Page()->Reward()->id));

    // The new weapon's attack and rate of fire count up in the stat lines.
    m_Game.Wait(UIStat::COUNT_SECONDS + 0.1);
    // The expected texts come from the weapon's table at the reward's level, through the same
    // formatter as the stat lines. Read before the count has ended, a line would still show a
    // value on the way.
    const auto& weapon = GameData::Instance()->GetWeaponDataConfig(Page()->Reward()->did);
    const int level = Page()->Reward()->lv;
    EXPECT_EQ(m_Game.TextOf("Stats/Stat1/Row/Value"), UIStat::FixedText(weapon.GetBaseAttackDamage(level), 2));
    EXPECT_EQ(m_Game.TextOf("Stats/Stat2/Row/Value"), UIStat::FixedText(weapon.GetAttackSpeed(level), 2));
}

TEST_F(Workshop, ShortOfGoldNothingIsSpent) {
    // The override leaves 100 gold, which has to stay below the fee of the four pieces for this
    // case to hold.
    Enter(R"({"ic": "100"})");
    ExpectNothingSpentAndTold("gold");
}

TEST_F(Workshop, WithoutARecipeNothingIsSpent) {
    // Keeps the row of the weapon recipe but sets its amount to 0, so the fee is not what stops
    // the craft.
    Enter(R"({"rcp": [{"tp": 0, "ct": -1, "am": 0}]})");
    ExpectNothingSpentAndTold("recipes");
}

// The list of spare pieces is long for a veteran, and each look over it for the rates grows with it.
TEST_F(Workshop, ChoosingAndEmptyingTheChoiceLookOverTheSparePiecesOnceEach) {
    constexpr int PIECES = 400;
    Enter("{}");
    // All the added pieces are of one weapon kind, so they suit the weapon recipe and swell the
    // list that a tap has to go through.
    const int weapon = Profile().GetAllWeapons().front()->did;
    while (std::ssize(Profile().eqi) < PIECES) Profile().AddEquipmentItem(weapon, EquipmentType::WEAPON);
    Page()->UpdateCraftingUI();
    m_Game.Wait(0.5);
    const Ref<UIPanelItemCraftList> list = Node::FindAll<UIPanelItemCraftList>().front();
    const long spare = std::ssize(list->Cells());
    ASSERT_GT(spare, PIECES / 2);

    const long before = list->CellsLookedAt();
    ChooseFour();
    // Choosing the current recipe again empties the choice, which is the fifth and last operation
    // measured.
    Page()->OnSelectRecipe(Page()->CurrentRecipe());
    EXPECT_EQ(Page()->SelectedCount(), 0);
    // The bound grows with the list, not with its square. For 390 spare cells, five single passes
    // make 1,950 looks and the limit is 3,120, while comparing every cell with every other would
    // take 152,100.
    EXPECT_LE(list->CellsLookedAt() - before, 8 * spare) << "four taps and one emptying, over " << spare << " cells";
}

// A veteran's list is filled a share a frame: what can be seen and tapped is whole, and a tap chooses as it would
// later.
TEST_F(Workshop, ALongListFillsAShareAFrameInItsOrderAndAnEarlyTapChoosesAsALaterOne) {
    constexpr int PIECES = 400;
    constexpr int SHARE = UIPanelItemCraftList::CELLS_PER_FRAME;
    Enter("{}");
    PlayerProfile& profile = Profile();
    const std::shared_ptr<EquipmentItemData> kinds[] = {profile.GetAllWeapons().front(),
                                                        profile.GetAllHelmets().front(), profile.GetAllArmors().front(),
                                                        profile.GetAllWings().front()};
    // The remainder walks through weapon, helmet, armour and wings and starts again at i = 4, so
    // cells that the weapon recipe hides lie between those it shows.
    for (int i = 0; std::ssize(profile.eqi) < PIECES; ++i)
        profile.AddEquipmentItem(kinds[i % 4]->did, kinds[i % 4]->dvt);
    const Ref<UIPanelItemCraftList> list = Node::FindAll<UIPanelItemCraftList>().front();

    Page()->UpdateCraftingUI();
    // The call itself may fill one share at once, before a frame has passed.
    EXPECT_LE(std::ssize(list->Cells()), SHARE);
    m_Game.Step();
    // Pieces() is the whole list to come and Cells() what has been filled so far. More than four
    // shares are asked for, so that the filling is still under way when the early tap is made.
    const long spare = std::ssize(list->Pieces());
    ASSERT_GT(spare, 4 * SHARE);

    // Only filled cells can be reached; the first of them is tapped while the rest are still to come.
    const std::vector<Ref<UIItemCraftAndSlot>> early = list->Cells();
    std::optional<InspectedNode> first;
    for (const InspectedNode& seen : m_Game.Ui()) {
        const Ref<UIItemCraftAndSlot> cell = seen.node->GetComponent<UIItemCraftAndSlot>();
        if (!cell || seen.node->Parent()->Name() != "Content" || !seen.reachable) continue;
        // The filled cells were noted before the screen was read, so a reachable cell outside that
        // list would be one offered too soon.
        EXPECT_NE(std::ranges::find(early, cell), early.end()) << "a cell not yet filled can be reached";
        if (!first) first = seen;
    }
    ASSERT_TRUE(first);
    const Ref<UIItemCraftAndSlot> tapped = first->node->GetComponent<UIItemCraftAndSlot>();
    // The piece is remembered along with its cell, to prove at the end that later filling has not
    // handed the cell another piece.
    const std::shared_ptr<EquipmentItemData> piece = tapped->m_Data();
    m_Game.TapAt({first->rect.x + first->rect.z / 2, first->rect.y + first->rect.w / 2});
    ASSERT_EQ(Page()->SelectedCount(), 1);
    EXPECT_TRUE(tapped->IsReadyCraft);

    // Each frame places what it filled, not what was filled before.
    const Ref<Layout> grid = list->Self().FindDescendant("Content")->GetComponent<Layout>();
    // Every frame must add at least one cell, and this assertion also ends the loop should the
    // filling stall. Cells and placements are both held to one share: were a share 20, going from
    // 60 to 80 cells might cost 20 placements, not 80.
    for (long filled = std::ssize(list->Cells()); filled < spare;) {
        const long placed = grid->Placements();
        m_Game.Step();
        const long now = std::ssize(list->Cells());
        ASSERT_GT(now, filled) << "the filling stopped at " << filled << " of " << spare;
        EXPECT_LE(now - filled, SHARE);
        EXPECT_LE(grid->Placements() - placed, SHARE) << "at " << filled;
        filled = now;
    }
    m_Game.Step();
    std::vector<Vec3> places;
    for (const Ref<UIItemCraftAndSlot>& cell : list->Cells()) places.push_back(cell->Self().LocalPosition());
    // Dropping the remembered places forces a full layout, whose result must equal the places
    // reached share by share. They were copied just before, as the rebuild overwrites them.
    grid->ForgetPlaces();
    grid->GetComponent<RectTransform>()->RebuildLayout();
    const std::vector<Ref<UIItemCraftAndSlot>> relaid = list->Cells();
    for (long i = 0; i < spare; ++i) {
        EXPECT_EQ(relaid[i]->Self().LocalPosition(), places[i]) << "cell " << i << " stands apart from the whole";
    }

    // Whole, in the list's order, the recipe's kind alone shown, and the early choice still held.
    const std::vector<Ref<UIItemCraftAndSlot>> cells = list->Cells();
    ASSERT_EQ(std::ssize(cells), spare);
    long shown = 0;
    for (long i = 0; i < spare; ++i) {
        // Pieces of other kinds get a cell too, but an inactive one, so a cell's index stays equal
        // to its piece's index.
        EXPECT_EQ(cells[i]->m_Data(), list->Pieces()[i]) << "cell " << i;
        const bool isWeapon = cells[i]->m_Data()->dvt == EquipmentType::WEAPON;
        EXPECT_EQ(cells[i]->Self().IsActiveSelf(), isWeapon) << "cell " << i;
        shown += isWeapon;
    }
    EXPECT_EQ(shown, std::ranges::count_if(list->Pieces(),
                                           [](const auto& spared) { return spared->dvt == EquipmentType::WEAPON; }));
    EXPECT_EQ(Page()->SelectedCount(), 1);
    EXPECT_TRUE(tapped->IsReadyCraft);
    EXPECT_EQ(tapped->m_Data(), piece);
    EXPECT_EQ(list->GetUIItem(piece->id), tapped);
}

/// A run whose crafting roll falls short of the best rarity on offer: only then is dust refunded.
class WorkshopRefund : public Workshop {
protected:
    // The outcome depends on the draws made before the crafting roll. If those change, the roll
    // may become the best one and the check for a positive refund fails; another seed is then
    // needed.
    static constexpr std::uint64_t SEED_OF_A_MODEST_ROLL = 2;

    WorkshopRefund() : Workshop(SEED_OF_A_MODEST_ROLL) {}
};

// Leaves the game half a second after the craft is tapped, without closing the show, and expects
// the dust after the restart. The refund has to be worked out before Restart, while the rolled
// rarity and the page with its rates are still there.
TEST_F(WorkshopRefund, IsPaidWhenTheGameIsLeftDuringTheShow) {
    Enter("{}");
    ChooseFour();
    const int dust = Profile().GetDust();
    m_Game.Tap("PanelCrafting.m_ButtonCraft");
    m_Game.Wait(0.5);
    const int refund = CraftingRules::DustRefund(GameManager::Instance()->GetCraftRarity(), Page()->Rates());
    ASSERT_GT(refund, 0);
    m_Game.Restart();
    WaitUntilSettled(m_Game);
    EXPECT_EQ(ProfileManager::MyProfile()->GetDust(), dust + refund);
}

// Open ends with the skill picked on the board, so a test can go straight to the upgrade button.
class Talents : public testing::Test {
protected:
    /// Skill 12 of the veteran is at 15; its next level costs 33.6K gold and 2 points.
    void Open(std::string_view changes) {
        SeedFixtureProfile(m_Game, "veteran", changes);
        m_Game.Start();
        OpenScreen(m_Game, UIID::POPUP_SKILLTREE);
        m_Game.Tap("Board/Branch1/Skill2");
    }

    // Id 12 is the skill behind Board/Branch1/Skill2, the node that Open taps; the two must be
    // changed together.
    int Level() const { return Profile().GetSkillDataByID(12)->p; }

    Harness m_Game;
};

TEST_F(Talents, LearningAtExactlyThePriceTakesBothOnceAndIsSaved) {
    Open(R"({"ic": "33.6K", "sp": 2})");
    m_Game.Tap("PopupSkillTree.m_ButtonUpgrade");
    // The place of Yes is kept because the confirmation may be gone by the second tap, which must
    // then buy nothing.
    const Vec4 yes = m_Game.WaitFor("Confirm/Card/Choices/Yes").rect;
    m_Game.TapAt({yes.x + yes.z / 2, yes.y + yes.w / 2});
    m_Game.TapAt({yes.x + yes.z / 2, yes.y + yes.w / 2});
    m_Game.Wait(0.2);
    EXPECT_FALSE(m_Game.Find("PopupSkillTree.m_ButtonUpgrade")->enabled);

    // One level is bought: 15 + 1 = 16, with 2 - 2 points and 33.6K - 33.6K gold left.
    EXPECT_EQ(Level(), 16);
    EXPECT_EQ(Profile().GetSkillPoint(), 0);
    EXPECT_FALSE(Profile().IsEnoughGold(1));
    const Json saved = Saved();
    EXPECT_EQ(saved["sp"].AsInt(), 0);
    for (const Json& skill : saved["sds"].Items()) {
        if (skill["id"].AsInt() == 12) EXPECT_EQ(skill["p"].AsInt(), 16);
    }
}

TEST_F(Talents, ShortOfPointsTheButtonRefuses) {
    Open(R"({"sp": 1})");
    EXPECT_FALSE(m_Game.Find("PopupSkillTree.m_ButtonUpgrade")->enabled);
    EXPECT_EQ(Level(), 15);
}

// The confirmation may outlive the balance it was opened with.
TEST_F(Talents, AConfirmationThatCanNoLongerBePaidRaisesNothing) {
    Open(R"({"ic": "33.6K", "sp": 2})");
    m_Game.Tap("PopupSkillTree.m_ButtonUpgrade");
    m_Game.WaitFor("Confirm/Card/Choices/Yes");
    // Takes one gold after the confirmation has opened, so the price was covered at the first tap
    // and is not at Yes. The points must stay at 2, which rules out a payment in part.
    Profile().ConsumeGold(1);
    m_Game.Tap("Confirm/Card/Choices/Yes");
    m_Game.Wait(0.2);
    EXPECT_EQ(Level(), 15);
    EXPECT_EQ(Profile().GetSkillPoint(), 2);
}

class Courier : public testing::Test {
protected:
    /// The veteran's courier is at level 7; the next costs 3,200 food and the one after 4,400.
    void Open(std::string_view changes) {
        SeedFixtureProfile(m_Game, "veteran", changes);
        m_Game.Start();
        OpenScreen(m_Game, UIID::POPUP_COURIER);
    }

    // Taps twice on one remembered spot, so that two feedings are asked for without a look at the
    // button between them.
    void DoubleTapFeed() {
        const Vec4 feed = m_Game.WaitFor("PopupCourier.m_ButtonUpgrade").rect;
        m_Game.TapAt({feed.x + feed.z / 2, feed.y + feed.w / 2});
        m_Game.TapAt({feed.x + feed.z / 2, feed.y + feed.w / 2});
        m_Game.Wait(0.2);
    }

    // Reads the first courier in the save, which stands for the one with id 1 in the live profile.
    int SavedLevel() const { return Saved()["cu"].Items().at(0)["lv"].AsInt(); }

    Harness m_Game;
};

TEST_F(Courier, EachTapFeedsOnceWhileTheFoodLasts) {
    struct Case {
        int food, level, foodLeft;
        bool isToldOfShortage;
    };
    // With 3,199 food the first tap already falls short. With 3,200 the first tap pays for level 8
    // and the second is refused at 0 of 4,400. With 7,600 = 3,200 + 4,400 both are paid, so level
    // 9 is reached and no message appears.
    for (const auto [food, level, foodLeft, isToldOfShortage] :
         {Case{3199, 7, 3199, true}, {3200, 8, 0, true}, {7600, 9, 0, false}}) {
        SCOPED_TRACE(food);
        // Doubled braces are literal ones to fmt, so 3199 gives {"cf": 3199}.
        Open(fmt::format(R"({{"cf": {}}})", food));
        DoubleTapFeed();
        EXPECT_EQ(Profile().GetCourierByID(1)->lv, level);
        EXPECT_EQ(Profile().GetCourierFood(), foodLeft);
        EXPECT_EQ(IsMessageShown(), isToldOfShortage);
        if (level > 7) EXPECT_EQ(SavedLevel(), level);
        EXPECT_EQ(Saved()["cf"].AsInt(), level > 7 ? foodLeft : food);
        // The cases share one harness, so the game is ended here before the next case seeds its
        // profile and starts it again.
        m_Game.Quit();
    }
}

}  // namespace
}  // namespace qv
