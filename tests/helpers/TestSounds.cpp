#include "helpers/TestSounds.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "helpers/HeadlessFixture.h"
#include "platform/audio/AudioSystem.h"

namespace seatest {

void UseSounds(HeadlessRun& run, const std::vector<std::string>& names) {
    std::ifstream in(std::string(SEASIDE_BINARY_DIR) + "/content/sounds/click_btn.wav", std::ios::binary);
    std::stringstream clip;
    clip << in.rdbuf();
    run.WriteContent("sounds/clip.wav", clip.str());
    nlohmann::json effects = nlohmann::json::object();
    for (const std::string& name : names) effects[name] = {{"clips", {"clip.wav"}}};
    run.WriteContent("sounds/bank.json", nlohmann::json{{"effects", effects}, {"music", nlohmann::json::object()}}.dump());
    ASSERT_TRUE(sea::AudioSystem::Instance().LoadBank());
}

}  // namespace seatest
