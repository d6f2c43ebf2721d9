#pragma once
// One listener on the hits of a trigger relay (TriggerActivation), held by the component that
// reacts to them: the reaction runs only while that component lives, and Disconnect (from the
// owner's OnDestroyed) removes the listener from a relay that outlives it.
#include "interaction/TriggerActivation.h"
#include "platform/core/Object.h"

namespace seaside {

class RelayListener {
  public:
    /// Calls owner.method() on every hit of `relay` from now on (replacing an earlier connection).
    template <class T>
    void Connect(TriggerActivation& relay, T& owner, void (T::*method)()) {
        Disconnect();
        relay_ = &relay;
        sea::Ref<T> self(&owner);
        id_ = relay.triggerEvent.AddListener([self, method](sea::Vec3, sea::Node*) {
            if (T* s = self.Get()) (s->*method)();
        });
    }
    /// Removes the listener, when the relay still exists.
    void Disconnect() {
        if (TriggerActivation* relay = relay_.Get(); relay && id_ >= 0) relay->triggerEvent.RemoveListener(id_);
        relay_.Reset();
        id_ = -1;
    }
    /// The relay listened to, or nullptr.
    TriggerActivation* Relay() const { return relay_.Get(); }

  private:
    sea::Ref<TriggerActivation> relay_;
    int id_ = -1;
};

}  // namespace seaside
