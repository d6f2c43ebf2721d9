/*
 * Prepares what the animation tests share: a UI host with the sequence and animation types
 * registered, a one-node canvas built from JSON fragments, and readings taken after each stepped
 * frame. SetUp runs before a scene is loaded, because scene data refers to component types by
 * name.
 */
#include "AnimFixture.h"

#include <algorithm>

#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/TweenManager.h"
#include "ui/register_anims.h"
#include "ui/register_sequences.h"

namespace animtest {

void AnimFixture::SetUp() {
    UiFixture::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the lines below would run on a half-built host.
    if (HasFatalFailure()) return;
    auto& r = sea::TypeRegistry::Instance();
    seaside::RegisterSequences(r);
    seaside::RegisterUiAnims(r);
    // A fixed seed makes the engine's random draws repeat from run to run.
    host->GetEngine().Rng().Seed(7);
}

bool AnimFixture::LoadNode(const std::string& components, float x, float y, const std::string& children) {
    return LoadCanvas(R"({"name": "N", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
                      R"(, 0], "components": [)" + components + R"(], "children": [)" +
                      children + "]}");
}

std::vector<Sample> AnimFixture::SampleFor(double seconds, const std::function<float()>& read) {
    std::vector<Sample> out;
    // The tiny slack keeps rounding in the summed clock from adding a frame: 0.5 s at 60 frames
    // per second gives 30 samples.
    const double end = Now() + seconds - 1e-9;
    while (Now() < end) {
        Step();
        out.push_back({Now(), read()});
    }
    return out;
}

size_t AnimFixture::TweensOn(const sea::Node& node) {
    return sea::TweenManager::Instance().CountByTarget(node.GetHandle());
}

float MinOf(const std::vector<Sample>& s) {
    // An empty series yields 0, since front() on an empty vector is undefined.
    float m = s.empty() ? 0 : s.front().v;
    for (const auto& x : s) m = std::min(m, x.v);
    return m;
}

float MaxOf(const std::vector<Sample>& s) {
    float m = s.empty() ? 0 : s.front().v;
    for (const auto& x : s) m = std::max(m, x.v);
    return m;
}

}  // namespace animtest
