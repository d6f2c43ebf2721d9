#pragma once
// Plays "Level1" with pointer input only, the way a child would: rubs each bucket and then the
// watering can over the sand pile, picks a castle style from each list (which one depends on the
// seed), rubs the sand away with the spade, pulls decorations out of their list onto the castle,
// presses the next button and the victory view's button. It reads the scene only to know where
// to aim and when the next thing is ready. Each stage returns false with Failure() saying what did
// not happen.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "helpers/HeadlessFixture.h"

namespace seatest {

class Level1Bot {
  public:
    Level1Bot(HeadlessRun& run, uint32_t seed) : run_(run), seed_(seed) {}

    /// Taps level 1 on the map and waits for the level.
    bool FromMap();
    /// Fills the pile: three buckets and the watering can, each rubbed over it.
    bool FillPile();
    /// The three shaping stages: a style from each list, confirmed, then rubbed out with the spade.
    bool Shape();
    /// Puts decorations on the castle until the next button shows, then presses it; waits for the
    /// victory button.
    bool Decorate();
    /// Pulls the decoration `entry` ("Flag", "Shell", …) out of its list onto the castle, `at` UI
    /// units from the castle's middle, and ends the placing; true when it stands there.
    bool PlaceDecoration(const std::string& entry, sea::Vec2 at);
    /// Presses the victory button and waits for the map.
    bool ToMap();
    /// FillPile, Shape, Decorate and ToMap.
    bool PlayThrough();

    /// Called with a stage name whenever a stage stands ready (for screenshots and layout checks).
    void SetStageObserver(std::function<void(const std::string&)> observer) { observer_ = std::move(observer); }
    const std::string& Failure() const { return failure_; }
    /// The looks chosen for the base, the towers and the top.
    const std::vector<std::string>& Choices() const { return choices_; }
    /// The decorations put on the castle.
    int Decorations() const { return decorations_; }

  private:
    bool Fail(const std::string& why);
    bool StepUntil(const std::function<bool()>& done, double maxSeconds);
    bool WaitShown(const std::string& path, const std::string& missing, double maxSeconds = 8);
    bool RubTool(const std::string& tool, const std::string& target);
    bool ShapeStage(int stage);
    bool RevealEntry(const std::string& entry);
    /// A point `local` UI units from the middle of the node's rectangle, on screen.
    sea::Vec2 Screen(const sea::Node& node, sea::Vec2 local = {}) const;
    void Stage(const std::string& name);
    double Now();

    HeadlessRun& run_;
    uint32_t seed_;
    std::function<void(const std::string&)> observer_;
    std::string failure_;
    std::vector<std::string> choices_;
    int decorations_ = 0;
};

}  // namespace seatest
