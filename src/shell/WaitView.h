#pragma once
// The full-screen waiting panel shown while a rewarded ad is requested. Reached through the
// find-or-create Instance; its look is the node's ViewItemDisplay.
#include "core/Singleton.h"

namespace seaside {

class WaitView : public Singleton<WaitView> {
  public:
    static void Register(sea::TypeRegistry& r);

    /// Shows the panel at once (adding a ViewItemDisplay when the node has none).
    void Show();
    /// Hides the panel at once.
    void Hide();
};

}  // namespace seaside
