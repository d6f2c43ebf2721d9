/*
 * Builds a small sound bank inside a run's own content root from groups of the built one, then
 * reads back from the trace which sounds were fired. The bank has to be loaded before the sounds
 * are expected, since the two queries see nothing but trace events.
 */
#include "helpers/BuiltSounds.h"

#include <fstream>
#include <sstream>

#include "platform/audio/AudioSystem.h"

namespace seatest {

bool UseBuiltSounds(HeadlessRun& run, const std::filesystem::path& builtContent, const std::vector<std::string>& names) {
    std::ifstream in(builtContent / "sounds" / "bank.json");
    if (!in) {
        ADD_FAILURE() << "no built sound bank under " << builtContent;
        return false;
    }
    // Parsing without exceptions gives a discarded value for broken text, which the is_object()
    // test below turns into a test failure.
    const nlohmann::json built = nlohmann::json::parse(in, nullptr, false);
    nlohmann::json bank = {{"effects", nlohmann::json::object()}, {"music", nlohmann::json::object()}};
    for (const std::string& name : names) {
        if (!built.is_object() || !built["effects"].contains(name)) {
            ADD_FAILURE() << "the built bank has no sound '" << name << "'";
            return false;
        }
        const nlohmann::json& group = built["effects"][name];
        for (const auto& clip : group.value("clips", nlohmann::json::array())) {
            std::ifstream wav(builtContent / "sounds" / clip.get<std::string>(), std::ios::binary);
            if (!wav) {
                ADD_FAILURE() << "the built bank has no clip " << clip;
                return false;
            }
            std::stringstream bytes;
            bytes << wav.rdbuf();
            run.WriteContent("sounds/" + clip.get<std::string>(), bytes.str());
        }
        bank["effects"][name] = group;
    }
    // Written after the clips, so every file the bank names is already in place when it is loaded.
    run.WriteContent("sounds/bank.json", bank.dump());
    return sea::AudioSystem::Instance().LoadBank();
}

int SoundCount(const HeadlessRun& run, const std::string& name) {
    return int(SoundTimes(run, name).size());
}

std::vector<double> SoundTimes(const HeadlessRun& run, const std::string& name) {
    std::vector<double> out;
    // An event without a time is still counted, listed as -1.
    for (const auto& e : run.TraceEvents("sound"))
        if (e.value("name", "") == name) out.push_back(e.value("t", -1.0));
    return out;
}

}  // namespace seatest
