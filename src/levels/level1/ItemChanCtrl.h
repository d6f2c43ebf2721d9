#pragma once
// The shovel of Level 1: remembers whether it is over the pile.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/tween/TweenRef.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class ShaCtrl;

class ItemChanCtrl : public sea::Component {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    std::vector<sea::TweenRef> tweeners;
    bool isInTrigger = false;
    sea::Ref<ShaCtrl> shaCtrl;

    /// Over the pile.
    void InTrigger();
    /// Off it.
    void OutTrigger();

  private:
    void Set(bool over);
};

}  // namespace seaside
