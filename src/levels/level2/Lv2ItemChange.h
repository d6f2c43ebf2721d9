#pragma once
// Swaps two sets of pictures (by canvas-group alpha) when the trigger on its node or above fires.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class Node;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class TriggerActivation;

class Lv2ItemChange : public sea::Component {
  public:
    /// Registers the type, its fields and its operation.
    static void Register(sea::TypeRegistry& r);

    /// Shown at first, hidden by Change.
    std::vector<sea::Ref<sea::Node>> tranArray1;
    /// Hidden at first, shown by Change.
    std::vector<sea::Ref<sea::Node>> tranArray2;

    /// Listens to the trigger and shows the first set.
    void OnFirstFrame() override;
    /// Stops listening.
    void OnDestroyed() override;
    /// Hides the first set and shows the second.
    void Change();

  private:
    static void SetAlpha(const std::vector<sea::Ref<sea::Node>>& nodes, float alpha);
    sea::Ref<TriggerActivation> trigger_;
    int listener_ = 0;
};

}  // namespace seaside
