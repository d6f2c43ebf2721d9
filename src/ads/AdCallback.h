#pragma once
// A callback of a rewarded video. The video may end long after it was asked for (the plugin answers
// when it likes, the scene may have changed), so a callback that belongs to a component holds it by
// weak handle and does nothing once it is gone.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace seaside {

class AdCallback {
  public:
    AdCallback() = default;
    AdCallback(std::nullptr_t) {}
    /// A callback that belongs to nothing: it always runs.
    AdCallback(std::function<void()> fn) : fn_(std::move(fn)) {}
    /// A callback that runs only while `owner` exists.
    AdCallback(sea::Component& owner, std::function<void()> fn) : fn_(std::move(fn)), owner_(&owner), owned_(true) {}

    /// Runs it unless it is empty or its owner is gone.
    void operator()() const {
        if (!fn_) return;
        if (owned_) {
            sea::Component* owner = owner_.Get();
            if (!owner || owner->IsDestroying()) return;
        }
        fn_();
    }
    /// Whether a callback was given (its owner may be gone).
    explicit operator bool() const { return bool(fn_); }

  private:
    std::function<void()> fn_;
    sea::Ref<sea::Component> owner_;
    bool owned_ = false;
};

}  // namespace seaside
