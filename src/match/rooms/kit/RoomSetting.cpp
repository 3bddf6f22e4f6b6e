/*
 * Turns a room's grid of marks into scenery pieces, with models drawn at random from the setting's
 * lists. RoomSetting::Dress hands over the palette and runs one Dresser across the land, cell by
 * cell. The mark of a cell picks the method that dresses it; that method builds pieces with Piece,
 * adjusts their tint, height or angle, and hands them to the scenery through Place. A single
 * random stream serves the whole room, so one draw more or less, or another order of cells,
 * changes the look of what comes after it.
 */
#include "match/rooms/kit/RoomSetting.h"

#include <algorithm>

#include "engine/render/models/Scenery.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "match/rooms/kit/RoomGrid.h"

namespace qv {
namespace {

/// Nothing stands in the passage behind the gate.
constexpr Cell PASSAGE_REACH{2, 4};
/// The near wall is cut down so as not to hide the hero, and the near props likewise.
constexpr float NEAR_WALL_HEIGHT = 0.5f;
constexpr float FAR_CORNER_HEIGHT = 1.4f;
constexpr float LANDMARK_SHARE = 0.3f;
constexpr float CHECKER_SHADE = 0.93f;
// Smaller than the gap between the two checker tones: draws from 0 to 1 give light tiles 0.95 to 1
// and dark ones 0.88 to 0.93, so the pattern stays visible.
constexpr float SHADE_SPREAD = 0.05f;
constexpr std::string_view TALL_MARKS = "#H";

float YawTowards(Cell side) {
    return YawOf(RoomGrid::DirectionOf(side));
}

/// One room being dressed.
class Dresser {
public:
    // The grid must hold a gate, since front() of an empty list is undefined.
    Dresser(const RoomSetting& setting, const RoomGrid& grid, Scenery& scenery, uint64_t seed)
        : m_Setting(setting), m_Grid(grid), m_Scenery(scenery), m_Random(seed), m_Gate(grid.Find(Mark::GATE).front()) {}

    // Goes row by row from the far side, and west to east within a row. DressLand relies on this:
    // a landmark claims cells to its east and south, which must not have been dressed yet.
    void DressAll(CellBlock land) {
        for (Cell cell{0, land.first.y}; cell.y <= land.last.y; ++cell.y) {
            for (cell.x = land.first.x; cell.x <= land.last.x; ++cell.x) DressCell(cell);
        }
    }

private:
    using Models = RoomSetting::Models;

    void DressCell(Cell cell) {
        if (m_Grid.IsGateway(cell)) return;
        // The cases that return bring their own ground. Those that break stand on a floor tile,
        // which is laid after the switch, and so does a mark that has no case.
        switch (m_Grid.At(cell)) {
            case Mark::OUTSIDE: return DressLand(cell);
            case Mark::OUTER_WALL: return DressOuterWall(cell);
            case Mark::LIQUID: return DressHollow(cell, m_Setting.m_Liquid, m_Setting.m_Banks);
            case Mark::PIT: return DressHollow(cell, {"kit_pit"}, {"kit_pit_side"});
            case Mark::HIGH_WALL: Place(Piece(m_Setting.m_HighWalls, cell, QuarterTurn())); break;
            case Mark::PILLAR: Place(Piece(m_Setting.m_Pillars, cell, YawTowards(RoomGrid::SOUTH))); break;
            case Mark::COVER: Place(Piece(m_Setting.m_Cover, cell, CoverYaw(cell))); break;
            case Mark::CRATE: Place(Piece(m_Setting.m_Crates, cell, QuarterTurn())); break;
            case Mark::SAW_ACROSS: Place(Piece({"kit_saw_rail"}, cell, 0)); break;
            case Mark::SAW_ALONG: Place(Piece({"kit_saw_rail"}, cell, 90)); break;
            case Mark::LITTER: Litter(cell); break;
            case Mark::FLOOR:
                if (m_Random.Value() < m_Setting.m_LitterShare) Litter(cell);
                break;
            default: break;
        }
        DressFloor(cell);
    }

    void DressFloor(Cell cell) {
        SceneryPiece tile = Piece(m_Setting.m_Floor, cell, QuarterTurn());
        tile.tint = Shade((cell.x + cell.y) % 2 == 0 ? 1 : CHECKER_SHADE);
        Place(tile);
        // The key light comes from the west; the shade under a far wall only grounds it.
        for (const Cell& side : {RoomGrid::WEST, RoomGrid::NORTH}) {
            // A gateway counts as an opening, so it throws no shade even where its mark is a tall
            // one.
            const bool isShaded = m_Grid.Is(cell + side, TALL_MARKS) && !m_Grid.IsGateway(cell + side);
            if (isShaded && !m_Grid.Is(cell, TALL_MARKS)) Place(Piece({"kit_shade"}, cell, YawTowards(-side)));
        }
    }

    void Litter(Cell cell) { Place(Loose(Piece(m_Setting.m_Litter, cell, QuarterTurn()))); }

    // Turns cover by 90 degrees only in a run that goes purely north to south. Rows, single pieces
    // and crossings all get 180.
    float CoverYaw(Cell cell) const {
        const auto continues = [&](Cell side) {
            return m_Grid.At(cell + side) == Mark::COVER || m_Grid.At(cell - side) == Mark::COVER;
        };
        return continues(RoomGrid::NORTH) && !continues(RoomGrid::EAST) ? 90 : 180;
    }

    // Puts a side on each edge where the mark changes, turned into the hollow. Two pool cells next
    // to each other get three sides each and none between them.
    void DressHollow(Cell cell, const Models& bottom, const Models& sides) {
        Place(Piece(bottom, cell, QuarterTurn()));
        for (const Cell& side : RoomGrid::SIDES) {
            if (m_Grid.At(cell + side) != m_Grid.At(cell)) Place(Piece(sides, cell, YawTowards(-side)));
        }
    }

    void DressOuterWall(Cell cell) {
        const auto faces = [&](Cell side) { return m_Grid.IsInside(cell + side); };
        const auto inward = std::ranges::find_if(RoomGrid::SIDES, faces);
        // A straight wall touches the inside on exactly one side. A cell that touches it on none
        // or on several is a corner, and `inward` may then be the end of SIDES, so it is read only
        // after isCorner has been ruled out.
        const bool isCorner = std::ranges::count_if(RoomGrid::SIDES, faces) != 1;
        const bool isFar = cell.y == 0 && !isCorner;
        const Models& models = isCorner ? m_Setting.m_Corners : isFar ? m_Setting.m_FarWalls : m_Setting.m_SideWalls;
        SceneryPiece wall = Piece(models, cell, YawTowards(isCorner ? RoomGrid::SOUTH : *inward));
        if (isCorner && cell.y == 0) wall.scale.y = FAR_CORNER_HEIGHT;
        // A wall whose inside lies to the north is on the camera's side of the room. Near corners
        // keep their full height.
        if (!isCorner && *inward == RoomGrid::NORTH) wall.scale.y = NEAR_WALL_HEIGHT;
        Place(wall);
    }

    void DressLand(Cell cell) {
        SceneryPiece ground = Piece(m_Setting.m_Ground, cell, QuarterTurn());
        ground.position.y = m_Setting.m_GroundHeight;
        Place(ground);
        // The ground is laid even where no prop may stand. Cells that aren't free skip the draw
        // altogether.
        if (!IsFreeLand(cell) || m_Random.Value() >= m_Setting.m_PropShare) return;

        const Cell others[] = {cell + RoomGrid::EAST, cell + RoomGrid::SOUTH, cell + RoomGrid::EAST + RoomGrid::SOUTH};
        // The row limit keeps landmarks off the near edge: with 20 rows one may start in row 17 at
        // the latest and cover row 18.
        const bool isLandmark = cell.y < m_Grid.Rows() - 2 && m_Random.Value() < LANDMARK_SHARE &&
                                std::ranges::all_of(others, [&](Cell other) { return IsFreeLand(other); });
        SceneryPiece prop = Piece(isLandmark ? m_Setting.m_Landmarks : m_Setting.m_Props, cell, 180);
        if (isLandmark) {
            // Moves the landmark from the centre of its first cell to that of its two by two
            // block. The first cell needn't be marked as taken, since the walk doesn't come back
            // to it.
            prop.position = m_Grid.CenterOf(CellBlock{cell, others[2]});
            m_TakenLand.insert(m_TakenLand.end(), std::begin(others), std::end(others));
        }
        // Set after the landmark's move, which replaces the whole position. Loose then shifts it
        // only sideways.
        prop.position.y = m_Setting.m_GroundHeight;
        Place(Loose(prop));
    }

    // The passage is five columns wide and four rows deep: for a gate in column 5, columns 3 to 7
    // of rows -4 to -1.
    bool IsFreeLand(Cell cell) const {
        const bool isInPassage =
            std::abs(cell.x - m_Gate.x) <= PASSAGE_REACH.x && cell.y < 0 && cell.y >= -PASSAGE_REACH.y;
        return m_Grid.At(cell) == Mark::OUTSIDE && !isInPassage && std::ranges::count(m_TakenLand, cell) == 0;
    }

    // An empty list throws here, so a setting must fill each list that its rooms draw from. The
    // yaw is an argument, so a random one is drawn before the model.
    SceneryPiece Piece(const Models& models, Cell cell, float yaw) {
        const std::string& model = models.at(m_Random.Range(0, static_cast<int>(models.size())));
        return {.model = model, .position = m_Grid.CenterOf(cell), .yaw = yaw};
    }

    /// Takes a natural thing off the grid.
    SceneryPiece Loose(SceneryPiece piece) {
        // Returns before any draw, so m_IsNatural also changes the random numbers that later cells
        // get.
        if (!m_Setting.m_IsNatural) return piece;
        piece.yaw = m_Random.Range(0.f, 360.f);
        piece.scale *= m_Random.Range(0.8f, 1.15f);
        piece.position += Vec3{m_Random.Range(-0.2f, 0.2f), 0, m_Random.Range(-0.2f, 0.2f)};
        return piece;
    }

    float QuarterTurn() { return 90.f * m_Random.Range(0, 4); }

    Color Shade(float brightness) {
        const float shade = brightness - m_Random.Value() * SHADE_SPREAD;
        return {shade, shade, shade};
    }

    void Place(SceneryPiece piece) { m_Scenery.Place(std::move(piece)); }

    const RoomSetting& m_Setting;
    const RoomGrid& m_Grid;
    Scenery& m_Scenery;
    RandomStream m_Random;
    Cell m_Gate;
    // Cells covered by a landmark that began in an earlier cell.
    std::vector<Cell> m_TakenLand;
};

}  // namespace

REGISTER_COMPONENT(RoomSetting);

void RoomSetting::Describe(Fields& fields) {
    fields("m_Palette", m_Palette);
    fields("m_Floor", m_Floor);
    fields("m_Litter", m_Litter);
    fields("m_SideWalls", m_SideWalls);
    fields("m_FarWalls", m_FarWalls);
    fields("m_Corners", m_Corners);
    fields("m_HighWalls", m_HighWalls);
    fields("m_Pillars", m_Pillars);
    fields("m_Cover", m_Cover);
    fields("m_Crates", m_Crates);
    fields("m_Liquid", m_Liquid);
    fields("m_Banks", m_Banks);
    fields("m_Ground", m_Ground);
    fields("m_Props", m_Props);
    fields("m_Landmarks", m_Landmarks);
    fields("m_GroundHeight", m_GroundHeight);
    fields("m_LitterShare", m_LitterShare);
    fields("m_PropShare", m_PropShare);
    fields("m_IsNatural", m_IsNatural);
}

// What changes during the work lives in the Dresser, which holds references to the arguments and
// is gone when the call ends.
void RoomSetting::Dress(const RoomGrid& grid, CellBlock land, Scenery& scenery, uint64_t seed) const {
    scenery.m_Palette = m_Palette;
    Dresser(*this, grid, scenery, seed).DressAll(land);
}

}  // namespace qv
