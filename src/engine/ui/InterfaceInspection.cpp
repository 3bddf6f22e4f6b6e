/*
 * Lists what is on the screen for tests and tools. Inspect updates the interface, collects the
 * screen nodes in drawing order and drops what cannot be seen or is neither a control nor a
 * readable label. Reachability is then tested against that same full list, while names come from a
 * separate walk over the whole scene.
 */
#include <unordered_map>

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"

namespace qv {
namespace {

// The same threshold applies to a label's own alpha and to a shown node's resulting alpha.
constexpr float FAINTEST_VISIBLE = 0.01f;

bool IsReadable(const Label& label) {
    return label.IsEnabled() && !label.Text().empty() && label.Alpha() >= FAINTEST_VISIBLE;
}

std::string CaptionOf(const Node& control) {
    // The first readable label wins; a control without one, such as a button with only an icon,
    // gets an empty caption.
    for (const Ref<Label>& label : control.GetComponentsInChildren<Label>()) {
        if (IsReadable(*label)) return label->ShownText();
    }
    return {};
}

/// A control must be what a tap presses; a label only must not lie under anything that takes the tap.
bool IsReachable(const std::vector<ShownNode>& shown, const ShownNode& entry, bool isControl) {
    const Vec2 center = entry.ScreenBounds().Center();
    if (!entry.Covers(center)) return false;
    // HitTest's result points into the list it was given, so its address can be compared with the
    // entry's.
    const ShownNode* hit = PointerRouter::HitTest(shown, center);
    if (isControl) return hit && PointerRouter::PressTarget(hit->node) == entry.node;
    // The list is in drawing order, so a lower address is drawn earlier. For a label at index 5, a
    // hit at 3 lies beneath it and does no harm, while a hit at 7 covers it.
    return !hit || hit <= &entry;
}

}  // namespace

std::unordered_map<const Node*, std::vector<std::string>> Interface::FieldNames() {
    std::unordered_map<const Node*, std::vector<std::string>> names;
    for (const Ref<Node>& root : Node::Roots()) {
        for (const Ref<Component>& owner : root->GetComponentsInChildren<Component>(true)) {
            // Describe hands each reference it holds to this callback, which needs no knowledge of
            // the owner's class.
            Fields fields([&](std::string_view field, const Object& target) {
                const auto* component = dynamic_cast<const Component*>(&target);
                // A field may point at a component or at a node; both are filed under the node.
                const Node* node = component ? &component->Self() : dynamic_cast<const Node*>(&target);
                names[node].push_back(owner->ClassName() + "." + std::string(field));
            });
            owner->Describe(fields);
        }
    }
    return names;
}

void InspectedNode::Describe(Fields& fields) {
    fields("path", path);
    fields("names", names);
    fields("text", text);
    fields("rect", rect);
    fields("button", button);
    fields("enabled", enabled);
    fields("reachable", reachable);
    fields("overflow", overflow);
}

std::vector<InspectedNode> Interface::Inspect() {
    LateUpdate();
    auto names = FieldNames();
    const std::vector<ShownNode> shown = CollectScreen();
    std::vector<InspectedNode> inspected;
    for (const ShownNode& entry : shown) {
        const Rect bounds = entry.ScreenBounds();
        if (entry.state.alpha < FAINTEST_VISIBLE || bounds.CutTo(entry.state.clip).IsEmpty()) continue;
        const Ref<Control> control = entry.node->GetComponent<Control>();
        const Ref<Label> label = entry.node->GetComponent<Label>();
        const bool hasText = label && IsReadable(*label);
        if (!control && !hasText) continue;

        // Interface y runs up and window y runs down, so the upper left corner comes first and the
        // lower right one minus it gives a positive size.
        const Vec2 corner = Canvas::ToWindow(bounds.At({0, 1}));
        inspected.push_back({
            .node = entry.node,
            .path = entry.node->Path(),
            .names = names[entry.node],
            .text = control ? CaptionOf(*entry.node) : label->ShownText(),
            .rect = {corner, Canvas::ToWindow(bounds.At({1, 0})) - corner},
            .button = static_cast<bool>(control),
            .enabled = !control || (control->IsInteractable() && control->IsEnabled()),
            .reachable = IsReachable(shown, entry, static_cast<bool>(control)),
            .overflow = hasText && label->Overflows(),
        });
    }
    return inspected;
}

}  // namespace qv
