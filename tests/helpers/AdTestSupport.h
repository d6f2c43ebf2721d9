#pragma once
// The ad subsystem in tests: a real ad manager put into the running scene as the start scene holds
// it, and the reset of its class-wide state between tests.
#include <functional>

#include "helpers/HeadlessFixture.h"

namespace seaside {
class MyADManager;
}

namespace seatest {

/// Forgets the ad subsystem's class-wide state: the manager (destroyed with its root when it still
/// lives), the banner pause, the reward callbacks and the command line's channel.
void ResetAdState();

/// Adds an ad manager to the active scene: a canvas root "ADCanvas" (scaled from 1920 x 1080) with
/// the node "MyADManager" carrying it, kept across loads. `configure` sets its fields before it is
/// created, as scene data would. Returns it (null when another manager was living already).
seaside::MyADManager* AddAdManager(HeadlessRun& run, const std::function<void(seaside::MyADManager&)>& configure = {});

}  // namespace seatest
