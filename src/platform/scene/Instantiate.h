#pragma once
// Copies of nodes and node templates. A copy copies every component with its field values
// and points references inside the copied subtree at the copy; references outside it are
// kept. The copy's active flag is the original's.
#include <string>

#include "platform/core/Node.h"

namespace sea {

/// Copies `original` under `parent` (or into the active scene's roots when null). With
/// worldPositionStays the copy keeps the original's world placement; otherwise its local one.
/// The copy is named like the original with "(Clone)" appended.
Node* Instantiate(const Node& original, Node* parent, bool worldPositionStays = false);
/// Builds the template at resource path `path` under `parent` (null: the active scene).
/// nullptr, with every error logged, when the template is missing or broken.
Node* InstantiateTemplate(const std::string& path, Node* parent);
/// Builds a template under a parent at a world position.
Node* InstantiateTemplate(const std::string& path, Node* parent, Vec3 worldPosition);

/// Does the copying for Instantiate.
class NodeCopier {
public:
    /// A detached deep copy; nullptr when a component type cannot be copied.
    static std::unique_ptr<Node> Copy(const Node& original);
};

}  // namespace sea
