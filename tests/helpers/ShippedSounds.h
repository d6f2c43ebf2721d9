#pragma once
// Gives a headless run's own content the built sound groups of some names (their clips and bank
// entries, as the build made them), so that playing them is traced. Header-only: it needs the
// build folder, which only the test binary knows (SEASIDE_BINARY_DIR).
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "helpers/HeadlessFixture.h"
#include "platform/audio/AudioSystem.h"

namespace seatest {

/// Writes the groups of `names` from the built content into the run's sounds/bank.json and loads
/// that bank; a name the build lacks is a test failure.
inline void UseShippedSounds(HeadlessRun& run, const std::vector<std::string>& names) {
    auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string built = std::string(SEASIDE_BINARY_DIR) + "/content/sounds/";
    const nlohmann::json shipped = nlohmann::json::parse(read(built + "bank.json"), nullptr, false);
    nlohmann::json bank = {{"effects", nlohmann::json::object()}, {"music", nlohmann::json::object()}};
    for (const std::string& name : names) {
        if (!shipped.is_object() || !shipped["effects"].contains(name)) {
            ADD_FAILURE() << "the build has no sound group '" << name << "'";
            continue;
        }
        const nlohmann::json& group = shipped["effects"][name];
        for (const auto& clip : group["clips"])
            run.WriteContent("sounds/" + clip.get<std::string>(), read(built + clip.get<std::string>()));
        bank["effects"][name] = group;
    }
    run.WriteContent("sounds/bank.json", bank.dump());
    if (!sea::AudioSystem::Instance().LoadBank()) ADD_FAILURE() << "the sound bank did not load";
}

}  // namespace seatest
