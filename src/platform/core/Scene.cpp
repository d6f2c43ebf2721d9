/*
 * Owns a scene's root nodes and keeps their active state in step with the scene's live flag.
 * AdoptRoot, which CreateRoot also uses, links a node to the scene, and TakeRoot hands ownership
 * back to the caller. SetLive flips the flag and passes it down through the roots.
 */
#include "platform/core/Scene.h"

#include <algorithm>

namespace sea {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    while (!roots_.empty()) roots_.pop_back();
}

Node* Scene::CreateRoot(std::string name) { return AdoptRoot(std::make_unique<Node>(std::move(name))); }

Node* Scene::AdoptRoot(std::unique_ptr<Node> node) {
    if (!node) return nullptr;
    Node* raw = node.get();
    raw->parent_ = nullptr;
    raw->SetSceneRecursive(this);
    raw->MarkDirty();
    roots_.push_back(std::move(node));
    // The node is already in roots_ here, so code run by its activation finds it as a root.
    raw->UpdateActiveInHierarchy(live_);
    return raw;
}

std::unique_ptr<Node> Scene::TakeRoot(Node* node) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [node](auto& r) { return r.get() == node; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<Node> out = std::move(*it);
    roots_.erase(it);
    Node::StructureChanged();
    return out;
}

bool Scene::IsRoot(const Node* node) const {
    return std::any_of(roots_.begin(), roots_.end(), [node](auto& r) { return r.get() == node; });
}

Node* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : roots_)
        if (r->Name() == first) {
            if (slash == std::string_view::npos) return r.get();
            // Roots may share a name: for "A/B", when the first "A" has no "B", the next "A" is
            // tried.
            if (Node* n = r->Find(path.substr(slash + 1))) return n;
        }
    return nullptr;
}

void Scene::SetLive(bool live) {
    if (live_ == live) return;
    live_ = live;
    Node::StructureChanged();
    // Weak copies keep the loop valid if a hook adds or destroys roots.
    std::vector<Ref<Node>> roots(roots_.begin(), roots_.end());
    if (live) {
        for (auto& r : roots)
            if (Node* n = r.Get()) n->UpdateActiveInHierarchy(true);
    } else {
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            if (Node* n = it->Get()) n->UpdateActiveInHierarchy(false);
    }
}

}  // namespace sea
