#pragma once
// The camera-shutter sound of the screenshot buttons, for scene events to call.
#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class ScreenshotSound : public sea::Component {
  public:
    /// Logs "ScreenShot Sound" and plays "拍照".
    void Sound();

    /// Registers the type and `Sound`.
    static void Register(sea::TypeRegistry& registry);
};

}  // namespace seaside
