#pragma once
// The device's back key (the Escape key), tested every frame. While a native ad shows, the key
// only closes it (on channels that show native ads, Google excepted); otherwise it asks to leave
// the game the way the ad channel wants. Without an ad manager the key does nothing.
#include "platform/core/Component.h"
#include "shell/BackActionType.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class BackBtnAction : public sea::Component {
  public:
    /// Scene-configured; only ExitGame reacts to the key.
    BackActionType backActionType = BackActionType::ExitGame;

    /// Reads the back key and acts on it.
    void OnTick() override;
    /// Leaves the game by channel: the plugin's exit dialog or interstitial, the channel's own
    /// dialog or the exit dialog with recommendations. Paused games (time scale 0.1 or less)
    /// ignore it on the channels that test the time scale.
    void Exit();

    /// Registers the type, its field and Exit.
    static void Register(sea::TypeRegistry& r);
};

}  // namespace seaside
