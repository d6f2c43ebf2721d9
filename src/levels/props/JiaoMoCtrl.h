#pragma once
// A flip-book: one frame node active at a time, the next one every `time` seconds (50 frames a
// second by default) from AnimPlay until AnimStop.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class JiaoMoCtrl : public sea::Component {
  public:
    /// The frames, in order.
    std::vector<sea::Ref<sea::Node>> imageGOs;
    int currentIndex = 0;
    /// Seconds per frame.
    float time = 0.02f;

    /// Switches every frame off.
    void OnFirstFrame() override;

    /// The next frame now and the one after it `time` seconds later, and so on; nothing
    /// without frames. A second call does not start a second chain.
    void AnimPlay();
    /// Stops at the frame showing.
    void AnimStop();

    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& r);

  private:
    void SetFrame(int index, bool active);
};

}  // namespace seaside
