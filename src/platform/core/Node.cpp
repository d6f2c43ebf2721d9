/*
 * Implements the scene tree: ownership of children, moves between parents, activation order and
 * lazily computed placement. Structural moves pass a unique_ptr from one list to another, refresh
 * the scene pointer through the subtree, then let UpdateActiveInHierarchy run the hooks the new
 * place calls for. Placement setters only mark a subtree stale through MarkDirty; WorldMatrix and
 * RectSize recompute on the next read, parent before child. Two static counters, one for structure
 * and one for transforms, let callers tell when results computed from the tree have expired.
 */
#include "platform/core/Node.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace sea {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    StructureChanged();
    // Children first, then components, each in reverse, so that a component's destructor
    // may still look at its node.
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

Scene* Node::GetScene() const { return scene_; }

Node* Node::CreateChild(std::string name) { return AdoptChild(std::make_unique<Node>(std::move(name))); }

Node* Node::AdoptChild(std::unique_ptr<Node> child) {
    if (!child) return nullptr;
    Node* raw = child.get();
    raw->parent_ = this;
    raw->SetSceneRecursive(scene_);
    raw->MarkDirty();
    children_.push_back(std::move(child));
    // Must happen before the activity update: hooks run there, and one that searches the tree has
    // to find the child in place.
    raw->UpdateActiveInHierarchy(activeInHierarchy_);
    return raw;
}

// The returned pointer is the sole owner, so dropping it destroys the subtree. A node with neither
// parent nor scene yields null. No activity hooks run here; SetParent settles activity once the
// node has its new place.
std::unique_ptr<Node> Node::Detach() {
    std::unique_ptr<Node> self;
    if (parent_) {
        auto& list = parent_->children_;
        auto it = std::find_if(list.begin(), list.end(), [this](auto& c) { return c.get() == this; });
        if (it != list.end()) {
            self = std::move(*it);
            list.erase(it);
        }
    } else if (scene_) {
        self = scene_->TakeRoot(this);
    }
    parent_ = nullptr;
    SetSceneRecursive(nullptr);
    MarkDirty();
    return self;
}

// The walk starts at the node itself, so a node counts as its own child; SetParent relies on this
// to refuse a node as its own parent.
bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

bool Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == parent_ && (parent || !scene_ || scene_->IsRoot(this))) return true;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Node '" + Path() + "' cannot be parented under its own descendant '" + parent->Path() + "'");
        return false;
    }
    // World placement and scene are read before Detach, which clears parent_ and scene_ and leaves
    // only the local values.
    const Vec3 worldPos = Position();
    const Quat worldRot = Rotation();
    const Vec3 worldScale = LossyScale();
    Scene* scene = parent ? parent->scene_ : scene_;
    const bool wasActive = activeInHierarchy_;
    std::unique_ptr<Node> self = Detach();
    if (!self) return false;
    Node* raw = self.get();
    if (parent) {
        raw->parent_ = parent;
        raw->SetSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(self));
    } else if (scene) {
        scene->AdoptRoot(std::move(self));
    } else {
        // `self` still owns the node, so this return destroys it; the caller must not touch the
        // node afterwards.
        Log::Error("Node '" + name_ + "' has no scene to become a root of; it is dropped");
        return false;
    }
    raw->activeInHierarchy_ = wasActive;  // no hooks for the move itself
    StructureChanged();
    raw->MarkDirty();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent ? parent->LossyScale() : Vec3::One();
        // Undoes the new parent's scale: world scale 2 under a parent scaled by 4 needs local
        // scale 0.5. A parent scale near zero keeps the world value instead of dividing.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    // Comes last so that hooks see the final placement. Going from active to active runs none;
    // moving under an inactive parent disables the subtree.
    raw->UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : (scene && scene->IsLive()));
    return true;
}

int Node::SiblingIndex() const {
    const auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->Roots() : nullptr);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return int(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->MutableRoots() : nullptr);
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [this](auto& c) { return c.get() == this; });
    if (it == list->end()) return;
    std::unique_ptr<Node> self = std::move(*it);
    list->erase(it);
    // The index counts the list without this node: in A, B, C, moving A to 2 gives B, C, A.
    // Clamping is what lets SetAsLastSibling pass a huge index.
    index = std::clamp(index, 0, int(list->size()));
    list->insert(list->begin() + index, std::move(self));
    StructureChanged();
}

Node* Node::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Empty parts and "." are skipped, so "A//B/" equals "A/B" and an empty path returns this node.
// ".." above the root ends the search with nullptr.
Node* Node::Find(std::string_view path) const {
    const Node* n = this;
    while (!path.empty() && n) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (part.empty() || part == ".") {
        } else if (part == "..") {
            n = n->parent_;
        } else {
            n = n->FindChild(part);
        }
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(n);
}

std::string Node::Path() const {
    std::string p = name_;
    for (const Node* n = parent_; n; n = n->parent_) p = n->name_ + "/" + p;
    return p;
}

Node* Node::Root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

void Node::SetSceneRecursive(Scene* scene) {
    StructureChanged();  // every move between parents, roots and scenes passes here
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

// ---- activity ----

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ && scene_->IsLive());
    UpdateActiveInHierarchy(parentActive);
}

void Node::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !destroying_;
    // An unchanged state leaves the descendants' states unchanged too, so the whole subtree can be
    // skipped.
    if (now == activeInHierarchy_) return;
    StructureChanged();
    Engine* engine = Engine::TryGet();
    if (now) {
        // Set before the snapshot: a component added by a hook is then activated by AddComponent
        // itself and is not in the list below.
        activeInHierarchy_ = true;
        // Parent first; a hook may change the lists, so walk snapshots of weak handles.
        std::vector<Ref<Component>> comps(components_.begin(), components_.end());
        for (auto& r : comps) {
            Component* c = r.Get();
            if (!c || !activeInHierarchy_) continue;
            Engine::ActivateComponent(*c);
        }
        std::vector<Ref<Node>> kids(children_.begin(), children_.end());
        // Passes the current flag rather than true, because a component hook may have deactivated
        // this node meanwhile.
        for (auto& k : kids)
            if (Node* n = k.Get(); n && n->parent_ == this) n->UpdateActiveInHierarchy(activeInHierarchy_);
    } else {
        // Children first, in reverse; then this node's components in reverse.
        std::vector<Ref<Node>> kids(children_.begin(), children_.end());
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (Node* n = it->Get(); n && n->parent_ == this) n->UpdateActiveInHierarchy(false);
        // Cleared only after the children, so their hooks still see an active parent, while this
        // node's own hooks see it inactive.
        activeInHierarchy_ = false;
        std::vector<Ref<Component>> comps(components_.begin(), components_.end());
        for (auto it = comps.rbegin(); it != comps.rend(); ++it)
            if (Component* c = it->Get()) Engine::DeactivateComponent(*c, engine);
    }
}

// ---- components ----

Component* Node::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* raw = component.get();
    raw->node_ = this;
    components_.push_back(std::move(component));
    StructureChanged();
    if (activeInHierarchy_) Engine::ActivateComponent(*raw);
    return raw;
}

// ---- placement ----

void Node::MarkDirty() {
    // Invariant: a dirty node's descendants are dirty too (a world matrix or rectangle size is
    // only cleaned after its parent's), so the walk can stop at the first node dirty in both.
    if (worldDirty_ && rectSizeDirty_) return;
    // Both flags go together because resizing a rectangle also moves the descendants anchored to
    // it.
    worldDirty_ = rectSizeDirty_ = true;
    ++transformVersion_;
    for (auto& c : children_) c->MarkDirty();
}

// Needs rect_. With a 200x100 parent of pivot (0.5, 0.5), parentMin is (-100, -50); anchors at (1,
// 1) put the reference at (100, 50), and an anchored position of (-10, -20) gives (90, 30). Only z
// comes from localPosition_.
Vec3 Node::RectLocalPosition() const {
    Vec2 ps = ParentRectSize();
    Vec2 parentPivot = (parent_ && parent_->rect_) ? parent_->rect_->pivot : Vec2{0, 0};
    Vec2 parentMin = (ps * parentPivot) * -1.0f;
    const RectData& r = *rect_;
    Vec2 ref = parentMin + ps * (r.anchorMin + (r.anchorMax - r.anchorMin) * r.pivot);
    Vec2 p = ref + r.anchoredPosition;
    return {p.x, p.y, localPosition_.z};
}

Vec3 Node::LocalPosition() const { return rect_ ? RectLocalPosition() : localPosition_; }

void Node::SetLocalPosition(Vec3 p) {
    if (rect_) {
        Vec3 cur = RectLocalPosition();
        // Shifts by the difference, so the anchors stay: moving x from 90 to 100 turns an anchored
        // x of -10 into 0.
        rect_->anchoredPosition += p.xy() - cur.xy();
        localPosition_.z = p.z;
    } else {
        localPosition_ = p;
    }
    MarkDirty();
}

void Node::SetLocalRotation(const Quat& q) {
    localRotation_ = q;
    MarkDirty();
}

void Node::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

void Node::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quat Node::Rotation() const { return parent_ ? (parent_->Rotation() * localRotation_).Normalized() : localRotation_; }

void Node::SetRotation(const Quat& q) {
    SetLocalRotation(parent_ ? (parent_->Rotation().Inverse() * q).Normalized() : q);
}

Vec3 Node::LossyScale() const {
    Vec3 s = localScale_;
    for (const Node* n = parent_; n; n = n->parent_) s = s * n->localScale_;
    return s;
}

const Mat4& Node::WorldMatrix() const {
    if (worldDirty_) {
        Mat4 local = Mat4::TRS(LocalPosition(), localRotation_, localScale_);
        // Reading the parent's matrix cleans it first, which upholds the invariant MarkDirty
        // depends on.
        world_ = parent_ ? parent_->WorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

// ---- rectangle ----

namespace {
const RectData& DefaultRect() {
    static const RectData r;
    return r;
}
}  // namespace

void Node::EnsureRect() {
    if (rect_) return;
    Vec3 lp = localPosition_;
    rect_ = std::make_unique<RectData>();
    rect_->anchoredPosition = {0, 0};
    // With a zero offset this is the bare reference point. Under a 200x100 parent of pivot (0, 0)
    // it is (100, 50), so a node at (30, 10) gets the offset (-70, -40).
    Vec3 ref = RectLocalPosition();
    rect_->anchoredPosition = lp.xy() - ref.xy();
    MarkDirty();
}

void Node::RemoveRect() {
    if (!rect_) return;
    // Read before the reset, since the x and y in localPosition_ are not kept current while a
    // rectangle exists.
    const Vec3 lp = RectLocalPosition();
    rect_.reset();
    localPosition_ = lp;
    MarkDirty();
}

// Without a rectangle this reports the defaults, including a 100x100 sizeDelta, although RectSize
// is zero for such a node.
const RectData& Node::GetRect() const { return rect_ ? *rect_ : DefaultRect(); }

void Node::SetAnchoredPosition(Vec2 p) {
    // Unlike the size, anchor and pivot setters, this one does not create a rectangle.
    if (!rect_) {
        SetLocalPosition({p.x, p.y, localPosition_.z});
        return;
    }
    rect_->anchoredPosition = p;
    MarkDirty();
}

void Node::SetSizeDelta(Vec2 s) {
    EnsureRect();
    rect_->sizeDelta = s;
    MarkDirty();
}

// The offset and sizeDelta are kept, so new anchors can move and resize the node.
void Node::SetAnchors(Vec2 min, Vec2 max) {
    EnsureRect();
    rect_->anchorMin = min;
    rect_->anchorMax = max;
    MarkDirty();
}

void Node::SetPivot(Vec2 pivot) {
    EnsureRect();
    rect_->pivot = pivot;
    MarkDirty();
}

void Node::SetRect(const RectData& r) {
    EnsureRect();
    *rect_ = r;
    MarkDirty();
}

Vec2 Node::ParentRectSize() const { return parent_ ? parent_->RectSize() : Vec2{}; }

Vec2 Node::RectSize() const {
    if (rectSizeDirty_) {
        // The parent is brought up to date even when it has no rectangle, so that the cache
        // keeps the invariant MarkDirty relies on.
        const Vec2 parent = ParentRectSize();
        // Under a parent 200 wide, anchors 0 to 1 with a sizeDelta of -20 give 180; equal anchors
        // give sizeDelta alone.
        rectSize_ = rect_ ? parent * (rect_->anchorMax - rect_->anchorMin) + rect_->sizeDelta : Vec2{};
        rectSizeDirty_ = false;
    }
    return rectSize_;
}

Rect Node::LocalRect() const {
    Vec2 s = RectSize();
    Vec2 pv = rect_ ? rect_->pivot : Vec2{0.5f, 0.5f};
    return {-pv.x * s.x, -pv.y * s.y, s.x, s.y};
}

// Without an engine nothing walks the tree, so the answer is false.
bool Node::TreeLocked() { return Engine::TryGet() && Engine::TryGet()->TreeLocked(); }

}  // namespace sea
