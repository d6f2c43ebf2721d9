// The language switch as a child meets it on a domestic build (an overseas build starts in English
// whatever the system speaks): the start screen comes up in the system's language, the language
// button turns every text and titled picture to the other language (also on the map), and the
// choice is still there at the next launch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ads/MyADManager.h"
#include "e2e/RunSeaside.h"
#include "helpers/AdTestSupport.h"
#include "helpers/BuiltContent.h"
#include "helpers/HeadlessFixture.h"
#include "platform/core/Engine.h"
#include "platform/host/EngineHost.h"
#include "platform/services/AppServices.h"
#include "platform/services/SettingsStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "shell/MySceneLoader.h"

namespace fs = std::filesystem;

namespace {

// The loader instance and the last scene name are static, so they outlive a HeadlessRun and would
// carry over from one test to the next in the same process.
void ResetLoader() {
    seaside::MySceneLoader::SceneLoaderInstance.Reset();
    seaside::MySceneLoader::lastSceneName.clear();
    seatest::ResetAdState();
}

class LanguageSwitchTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetLoader(); }
    // The first test forces a Chinese locale on the shared AppServices. Reading it from the
    // environment again keeps that from reaching later tests.
    void TearDown() override {
        ResetLoader();
        sea::AppServices::Instance().SetLocale(sea::AppServices::LocaleFromEnvironment());
    }
};

// Counts over the whole trace so far, so a reload of the same scene raises the number. An event
// without a name counts as no match.
int SceneLoads(const seatest::HeadlessRun& run, const std::string& name) {
    int n = 0;
    for (const auto& e : run.TraceEvents("scene")) n += e.value("name", "") == name;
    return n;
}

// The limit is in engine time, not wall-clock time. The condition is tested before the first step,
// so one that already holds returns true without advancing the run.
bool StepUntil(seatest::HeadlessRun& run, const std::function<bool()>& done, double maxSeconds = 20) {
    const double end = run.GetEngine().Time().Time() + maxSeconds;
    while (!done()) {
        if (run.GetEngine().Time().Time() > end) return false;
        run.Step();
    }
    return true;
}

// A missing image gives an empty path, so the caller's comparison fails instead of a null pointer
// being followed.
std::string Picture(seatest::HeadlessRun& run, const std::string& path) {
    auto* image = run.Get<sea::UiImage>(path);
    return image ? image->GetSprite().Path() : "";
}

TEST_F(LanguageSwitchTest, TheStartScreenSwitchesEveryTextAndTheMapFollows) {
    seatest::HeadlessOptions options = seatest::BuiltContentOptions();
    seatest::HeadlessRun run(options);
    // Locale and channel must both be set before Start loads, because the opening language is
    // checked from that load on.
    sea::AppServices::Instance().SetLocale("zh_CN.UTF-8");
    seaside::MyADManager::SetChannelOverride("Honor");
    ASSERT_TRUE(run.Host().Scenes().ReadBuildList());
    ASSERT_TRUE(run.LoadScene("Start"));
    run.StepSeconds(2);  // the details are shown after 1.5 s
    EXPECT_EQ(run.Get<sea::Text>("Canvas/DetailView/group_text_fade/Tagline")->GetText(), "和爸爸妈妈一起去海边冒险吧！");
    EXPECT_EQ(Picture(run, "Canvas/Title/TitleImage"), "art/title_banner_zh.png");
    EXPECT_TRUE(run.Find("Canvas/LanguageBtn/ToEnglish")->ActiveInHierarchy());
    EXPECT_FALSE(run.Find("Canvas/LanguageBtn/ToChinese")->ActiveInHierarchy());
    // 1 is Chinese and 0 is English; the default of -1 tells a choice never stored from either.
    EXPECT_EQ(sea::SettingsStore::Instance().GetInt("MyAppLanguage", -1), 1);

    run.Tap("Canvas/LanguageBtn/ToEnglish");
    EXPECT_EQ(sea::SettingsStore::Instance().GetInt("MyAppLanguage", -1), 0);
    EXPECT_EQ(run.Get<sea::Text>("Canvas/DetailView/group_text_fade/Tagline")->GetText(),
              "A seaside adventure with the whole family!");  // at once, before the reload
    // The active scene is Start before and after the switch, so its name can't show the reload.
    // The load count can: 1 from the opening, 2 once the switch has reloaded it.
    ASSERT_TRUE(StepUntil(run, [&] { return SceneLoads(run, "Start") == 2; }));
    run.StepSeconds(2.5);
    EXPECT_EQ(run.Get<sea::Text>("Canvas/DetailView/group_text_fade/Tagline")->GetText(),
              "A seaside adventure with the whole family!");
    EXPECT_EQ(Picture(run, "Canvas/Title/TitleImage"), "art/title_banner_en.png");
    EXPECT_TRUE(run.Find("Canvas/LanguageBtn/ToChinese")->ActiveInHierarchy());
    EXPECT_FALSE(run.Find("Canvas/LanguageBtn/ToEnglish")->ActiveInHierarchy());
    EXPECT_TRUE(run.TraceHas("sound", "click_btn"));

    run.Tap("Canvas/StartBtn");
    ASSERT_TRUE(StepUntil(run, [&] { return run.Host().Scenes().ActiveSceneName() == "Map"; }));
    run.Step(2);
    EXPECT_EQ(Picture(run, "Canvas/TopBar/group_ribbon_moveup/Ribbon"), "art/title_map_en.png");
}

TEST_F(LanguageSwitchTest, TheChoiceOutlivesTheRunAndWinsOverTheSystemLanguage) {
    const fs::path dir = fs::temp_directory_path() / ("seaside-language-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the replay is fully on disk
    // before the program starts.
    std::ofstream(dir / "switch.jsonl") << R"({"at": 2.0, "tap": "Canvas/LanguageBtn/ToEnglish"})" << "\n";
    // The emptied variables normally outrank LANG, so values from the machine running the test
    // can't replace the Chinese locale.
    const std::string env = "LANGUAGE= LC_ALL= LC_MESSAGES= LANG=zh_CN.UTF-8";
    // Both launches share this data folder, which is how the choice made in the first reaches the
    // second.
    const std::string data = " --channel Honor --data-dir " + (dir / "data").string();
    seatest::BinaryRun r =
        seatest::RunSeaside("--headless --scene Start --seconds 6 --replay " + (dir / "switch.jsonl").string() + data, env);
    ASSERT_EQ(r.code, 0) << r.output;
    // No replay this time: nothing taps the button, and the system still speaks Chinese, so
    // English can only come from the stored choice.
    r = seatest::RunSeaside("--headless --scene Start --seconds 2 --trace " + (dir / "t.jsonl").string() + data, env);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.output.find("MyLanguage system langu"), std::string::npos) << "the second run decided again";
    // Read after both launches have ended, so 0 also shows that the second one did not write the
    // system's Chinese (1) over the choice.
    sea::SettingsStore store(dir / "data" / "persistent");
    EXPECT_EQ(store.GetInt("MyAppLanguage", -1), 0);
    fs::remove_all(dir);
}

}  // namespace
