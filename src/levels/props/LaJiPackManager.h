#pragma once
// The bags of one task: once every bag below it is finished, it sends finishMessage and plays
// "xiaochenggong", the first time only.
#include <vector>

#include "core/MyMessage.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class LaJiPack;

class LaJiPackManager : public sea::Component {
  public:
    MyMessage finishMessage;
    /// The bags below the manager, collected on the first frame.
    std::vector<sea::Ref<LaJiPack>> laJiPacks;

    /// Collects the bags.
    void OnFirstFrame() override;
    /// Called by a bag that finished: the message and the sound once all are finished.
    void FinishCheck();

    /// Registers the type, its fields and its operation.
    static void Register(sea::TypeRegistry& r);

  private:
    bool sent_ = false;
};

}  // namespace seaside
