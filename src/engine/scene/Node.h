#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Math.h"

namespace qv {

/// An object of the scene: a name, a transform, children and components.
class Node final : public Object {
public:
    /// Its transform, kept apart from the node, beside other nodes' in blocks, so that a pass over many nodes (the
    /// physics following its colliders, a swarm of shots moving) reads a few lines that lie together, not the nodes
    /// scattered over the heap. What the world transform needs comes first, in one cache line.
    struct alignas(64) Transform {
        /// Brings the world transform up to date if it is stale.
        const Transform& World() {
            if (isWorldStale) RefreshWorld();
            return *this;
        }
        void RefreshWorld();
        Vec3 TransformPoint(Vec3 local);
        Mat4 Matrix();

        // The world transform.
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        /// Differs whenever the world transform may have changed.
        uint32_t version = 0;
        bool isWorldStale = true;
        /// Some child may have a fresh world transform. While it is false, every child is stale and so is all below it.
        bool hasFreshChild = false;
        /// The parent's.
        Transform* parent = nullptr;

        Vec3 localPosition;
        Quat localRotation;
        Vec3 localScale{1};
        Vec3 positionBeforeStep;
        int64_t movedInStep = -1;
    };

    /// An empty, active node.
    static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);
    /// The first active node with the name or tag, in tree order.
    static Ref<Node> FindByName(std::string_view name);
    static Ref<Node> FindByTag(std::string_view tag);
    static std::vector<Ref<Node>> Roots();
    ~Node() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// "Root/Child/Name".
    std::string Path() const;
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return m_Tag == tag; }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    void SetLayerRecursively(int layer);

    bool IsActiveSelf() const { return m_IsActiveSelf; }
    /// Whether it and all of its ancestors are active.
    bool IsActive() const { return m_IsActive; }
    void SetActive(bool active);

    /// At the end of the frame, or of the frame in which `delay` scaled seconds have passed.
    void Destroy(float delay = 0);
    /// Its hooks run and its Refs empty now; its memory lasts to the end of the frame.
    void DestroyNow();
    /// Lets a root node, with all below it, survive scene changes.
    void MakePersistent() { m_IsPersistent = true; }

    // The hierarchy.
    Ref<Node> Parent() const { return m_Parent; }
    /// It becomes the last child, or a root for an empty parent.
    void SetParent(Ref<Node> parent, bool keepWorldTransform = true);
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    /// Empty when out of range.
    Ref<Node> Child(int index) const;
    /// A copy, safe to walk while the hierarchy changes.
    std::vector<Ref<Node>> Children() const;
    /// For walks that run no hook.
    const std::vector<Node*>& ChildList() const { return m_Children; }
    Node* ParentPointer() const { return m_Parent; }
    /// By a path of child names, "A/B".
    Ref<Node> FindChild(std::string_view path) const;
    /// By name at any depth, the shallowest first.
    Ref<Node> FindDescendant(std::string_view name) const;
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Differs whenever a child has come, gone, moved among its siblings, been switched on or off, or gained or lost
    /// a component, so that a walk over the children may keep what it found until it changes.
    uint32_t ChildrenRevision() const { return m_ChildrenRevision; }
    /// Changes whenever the node gains or loses a component, and no other node has had it, even at the same address:
    /// the node and the stamp together name what it holds.
    uint64_t ComponentsStamp() const { return m_ComponentsStamp; }
    /// For a change to a child that the revision cannot see, such as its rectangle.
    void MarkChildrenChanged() { ++m_ChildrenRevision; }

    // The transform.
    Vec3 LocalPosition() const { return m_Transform->localPosition; }
    Quat LocalRotation() const { return m_Transform->localRotation; }
    Vec3 LocalScale() const { return m_Transform->localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 WorldScale() const { return World().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Moves by a world offset.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    /// Turns about its own axes.
    void Rotate(Vec3 eulerAngles);
    void LookAt(Vec3 point);
    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
    void SetForward(Vec3 direction);
    Vec3 EulerAngles() const { return EulerAnglesOf(Rotation()); }
    Vec3 LocalEulerAngles() const { return EulerAnglesOf(m_Transform->localRotation); }
    void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
    float Yaw() const { return YawOf(Forward()); }
    void SetYaw(float yaw) { SetEulerAngles({0, yaw, 0}); }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Mat4 WorldMatrix() const;
    /// Differs whenever the world transform may have changed.
    uint32_t TransformVersion() const { return World().version; }
    /// For passes that follow many nodes. It lasts as long as the node.
    Transform& TransformRecord() const { return *m_Transform; }

    /// Where to draw it: what fixed steps moved is blended between the last two steps.
    Vec3 DrawPosition() const;
    Mat4 DrawMatrix() const;

    // Components. T may be a base class or an interface.
    template <class T>
    Ref<T> AddComponent() {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Attach(std::move(component), Component::HooksOf<T>());
        return added;
    }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : m_Components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Select<T>(ComponentList(false, true));
    }

    /// These search the node itself, then depth first. Children that are switched off are left out unless asked for.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        for (Component* component : ComponentList(true, includeInactive)) {
            if (auto* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return Select<T>(ComponentList(true, includeInactive));
    }

    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Node* node = this; node; node = node->m_Parent) {
            if (const Ref<T> found = node->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    /// Every T on an active node of any scene, in tree order.
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        return Select<T>(AllActiveComponents());
    }

    /// For walks that run no hook.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    /// Runs the operation on each of its components that exposes it; false if none does.
    bool Call(std::string_view operation);
    bool CanCall(std::string_view operation);

private:
    friend class Component;
    friend class SceneGraph;
    friend class TemplateBuilder;

    explicit Node(std::string name);

    template <class T>
    static std::vector<Ref<T>> Select(const std::vector<Component*>& components) {
        std::vector<Ref<T>> found;
        for (Component* component : components) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

    const Transform& World() const { return m_Transform->World(); }
    void LinkParent(Node* parent);
    void MarkWorldStale();
    void Attach(std::unique_ptr<Component> component, uint8_t hooks);
    std::vector<Component*> ComponentList(bool withChildren, bool includeInactive) const;
    void AppendComponents(std::vector<Component*>& list, bool includeInactive) const;
    static std::vector<Component*> AllActiveComponents();
    std::vector<Node*>& Siblings() const;
    void RefreshActive();
    void SpreadActive(bool parentActive, std::vector<Component*>& changed);
    /// After its place among its siblings, or its being switched on or off, has changed.
    void MarkSiblingsChanged() const {
        if (m_Parent) m_Parent->MarkChildrenChanged();
    }

    /// Never empty; it is given back when the node ends.
    Transform* m_Transform;
    bool m_IsActiveSelf = true;
    bool m_IsActive = false;
    bool m_IsPersistent = false;
    bool m_IsDying = false;
    /// A root that is in no scene: a template's prototype, or a tree that is still being built.
    bool m_IsDormant = false;
    int m_Layer = 0;
    uint32_t m_ChildrenRevision = 0;
    uint64_t m_ComponentsStamp = 0;

    Node* m_Parent = nullptr;
    std::vector<Node*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::string m_Name;
    std::string m_Tag;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return m_Node->GetComponent<T>();
}

/// A reference in a template is the name of a node; see docs/content.md.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& ref, const DataContext& context) {
        ref = nullptr;
        if (json.IsNull()) return;
        ReferenceLinker::Of(context).LinkOne(json.AsString(), &ref, [](void* field, Node& node) {
            return static_cast<bool>(*static_cast<Ref<T>*>(field) = On(node));
        });
    }

    static void ReadPattern(const Json& json, std::vector<Ref<T>>& list, const DataContext& context) {
        ReferenceLinker::Of(context).LinkAll(json.AsString(), &list, [](void* field, Node& node) {
            const Ref<T> found = On(node);
            if (found) static_cast<std::vector<Ref<T>>*>(field)->push_back(found);
            return static_cast<bool>(found);
        });
    }

    static void VisitReferences(const Ref<T>& ref, std::string_view name, const Fields::ReferenceVisitor& visit) {
        if (const auto* target = dynamic_cast<const Object*>(ref.Get())) visit(name, *target);
    }

    static bool IsFilled(const Ref<T>& ref) { return static_cast<bool>(ref); }

private:
    static Ref<T> On(Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return &node;
        } else {
            return node.GetComponent<T>();
        }
    }
};

}  // namespace qv
