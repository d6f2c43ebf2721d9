#pragma once
// Finding a child by path, forgiving the case of the first letters.
#include <string>
#include <vector>

namespace sea {
class Node;
}

namespace seaside {

class TransformSelecter {
  public:
    /// The node at path `name` below `parent`, else at the lower-case path; nullptr otherwise.
    static sea::Node* FindChild(const sea::Node* parent, const std::string& name);
    /// FindChild for each name in order; the first hit, or nullptr.
    static sea::Node* FindWithExpand(const sea::Node* parent, const std::vector<std::string>& expandNames);
};

}  // namespace seaside
