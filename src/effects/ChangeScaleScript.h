#pragma once
// Authoring aid: makes the scales of a UI subtree 1 while keeping its look, by folding the scales
// into the rectangles' sizes.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace sea {
class Node;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class ChangeScaleScript : public sea::Component {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    /// The subtree's root; the own rectangle when unset.
    sea::Ref<sea::Node> rootTran;
    /// The scratch node of a bake.
    sea::Ref<sea::Node> tempTran;

    /// Bakes rootTran and everything below it.
    void ChangeScale();
    /// Folds the accumulated scale (parent x own) into the size and goes on with the children.
    void ChangeScale2(sea::Node* tran, sea::Vec2 parentScale);
    /// On an image: the picture's own size, with a scale that keeps the shown size.
    void ScaleCallBack();

  private:
    void Bake(sea::Node& rect);
};

}  // namespace seaside
