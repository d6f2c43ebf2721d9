#pragma once
// Plays "Level4" and "Level4_2Part" with pointer input only, the way a child would: taps through
// the dialogues, does every task from its button to its check mark (sweeping, the litter into its
// bags, flour and milk into the bowl, fanning the smoke, cutting the crate open), rubs the match on
// its box, carries the burning match to the three fuses and taps the flares flying across the
// evening sky. It reads the scene only to know where to aim and when the next thing is ready.
// Each stage returns false with Failure() saying what did not happen.
#include <functional>
#include <string>

#include "helpers/HeadlessFixture.h"

namespace seatest {

class Level4Bot {
  public:
    explicit Level4Bot(HeadlessRun& run) : run_(run) {}

    /// On "Map": waits for the level buttons to pop in, taps Level 4's and waits until "Level4" has opened.
    bool FromMap();
    /// Taps through the opening dialogue (of "Level4" until the task buttons show, or of
    /// "Level4_2Part").
    bool Intro();
    /// Every task from its button to its check mark, until "Level4_2Part" has opened.
    bool Tasks();
    /// In "Level4_2Part": taps through its dialogue (unless done already), strikes the match and
    /// lights the three fuses, until the fuse step has ended.
    bool Match();
    /// Waits for the sky, taps the tutorial flare (the others wait for it) and then flying flares
    /// until `taps` have burst in all (1: only the tutorial one), then waits until the sky step ends.
    bool Sky(int taps);
    /// Taps through the success dialogue and presses the victory button until the map opens.
    bool ToMap();
    /// Taps through the failure dialogue and presses the failure view's restart button until
    /// "Level4_2Part" has been loaded anew.
    bool FailAndRestart();

    /// Called with a name as each stage stands ready for the child ("intro", "tasks", "sweep",
    /// "litter", "pancakes", "smoke", "crate", "dusk", "match", "fuses", "sky", "success", "victory",
    /// "failure-dialogue", "failure"), before the bot acts on it.
    void SetStageObserver(std::function<void(const std::string&)> observer) { onStage_ = std::move(observer); }

    const std::string& Failure() const { return failure_; }
    /// Flying flares the bot tapped.
    int Taps() const { return taps_; }

  private:
    bool Fail(const std::string& why);
    bool StepUntil(const std::function<bool()>& done, double maxSeconds);
    bool Showing(const std::string& path);
    bool TapThroughPanel(const std::string& panel, int bubbles, const char* stage);
    bool DragPaths(const std::string& from, const std::string& to);
    bool Rub(const std::string& thing, const std::string& surface, float reach, const std::function<bool()>& done,
             const std::string& what);
    bool Sweep();
    bool Litter();
    bool Pancakes();
    bool Smoke();
    bool Crate();
    bool TapFlare();
    double Now();
    void Stage(const char* name);

    HeadlessRun& run_;
    std::string failure_;
    int taps_ = 0;
    std::function<void(const std::string&)> onStage_;
};

}  // namespace seatest
