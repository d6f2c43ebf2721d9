#pragma once
// A headless scene for drag tests: a camera, a 1920 x 1080 canvas (one UI unit = 0.01 world
// units), a drag item "Canvas/Shelf/Item" with a resting and a dragged picture, two targets and
// a probe that records the messages it receives.
#include <string>
#include <vector>

#include "helpers/HeadlessFixture.h"
#include "interaction/DragItem.h"
#include "interaction/ItemActionTrigger.h"

namespace dragtest {

/// Lines recorded by the probe and by the listeners a test adds.
std::vector<std::string>& Record();

/// The scene JSON with extra DragItem and trigger fields (JSON members, may be empty) and the
/// target list of the trigger (a JSON array); without a trigger when `withTrigger` is false.
std::string Scene(const std::string& itemFields, const std::string& triggerFields = "",
                  const std::string& targets = R"(["Canvas/T1"])", bool withTrigger = true);

class DragTest : public seatest::HeadlessFixture {
  protected:
    void SetUp() override;
    void TearDown() override;
    /// Loads Scene(...) and steps one frame so that first frames ran.
    bool Load(const std::string& itemFields, const std::string& triggerFields = "",
              const std::string& targets = R"(["Canvas/T1"])", bool withTrigger = true);
    /// The item wherever it is in the tree.
    seaside::DragItem* Item();
    seaside::ItemActionTrigger* Trigger();
    /// Records the item's and its trigger's events into Record().
    void RecordEvents();
    /// Presses on the item and moves in `frames` steps to a screen pixel, keeping the button down.
    void CarryTo(sea::Vec2 to, int frames = 8);
    int guideEnds = 0;
    std::vector<sea::Vec3> guideAt;
};

}  // namespace dragtest
