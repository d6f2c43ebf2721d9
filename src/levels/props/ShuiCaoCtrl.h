#pragma once
// A task of two parts done in either order: once both are done it cheers, finishes BtnManager's
// sequence and moves DragItem's sequence on. Every part reported after that does it again.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class UIInteractiveManager;

class ShuiCaoCtrl : public sea::Component {
  public:
    bool status1 = false;
    bool status2 = false;
    sea::Ref<UIInteractiveManager> BtnManager;
    sea::Ref<UIInteractiveManager> DragItem;

    /// The first part is done.
    void Finish1();
    /// The second part is done.
    void Finish2();
    /// Both done: "xiaochenggong", BtnManager finished, DragItem moved on.
    void CheckFinish();

    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& r);
};

}  // namespace seaside
