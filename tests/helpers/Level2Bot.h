#pragma once
// Plays "Level2" with pointer input only, the way a child would: taps the water just ahead of a
// swimming fish until the barrel is full, presses the small victory's button, carries every stone,
// log, fish piece and skewer of the campfire to its place, hands a fish to each of the family and
// presses the level victory's button. It reads the scene only to know where to aim and when the
// next thing is ready. Each stage returns false with Failure() saying what did not happen.
#include <functional>
#include <string>

#include "helpers/HeadlessFixture.h"

namespace seatest {

class Level2Bot {
  public:
    explicit Level2Bot(HeadlessRun& run) : run_(run) {}

    /// Aimed throws until more than 15 fish are in the barrel and the small victory's button shows.
    bool Fish(double maxSeconds = 240);
    /// Presses the small victory's button and waits until the campfire part has started.
    bool OpenCampfire();
    /// Plays the campfire part until the level's victory button shows.
    bool Campfire();
    /// Presses the level victory's button and waits for the map.
    bool ToMap();
    /// Fish, OpenCampfire, Campfire and ToMap.
    bool PlayThrough();

    /// Called with a name as each stage stands ready for the child ("small-victory", "stones", "logs",
    /// "fire", "skewers", "grill", "meal", "victory"), before the bot acts on it.
    void SetStageObserver(std::function<void(const std::string&)> observer) { onStage_ = std::move(observer); }

    const std::string& Failure() const { return failure_; }
    int Throws() const { return throws_; }

  private:
    bool Fail(const std::string& why);
    bool StepUntil(const std::function<bool()>& done, double maxSeconds);
    bool WaitForButton(const char* path, const std::string& missing);
    bool DragPaths(const std::string& from, const std::string& to);
    bool DragNodes(const sea::Node* from, const sea::Node* to, const std::string& what);
    bool BuildStep(const std::string& step, int items, const std::string& finish, const char* stage);
    bool FillSkewers();
    bool Grill();
    bool Meal();
    sea::Vec2 AimAhead() const;
    double Now();
    void Stage(const char* name);

    HeadlessRun& run_;
    std::string failure_;
    int throws_ = 0;
    std::function<void(const std::string&)> onStage_;
};

}  // namespace seatest
