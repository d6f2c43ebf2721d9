#pragma once
// Bubbles: each export releases a bubble after its own delay, and the whole pattern repeats every
// 6 s for as long as the scene lasts (the bubble template should take itself away).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class PaoCreater : public sea::Component {
  public:
    /// At most this many exports are served.
    static constexpr int kMaxExports = 6;

    /// Resource path of the bubble.
    std::string bubbleTemplate;
    /// Where bubbles appear (local origin).
    std::vector<sea::Ref<sea::Node>> exports;
    /// Seconds before export i releases its bubble, one per export.
    std::vector<float> delayTimes;

    /// Schedules one bubble per export that has a delay ("Create0".."Create5"), and itself again
    /// 6 s later. Delays without an export are left out (logged once).
    void Create();
    /// A bubble at export 0 .. 5.
    void Create0() { CreateAt(0); }
    void Create1() { CreateAt(1); }
    void Create2() { CreateAt(2); }
    void Create3() { CreateAt(3); }
    void Create4() { CreateAt(4); }
    void Create5() { CreateAt(5); }

    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& r);

  private:
    void CreateAt(size_t i);
    bool overflowLogged_ = false;
};

}  // namespace seaside
