/*
 * Turns lines of model text into joints and shapes appended to a `ModelData`. `Read` looks at the
 * first word and passes the rest to the reader for joints, drops, used models or primitives; each
 * takes its words from the shared `PartLine`, and what remains is rejected at the end. Line order
 * matters: a joint line sets the current joint, and its twin if mirrored, and later shapes hang on
 * them until the next joint line. Shapes and used models both end in `Add`, which multiplies them
 * by their copies and reflections.
 */
#include "engine/render/models/PartReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>
#include <utility>

#include "engine/render/models/PartLine.h"

namespace qv {

namespace {

constexpr glm::vec3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
constexpr glm::vec3 MIRROR{-1, 1, 1};
constexpr float SLAB_DEPTH = 0.1f;
// Limits the copies of one line before mirroring, which can double them. It is a float because
// counts are read as floats.
constexpr float MOST_COPIES = 256;
constexpr float MOST_SIDES = 64;

constexpr std::pair<std::string_view, Primitive> KINDS[] = {
    {"box", Primitive::BOX},     {"tile", Primitive::TILE},    {"ball", Primitive::BALL},
    {"dome", Primitive::DOME},   {"cyl", Primitive::CYLINDER}, {"cone", Primitive::CONE},
    {"pill", Primitive::PILL},   {"gem", Primitive::GEM},      {"ring", Primitive::RING},
    {"lathe", Primitive::LATHE}, {"slab", Primitive::SLAB},    {"tube", Primitive::TUBE},
    {"quad", Primitive::QUAD},   {"blot", Primitive::BLOT},    {"picture", Primitive::PICTURE},
};

constexpr std::pair<std::string_view, glm::vec3> DIRECTIONS[] = {
    {"+x", {1, 0, 0}}, {"-x", {-1, 0, 0}}, {"+y", {0, 1, 0}}, {"-y", {0, -1, 0}}, {"+z", {0, 0, 1}}, {"-z", {0, 0, -1}},
};

// The '=' belongs to the prefix, so "around=" can't match a word such as "aroundx=6".
constexpr std::pair<std::string_view, glm::vec3> CIRCLES[] = {{"around=", Y}, {"aroundx=", X}, {"aroundz=", Z}};

template <class... Args>
[[noreturn]] void Reject(fmt::format_string<Args...> format, Args&&... args) {
    throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

glm::mat4 Moved(glm::vec3 offset) {
    return glm::translate(glm::mat4(1), offset);
}

glm::mat4 Turned(float degrees, glm::vec3 axis) {
    return glm::rotate(glm::mat4(1), glm::radians(degrees), axis);
}

/// The shortest turn that takes a shape's top to `direction`.
glm::mat4 Pointed(glm::vec3 direction) {
    // `direction` needn't have length 1: the cross product and `direction.y` both grow with it,
    // and `atan2` cancels that out. For (3, 0, 0) the axis is (0, 0, -3) and the sine 3, so the
    // turn is atan2(3, 0) = 90 degrees.
    const glm::vec3 axis = glm::cross(Y, direction);
    const float sine = glm::length(axis);
    // Straight up or down the cross product vanishes and gives no axis, so X is used: no turn for
    // up, half a turn for down.
    if (sine < 1e-6f) return Turned(direction.y < 0 ? 180 : 0, X);
    return Turned(glm::degrees(std::atan2(sine, direction.y)), axis);
}

/// The name of a joint's mirror image: armR and armL, legR2 and legL2. Any other name is its own image.
std::string TwinName(std::string_view name) {
    std::string twin(name);
    // Trailing digits are skipped to find the side letter; a name of digits alone has none and
    // comes back unchanged.
    const std::size_t side = twin.find_last_not_of("0123456789");
    if (side != std::string::npos && (twin[side] == 'R' || twin[side] == 'L'))
        twin[side] = twin[side] == 'R' ? 'L' : 'R';
    return twin;
}

void ReadPoints(ModelShape& shape, std::string_view text, std::size_t numbersEach, std::size_t fewest) {
    for (std::string_view piece : PartLine::Split(text, ';')) {
        std::vector<float> numbers = PartLine::Numbers(piece, numbersEach, numbersEach);
        // Numbers that weren't given become 0, so a point of two has z = w = 0.
        numbers.resize(4);
        const glm::vec4 point(numbers[0], numbers[1], numbers[2], numbers[3]);
        // A point equal to the one before it is dropped, so neighbours in the list always differ.
        if (shape.points.empty() || shape.points.back() != point) shape.points.push_back(point);
    }
    // An outline may repeat its first point to close itself. The repeat goes before the count is
    // checked, so "0,0;1,0;0,0" has two points and fails the minimum of three.
    if (shape.kind == Primitive::SLAB && shape.points.front() == shape.points.back()) shape.points.pop_back();
    if (shape.points.size() < fewest) Reject("it needs at least {} points", fewest);
}

void ReadSize(ModelShape& shape, PartLine& line) {
    // The size is whatever word comes next, so this must run before any other word of the shape is
    // taken.
    const std::string_view text = line.TakeNext("the size");
    if (shape.kind == Primitive::LATHE) return ReadPoints(shape, text, 2, 2);
    if (shape.kind == Primitive::TUBE) return ReadPoints(shape, text, 4, 2);
    if (shape.kind == Primitive::SLAB) {
        shape.size.z = line.TakeNumber("depth=").value_or(SLAB_DEPTH);
        return ReadPoints(shape, text, 2, 3);
    }
    const std::vector<float> numbers = PartLine::Numbers(text, 1, 3);
    if (std::ranges::min(numbers) <= 0) Reject("sizes must be above 0");
    const float first = numbers.front(), last = numbers.back();
    const bool isFlat = shape.kind == Primitive::QUAD || shape.kind == Primitive::BLOT;
    // Two numbers are width and height, and the depth follows the width for solids but the height
    // for flat kinds: "2,3" gives (2, 3, 2) for a box and (2, 3, 3) for a quad.
    shape.size =
        numbers.size() == 3 ? glm::vec3(first, numbers[1], last) : glm::vec3(first, last, isFlat ? last : first);
    // A single number is a width here, and the height is derived from it: "2" makes a dome 1 high
    // and a ring 0.25 high.
    if (numbers.size() == 1 && shape.kind == Primitive::DOME) shape.size.y /= 2;
    if (numbers.size() == 1 && shape.kind == Primitive::RING) shape.size.y /= 8;
}

void ReadForm(ModelShape& shape, PartLine& line) {
    shape.round = line.TakeNumber("round=").value_or(ModelShape::AUTOMATIC);
    // `shape.arc` still holds its default of 360, which serves as both fallback and upper limit:
    // "arc=400" gives 360 and "arc=0" gives 1.
    shape.arc = std::clamp(line.TakeNumber("arc=").value_or(shape.arc), 1.0f, shape.arc);
    // Without "sides=" the count stays 0. Otherwise it is clamped to 3 to 64 and then cut to a
    // whole number, so 7.9 gives 7.
    if (const auto sides = line.TakeNumber("sides="))
        shape.sides = static_cast<int>(std::clamp(*sides, 3.0f, MOST_SIDES));
    if (const auto taper = line.TakeValue("taper=")) {
        const std::vector<float> numbers = PartLine::Numbers(*taper, 1, 2);
        shape.taper = {numbers.front(), numbers.back()};
    }
    shape.isFaceted = line.TakeFlag("flat") || shape.kind == Primitive::GEM;
}

void ReadFinish(ModelShape& shape, PartLine& line) {
    shape.isAdditive = line.TakeFlag("add");
    shape.isPulsing = line.TakeFlag("pulse");
    // `TakeFlag` compares whole words, so "glow" and "glow=2" don't collide. The number wins over
    // the implied 1, and "glow=0" can darken an additive shape or a blot.
    const bool isGlowing = line.TakeFlag("glow") || shape.isAdditive || shape.kind == Primitive::BLOT;
    shape.glow = line.TakeNumber("glow=").value_or(isGlowing ? 1 : 0);
    shape.alpha = line.TakeNumber("alpha=").value_or(1);
    if (line.TakeFlag("shiny")) shape.gloss = 1;
    // Comes after "shiny", so "matte" wins when a line has both.
    if (line.TakeFlag("matte")) shape.gloss = 0;
}

void ReadRanks(ModelShape& shape, PartLine& line) {
    const auto text = line.TakeValue("rank=");
    if (!text) return;
    // "rank=3" means rank 3 and above, since `lastRank` keeps its maximum; "rank=2-4" means 2 to
    // 4. An open end such as "2-" is rejected as an empty number.
    const auto ends = PartLine::Split(*text, '-');
    shape.firstRank = static_cast<int>(PartLine::Numbers(ends.front(), 1, 1)[0]);
    if (ends.size() > 1) shape.lastRank = static_cast<int>(PartLine::Numbers(ends.back(), 1, 1)[0]);
}

/// `height` is stretched when the line runs its shape from one point to another.
glm::mat4 ReadPlacement(PartLine& line, float* height) {
    glm::vec3 center = line.TakeVector("@").value_or(glm::vec3(0));
    glm::mat4 pointing(1), turn(1);
    // With several direction words the last in table order wins, not the last in the line.
    for (const auto& [flag, direction] : DIRECTIONS) {
        if (line.TakeFlag(flag)) pointing = Pointed(direction);
    }
    // With a null `height`, "to=" stays in the line and `Finish` rejects it. With one, "@0,0,0
    // to=0,0,4" gives height 4, centre (0, 0, 2) and a top facing +z, replacing any direction
    // word.
    if (const auto end = height ? line.TakeVector("to=") : std::nullopt) {
        if (*end == center) Reject("it ends where it starts");
        *height = glm::distance(center, *end);
        pointing = Pointed(*end - center);
        center = (center + *end) * 0.5f;
    }
    // The rightmost turn acts first: about Z, then X, then Y. The turn is around the centre, so
    // with "to=" both ends swing about the midpoint.
    if (const auto angles = line.TakeVector("rot="))
        turn = Turned(angles->y, Y) * Turned(angles->x, X) * Turned(angles->z, Z);
    glm::vec3 scale(1);
    if (const auto text = line.TakeValue("scale=")) {
        // A comma demands all three numbers, so "2,3" is rejected. The index `size() / 2` picks
        // the middle of three or the only one.
        const std::vector<float> numbers =
            PartLine::Numbers(*text, text->find(',') == std::string_view::npos ? 1 : 3, 3);
        scale = {numbers.front(), numbers[numbers.size() / 2], numbers.back()};
    }
    // Read right to left: the shape is scaled along its own axes, pointed, turned and finally
    // moved, so the scale doesn't touch the centre.
    return glm::scale(Moved(center) * turn * pointing, scale);
}

template <class Step>
void Repeat(std::vector<glm::mat4>& copies, float count, Step step) {
    // Checked against the copies that exist already, as repeats multiply: 20 around and then a row
    // of 13 would be 260 and fails. This also keeps the cast to int below in range.
    if (count < 1 || count * static_cast<float>(copies.size()) > MOST_COPIES)
        Reject("it can have 1 to {} copies", MOST_COPIES);
    // `copies` grows inside the loop, so it can't be iterated itself. The originals count as copy
    // 0, which is why `i` starts at 1.
    const std::vector<glm::mat4> originals = copies;
    for (int i = 1; i < static_cast<int>(count); ++i) {
        for (const glm::mat4& original : originals) copies.push_back(step(static_cast<float>(i)) * original);
    }
}

std::vector<glm::mat4> ReadCopies(PartLine& line, const glm::mat4& placement) {
    std::vector<glm::mat4> copies{placement};
    // "about=" gives the point that all circles of the line turn around.
    const glm::vec3 hub = line.TakeVector("about=").value_or(glm::vec3(0));
    for (const auto& circle : CIRCLES) {
        const auto text = line.TakeValue(circle.first);
        if (!text) continue;
        const std::vector<float> numbers = PartLine::Numbers(*text, 1, 2);
        // One number spreads the copies over the full circle: "6" gives steps of 60 degrees, while
        // "3,20" gives steps of 20. A count of 0 is rejected by `Repeat` before the angle is used.
        const float degrees = numbers.size() == 2 ? numbers[1] : 360 / numbers[0];
        Repeat(copies, numbers[0],
               [&](float i) { return Moved(hub) * Turned(degrees * i, circle.second) * Moved(-hub); });
    }
    // "row=" may be repeated, and each row multiplies what came before: "row=3,1,0,0 row=2,0,0,1"
    // makes a grid of 6. Circles are applied before rows, whatever their order in the line.
    while (const auto text = line.TakeValue("row=")) {
        const std::vector<float> numbers = PartLine::Numbers(*text, 4, 4);
        Repeat(copies, numbers[0], [&](float i) { return Moved(glm::vec3(numbers[1], numbers[2], numbers[3]) * i); });
    }
    return copies;
}

/// A used model keeps the colours of its own palette, but for "main" when the line gives one.
void AdoptColor(ShapeColor& color, const Palette& own, const std::optional<ShapeColor>& main) {
    if (main && color.slot == "main") {
        // Shades multiply, so a part at 0.5 under a main colour at 0.8 ends at 0.4 and keeps its
        // contrast with the others.
        color = {main->slot, main->value, main->shade * color.shade};
    } else if (const auto found = own.find(color.slot); found != own.end()) {
        // The value is stored in place of the name, because the receiving model may have another
        // colour, or none, under that name. Names missing from `own` stay names.
        color = {"", found->second, color.shade};
    }
}

}  // namespace

// The model and the common palette are held by reference and must outlive the reader.
PartReader::PartReader(ModelData& model, const Palette& common, FindModel findModel)
    : m_Model(model), m_Common(common), m_FindModel(std::move(findModel)) {}

void PartReader::Read(std::string_view text) {
    // Everything from "//" on is a comment; a line with nothing before it is skipped.
    PartLine line(text.substr(0, text.find("//")));
    const auto first = line.TakeValue("");
    if (!first) return;
    if (*first == "joint") {
        ReadJoint(line);
    } else if (*first == "drop") {
        ReadDrop(line);
    } else if (*first == "use") {
        ReadUse(line);
    } else {
        ReadShape(*first, line);
    }
    line.Finish();
}

int PartReader::RequireJoint(std::string_view name) const {
    const int joint = m_Model.FindJoint(name);
    if (joint < 0) Reject("no joint \"{}\" yet", name);
    return joint;
}

// Finds or creates the joint and changes just the values that were given, so a later line can move
// a joint without restating its parent. A new joint starts under joint 0.
int PartReader::PlaceJoint(std::string_view name, const std::optional<glm::vec3>& pivot, std::optional<int> parent) {
    int joint = m_Model.FindJoint(name);
    if (joint < 0) {
        joint = static_cast<int>(m_Model.joints.size());
        m_Model.joints.push_back({std::string(name), 0});
    }
    // Keeps parents at lower indexes than their children, which also rules out cycles. A new joint
    // goes to the end and passes; the check bites when an existing joint is given a new parent.
    if (parent && *parent >= joint) Reject("\"{}\" must come after its parent", name);
    ModelJoint& placed = m_Model.joints[joint];
    placed.parent = parent.value_or(placed.parent);
    placed.pivot = pivot.value_or(placed.pivot);
    return joint;
}

void PartReader::ReadJoint(PartLine& line) {
    const std::string_view name = line.TakeNext("the joint's name");
    const auto parentName = line.TakeValue("in=");
    m_Joint =
        PlaceJoint(name, line.TakeVector("@"), parentName ? std::optional(RequireJoint(*parentName)) : std::nullopt);
    // Clears the twin of the previous joint line, so mirroring lasts only while its joint is
    // current.
    m_TwinJoint = -1;
    if (!line.TakeFlag("mirror")) return;
    if (TwinName(name) == name) Reject("a mirrored joint's name ends in R or L");
    // A copy, not a reference: `PlaceJoint` may append to `joints` and move its elements.
    const ModelJoint joint = m_Model.joints[m_Joint];
    // A hand "handR" in "armR" gets its twin in "armL". A parent without a side letter is its own
    // twin, and a parent whose twin doesn't exist is shared by both.
    const int twinParent = m_Model.FindJoint(TwinName(m_Model.joints[joint.parent].name));
    m_TwinJoint = PlaceJoint(TwinName(name), joint.pivot * MIRROR, twinParent < 0 ? joint.parent : twinParent);
}

void PartReader::ReadDrop(PartLine& line) {
    while (const auto name = line.TakePlain()) {
        const int joint = RequireJoint(*name);
        // Only the shapes go; the joint keeps its index, and later lines can fill it again. A twin
        // joint must be named separately.
        std::erase_if(m_Model.shapes, [&](const ModelShape& shape) { return shape.joint == joint; });
    }
}

void PartReader::ReadUse(PartLine& line) {
    const ModelData& used = m_FindModel(line.TakeNext("the model's name"));
    // The used model's own scale is applied innermost, before this line's placement. "to=" isn't
    // available here, as there is no single height to stretch.
    const auto copies = ReadCopies(line, glm::scale(ReadPlacement(line, nullptr), glm::vec3(used.scale)));
    const bool isMirrored = line.TakeFlag("mirror");
    // Serves only to hold the ranks read from this line.
    ModelShape ranks;
    ReadRanks(ranks, line);
    // Taken after the placement and "mirror", or one of their words would be mistaken for a
    // colour.
    const auto colorText = line.TakePlain();
    const auto main = colorText ? std::optional(ReadColor(*colorText)) : std::nullopt;
    std::vector<ModelShape> shapes = used.shapes;
    // The ranks are intersected: a part for 2 to 5 used with "rank=3" shows for 3 to 5, and ranges
    // that don't overlap leave it in no rank. Under a joint other than 0, all parts move to that
    // joint; at the top level, parts whose joint has no namesake here fall to joint 0.
    for (ModelShape& shape : shapes) {
        AdoptColor(shape.bottom, used.palette, main);
        AdoptColor(shape.top, used.palette, main);
        shape.firstRank = std::max(shape.firstRank, ranks.firstRank);
        shape.lastRank = std::min(shape.lastRank, ranks.lastRank);
        // At the top level, shapes stay on joints of the same name: that is how a figure is dressed.
        shape.joint = m_Joint == 0 ? std::max(m_Model.FindJoint(used.joints[shape.joint].name), 0) : m_Joint;
    }
    Add(shapes, copies, isMirrored);
}

void PartReader::ReadShape(std::string_view kind, PartLine& line) {
    const auto found = std::ranges::find(KINDS, kind, [](const auto& entry) { return entry.first; });
    if (found == std::end(KINDS)) Reject("no shape \"{}\"", kind);
    ModelShape shape;
    shape.kind = found->second;
    shape.joint = m_Joint;
    ReadSize(shape, line);
    ReadForm(shape, line);
    ReadFinish(shape, line);
    ReadRanks(shape, line);
    // Shapes made of points take their extent from them, so they get no height to stretch. This
    // relies on `ReadSize` having filled `points`.
    const auto copies = ReadCopies(line, ReadPlacement(line, shape.points.empty() ? &shape.size.y : nullptr));
    const bool isMirrored = line.TakeFlag("mirror");
    // Must stay the last word taken, for it accepts whatever has no '='. With no colour given,
    // both ends keep the slot "main"; with a single one, front and back are the same piece and the
    // shape is uniform.
    if (const auto text = line.TakePlain()) {
        const auto colors = PartLine::Split(*text, '>');
        if (colors.size() > 2) Reject("a gradient has two colours");
        shape.bottom = ReadColor(colors.front());
        shape.top = ReadColor(colors.back());
    }
    Add({shape}, copies, isMirrored);
}

void PartReader::Add(const std::vector<ModelShape>& shapes, const std::vector<glm::mat4>& copies, bool isMirrored) {
    for (const glm::mat4& copy : copies) {
        for (ModelShape shape : shapes) {
            // `copy` multiplies from the left, so a used model's parts keep their arrangement and
            // move as a whole.
            shape.placement = copy * shape.placement;
            m_Model.shapes.push_back(shape);
            if (!isMirrored && m_TwinJoint < 0) continue;
            // Reflects across the plane x = 0 of the model, not through the shape's centre. If
            // both the line and the joint are mirrored there is still one reflection, and it goes
            // to the twin joint.
            shape.placement = glm::scale(glm::mat4(1), MIRROR) * shape.placement;
            if (m_TwinJoint >= 0) shape.joint = m_TwinJoint;
            m_Model.shapes.push_back(shape);
        }
    }
}

// Accepts a name or hex value with an optional shade, such as "main*0.8" or "#f80*0.5". A name is
// checked against both palettes but stored as a name, while a hex value is stored directly.
ShapeColor PartReader::ReadColor(std::string_view text) const {
    const auto pieces = PartLine::Split(text, '*');
    ShapeColor color{std::string(pieces.front())};
    if (pieces.size() > 1) color.shade = PartLine::Numbers(pieces.back(), 1, 1)[0];
    if (text.starts_with('#')) return {"", ReadHexColor(color.slot), color.shade};
    if (!m_Model.palette.contains(color.slot) && !m_Common.contains(color.slot)) Reject("no colour \"{}\"", color.slot);
    return color;
}

glm::vec4 PartReader::ReadHexColor(std::string_view text) {
    // Wraps around for an empty text, but the `starts_with` test below rejects that before
    // `digits` is looked at.
    const std::size_t digits = text.size() - 1;
    if (!text.starts_with('#') || (digits != 3 && digits != 4 && digits != 6 && digits != 8)) {
        Reject("\"{}\" is not a colour", text);
    }
    const std::size_t width = digits <= 4 ? 1 : 2;
    // Starts at 1 so that alpha is opaque when the text has only three channels.
    glm::vec4 color(1);
    for (std::size_t channel = 0; channel * width < digits; ++channel) {
        const char* start = text.data() + 1 + channel * width;
        unsigned value = 0;
        // Requires all digits of the channel to be used, so "#fg0000" fails at 'g'.
        if (std::from_chars(start, start + width, value, 16).ptr != start + width)
            Reject("\"{}\" is not a colour", text);
        // Divides by the largest value of the width: in "#f80" green is 8 / 15 = 0.53, and in
        // "#ff8000" it is 128 / 255 = 0.50.
        color[static_cast<int>(channel)] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return color;
}

// Keys that are absent keep the defaults of `IconView`. No model is at hand here, so the joint
// named by "on=" isn't checked.
IconView PartReader::ReadIconView(std::string_view text) {
    PartLine line(text);
    IconView view;
    view.yaw = line.TakeNumber("yaw=").value_or(view.yaw);
    view.pitch = line.TakeNumber("pitch=").value_or(view.pitch);
    view.roll = line.TakeNumber("roll=").value_or(view.roll);
    view.zoom = line.TakeNumber("zoom=").value_or(view.zoom);
    view.joint = line.TakeValue("on=").value_or("");
    line.Finish();
    return view;
}

}  // namespace qv
