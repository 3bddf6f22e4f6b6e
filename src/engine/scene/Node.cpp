/*
 * Keeps the scene's tree: who lies under whom, which nodes are active, and which components they
 * own. The SceneGraph held by Engine has the lists of roots, and each node lists its children by
 * plain pointer. A change of place or activity first updates the lists, flags and the parent's
 * revision, and only then lets components run hooks through SyncHooks, so that hooks meet a
 * finished tree.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Callback.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/scene/detail/SceneGraph.h"

namespace qv {
namespace {

SceneGraph& Graph() {
    return Engine::Get<SceneGraph>();
}

// Depth first, each node before its children. An inactive node is skipped with its whole subtree,
// since nothing below it can be active.
template <class Test>
Node* FindActive(const std::vector<Node*>& nodes, const Test& test) {
    for (Node* node : nodes) {
        if (!node->IsActive()) continue;
        if (test(*node)) return node;
        if (Node* found = FindActive(node->ChildList(), test)) return found;
    }
    return nullptr;
}

/// The blocks that the nodes' transforms are kept in, so that those of nodes made together lie together. A block
/// is never freed: the transforms of ended nodes are taken again by the next nodes made, the last given back first.
class TransformBlocks {
public:
    // Prefers a slot given back, then the next unused one of the newest block, and makes a block
    // only when that one is full. Either way the caller gets a default transform.
    static Node::Transform* Take() {
        TransformBlocks& blocks = Instance();
        if (blocks.m_Given.empty()) {
            if (blocks.m_Blocks.empty() || blocks.m_Used == BLOCK) {
                blocks.m_Blocks.push_back(std::make_unique<Node::Transform[]>(BLOCK));
                blocks.m_Used = 0;
            }
            return &blocks.m_Blocks.back()[blocks.m_Used++];
        }
        // The slot still holds the values of its last node, hence the reset below.
        Node::Transform* transform = blocks.m_Given.back();
        blocks.m_Given.pop_back();
        *transform = {};
        return transform;
    }

    static void Give(Node::Transform* transform) { Instance().m_Given.push_back(transform); }

private:
    static constexpr size_t BLOCK = 256;

    /// Never ended, so that a node that ends as the process does still has somewhere to give its transform back.
    static TransformBlocks& Instance() {
        static auto* blocks = new TransformBlocks;
        return *blocks;
    }

    // Each block is its own allocation, so transforms keep their address when this vector grows.
    std::vector<std::unique_ptr<Node::Transform[]>> m_Blocks;
    // Counts slots of the last block only; the earlier ones are full.
    size_t m_Used = 0;
    std::vector<Node::Transform*> m_Given;
};

// The component is asked anew on each call. An empty function means it does not offer the name.
std::function<void()> FindOperation(Component& component, std::string_view name) {
    Operations operations(name);
    component.Expose(operations);
    return operations.Found();
}

}  // namespace

Node::Node(std::string name) : m_Transform(TransformBlocks::Take()), m_Name(std::move(name)) {}

Node::~Node() {
    // They may still read where it is as they end.
    m_Components.clear();
    TransformBlocks::Give(m_Transform);
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node& node = Graph().MakeDormant(std::move(name), nullptr);
    // Set before Wake, so the node already has its parent's layer when it is woken.
    if (parent) node.m_Layer = parent->m_Layer;
    Graph().Wake({&node}, parent.Get());
    return &node;
}

Ref<Node> Node::FindByName(std::string_view name) {
    return FindActive(Graph().roots, [name](const Node& node) { return node.m_Name == name; });
}

Ref<Node> Node::FindByTag(std::string_view tag) {
    return FindActive(Graph().roots, [tag](const Node& node) { return node.m_Tag == tag; });
}

std::vector<Ref<Node>> Node::Roots() {
    return {Graph().roots.begin(), Graph().roots.end()};
}

std::string Node::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void Node::SetLayerRecursively(int layer) {
    m_Layer = layer;
    for (Node* child : m_Children) child->SetLayerRecursively(layer);
}

void Node::SetActive(bool active) {
    if (m_IsActiveSelf == active) return;
    m_IsActiveSelf = active;
    MarkSiblingsChanged();
    RefreshActive();
}

void Node::RefreshActive() {
    // Two passes: the flags of the whole subtree settle first, then the hooks run. A hook run in
    // the middle of the walk could see half-updated nodes, or change the child lists being walked.
    std::vector<Component*> changed;
    // A root has no parent to ask, so it counts as under an active one unless it is dormant.
    SpreadActive(m_Parent ? m_Parent->m_IsActive : !m_IsDormant, changed);
    for (Component* component : changed) component->SyncHooks();
}

void Node::SpreadActive(bool parentActive, std::vector<Component*>& changed) {
    const bool active = parentActive && m_IsActiveSelf && !m_IsDying;
    // The nodes below depend on this one only through this result, so if it stays the same they do
    // too. Switching off a node under an inactive parent ends here.
    if (m_IsActive == active) return;
    m_IsActive = active;
    m_Transform->movedInStep = -1;
    for (const auto& component : m_Components) {
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (Node* child : m_Children) child->SpreadActive(active, changed);
}

void Node::Destroy(float delay) {
    Graph().DestroyAt(*this, Time::Now() + delay);
}

void Node::DestroyNow() {
    Graph().Destroy(*this);
}

// The list that holds this node, chosen by m_Parent and m_IsDormant. Changing either makes it
// answer with another list, so a node must be taken out before the change and put in after it.
std::vector<Node*>& Node::Siblings() const {
    if (m_Parent) return m_Parent->m_Children;
    return m_IsDormant ? Graph().dormantRoots : Graph().roots;
}

void Node::SetParent(Ref<Node> parent, bool keepWorldTransform) {
    if (m_IsDying || parent.Get() == m_Parent) return;
    // A loop would make the recursive walks, such as Path and IsWithin, endless. IsWithin is true
    // for the node itself, so that case is refused too.
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot lie under itself");
    // A copy, taken while the old parent still applies, because relinking changes what the record
    // works out to.
    const Transform world = World();
    std::erase(Siblings(), this);
    MarkSiblingsChanged();
    LinkParent(parent.Get());
    // Must precede the next Siblings call, or a former dormant root moved to no parent would go
    // back among the dormant ones.
    m_IsDormant = false;
    Siblings().push_back(this);
    MarkSiblingsChanged();
    MarkWorldStale();
    if (keepWorldTransform) {
        SetPosition(world.position);
        SetRotation(world.rotation);
        const Vec3 above = m_Parent ? m_Parent->WorldScale() : Vec3(1);
        for (int i = 0; i < 3; ++i) {
            // A world scale of 6 under a parent scaled by 2 needs a local scale of 3. An axis on
            // which the parent's scale is 0 cannot be divided out and keeps its local scale.
            if (above[i] != 0) m_Transform->localScale[i] = world.scale[i] / above[i];
        }
    }
    m_Transform->movedInStep = -1;
    // Comes last, so hooks find the node linked and placed.
    RefreshActive();
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_Children[index] : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    return {m_Children.begin(), m_Children.end()};
}

// Takes one name per call and recurses on the rest. Only the first child of a name is followed:
// with two children "A", a "B" under the second is not found by "A/B".
Ref<Node> Node::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    const auto child = std::ranges::find(m_Children, path.substr(0, slash), &Node::m_Name);
    if (child == m_Children.end()) return nullptr;
    return slash == std::string_view::npos ? Ref(*child) : (*child)->FindChild(path.substr(slash + 1));
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
    std::vector<Node*> queue = m_Children;
    // Breadth first, in a queue that grows while it is read. It goes by index because insert may
    // move the storage and invalidate iterators.
    for (size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->m_Name == name) return node;
        queue.insert(queue.end(), node->m_Children.begin(), node->m_Children.end());
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
    if (m_IsDying) return;
    std::vector<Node*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts positions after the removal: moving A to 1 in A, B, C gives B, A, C.
    // Out-of-range values go to the nearest end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    MarkSiblingsChanged();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

void Node::Attach(std::unique_ptr<Component> component, uint8_t hooks) {
    Component& added = *m_Components.emplace_back(std::move(component));
    added.m_Node = this;
    added.m_Hooks = hooks;
    m_ComponentsStamp = Graph().NextStamp();
    MarkSiblingsChanged();
    // Runs only after the node and hook flags are set, as hooks may reach for both.
    added.SyncHooks();
}

std::vector<Component*> Node::ComponentList(bool withChildren, bool includeInactive) const {
    std::vector<Component*> list;
    if (withChildren) {
        AppendComponents(list, includeInactive);
    } else {
        for (const auto& component : m_Components) list.push_back(component.get());
    }
    return list;
}

void Node::AppendComponents(std::vector<Component*>& list, bool includeInactive) const {
    for (const auto& component : m_Components) list.push_back(component.get());
    for (const Node* child : m_Children) {
        // Tests the child's own switch, not m_IsActive, so the search also works below a node that
        // is itself inactive. A child switched off hides its whole subtree.
        if (includeInactive || child->m_IsActiveSelf) child->AppendComponents(list, includeInactive);
    }
}

std::vector<Component*> Node::AllActiveComponents() {
    std::vector<Component*> list;
    for (const Node* root : Graph().roots) {
        // AppendComponents does not test the node it starts from, so the root is checked here.
        if (root->m_IsActive) root->AppendComponents(list, false);
    }
    return list;
}

bool Node::Call(std::string_view operation) {
    bool isHandled = false;
    // Walks a copy, since an operation may add components and so move the node's own list. One
    // that an earlier operation has ended is caught by IsAlive.
    for (Component* component : ComponentList(false, true)) {
        const std::function<void()> call = component->IsAlive() ? FindOperation(*component, operation) : nullptr;
        if (!call) continue;
        // True tells that an operation was found, not that it succeeded.
        isHandled = true;
        Guarded("an operation", component, call);
    }
    return isHandled;
}

bool Node::CanCall(std::string_view operation) {
    return std::ranges::any_of(m_Components,
                               [operation](const auto& component) { return !!FindOperation(*component, operation); });
}

}  // namespace qv
