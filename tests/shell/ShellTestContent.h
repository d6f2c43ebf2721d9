#pragma once
// Small content for the shell's tests: loader templates (landscape root "Landscape", portrait
// root "Portrait"), a few one-node scenes in the build list, and helpers to run a load through.
#include <functional>
#include <string>
#include <vector>

#include "helpers/HeadlessFixture.h"
#include "shell/NativeLoadingView.h"

namespace shelltest {

/// The scenes the test content lists, in build order.
inline const std::vector<std::string> kScenes{"Start", "Map", "Loading", "Level2", "Level3"};

/// A loader template with the given root name; `loaderFields` is spliced into the loader's
/// component (e.g. "\"VRMode\": true").
std::string LoaderTemplate(const std::string& root, const std::string& loaderFields = "");

/// Registers the shell types, writes both templates and the scenes, sets the build list and
/// loads "Start"; resets the loader's class-wide state and the ad-manager seam.
void PrepareShell(seatest::HeadlessRun& run);

/// Writes one more scene, adds it to the test build list and loads it now; false when it has errors.
bool LoadExtraScene(seatest::HeadlessRun& run, const std::string& name, const std::string& json);

/// Forgets the class-wide state a test left behind (loader instance, last scene, ad seam).
void ResetShellState();

/// Steps frames until `done` holds; false when it did not within `maxFrames`.
bool StepUntil(seatest::HeadlessRun& run, const std::function<bool()>& done, int maxFrames = 3000);

/// The scenes that became active, in order, from the trace.
std::vector<std::string> ActivatedScenes(const seatest::HeadlessRun& run);

/// A native-ad loading view that records Play and finishes when told (or at once).
class FakeNativeView : public seaside::NativeLoadingView {
  public:
    int plays = 0;
    bool finishAtOnce = false;
    std::function<void()> pending;
    void Play(std::function<void()> finAction) override {
        ++plays;
        if (finishAtOnce) {
            finAction();
        } else {
            pending = std::move(finAction);
        }
    }
    /// Ends the animation as the user or the timer would.
    void Finish() {
        if (auto f = std::move(pending)) f();
        pending = nullptr;
    }
};

/// A test fixture with the shell content prepared and the shell state reset around each test.
class ShellFixture : public ::testing::Test, public seatest::HeadlessRun {
  protected:
    void SetUp() override { PrepareShell(*this); }
    void TearDown() override { ResetShellState(); }
};

}  // namespace shelltest
