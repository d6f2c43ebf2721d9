#pragma once
// A headless building site for the puzzle tests: a camera, a 1920 x 1080 canvas (100 UI units =
// 1 world unit) with the puzzle (start area at the bottom, factory area at the centre), a next
// button, a piece list with one plank button, a bin at the bottom right, the operating arm with
// all its controls, and a probe for the finish message. Piece templates "Lv3/Plank" (200 x 60,
// box trigger) and "Lv3/Block" (100 x 100) are written into the content.
#include <string>
#include <vector>

#include "helpers/HeadlessFixture.h"
#include "platform/core/Math.h"

namespace seaside {
class OperatingArmCtrl;
class PuzzleCtrl;
class PuzzleItem;
}  // namespace seaside

namespace puzzletest {

class PuzzleTest : public seatest::HeadlessFixture {
  public:
    /// How often the probe received the finish message, and when.
    static std::vector<double>& Finishes();

  protected:
    void SetUp() override;
    /// Loads the site with extra PuzzleCtrl fields (JSON members, may be empty) and the arm's
    /// display type; steps two frames.
    bool LoadSite(const std::string& ctrlFields = "", const std::string& armDisplay = "FadeFast");
    seaside::PuzzleCtrl* Ctrl();
    seaside::OperatingArmCtrl* Arm();
    /// The pieces under the factory area, in sibling order (vanishing ones included).
    std::vector<seaside::PuzzleItem*> Pieces();
    /// A new piece of `key` under the factory area at a local position (UI units) and z angle.
    seaside::PuzzleItem* AddPiece(const std::string& key, sea::Vec2 at, float angle = 0);
    /// Places `piece` through the arm: OperateStart, the handle moved by `by` (world units) with the
    /// finger held, then let go (a copy touching something stays in the arm until EndPlacing).
    void Place(seaside::PuzzleItem* piece, sea::Vec3 by);
    /// A tap on the arm's background: the placing ends.
    void EndPlacing();
    /// The screen pixel of a world point.
    static sea::Vec2 Px(sea::Vec3 world);
    int Sounds(const std::string& name) const;
    int LogCount(const std::string& fragment) const;
};

}  // namespace puzzletest
