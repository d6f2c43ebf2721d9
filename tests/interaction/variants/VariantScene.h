#pragma once
// A headless scene for the target-check variants and the item actions: a camera, a 1920 x 1080
// canvas (one UI unit = 0.01 world units) shown on 1280 x 720 pixels, an active drag item
// "Canvas/Shelf/Item" at UI (-400, 0) whose components a test writes, two slots "Canvas/Slot"
// at (400, 0) and "Canvas/Slot2" at (400, 300), and a probe "Canvas/Probe" that records the
// calls it receives.
#include <string>
#include <vector>

#include "helpers/HeadlessFixture.h"
#include "interaction/DragItem.h"

namespace varianttest {

/// Lines recorded by the probes and by the listeners a test adds.
std::vector<std::string>& Record();
/// How many recorded lines equal `line`.
int Count(const std::string& line);

/// Pixels per world unit on the test screen.
constexpr float kPixelsPerWorld = 100.0f * 1280.0f / 1920.0f;

struct SceneParts {
    /// JSON members added to the item's DragItem (AutoPlay is already true).
    std::string itemFields;
    /// JSON objects after the DragItem on the item's node, comma-separated.
    std::string itemComponents;
    /// Components of the two slots, comma-separated JSON objects.
    std::string slotComponents;
    std::string slot2Components;
    /// More nodes under the canvas, comma-separated JSON objects.
    std::string extraNodes;
};

std::string Scene(const SceneParts& parts);

class VariantTest : public seatest::HeadlessFixture {
  protected:
    void SetUp() override;
    void TearDown() override;
    /// Loads Scene(parts) and steps one frame so that first frames ran.
    bool Load(const SceneParts& parts);
    /// The item wherever it is in the tree; nullptr once destroyed.
    seaside::DragItem* Item();
    /// Presses on the item and moves in `frames` steps to a screen pixel, keeping the button down.
    void CarryTo(sea::Vec2 to, int frames = 8);
    /// Moves the held pointer back and forth around `centre` for `seconds` (one step per frame).
    void Rub(sea::Vec2 centre, double seconds, float amplitude = 12);
    int guideEnds = 0;
    std::vector<sea::Vec3> guideAt;

  private:
    sea::Ref<seaside::DragItem> item_;
};

}  // namespace varianttest
