#pragma once
// Plays "Level3" with pointer input only, the way a child would: rakes the sand along its path,
// picks the shells up with the tongs and carries them to the basket, scoops the fish from the rock
// pool into the bucket with the net, cracks the coconut on the flat rock, puts both bunches of
// seaweed into the basket, then builds a hut from the piece list and presses the victory's button.
// It reads the scene only to know where to aim and when the next thing is ready. Each stage returns
// false with Failure() saying what did not happen.
#include <functional>
#include <string>
#include <vector>

#include "helpers/HeadlessFixture.h"

namespace seatest {

class Level3Bot {
  public:
    explicit Level3Bot(HeadlessRun& run) : run_(run) {}

    /// From the scene's opening until the building part has started.
    bool Gather();
    /// One piece of the bot's hut: the list entry's piece and where it goes from the foundation's
    /// centre, in UI units.
    struct Piece {
        const char* key;
        sea::Vec2 offset;
    };
    static const Piece kHut[7];

    /// Builds the hut on the foundation, presses the done button and waits for the victory's button.
    bool Build();
    /// Presses the victory's button and waits for the map.
    bool ToMap();
    /// Gather, Build and ToMap.
    bool PlayThrough();

    /// Called with a name as each stage stands ready for the child ("rake", "tongs", "net", "coconut",
    /// "seaweed", "building", "placing", "built", "victory"), before the bot acts on it.
    void SetStageObserver(std::function<void(const std::string&)> observer) {
        onStage_ = std::move(observer);
    }

    const std::string& Failure() const { return failure_; }

  private:
    bool Fail(const std::string& why);
    bool StepUntil(const std::function<bool()>& done, double maxSeconds);
    /// Waits until a node is active in the tree and fully shown.
    bool WaitShown(const std::string& path, const std::string& missing, double maxSeconds = 8);
    /// Moves the held pointer to a screen point in small steps.
    void Glide(sea::Vec2 from, sea::Vec2 to, int frames = 16);
    bool Rake();
    /// One carrying tool: each good in turn from where it lies to the container's drop.
    bool Carry(const std::string& tool, const std::vector<std::string>& goods, const std::string& drop);
    bool Coconut();
    /// Waits until the gathering list ticks a slot off.
    bool Listed(const char* slot, const std::string& missing);
    bool Seaweed();
    double Now();
    void Stage(const char* name);

    HeadlessRun& run_;
    std::string failure_;
    std::function<void(const std::string&)> onStage_;
};

}  // namespace seatest
