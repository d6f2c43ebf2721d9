#pragma once
// Headless scenes for the scroll-list tests: a camera and a 1920 x 1080 canvas (100 UI units =
// 1 world unit), the shipped proxy template, a probe that records the messages it gets, and
// pixel aiming at world points.
#include <string>
#include <vector>

#include "helpers/HeadlessFixture.h"

namespace listtest {

class ListTest : public seatest::HeadlessFixture {
  public:
    /// What the probe received, in order ("Tap:<node>", "Index", ...).
    static std::vector<std::string>& Record();

  protected:
    void SetUp() override;
    /// The canvas "Canvas" holding `canvasChildren`, plus a root "Probe".
    bool LoadCanvas(const std::string& canvasChildren);
    /// The screen pixel of a world point.
    static sea::Vec2 Px(sea::Vec3 world);
    /// How many received messages are `what`.
    static int Count(const std::string& what);
    int LogCount(const std::string& text) const;
};

}  // namespace listtest
