#pragma once
// Click feedback of the ad buttons: pops the button to 1.3 and back.
#include "ui/ButtonClickFeedback.h"

namespace seaside {

class MyButtonClickAnimAD : public ButtonClickFeedback {
  public:
    /// Does nothing (an entry point for scene wiring).
    void Play() {}
};

}  // namespace seaside
