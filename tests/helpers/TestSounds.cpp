/*
 * Builds a small WAV in memory and a bank whose groups all point at it. Both files are written
 * before LoadBank is called.
 */
#include "helpers/TestSounds.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSystem.h"

namespace seatest {

std::string QuietClip() {
    // 1102 frames at 22050 Hz last about 50 ms.
    const uint32_t frames = 1102;
    std::string b;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(char(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        b.push_back(char(v));
        b.push_back(char(v >> 8));
    };
    b += "RIFF";
    // The size of what follows this field: 36 header bytes plus 2204 of samples, 2240.
    put32(36 + frames * 2);
    b += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(22050);
    put32(44100);
    put16(2);
    put16(16);
    b += "data";
    put32(frames * 2);
    // The sign flips every 25 frames, so a period is 50 frames: 22050 / 50 = 441 Hz.
    for (uint32_t i = 0; i < frames; ++i) put16(uint16_t((i / 25) % 2 ? 3000 : -3000));
    return b;
}

bool UseSounds(HeadlessRun& run, const std::vector<std::string>& names) {
    nlohmann::json effects = nlohmann::json::object();
    for (const auto& name : names) effects[name] = {{"clips", {"t.wav"}}};
    run.WriteContent("sounds/t.wav", QuietClip());
    run.WriteContent("sounds/bank.json", nlohmann::json{{"effects", effects}, {"music", nlohmann::json::object()}}.dump());
    return sea::AudioSystem::Instance().LoadBank();
}

}  // namespace seatest
