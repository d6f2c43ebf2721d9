#pragma once
// Which nodes count as shown, and list conversions that skip missing entries.
#include <vector>

namespace sea {
class Component;
class Node;
}  // namespace sea

namespace seaside {

class TransformTools {
  public:
    /// Active itself, and without a canvas group or with a canvas-group alpha above 0.3.
    static bool IsActiveTran(const sea::Node* node);
    /// The first entry that IsActiveTran accepts, or nullptr.
    static sea::Node* GetActiveTran(const std::vector<sea::Node*>& nodes);
    /// The first direct child that IsActiveTran accepts, or nullptr.
    static sea::Node* GetActiveTran(const sea::Node* parent);
    /// The nodes without the missing entries.
    static std::vector<sea::Node*> ToTransforms(const std::vector<sea::Node*>& nodes);
    /// The nodes of the components, skipping missing entries.
    static std::vector<sea::Node*> ToTransforms(const std::vector<sea::Component*>& components);
};

}  // namespace seaside
