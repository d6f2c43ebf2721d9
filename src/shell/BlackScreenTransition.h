#pragma once
// Passes from one part of a level to the next: the old canvas fades to black, the canvases
// switch, and the new one fades in from black; then finishMessage is sent.
#include "core/MyMessage.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class Canvas;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class BlackScreenTransition : public sea::Component {
  public:
    static void Register(sea::TypeRegistry& r);

    /// The canvas faded to black and switched off.
    sea::Ref<sea::Canvas> canvasOld;
    /// The canvas switched on and faded in from black.
    sea::Ref<sea::Canvas> canvasNew;
    /// Sent once the new canvas is clear.
    MyMessage finishMessage;

    /// Fades a black overlay over the old canvas in 0.5 s, then Step2.
    void Play();
    /// Switches the canvases under a second overlay that fades out in 0.5 s, then sends finishMessage.
    void Step2();
    /// Sends finishMessage (for scene-configured events).
    void Step3();
};

}  // namespace seaside
