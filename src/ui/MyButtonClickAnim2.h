#pragma once
// Click feedback that pops the button to 1.3 and back; "SmallSuccess" as its particle name
// means no particles.
#include "ui/ButtonClickFeedback.h"

namespace seaside {

class MyButtonClickAnim2 : public ButtonClickFeedback {
  public:
    /// Does nothing (an entry point for scene wiring).
    void Play() {}

  protected:
    bool SmallSuccessShows() const override { return false; }
};

}  // namespace seaside
