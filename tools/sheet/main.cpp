/*
 * Turns a command line into a contact sheet saved as a PNG. ReadRequest fills one prototype cell
 * from the options, CellsMatching copies it for each model or template that a name matches, and
 * CellsOf multiplies those copies by rank, view and time. Run then picks the number of columns and
 * has DrawSheet paint the list in order. Bad input is thrown as an exception, which main prints
 * before it answers 1.
 */
#include <fmt/format.h>
#include <fnmatch.h>

#include <span>

#include "engine/platform/Window.h"
#include "engine/render/models/ModelIcon.h"
#include "engine/render/models/ModelLibrary.h"
#include "engine/render/models/PartLine.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "sheet/Sheet.h"

namespace qv {

namespace {

constexpr const char* USAGE = R"(usage: quorvane-sheet OUT.png [OPTION...] NAME...
  NAME is a model ("beetle", "beetle:rust#3"), a template, or a pattern of either ("weapon_*").
  --templates          look among the templates only
  --yaw D --pitch D    where to look from (yaw 0 is face on)
  --battle             as a battle shows it: from above, coarse, all to one scale
  --turn               four views of each: three-quarter, side, back, battle
  --ranks              ranks 1 to 5 of each
  --icons              the icons of models
  --rig R --clip C     play a controller's clip on a model; for a template, --clip names a state
  --time T[,T...]      a picture after each of these seconds
  --columns N --cell PIXELS
)";
constexpr float BATTLE_PITCH = 55;
constexpr int RANKS = 5;
constexpr int WIDEST_SHEET = 1600;

// `cell` is the prototype that each match starts from. `times` holds a single 0 by default, so
// that varying by time keeps each cell once; 0 columns means that Run chooses.
struct Request {
    std::string file;
    std::vector<std::string> names;
    SheetCell cell;
    std::vector<float> times{0};
    bool wantsTurn = false;
    bool wantsRanks = false;
    int columns = 0;
    int cellSize = 256;
};

// Overwrites the pitch, so a --pitch counts only if it comes after --battle. The yaw is kept.
void ShowInBattle(SheetCell& cell) {
    cell.isInBattle = true;
    cell.pitch = BATTLE_PITCH;
}

Request ReadRequest(std::span<char*> words) {
    Request request;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string word = words[i];
        // Moves `i` on to the value, so that the loop does not read it again as a word of its own.
        // The value is taken as it stands, even if it starts with dashes.
        const auto text = [&] {
            if (++i == words.size()) throw std::invalid_argument(word + " needs a value");
            return words[i];
        };
        const auto number = [&] { return PartLine::Numbers(text(), 1, 1)[0]; };
        const std::map<std::string, std::function<void()>> options = {
            {"--templates", [&] { request.cell.kind = SheetCell::Kind::TEMPLATE; }},
            {"--icons", [&] { request.cell.kind = SheetCell::Kind::ICON; }},
            {"--yaw", [&] { request.cell.yaw = number(); }},
            {"--pitch", [&] { request.cell.pitch = number(); }},
            {"--battle", [&] { ShowInBattle(request.cell); }},
            {"--turn", [&] { request.wantsTurn = true; }},
            {"--ranks", [&] { request.wantsRanks = true; }},
            {"--rig", [&] { request.cell.rig = text(); }},
            {"--clip", [&] { request.cell.clip = text(); }},
            {"--time", [&] { request.times = PartLine::Numbers(text(), 1, 64); }},
            {"--columns", [&] { request.columns = ToInt(number()); }},
            {"--cell", [&] { request.cellSize = std::max(ToInt(number()), 16); }},
        };
        // Options may stand anywhere among the plain words, of which the first is the output file
        // and the others are names.
        if (const auto option = options.find(word); option != options.end()) {
            option->second();
        } else if (word.starts_with("--")) {
            throw std::invalid_argument(fmt::format("no option {}\n{}", word, USAGE));
        } else {
            (request.file.empty() ? request.file : request.names.emplace_back()) = word;
        }
    }
    if (request.names.empty()) throw std::invalid_argument(USAGE);
    return request;
}

std::vector<SheetCell> CellsMatching(const std::string& pattern, SheetCell cell) {
    std::vector<SheetCell> cells;
    const auto add = [&](const std::string& name) {
        cell.name = cell.label = name;
        cells.push_back(cell);
    };
    if (cell.kind != SheetCell::Kind::TEMPLATE) {
        // In "weapon_*:rust#3" the variant starts at 8: "weapon_*" is matched against the library
        // and ":rust#3" is put back on each name found. Without a variant, `min` turns npos into
        // the length, since substr would throw on npos.
        const std::size_t variant = std::min(pattern.find_first_of(":#"), pattern.size());
        for (std::string name : Engine::Get<ModelLibrary>().Names()) {
            if (fnmatch(pattern.substr(0, variant).c_str(), name.c_str(), 0) != 0) continue;
            name += pattern.substr(variant);
            if (ModelIcon::Parse(name)) add(name);
        }
    }
    // Templates are tried only when no model matched, or at once with --templates; icons exist for
    // models alone.
    if (cells.empty() && cell.kind != SheetCell::Kind::ICON) {
        cell.kind = SheetCell::Kind::TEMPLATE;
        // For "effects/fire_*" this is 8, so the folder is "effects" and "fire_*" is matched
        // against bare names. Without a slash npos + 1 wraps to 0, and the folder is empty.
        const std::size_t nameStart = pattern.rfind('/') + 1;
        const std::string folder = pattern.substr(0, nameStart);
        for (const Template& found : Template::InFolder(folder.substr(0, folder.size() - 1))) {
            if (fnmatch(pattern.c_str() + nameStart, found.Name().c_str(), 0) == 0) add(folder + found.Name());
        }
        if (cells.empty() && Template::Find(pattern)) add(pattern);
    }
    // Thus each name yields at least one cell, and Run never asks for 0 columns.
    if (cells.empty()) throw std::invalid_argument(fmt::format("nothing matches \"{}\"", pattern));
    return cells;
}

/// Replaces each cell by `count` variations of it.
void Vary(std::vector<SheetCell>& cells, std::size_t count, const std::function<void(SheetCell&, std::size_t)>& vary) {
    // The old list is moved out first, since appending to the vector being walked would invalidate
    // the loop. Variations of one cell stay side by side.
    for (const SheetCell& cell : std::exchange(cells, {})) {
        for (std::size_t i = 0; i < count; ++i) vary(cells.emplace_back(cell), i);
    }
}

// Each option multiplies the list, the last one varying fastest: 2 names with --ranks, --turn and
// 2 times make 2 * 5 * 4 * 2 = 80 cells.
std::vector<SheetCell> CellsOf(const Request& request) {
    std::vector<SheetCell> cells;
    for (const std::string& name : request.names)
        std::ranges::move(CellsMatching(name, request.cell), std::back_inserter(cells));
    if (request.wantsRanks) {
        Vary(cells, RANKS, [](SheetCell& cell, std::size_t i) { cell.label = cell.name += fmt::format("#{}", i + 1); });
    }
    if (request.wantsTurn) {
        constexpr float YAWS[] = {28, 90, 200, 10};
        Vary(cells, std::size(YAWS), [&](SheetCell& cell, std::size_t i) {
            cell.yaw = YAWS[i];
            // The last of the four views, at yaw 10, is the battle's.
            if (i + 1 == std::size(YAWS)) ShowInBattle(cell);
        });
    }
    Vary(cells, request.times.size(), [&](SheetCell& cell, std::size_t i) {
        cell.time = request.times[i];
        if (request.times.size() > 1) cell.label += fmt::format(" {}s", cell.time);
    });
    return cells;
}

void Run(const Request& request) {
    // The window supplies the GL context and the engine the model library, so both come before
    // CellsOf and outlive the drawing. Its 16 pixels do not limit the sheet, which has a target of
    // its own.
    const Window context(Window::Kind::OFFSCREEN, "quorvane-sheet", {16, 16});
    const Engine engine;
    const std::vector<SheetCell> cells = CellsOf(request);
    // By default, cells of 256 give 1600 / 256 = 6 columns, and a cell wider than 1600 still gets
    // one.
    const int fitting = request.wantsRanks  ? RANKS
                        : request.wantsTurn ? 4
                                            : std::max(WIDEST_SHEET / request.cellSize, 1);
    // No more columns than cells, so a lone picture is not padded with empty ground.
    const int columns = std::min(request.columns > 0 ? request.columns : fitting, static_cast<int>(cells.size()));
    DrawSheet(cells, columns, request.cellSize).SavePng(request.file);
}

}  // namespace

}  // namespace qv

int main(int count, char** words) {
    try {
        // Skips the program's name. With no words left, ReadRequest throws the usage text.
        qv::Run(qv::ReadRequest({words + 1, words + count}));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
