#pragma once
// The UI fixture with the sequence steps and the idle animations registered, plus small
// samplers: a node's placement read every frame over simulated time.
#include <functional>
#include <string>
#include <vector>

#include "../UiFixture.h"
#include "platform/core/Math.h"

namespace animtest {

/// One reading of a sampled value at a game time.
struct Sample {
    double t;
    float v;
};

class AnimFixture : public uitest::UiFixture {
  protected:
    void SetUp() override;

    /// A canvas holding one node "Canvas/N" at local (x, y) with `components` (a JSON list body).
    bool LoadNode(const std::string& components, float x = 0, float y = 0, const std::string& children = "");
    sea::Node* N() const { return Find("Canvas/N"); }
    /// Steps `seconds` of frames, reading `read` after each.
    std::vector<Sample> SampleFor(double seconds, const std::function<float()>& read);
    /// The placement tweens currently on a node.
    static size_t TweensOn(const sea::Node& node);
};

/// Smallest and largest value read.
float MinOf(const std::vector<Sample>& s);
float MaxOf(const std::vector<Sample>& s);

}  // namespace animtest
