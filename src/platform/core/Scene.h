#pragma once
// A loaded scene: its name, build index and root nodes. Nodes of a scene are active in the
// hierarchy only while the scene is live (built scenes wait, inactive, until activation).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Node.h"

namespace sea {

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    bool IsLive() const { return live_; }

    const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }
    std::vector<std::unique_ptr<Node>>& MutableRoots() { return roots_; }
    /// Creates a root node (active when the scene is live).
    Node* CreateRoot(std::string name);
    /// Takes ownership of a detached node as a new root.
    Node* AdoptRoot(std::unique_ptr<Node> node);
    std::unique_ptr<Node> TakeRoot(Node* node);
    bool IsRoot(const Node* node) const;
    /// A node by path "Root/Child/...", or nullptr.
    Node* Find(std::string_view path) const;

    /// Makes the scene live: its active nodes get their activation hooks (parent first).
    void SetLive(bool live);

private:
    std::string name_;
    int buildIndex_;
    bool live_ = false;
    std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace sea
