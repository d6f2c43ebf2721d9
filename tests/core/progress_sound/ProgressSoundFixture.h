#pragma once
// Shared set-up of the progress and sound tests: a settings store on a fresh folder (tests run
// in parallel), a headless engine, and the sound system silent on the bank the build wrote,
// with every effect that starts recorded by name.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "core/register_progress_sound.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/services/SettingsStore.h"

namespace progress_sound_test {

/// A fresh folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "seaside-progress-sound-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

/// Puts the process-wide sound system back to a fresh run's state: silent, bank loaded,
/// default volumes and flags, no hooks but the recorder.
inline void ResetSound(std::vector<std::string>* fired) {
    sea::AudioSystem& sound = sea::AudioSystem::Instance();
    sound.onSettingsChanged = nullptr;
    sound.onMusic = nullptr;
    sound.Reopen({.contentRoot = std::filesystem::path(SEASIDE_BINARY_DIR) / "content", .useDevice = false});
    sound.SetMasterVolume(1.0f);
    sound.SetMusicVolume(1.0f);
    sound.SetEffectsVolume(1.0f);
    sound.SetMusicOn(true);
    sound.SetEffectsOn(true);
    sound.onSound = [fired](const std::string& name) {
        if (fired) fired->push_back(name);
    };
}

class ProgressSoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sea::Log::SetEcho(false);
        ASSERT_FALSE(data.Path().empty());
        ASSERT_TRUE(sea::SettingsStore::Instance().Reopen(data.Path()));
        seaside::RegisterProgressAndSound(sea::TypeRegistry::Instance());
        ResetSound(&fired);
        ASSERT_TRUE(sea::AudioSystem::Instance().LoadBank()) << "the build writes content/sounds/bank.json";
        StartRun();
    }
    void TearDown() override {
        engine.reset();
        ResetSound(nullptr);  // later tests in this process start from the defaults too
        sea::AudioSystem::Instance().onSound = nullptr;
        sea::SettingsStore::Instance().ReopenInMemory();
        sea::Log::SetEcho(true);
    }

    /// A new engine, as at the start of a run (the old one, if any, ends first).
    void StartRun() {
        engine.reset();
        engine = std::make_unique<sea::Engine>();
        engine->AddSystem(sea::FramePhase::Scheduled, "sound", [e = engine.get()] {
            sea::AudioSystem::Instance().Update(e->Time().DeltaTime(), e->Time().UnscaledDeltaTime());
        });
        scene = engine->AddScene(std::make_unique<sea::Scene>("Test", 0));
    }
    /// Ends the run: the engine and everything in it are destroyed, the store is closed.
    void EndRun() {
        engine.reset();
        scene = nullptr;
        sea::SettingsStore::Instance().ReopenInMemory();
    }
    /// Steps frames until `seconds` of game time have passed.
    void Seconds(double seconds) {
        const double end = engine->Time().Time() + seconds - 1e-9;
        while (engine->Time().Time() < end) engine->Step();
    }

    TempFolder data;
    std::vector<std::string> fired;
    std::unique_ptr<sea::Engine> engine;
    sea::Scene* scene = nullptr;
};

}  // namespace progress_sound_test
