// What a scene builds on arriving is spread over frames behind the loading screen: a match's first room is built a part
// in each frame, off and unseen, and is whole, with the hero in it, on the frame that the screen lifts; the main menu's
// pages are made one a frame, and the menu is whole when it lifts. A fault in that work ends it as a fault did when all
// was built at once: the screen lifts, and the game goes on.
#include <gmock/gmock.h>

#include <set>

#include "combat/heroes/Character.h"
#include "core/registries/SoundManager.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/models/Scenery.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/detail/TemplateLibrary.h"
#include "engine/world/Shape.h"
#include "match/IngameManager.h"
#include "match/rooms/Room.h"
#include "profile/ProfileManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/NamedBattles.h"
#include "support/SeededProfiles.h"
#include "ui/equipment/crafting/UIPanelItemCraftList.h"
#include "ui/equipment/heroes/MiniCharacterStudio.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/SceneNames.h"
#include "ui/shell/menu/PanelMainMenu.h"
#include "ui/shell/title/PopupLoading.h"
#include "ui/shell/widgets/UITab.h"

namespace qv {
namespace {

constexpr float NEAR = 0.01f;
/// Far more than the tip and the build take.
constexpr int MOST_FRAMES = 300;

constexpr NamedBattle OPENINGS[] = {
    {{.mode = GameMode::CAMPAIGN, .number = 1}, "Campaign"},
    {{.mode = GameMode::ENDLESS, .number = 0}, "Endless"},
    {{.mode = GameMode::TOWER, .number = 20}, "TowerBossFloor"},
    {{.mode = GameMode::BOSS, .number = 0}, "BossMode"},
};

/// Starts a player in the middle of the game and waits until the start-up has settled.
void StartMidgame(Harness& game) {
    SeedFixtureProfile(game, "midgame");
    game.Start();
    WaitUntilSettled(game);
}

std::vector<Ref<Room>> RoomsStanding() {
    std::vector<Ref<Room>> rooms;
    for (const Ref<Node>& root : Node::Roots()) {
        if (const Ref<Room> room = root->GetComponent<Room>()) rooms.push_back(room);
    }
    return rooms;
}

class MatchOpening : public testing::TestWithParam<NamedBattle> {};

TEST_P(MatchOpening, TheFirstRoomIsBuiltOverFramesAndWholeWhenTheLoadingScreenLifts) {
    Harness game;
    StartMidgame(game);
    const Battle& battle = GetParam().battle;
    const std::string scene = GameManager::SceneOf(battle.mode);
    const Ref<GameManager> shell = GameManager::Instance();
    AskForBattle(battle);

    int framesBuilding = 0;
    bool isMergingSeen = false;
    for (int frames = 0;; ++frames) {
        ASSERT_LT(frames, MOST_FRAMES) << "the loading screen never lifted";
        game.Step();
        if (!shell->IsChanging) break;
        if (Engine::Get<Scenes>().ActiveName() != scene) continue;
        // In the battle's scene, still behind the loading screen.
        const Ref<IngameManager> match = IngameManager::Instance();
        ASSERT_TRUE(match);
        ASSERT_FALSE(match->m_CurrentRoom) << "frame " << frames;
        ASSERT_FALSE(match->CurrentCharacter()) << "frame " << frames << ": the hero came before the room";
        const Ref<PopupLoading> loading = GUIManager::Instance()->GetPopupLoading();
        ASSERT_TRUE(loading->Self().IsActive() && !loading->IsClosing) << "frame " << frames;
        const std::vector<Ref<Room>> rooms = RoomsStanding();
        ASSERT_LE(rooms.size(), 1u);
        if (rooms.empty()) continue;
        ASSERT_FALSE(rooms[0]->Self().IsActive()) << "frame " << frames;
        ++framesBuilding;
        const Ref<Scenery> scenery = rooms[0]->GetComponent<Scenery>();
        isMergingSeen |= scenery && !scenery->IsMerged();
    }
    EXPECT_GT(framesBuilding, 3) << "the room was built in too few steps";
    EXPECT_TRUE(isMergingSeen) << "the scenery was merged in one step";

    // The frame that the loading screen lifts on.
    const Ref<IngameManager> match = IngameManager::Instance();
    ASSERT_EQ(Engine::Get<Scenes>().ActiveName(), scene);
    const Ref<Room> room = match->m_CurrentRoom;
    ASSERT_TRUE(room);
    EXPECT_THAT(RoomsStanding(), testing::ElementsAre(room));
    EXPECT_TRUE(room->Self().IsActive());
    EXPECT_TRUE(room->GetComponent<Scenery>()->IsMerged());
    ASSERT_TRUE(match->CurrentCharacter());
    EXPECT_LT(Distance(Flat(match->CurrentCharacter()->Position()), Flat(room->GetSpawnPos())), NEAR);
    EXPECT_TRUE(GUIManager::Instance()->GetPopupLoading()->IsClosing);
    EXPECT_FALSE(match->IsOpening);
}

// A first room of a boss's plays the boss's music: no other track may start under the loading screen and be cut off as
// the match opens.
TEST_P(MatchOpening, NoMusicButTheFirstRoomsIsHeardBehindTheLoadingScreen) {
    Harness game;
    StartMidgame(game);
    const std::string scene = GameManager::SceneOf(GetParam().battle.mode);
    const Ref<GameManager> shell = GameManager::Instance();
    AskForBattle(GetParam().battle);

    const Ref<AudioSource> music = SoundManager::Instance()->m_BGM;
    std::set<std::string> heard;
    for (int frames = 0;; ++frames) {
        ASSERT_LT(frames, MOST_FRAMES) << "the loading screen never lifted";
        game.Step();
        if (!shell->IsChanging) break;
        if (Engine::Get<Scenes>().ActiveName() == scene && music->IsPlaying()) heard.insert(music->Clip());
    }
    ASSERT_TRUE(music->IsPlaying()) << "the match opened in silence";
    for (const std::string& clip : heard) EXPECT_EQ(clip, music->Clip()) << "heard before the room's own";
}

constexpr std::string_view MENU_PAGES[] = {"PanelQuest", "PanelCrafting", "PanelInventory", "PanelShop"};

int PagesMade(const Node& menu) {
    return static_cast<int>(std::ranges::count_if(
        MENU_PAGES, [&](std::string_view page) { return static_cast<bool>(menu.FindDescendant(page)); }));
}

TEST(MenuOpening, ThePagesAreMadeOverFramesAndTheMenuIsWholeWhenTheLoadingScreenLifts) {
    Harness game;
    StartMidgame(game);
    const Ref<GameManager> shell = GameManager::Instance();
    shell->ChangeToMainMenu();

    std::set<int> pagesSeen;
    Ref<PanelMainMenu> menu;
    for (int frames = 0;; ++frames) {
        ASSERT_LT(frames, MOST_FRAMES) << "the loading screen never lifted";
        game.Step();
        if (!shell->IsChanging) break;
        if (Engine::Get<Scenes>().ActiveName() != SceneName::MENU) continue;
        menu = GUIManager::Instance()->GetUICanvasByID<PanelMainMenu>(UIID::PANEL_MAINMENU);
        ASSERT_TRUE(menu);
        const Ref<PopupLoading> loading = GUIManager::Instance()->GetPopupLoading();
        ASSERT_TRUE(loading->Self().IsActive() && !loading->IsClosing) << "frame " << frames;
        pagesSeen.insert(PagesMade(menu->Self()));
    }
    EXPECT_GE(pagesSeen.size(), std::size(MENU_PAGES)) << "the pages were made in too few steps";

    // The frame that the loading screen lifts on.
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->IsBuilt());
    EXPECT_TRUE(menu->Self().IsActive());
    EXPECT_TRUE(game.IsShown("PanelDashboard.m_ButtonDailyGift")) << "the dashboard is not the page open";
    EXPECT_TRUE(GUIManager::Instance()->GetPopupLoading()->IsClosing);
}

AppOptions OnAssetsWith(const char* fixture) {
    AppOptions options;
    options.engine.assetRoots = {Assets::ShareFolder() / "assets", FixturesFolder() / fixture};
    return options;
}

Ref<PanelMainMenu> Menu() {
    return GUIManager::Instance()->GetUICanvasByID<PanelMainMenu>(UIID::PANEL_MAINMENU);
}

bool IsPageOpen(std::string_view page) {
    const Ref<Node> found = Menu()->Self().FindDescendant(page);
    return found && found->GetComponent<UITab>()->tabState == TabState::Active;
}

/// Whether a match of the campaign is under way, its room built and the hero in it.
bool IsPlaying() {
    const Ref<IngameManager> match = IngameManager::Instance();
    return Engine::Get<Scenes>().ActiveName() == SceneName::CAMPAIGN && !GameManager::Instance()->IsChanging && match &&
           match->m_CurrentRoom && match->CurrentCharacter();
}

TEST(FaultyOpening, AMatchWhoseFirstRoomFailsIsGivenUpToTheMenuAndTheNextMatchOpens) {
    ExpectedFaults faults;
    Harness game(OnAssetsWith("faulty-room"));
    StartMidgame(game);
    const Ref<GameManager> shell = GameManager::Instance();
    ProfileManager::MyProfile()->InitNewMatch(1, 98, LevelDifficulty::NORMAL, GameMode::CAMPAIGN);
    shell->ChangeToBattle(GameMode::CAMPAIGN);
    game.WaitForScene(SceneName::CAMPAIGN);

    game.WaitForScene(SceneName::MENU);
    WaitUntilSettled(game);
    EXPECT_FALSE(IngameManager::Instance());
    EXPECT_THAT(faults.lines, testing::Contains(testing::HasSubstr("first room")));
    game.WaitUntil([] { return Menu()->IsBuilt(); }, "the menu");
    game.WaitUntil([] { return !GUIManager::Instance()->GetPopupLoading()->Self().IsActive(); }, "the screen to lift");

    AskForBattle({.mode = GameMode::CAMPAIGN, .number = 1});
    game.WaitUntil(IsPlaying, "the next match");
}

// Before, the menu's arrival made all its pages at once, and a page that failed was missing from a menu that worked.
TEST(FaultyOpening, AMenuPageThatFailsIsLeftEmptyAndTheRestOfTheMenuWorks) {
    ExpectedFaults faults;
    Harness game(OnAssetsWith("faulty-page"));
    StartMidgame(game);
    GameManager::Instance()->ChangeToMainMenu();
    game.WaitForScene(SceneName::MENU);
    WaitUntilSettled(game);

    ASSERT_TRUE(Menu()->IsBuilt());
    EXPECT_THAT(faults.lines, testing::Contains(testing::HasSubstr("a page of the main menu")));
    EXPECT_TRUE(game.IsShown("PanelDashboard.m_ButtonDailyGift"));
    GUIManager::Instance()->HideAllUIPopup();
    game.Tap("ShopTab");
    game.WaitUntil([] { return IsPageOpen("PanelShop"); }, "the shop's page");
    game.Tap("QuestTab");
    game.WaitUntil([] { return IsPageOpen("PanelQuest"); }, "the empty quest page");
    game.Tap("InventoryTab");
    game.WaitUntil([] { return IsPageOpen("PanelInventory"); }, "the inventory's page");

    AskForBattle({.mode = GameMode::CAMPAIGN, .number = 1});
    game.WaitUntil(IsPlaying, "a match");
}

bool IsPopupOpen(UIID id) {
    return std::ranges::any_of(GUIManager::Instance()->CurrentOpenedPopup(),
                               [id](const Ref<UICanvas>& popup) { return popup && popup->ID() == id; });
}

bool IsPlanned(std::string_view name) {
    return Engine::Get<TemplateLibrary>().Find(name)->plan != nullptr;
}

// Before, the frame that the menu arrived in also opened the daily gift, made its cells and the hero on the stand, and
// planned all three; and the crafting list was sorted and its first cells made in one frame, beside a page of the menu.
TEST(MenuOpening, TheDashboardsEntryAndTheCraftingListTakeFramesOfTheirOwn) {
    Harness game;
    StartMidgame(game);
    const Ref<GameManager> shell = GameManager::Instance();
    shell->ChangeToMainMenu();

    int arrival = -1, giftOpened = -1, heroStood = -1, lifted = -1, sortedBehind = -1;
    bool isPlannedAhead = false;
    for (int frame = 0; lifted < 0; ++frame) {
        ASSERT_LT(frame, MOST_FRAMES) << "the loading screen never lifted";
        game.Step();
        if (!shell->IsChanging) lifted = frame;
        if (Engine::Get<Scenes>().ActiveName() != SceneName::MENU) {
            isPlannedAhead = IsPlanned("PopupDailyGift") && IsPlanned("DailyGiftDay");
            continue;
        }
        if (arrival < 0) arrival = frame;
        const Ref<MiniCharacterStudio> stand = MiniCharacterStudio::Instance();
        if (giftOpened < 0 && IsPopupOpen(UIID::POPUP_DAILYGIFT)) giftOpened = frame;
        if (heroStood < 0 && stand && stand->m_UICurrentCharacter) heroStood = frame;
        const std::vector<Ref<UIPanelItemCraftList>> lists = Node::FindAll<UIPanelItemCraftList>();
        if (lifted < 0 && sortedBehind < 0 && !lists.empty() && !lists.front()->Pieces().empty()) sortedBehind = frame;
    }
    EXPECT_TRUE(isPlannedAhead) << "the gift and its cells were not planned while the menu was on its way";
    EXPECT_GT(giftOpened, arrival) << "the gift opened in the frame that the menu arrived in";
    EXPECT_GT(heroStood, giftOpened) << "the hero stood on the stand before the gift was decided, or in its frame";
    EXPECT_LE(heroStood, lifted);
    EXPECT_EQ(sortedBehind, -1) << "the crafting list was sorted behind the loading screen";

    // Once the screen has lifted, the spare pieces are sorted in one frame and their first cells filled in the next.
    const Ref<UIPanelItemCraftList> list = Node::FindAll<UIPanelItemCraftList>().front();
    game.WaitUntil([&] { return !list->Pieces().empty(); }, "the crafting list to be sorted");
    EXPECT_EQ(list->FilledCells(), 0);
    game.Step();
    EXPECT_EQ(list->FilledCells(), std::min<int>(std::ssize(list->Pieces()), UIPanelItemCraftList::CELLS_PER_FRAME));
}

TEST(MenuOpening, AMenuPutAwayBeforeItIsWholeFinishesWhenShownAgain) {
    Harness game;
    StartMidgame(game);
    const Ref<GameManager> shell = GameManager::Instance();
    shell->ChangeToMainMenu();
    game.WaitUntil([] { return Engine::Get<Scenes>().ActiveName() == SceneName::MENU && Menu(); }, "the menu");
    const Ref<PanelMainMenu> menu = Menu();
    game.WaitUntil([&] { return PagesMade(menu->Self()) > 0; }, "a page");
    ASSERT_FALSE(menu->IsBuilt());

    menu->Hide();
    WaitUntilSettled(game);
    game.Wait(1);
    EXPECT_FALSE(menu->IsBuilt());
    GUIManager::Instance()->ShowUIPanel(menu);
    game.WaitUntil([&] { return menu->IsBuilt(); }, "the rest of the menu");
    EXPECT_EQ(PagesMade(menu->Self()), std::ssize(MENU_PAGES));
    GUIManager::Instance()->HideAllUIPopup();
    game.Tap("ShopTab");
    game.WaitUntil([] { return IsPageOpen("PanelShop"); }, "the shop's page");
}

INSTANTIATE_TEST_SUITE_P(Journeys, MatchOpening, testing::ValuesIn(OPENINGS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv
