/*
 * Makes a temporary folder named after the running test and the process, fills it on request and
 * deletes it on destruction. Clip builds a WAV in memory and passes the bytes to Write, which puts
 * them below the root. The object has to be created inside a running gtest test, since the
 * constructor reads the current test's name.
 */
#pragma once
// A throwaway content root for sound tests: WAV clips of exact lengths and a bank file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace sea::test {

class AudioContent {
  public:
    AudioContent() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("seaside_audio_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "sounds");
    }
    ~AudioContent() { std::filesystem::remove_all(root_); }
    AudioContent(const AudioContent&) = delete;
    AudioContent& operator=(const AudioContent&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    /// Writes sounds/<name>: a 16-bit mono 22050 Hz clip of `seconds` of a quiet square wave.
    void Clip(const std::string& name, double seconds) {
        // Rounds to the nearest frame: 0.25 s is 5512.5 frames and becomes 5513, which is about
        // 0.00002 s too long.
        const uint32_t frames = uint32_t(seconds * 22050.0 + 0.5);
        std::vector<uint8_t> b;
        auto put32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
        };
        auto put16 = [&](uint16_t v) {
            b.push_back(uint8_t(v));
            b.push_back(uint8_t(v >> 8));
        };
        auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
        tag("RIFF");
        // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and
        // 8 for the data header make 36.
        put32(36 + frames * 2);
        tag("WAVE");
        tag("fmt ");
        put32(16);
        put16(1);
        put16(1);
        put32(22050);
        put32(44100);
        put16(2);
        put16(16);
        tag("data");
        put32(frames * 2);
        // The sign flips after 25 frames, a 50-frame period of 441 Hz.
        for (uint32_t i = 0; i < frames; ++i) put16(uint16_t((i / 25) % 2 ? 3000 : -3000));
        Write("sounds/" + name, std::string(b.begin(), b.end()));
    }

    /// Writes a text file under the root.
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }

  private:
    std::filesystem::path root_;
};

}  // namespace sea::test
