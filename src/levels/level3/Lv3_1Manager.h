#pragma once
// The gathering part of the third level: the first canvas is on at the start and the second off;
// Play starts the gathering (its items pulse, its panel shows); Finish shows the completion effect
// and, a second later, switches behind a black screen to the second canvas.
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class BlackScreenTransition;

class Lv3_1Manager : public sea::Component {
  public:
    /// The gathering step: its RepeatedlyDragItemToChange pulses the items, its ViewDisplay shows.
    sea::Ref<sea::Node> caiJi;
    /// The switch from the first canvas to the second.
    sea::Ref<BlackScreenTransition> screenTransition;
    /// The completion effect, inactive until the gathering is done.
    sea::Ref<sea::Node> effectPackage;
    sea::Ref<sea::Node> canvas1;
    sea::Ref<sea::Node> canvas2;

    /// First canvas on, second off.
    void OnFirstFrame() override;
    /// Logs "Play" and starts the gathering.
    void Play();
    /// The gathering is done: the effect now, the switch 1 s later. A second call is ignored.
    void Finish();
    /// Runs the black-screen switch.
    void ScreenTransition();

    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& r);

  private:
    bool finished_ = false;
};

}  // namespace seaside
