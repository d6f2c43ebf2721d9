#pragma once
// A headless run for the ad tests: an empty scene, a recording plugin, an ad manager made on
// demand with its fields set as scene data would, the system locale English, and the ad
// subsystem's class-wide state reset around each test.
#include <functional>
#include <string>
#include <vector>

#include "ads/MyADManager.h"
#include "helpers/AdTestSupport.h"
#include "helpers/HeadlessFixture.h"
#include "helpers/RecordingPlugin.h"

namespace adtest {

class AdFixture : public ::testing::Test, public seatest::HeadlessRun {
  protected:
    void SetUp() override;
    void TearDown() override;

    /// An ad manager of that channel in the scene (fields set by `configure` before it is created).
    seaside::MyADManager* Make(seaside::ADType channel,
                               const std::function<void(seaside::MyADManager&)>& configure = {});
    seatest::RecordingPlugin& Plugin() const { return *plugin_; }
    /// The plugin calls since the last ClearCalls, as "method" or "method(arg)" when it has one.
    std::vector<std::string> Calls() const;
    /// The stored int of a key, or -1 when absent.
    int Stored(const std::string& key) const;

    seatest::RecordingPlugin* plugin_ = nullptr;
};

}  // namespace adtest
