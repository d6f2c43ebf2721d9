#pragma once
// The pointing hand on the native-ad loading screen's continue button.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Slides the pointer right and fades it, over and over, while enabled.
class NativeContinueBtn : public sea::Component {
  public:
    static void Register(sea::TypeRegistry& r);

    /// The pointer.
    sea::Ref<sea::Node> image;

    /// Makes the pointer transparent.
    void OnFirstFrame() override;
    /// Starts the loop.
    void OnEnabled() override;
    /// Stops it.
    void OnDisabled() override;
    /// One pass: back to the start, shown, then 70 units to the right in 0.6 s, fading at the end.
    void Slide();
};

}  // namespace seaside
