#pragma once
// A scene node: name, layer, active flag, placement (or a UI rectangle), ordered children
// and components. The parent owns its children; a scene owns its root nodes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace sea {

class Scene;

/// The UI rectangle of a node: anchors and pivot in the parent's rectangle (0..1), the pivot's
/// offset from the anchor reference point, and the size beyond the anchors' span.
struct RectData {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
};

class Node final : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // ---- hierarchy ----
    Node* Parent() const { return parent_; }
    Scene* GetScene() const;
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    /// Creates a child at the end of the child list (active, inheriting nothing but the parent).
    Node* CreateChild(std::string name);
    /// Takes ownership of a detached node and appends it as a child; keeps its local placement.
    Node* AdoptChild(std::unique_ptr<Node> child);
    /// Moves this node under another parent (or to its scene's roots when null). With
    /// worldPositionStays the world placement is kept. Same parent: no change.
    bool SetParent(Node* parent, bool worldPositionStays = true);
    /// Removes this node from its parent or scene and hands over ownership.
    std::unique_ptr<Node> Detach();
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// The direct child of that name (first match), or nullptr.
    Node* FindChild(std::string_view name) const;
    /// A descendant by a relative path "A/B/C", or nullptr.
    Node* Find(std::string_view path) const;
    /// This node's path from its root, "Root/A/B".
    std::string Path() const;
    Node* Root();
    bool IsChildOf(const Node* ancestor) const;

    // ---- activity ----
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Activation runs OnCreated/OnEnabled below (parent first); deactivation runs OnDisabled
    /// (children first, in reverse) and stops the routines below.
    void SetActive(bool active);

    // ---- components ----
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// Adds a component; OnCreated and OnEnabled run at once when the node is active.
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    template <class T>
    T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        return out;
    }
    /// On this node or the first descendant (depth first) that has one.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (T* t = n->GetComponent<T>()) return t;
        return nullptr;
    }

    // ---- placement ----
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 p);
    const Quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q);
    Vec3 LocalEuler() const { return localRotation_.ToEuler(); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    Vec3 Position() const { return WorldMatrix().Translation(); }
    void SetPosition(Vec3 p);
    Quat Rotation() const;
    void SetRotation(const Quat& q);
    Vec3 Euler() const { return Rotation().ToEuler(); }
    void SetEuler(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    /// World scale as the product of local scales (ignores skew).
    Vec3 LossyScale() const;
    const Mat4& WorldMatrix() const;
    Mat4 WorldToLocalMatrix() const { return WorldMatrix().AffineInverse(); }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }
    Vec3 TransformDirection(Vec3 v) const { return Rotation().Rotate(v); }
    Vec3 Right() const { return TransformDirection({1, 0, 0}); }
    Vec3 Up() const { return TransformDirection({0, 1, 0}); }

    // ---- UI rectangle ----
    bool HasRect() const { return rect_ != nullptr; }
    /// Gives the node a rectangle (a no-op when it has one); its local position becomes the
    /// anchored position relative to the parent's rectangle.
    void EnsureRect();
    /// Drops the rectangle (a no-op without one), keeping the node where it is in its parent.
    void RemoveRect();
    const RectData& GetRect() const;
    Vec2 AnchoredPosition() const { return rect_ ? rect_->anchoredPosition : LocalPosition().xy(); }
    void SetAnchoredPosition(Vec2 p);
    Vec2 SizeDelta() const { return rect_ ? rect_->sizeDelta : Vec2{}; }
    void SetSizeDelta(Vec2 s);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    /// Sets anchors, pivot, anchored position and size at once.
    void SetRect(const RectData& r);
    /// Width and height of the rectangle in its own local units.
    Vec2 RectSize() const;
    /// The rectangle in local coordinates: min corner at -pivot * size.
    Rect LocalRect() const;
    /// Size of the parent's rectangle, or zero when the parent has none.
    Vec2 ParentRectSize() const;

    /// Guards the tree while the engine walks it; see Engine.
    static bool TreeLocked();

    /// Counts the changes of what the live tree holds and in which order: nodes added, removed,
    /// moved, reordered, activated or deactivated; components added, removed, enabled or
    /// disabled; anything marked for destruction. Results of a walk of the tree (the draw list)
    /// stay valid while it reads the same.
    static uint64_t StructureVersion() { return structureVersion_; }
    /// Counts one more change; for settings that decide the same order (a canvas's sorting layer).
    static void StructureChanged() { ++structureVersion_; }
    /// Counts the changes of placements and rectangles anywhere (a node whose world matrix or
    /// rectangle size was up to date became stale). Results computed from world matrices stay
    /// valid while it reads the same.
    static uint64_t TransformVersion() { return transformVersion_; }

private:
    friend class Engine;
    friend class Scene;
    friend class SceneLoader;
    friend class NodeCopier;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        for (auto& ch : children_) ch->template CollectInChildren<T>(out, includeInactive);
    }
    void MarkDirty();
    void MarkChildrenLayoutDirty();
    Vec3 RectLocalPosition() const;
    void UpdateActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // a detached node is inactive until placed in a scene
    Node* parent_ = nullptr;          // non-owning; the parent owns this node
    Scene* scene_ = nullptr;          // non-owning; the scene outlives its nodes
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    std::unique_ptr<RectData> rect_;
    mutable Mat4 world_;
    mutable bool worldDirty_ = true;
    // RectSize, kept like the world matrix: a node whose cache is stale has stale descendants.
    mutable Vec2 rectSize_{};
    mutable bool rectSizeDirty_ = true;
    inline static uint64_t structureVersion_ = 0;
    inline static uint64_t transformVersion_ = 0;
};

}  // namespace sea
