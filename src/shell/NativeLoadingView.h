#pragma once
// The native-ad loading view that can sit on the loader's native-ad loading screen. The ad
// subsystem's view derives from it; the loader only starts it and waits for its end.
#include <functional>

#include "platform/core/Component.h"

namespace seaside {

class NativeLoadingView : public sea::Component {
  public:
    /// Starts the view's animation; `finAction` runs once when it has ended, by itself or by the user.
    virtual void Play(std::function<void()> finAction) = 0;
};

}  // namespace seaside
