#pragma once
// A headless scene for the pointer-follow tests: a camera and a 1920 x 1080 canvas (100 UI units
// = 1 world unit), probes that record the messages and clothes changes they receive with the
// game time, and pixel aiming at world points.
#include <string>
#include <vector>

#include "helpers/HeadlessFixture.h"

namespace followtest {

/// One message a probe received.
struct Received {
    std::string what;
    double t;
};

class FollowTest : public seatest::HeadlessFixture {
  public:
    /// What the probes received, in order.
    static std::vector<Received>& Record();

  protected:
    void SetUp() override;
    /// A camera, the canvas "Canvas" holding `canvasChildren` and the root nodes `roots`.
    bool LoadCanvas(const std::string& canvasChildren, const std::string& roots = "");
    /// Adds a sound bank whose "rub" group loops until stopped.
    void UseRubSound();
    /// The screen pixel of a world point.
    static sea::Vec2 Px(sea::Vec3 world);
    /// How many received messages are named `what`.
    static int Count(const std::string& what);
    double Now();
    /// Log lines equal to `text` so far.
    int LogCount(const std::string& text) const;
};

}  // namespace followtest
