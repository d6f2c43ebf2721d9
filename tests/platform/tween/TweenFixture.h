#pragma once
// Shared by the tween tests: a clean manager per test, a float property and a trace string.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"

namespace sea::testing {

/// Something with a handle, standing in for a node or component in target tests.
class Dummy : public Object {};

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { TweenManager::Instance().KillAll(); }
    void TearDown() override { TweenManager::Instance().KillAll(); }

    /// Advances every tween by dt game seconds (and dt real seconds), `frames` times.
    static void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) TweenManager::Instance().Update(dt, dt);
    }
    /// A linear tween of x from its current value to end.
    TweenRef TweenX(float end, float duration, Handle target = {}) {
        return Tweens::To(target, [this] { return x; }, [this](float v) { x = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    /// Appends "name;" to the trace: for callbacks.
    TweenCallback Mark(std::string name) {
        return [this, name] { trace += name + ";"; };
    }

    float x = 0;
    std::string trace;
};

}  // namespace sea::testing
