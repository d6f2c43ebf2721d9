#pragma once
// A node that lives for the whole run, and the run-wide flag the back key reads: whether the
// exit button has not yet been pressed in this run.
#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class GameSceneRunManager : public sea::Component {
  public:
    /// True at program start; the back-key handling reads and clears it.
    static bool IsFirstClickExitBtn;

    /// Keeps the node across scene loads.
    void OnFirstFrame() override;
    /// Does nothing; offered so that messages with the default method name find a receiver.
    void Play() {}

    /// Registers the type and its Play.
    static void Register(sea::TypeRegistry& registry);
};

}  // namespace seaside
