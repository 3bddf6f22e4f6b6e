#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "data/equipment/EquipmentItemData.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/platform/Files.h"
#include "engine/platform/Store.h"
#include "engine/scene/Json.h"
#include "engine/scene/Node.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/equipment/crafting/PanelCrafting.h"
#include "ui/equipment/crafting/UIPanelItemCraftList.h"
#include "ui/equipment/inventory/UIPanelItemList.h"

namespace qv {
namespace {

constexpr const char* VETERAN = "tests/fixtures/profiles/veteran.json";
constexpr int PIECES = 2000;
/// A whole fill of that many: the grid adds a cell every tenth of a second, six frames.
constexpr int FILL_FRAMES = PIECES * 6;
/// Long enough for the tab's slide to end, so that each opening starts from a settled menu.
constexpr double SETTLE_SECONDS = 0.5;

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

Ref<UIPanelItemList> ShownGrid() {
    for (const Ref<Node>& root : Node::Roots()) {
        for (const Ref<UIPanelItemList>& grid : root->GetComponentsInChildren<UIPanelItemList>()) return grid;
    }
    return nullptr;
}

/// The main menu of a veteran who owns `range(0)` pieces, on the dashboard.
class BigInventory {
public:
    explicit BigInventory(int pieces) {
        m_Game.SeedProfileFrom(VETERAN);
        m_Game.Start();
        WaitUntilSettled(m_Game);
        GoToMainMenu(m_Game);
        AnswerTheMenuOpening(m_Game, GiftAnswer::CLOSE);
        const std::shared_ptr<PlayerProfile> profile = ProfileManager::MyProfile();
        const auto weapon =
            std::ranges::find(profile->eqi, EquipmentType::WEAPON, &EquipmentItemData::GetEquipmentType);
        if (weapon == profile->eqi.end()) throw std::runtime_error("the profile has no weapon to copy");
        const int kind = (*weapon)->GetEquipmentID();
        while (std::ssize(profile->eqi) < pieces) profile->AddEquipmentItem(kind, EquipmentType::WEAPON);
    }

    Harness& Game() { return m_Game; }

    void Open() {
        EventManager::TriggerEvent(Event::OPEN_INVENTORY);
        m_Game.Step();
    }

    void Leave() {
        EventManager::TriggerEvent(Event::OPEN_MAIN_BOARD);
        m_Game.Wait(SETTLE_SECONDS);
    }

private:
    Harness m_Game;
};

/// A veteran's profile that owns `pieces` pieces, each with an inventory id of its own: the spare ones copied over and
/// over.
std::string VeteranWith(int pieces) {
    Json profile = Json::Parse(Files::Read(VETERAN).value());
    std::vector<Json>& owned = profile.Slot("eqi").Items();
    std::vector<Json> spare;
    std::ranges::copy_if(owned, std::back_inserter(spare), [](const Json& piece) {
        const Json* worn = piece.Find("us");
        return !worn || worn->AsInt() == 0;
    });
    if (spare.empty()) throw std::runtime_error("the profile has no spare piece to copy");
    int id = profile["nivt"].AsInt();
    for (size_t i = 0; std::ssize(owned) < pieces; ++i) {
        Json copy = spare[i % spare.size()];
        copy.Set("id", ++id);
        owned.push_back(std::move(copy));
    }
    profile.Set("nivt", id);
    return profile.Dump();
}

/// From the launch to the main menu, settled, of a veteran who owns `range(0)` pieces.
void StartWithPieces(benchmark::State& state) {
    const std::string profile = VeteranWith(static_cast<int>(state.range(0)));
    for (auto start : state) {
        state.PauseTiming();
        std::optional<Harness> game(std::in_place);
        game->SeedStore([&profile](Store& store) { store.SetString("SuperFetch", profile); });
        state.ResumeTiming();
        game->Start();
        WaitUntilSettled(*game);
        GoToMainMenu(*game);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}

/// Opening the inventory tab of so many pieces: the tap's frame, in which the first cells are filled.
void InventoryOpen(benchmark::State& state) {
    BigInventory menu(static_cast<int>(state.range(0)));
    for (auto open : state) {
        menu.Open();
        state.PauseTiming();
        menu.Leave();
        state.ResumeTiming();
    }
}

/// One frame while the inventory's grid of so many pieces fills, cell by cell, over a whole fill. `worst_ms` is the
/// longest of those frames, in the main thread's own time.
void InventoryFill(benchmark::State& state) {
    BigInventory menu(static_cast<int>(state.range(0)));
    menu.Open();
    double worst = 0;
    for (auto frame : state) {
        const double start = ThreadMilliseconds();
        menu.Game().Step();
        worst = std::max(worst, ThreadMilliseconds() - start);
        if (!ShownGrid()->IsFilled()) continue;
        state.PauseTiming();
        menu.Leave();
        menu.Open();
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worst;
}

Ref<UIPanelItemCraftList> CraftList() {
    for (const Ref<Node>& root : Node::Roots()) {
        for (const Ref<UIPanelItemCraftList>& list : root->GetComponentsInChildren<UIPanelItemCraftList>()) return list;
    }
    return nullptr;
}

/// One frame while the crafting tab's list of a veteran who owns `range(0)` pieces fills, a share a frame, behind the
/// main menu's dashboard, over a whole fill. `worst_ms` is the longest of those frames, in the main thread's own time.
void CraftListFill(benchmark::State& state) {
    const std::string profile = VeteranWith(static_cast<int>(state.range(0)));
    Harness game;
    game.SeedStore([&profile](Store& store) { store.SetString("SuperFetch", profile); });
    game.Start();
    WaitUntilSettled(game);
    GoToMainMenu(game);
    const Ref<UIPanelItemCraftList> list = CraftList();
    double worst = 0;
    for (auto frame : state) {
        const double start = ThreadMilliseconds();
        game.Step();
        worst = std::max(worst, ThreadMilliseconds() - start);
        if (!list->IsFilled()) continue;
        state.PauseTiming();
        list->panelCrafting->UpdateCraftingUI();
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worst;
}

BENCHMARK(StartWithPieces)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(InventoryOpen)->Arg(PIECES)->Unit(benchmark::kMillisecond);
BENCHMARK(InventoryFill)->Arg(PIECES)->Iterations(FILL_FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(CraftListFill)
    ->Arg(PIECES)
    ->Arg(30000)
    ->Iterations(30000 / UIPanelItemCraftList::CELLS_PER_FRAME)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
