#pragma once
// The base of small animations: on the first frame Init(), then Play() when autoStart.
#include "platform/core/Component.h"

namespace seaside {

class UIAnimBase : public sea::Component {
  public:
    bool autoStart = true;

    /// Runs Init(), then Play() when autoStart.
    void OnFirstFrame() override;
    /// Prepares the animation; does nothing here.
    virtual void Init() {}
    /// Starts the animation; does nothing here.
    virtual void Play() {}
};

}  // namespace seaside
