/*
 * Turns pointer and key input, frame by frame, into three actions: play the current effect, step
 * to another one, or remove the instructions. A click is told apart by the name of the node it
 * lands on, so the scene's nodes must carry the names below. Arrows and keys both go through Step,
 * which moves index_fx and then has ShowName rewrite the label.
 */
#include "dev/scripts/GameManagerHit.h"

#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/world/Physics.h"

namespace qv {
namespace {

constexpr std::string_view BACKDROP = "BG";
constexpr std::string_view ARROW_RIGHT = "UI-arrow-right";
constexpr std::string_view ARROW_LEFT = "UI-arrow-left";
constexpr std::string_view INSTRUCTIONS = "Instructions";

}  // namespace

REGISTER_COMPONENT(GameManagerHit);

void GameManagerHit::Describe(Fields& fields) {
    fields("text_fx_name", text_fx_name);
    fields("fx_prefabs", fx_prefabs);
    fields("index_fx", index_fx);
}

void GameManagerHit::OnFirstFrame() {
    ShowName();
}

void GameManagerHit::OnUpdate() {
    const Input& input = Engine::Get<Input>();
    const Ref<Camera> camera = Camera::Main();
    if (input.WasPointerPressed() && camera) {
        ray = camera->ScreenPointToRay(input.PointerPosition());
        // A test in the scene's plane, at the point under the pointer.
        const auto found = Physics::Overlapping(Vec3(ray.origin.x, ray.origin.y, 0), 0, LayerMask{});
        // Only the first collider found decides the click; others overlapping at that point are
        // ignored.
        ray_cast_hit = found.empty() ? nullptr : found.front();
        if (ray_cast_hit) {
            Node& hit = ray_cast_hit->Self();
            if (hit.Name() == BACKDROP) {
                CreateEffect(Vec3(ray.origin.x, ray.origin.y, 0));
            } else if (hit.Name() == ARROW_RIGHT) {
                Step(1, ARROW_RIGHT);
            } else if (hit.Name() == ARROW_LEFT) {
                Step(-1, ARROW_LEFT);
            } else if (hit.Name() == INSTRUCTIONS) {
                hit.Destroy();
            }
        }
    }
    if (input.WasKeyPressed("Z") || input.WasKeyPressed("Left")) Step(-1, ARROW_LEFT);
    if (input.WasKeyPressed("X") || input.WasKeyPressed("Right")) Step(1, ARROW_RIGHT);
    if (input.WasKeyPressed("Space")) CreateEffect(Vec3(0));
}

void GameManagerHit::Step(int by, std::string_view arrow) {
    // The arrow gets its call even when the list is empty and the index cannot move.
    if (const Ref<Node> node = Node::FindByName(arrow)) node->Call("Go");
    const int count = static_cast<int>(fx_prefabs.size());
    if (count == 0) return;
    // Adding count before the second remainder wraps a step to the left: with 5 effects, (0 - 1) %
    // 5 is -1, and (-1 + 5) % 5 is 4.
    index_fx = ((index_fx + by) % count + count) % count;
    ShowName();
}

void GameManagerHit::CreateEffect(Vec3 at) const {
    if (index_fx < static_cast<int>(fx_prefabs.size())) fx_prefabs[index_fx].Instantiate(at, Quat(1, 0, 0, 0));
}

void GameManagerHit::ShowName() {
    if (!text_fx_name || fx_prefabs.empty()) return;
    const std::string& name = fx_prefabs[index_fx].Name();
    // The label counts from one and drops the folders: index 0 with "fx/Spark" reads "[1] Spark".
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    text_fx_name->SetText("[" + std::to_string(index_fx + 1) + "] " + name.substr(name.rfind('/') + 1));
}

}  // namespace qv
