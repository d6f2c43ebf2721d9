#pragma once
// A bag that pulls litter in: when its trigger relay is hit, the bag moves to the "UI" layer
// and every child slides to the bag's middle in 1 s; once one has arrived the bag is finished
// and tells the nearest LaJiPackManager on it or above it.
#include "levels/props/RelayListener.h"
#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class LaJiPack : public sea::Component {
  public:
    /// Seconds the children take to slide in.
    static constexpr float kPullSeconds = 1.0f;

    bool IsFinish = false;

    /// Gets (or adds) the trigger relay and a 100 x 100 box collider, and listens to the relay.
    void OnFirstFrame() override;
    void OnDestroyed() override;

    /// The pull (on the relay's hits).
    void PullIn();

    /// Registers the type, its field and its operation.
    static void Register(sea::TypeRegistry& r);

  private:
    RelayListener relay_;
};

}  // namespace seaside
