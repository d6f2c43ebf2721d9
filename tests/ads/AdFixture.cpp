/*
 * Surrounds each ad test with a reset of the ad state and gives it a fixed English locale, a
 * recording plugin and a scene with a single node. SetUp stores the plugin pointer that Calls
 * reads, so it must run first; a derived fixture with its own SetUp has to call this one. TearDown
 * also restores the time scale and the environment's locale.
 */
#include "ads/AdFixture.h"

#include "helpers/AdTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/services/AppServices.h"
#include "platform/services/SettingsStore.h"

namespace adtest {

void AdFixture::SetUp() {
    seatest::ResetAdState();
    sea::AppServices::Instance().SetLocale("en_US.UTF-8");
    plugin_ = &seatest::RecordingPlugin::Use();
    ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "Stage"}]})", "Stage"));
}

void AdFixture::TearDown() {
    seatest::ResetAdState();
    GetEngine().Time().SetTimeScale(1);
    sea::AppServices::Instance().SetLocale(sea::AppServices::LocaleFromEnvironment());
}

seaside::MyADManager* AdFixture::Make(seaside::ADType channel,
                                      const std::function<void(seaside::MyADManager&)>& configure) {
    return seatest::AddAdManager(*this, [&](seaside::MyADManager& a) {
        // Set before configure runs, so configure sees the channel and may replace it.
        a.aDType = channel;
        if (configure) configure(a);
    });
}

std::vector<std::string> AdFixture::Calls() const {
    std::vector<std::string> out;
    for (const auto& c : plugin_->Calls()) out.push_back(c.args.empty() ? c.method : c.method + "(" + c.Arg() + ")");
    return out;
}

int AdFixture::Stored(const std::string& key) const {
    sea::SettingsStore& s = sea::SettingsStore::Instance();
    // A stored -1 looks the same as an absent key.
    return s.HasKey(key) ? s.GetInt(key) : -1;
}

}  // namespace adtest
