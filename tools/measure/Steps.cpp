#include <fmt/format.h>

#include "data/equipment/EquipmentItemData.h"
#include "data/modes/GameMode.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "drive/Openers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "match/IngameManager.h"
#include "measure/Measures.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/equipment/crafting/UIPanelItemCraftList.h"
#include "ui/equipment/inventory/UIPanelItemList.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

/// On a machine as fast as the development one; one half as fast has twice as long.
constexpr double TARGET_SECONDS = 0.008;
constexpr int PIECES = 2000;
/// A hoarder's inventory, which the game is started with at the end.
constexpr int HOARD = 30000;
/// Enough for the bot to clear a room or two and walk into the next.
constexpr double PLAY_SECONDS = 40;
/// The first level of each world, a boss level, and the other modes.
constexpr Battle BATTLES[] = {{GameMode::CAMPAIGN, 1},  {GameMode::CAMPAIGN, 21}, {GameMode::CAMPAIGN, 41},
                              {GameMode::CAMPAIGN, 61}, {GameMode::CAMPAIGN, 5},  {GameMode::BOSS, 0},
                              {GameMode::TOWER, 1},     {GameMode::ENDLESS, 0}};

/// Where the hero walks through a gate into a boss's arena, a room that the bot does not reach in its time: the last
/// room of a boss level, and the endless mode's boss wave, the sixth.
bool LeadsToAnArena(const Battle& battle) {
    return (battle.mode == GameMode::CAMPAIGN && battle.number == 5) || battle.mode == GameMode::ENDLESS;
}

/// From the start of the match, straight through the gate into the arena, and a few frames in it.
void ThroughTheGateToTheArena(Harness& game, const Battle& battle) {
    const Ref<IngameManager> match = IngameManager::Instance();
    if (battle.mode == GameMode::CAMPAIGN) {
        match->m_CurrentStageID = match->GetTotalRoom() - 2;
        match->StartNewRoom();
    } else {
        match->m_CurrentStageID = 5;
        match->StartNewEndlessRoom();
    }
    game.WaitUntil([&] { return match->m_CurrentRoom != nullptr; }, "the hero to arrive in the arena", 2);
    game.Step(10);
}

/// The inventory's grid fills a cell at a time; this is more than the time that it takes.
constexpr double FILL_SECONDS_PER_PIECE = 0.2;

bool IsInventoryFilled() {
    for (const Ref<Node>& root : Node::Roots()) {
        for (const Ref<UIPanelItemList>& grid : root->GetComponentsInChildren<UIPanelItemList>()) {
            if (grid->Self().IsActive() && !grid->IsFilled()) return false;
        }
    }
    return true;
}

Ref<UIPanelItemCraftList> CraftList() {
    for (const Ref<Node>& root : Node::Roots()) {
        for (const Ref<UIPanelItemCraftList>& list : root->GetComponentsInChildren<UIPanelItemCraftList>()) return list;
    }
    throw std::runtime_error("the main menu has no crafting tab");
}

/// Where a node stands in the window. Looking it up among all that is shown would read every cell of a hoard.
Vec2 WindowPointOf(const Node& node) {
    return Canvas::ToWindow(node.GetComponent<RectTransform>()->WorldRect().Center());
}

/// Shows the crafting tab and drags its list up and down by a finger, at its top, middle and bottom.
void ScrollThroughCraftList(Harness& game) {
    const Ref<Node> tab = Node::FindByName("CraftTab");
    if (!tab) throw std::runtime_error("the main menu has no crafting tab");
    game.TapAt(WindowPointOf(*tab));
    game.Wait(0.5);
    const Ref<ScrollView> view = CraftList()->Self().GetComponentInChildren<ScrollView>();
    if (!view) throw std::runtime_error("the crafting tab's list does not scroll");
    const Rect rect = view->GetRect()->WorldRect();
    const Vec2 high = Canvas::ToWindow(rect.At({0.5f, 0.8f})), low = Canvas::ToWindow(rect.At({0.5f, 0.2f}));
    for (const float place : {1.0f, 0.5f, 0.0f}) {
        view->SetVerticalPosition(place);
        game.Step();
        game.Drag(low, high);
        game.Drag(high, low);
        game.Wait(0.5);
    }
}

std::string BigInventory() {
    return fmt::format("inventory of {} pieces", PIECES);
}

std::string Hoard() {
    return fmt::format("with {} pieces", HOARD);
}

/// Adds copies of a weapon of the profile until it owns `pieces`.
void AddPieces(int pieces) {
    const std::shared_ptr<PlayerProfile> profile = ProfileManager::MyProfile();
    const auto weapon = std::ranges::find(profile->eqi, EquipmentType::WEAPON, &EquipmentItemData::GetEquipmentType);
    if (weapon == profile->eqi.end()) throw std::runtime_error("the profile has no weapon to copy");
    const int kind = (*weapon)->GetEquipmentID();
    while (std::ssize(profile->eqi) < pieces) profile->AddEquipmentItem(kind, EquipmentType::WEAPON);
}

/// Notes when each frame's work ends, in the main thread's time; the harness's hook notes when it begins.
class FrameEnds final : public System {
public:
    void EndFrame() override { m_End = ThreadSeconds(); }
    double End() const { return m_End; }

private:
    double m_End = 0;
};

/// The longest steps, with what was going on. A step is counted in the time that the main thread spent on it, so that
/// other work on the machine does not stretch it.
class StepLog {
public:
    /// The worst steps listed; the start-up, the worst of play, where rooms are built, the arenas built behind a gate,
    /// the big inventory and the hoard are listed whatever they take.
    static constexpr size_t SHOWN = 8;
    static constexpr std::string_view PLAYING = "playing ";
    static constexpr std::string_view ARENA = "building a boss's arena";
    static constexpr std::string_view STARTING = "starting up";

    explicit StepLog(Harness& game) : m_Game(game) {}

    void Watch() {
        m_Ends = &Engine::Install<FrameEnds>();
        m_IsRunning = false;
        m_Game.m_BeforeFrame = [this] {
            Note();
            m_Start = ThreadSeconds();
            m_IsRunning = true;
        };
    }

    /// Counts the last frame and no more until `Watch`: the game may close.
    void Pause() {
        Note();
        m_Game.m_BeforeFrame = nullptr;
        m_Ends = nullptr;
    }

    void Begin(std::string during) {
        Note();
        m_During = std::move(during);
    }

    void Print() {
        Note();
        std::ranges::sort(m_Worst, std::greater{});
        fmt::print("steps: the worst undrawn step takes {:.1f} ms (target {:.0f} ms), while {}\n",
                   m_Worst[0].first * 1e3, TARGET_SECONDS * 1e3, m_Worst[0].second);
        bool isPlayShown = false;
        for (size_t i = 1; i < m_Worst.size(); ++i) {
            const std::string& during = m_Worst[i].second;
            const bool isPlay = during.starts_with(PLAYING);
            if (i < SHOWN || (isPlay && !isPlayShown) || during.ends_with(BigInventory()) ||
                during.ends_with(Hoard()) || during.starts_with(STARTING) || during.starts_with(ARENA)) {
                fmt::print("    then {:.1f} ms while {}\n", m_Worst[i].first * 1e3, during);
            }
            isPlayShown |= isPlay;
        }
    }

private:
    /// Counts the last frame, once it has ended.
    void Note() {
        if (!std::exchange(m_IsRunning, false)) return;
        const double seconds = m_Ends->End() - m_Start;
        const auto same = std::ranges::find(m_Worst, m_During, &std::pair<double, std::string>::second);
        if (same != m_Worst.end()) {
            same->first = std::max(same->first, seconds);
        } else {
            m_Worst.emplace_back(seconds, m_During);
        }
    }

    Harness& m_Game;
    FrameEnds* m_Ends = nullptr;
    double m_Start = 0;
    bool m_IsRunning = false;
    std::string m_During = "starting";
    std::vector<std::pair<double, std::string>> m_Worst;
};

/// Starts the game again on its profile as it now stands, unmeasured across the restart, and goes to the main menu.
void RestartAndGoToTheMenu(Harness& game, StepLog& steps, const std::string& holding) {
    steps.Pause();
    game.Quit();
    game.Start();
    steps.Watch();
    steps.Begin(fmt::format("{} {} (counted in the launch)", StepLog::STARTING, holding));
    WaitUntilSettled(game);
    steps.Begin("going to the main menu " + holding);
    GoToMainMenu(game);
}

}  // namespace

int MeasureSteps(const MeasureOptions& options) {
    Harness game;
    game.SeedProfileFrom(options.profile.value_or("tests/fixtures/profiles/veteran.json"));
    game.Start();
    StepLog steps(game);
    steps.Watch();
    steps.Begin(fmt::format("{} (counted in the launch)", StepLog::STARTING));
    WaitUntilSettled(game);

    steps.Begin("going to the main menu");
    GoToMainMenu(game);
    AnswerTheMenuOpening(game, GiftAnswer::CLOSE);
    for (const Opener& opener : AllOpeners()) {
        if (opener.place == Opener::Place::MENU) {
            GoToMainMenu(game);
            GUIManager::Instance()->HideAllUIPopup();
        }
        steps.Begin(fmt::format("opening {}", EnumName(opener.id)));
        OpenScreen(game, opener.id);
    }

    for (const Battle& battle : BATTLES) {
        steps.Begin(fmt::format("going into {} {}", EnumName(battle.mode), battle.number));
        GoToMainMenu(game);
        ProfileManager::MyProfile()->AddEnergyToMax();
        StartBattle(game, battle);
        if (LeadsToAnArena(battle)) {
            steps.Begin(fmt::format("{} in play, through the gate of {} {}", StepLog::ARENA, EnumName(battle.mode),
                                    battle.number));
            ThroughTheGateToTheArena(game, battle);
        }
        steps.Begin(fmt::format("{}{} {}", StepLog::PLAYING, EnumName(battle.mode), battle.number));
        KeepTheHeroAlive(game);
        steps.Watch();
        game.SetBot(true);
        game.Wait(PLAY_SECONDS);
        game.SetBot(false);
    }

    steps.Begin("going to the main menu");
    GoToMainMenu(game);
    AddPieces(PIECES);
    steps.Begin(fmt::format("saving a profile of {} pieces", PIECES));
    ProfileManager::Instance()->SaveData(false);
    game.Step(2);
    steps.Begin("opening the " + BigInventory());
    GUIManager::Instance()->HideAllUIPopup();
    game.Tap("InventoryTab");
    game.Step();
    steps.Begin("filling the " + BigInventory());
    game.WaitUntil([] { return IsInventoryFilled(); }, "the inventory to fill", PIECES * FILL_SECONDS_PER_PIECE);

    steps.Begin("opening the crafting tab of an " + BigInventory());
    game.Tap("CraftTab");
    game.Step();

    RestartAndGoToTheMenu(game, steps, "with an " + BigInventory());

    AddPieces(HOARD);
    RestartAndGoToTheMenu(game, steps, Hoard());
    steps.Begin("filling the crafting tab's list " + Hoard());
    game.WaitUntil([list = CraftList()] { return list->IsFilled(); }, "the crafting tab's list to fill",
                   2.0 * HOARD / UIPanelItemCraftList::CELLS_PER_FRAME / Harness::FRAME_RATE);
    steps.Begin("scrolling the crafting tab's list " + Hoard());
    ScrollThroughCraftList(game);
    steps.Print();
    return EXIT_SUCCESS;
}

}  // namespace qv
