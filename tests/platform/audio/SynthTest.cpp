/*
 * Follows sound recipes from JSON to a playable bank. ParseRecipe turns a document into clips,
 * RenderClip makes float samples from a clip and a seed, and EncodeWav packs them as 16-bit bytes;
 * ReadRecipes and BuildBank do this for a whole folder, and an AudioSystem without a device then
 * loads the result. The last two tests compare the game's real recipes and the built bank with
 * kGameEffects and kGameMusic, so a name added to a table needs a recipe too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "../../../tools/synth/BankBuilder.h"
#include "../../../tools/synth/Dsp.h"
#include "../../../tools/synth/Notes.h"
#include "../../../tools/synth/Recipe.h"
#include "../../../tools/synth/Render.h"
#include "../../../tools/synth/Wav.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTestFiles.h"
#include "platform/core/Log.h"

using namespace sea;
using namespace sea::synth;
using nlohmann::json;

namespace {

// Reads four bytes, lowest first, as WAV stores them. The bytes are widened before shifting, so a
// top byte of 0x80 or more is not shifted into the sign of an int. The caller must keep at + 3
// inside the vector.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}

// A small recipe touching every part of the renderer: a chirp, filtered noise, a note
// sequence with a chord and a hold, tremolo, vibrato, detune and an echo.
const char* kSmallRecipe = R"({
  "name": "小测试", "volume": 0.7,
  "clip": {"bpm": 240, "layers": [
    {"wave": "sine", "freq": 400, "freq_end": 900, "length": 0.05, "env": [0.002, 0.02, 0.5, 0.02], "harmonics": [1, 0.3]},
    {"wave": "noise", "length": 0.04, "filter": {"type": "bandpass", "cutoff": 2000, "cutoff_end": 500, "q": 2}},
    {"wave": "square", "notes": "C5 - E5+G5 . x", "freq": 300, "step": 0.25, "duty": 0.3, "detune": 10,
     "vibrato": {"rate": 6, "depth": 0.02}, "tremolo": {"rate": 9, "depth": 0.5}},
    {"wave": "crackle", "density": 300, "length": 0.05}, {"wave": "brown", "length": 0.03}, {"wave": "saw", "length": 0.02},
    {"wave": "triangle", "length": 0.02}],
  "echo": {"delay": 0.02, "feedback": 0.3, "mix": 0.3}},
  "variants": [{"pitch": 1.0}, {"pitch": 1.5}]
})";

TEST(SynthWav, HeaderDescribes16BitMonoAndSamplesAreClamped) {
    const auto b = EncodeWav({0.0f, 1.0f, -1.0f, 2.0f, -0.5f}, kSampleRate);
    ASSERT_EQ(b.size(), 44u + 10u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // The file has 54 bytes and the RIFF size skips the first 8, so the field is 46.
    EXPECT_EQ(U32(b, 4), b.size() - 8);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(U32(b, 16), 16u);
    EXPECT_EQ(U16(b, 20), 1);  // PCM
    EXPECT_EQ(U16(b, 22), 1);  // mono
    EXPECT_EQ(U32(b, 24), 22050u);
    EXPECT_EQ(U32(b, 28), 44100u);
    EXPECT_EQ(U16(b, 32), 2);
    EXPECT_EQ(U16(b, 34), 16);
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(U32(b, 40), 10u);
    // Full scale is 32767 on both sides, so -1.0 gives -32767 and 2.0 is clamped to 32767. -0.5
    // times 32767 is -16383.5, which is expected to round away from zero to -16384.
    const int16_t expected[] = {0, 32767, -32767, 32767, -16384};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(int16_t(U16(b, 44 + 2 * size_t(i))), expected[i]) << i;
}

TEST(SynthRender, SameRecipeGivesTheSameBytesAndPeaksAtTheTarget) {
    const Recipe r = ParseRecipe(json::parse(kSmallRecipe), "small");
    ASSERT_EQ(r.clips.size(), 2u);
    // The recipe is parsed and rendered a second time from scratch below, so state kept between
    // renders would show up as differing bytes.
    const auto a = EncodeWav(RenderClip(r.clips[0], 42), kSampleRate);
    EXPECT_EQ(
        a, EncodeWav(RenderClip(ParseRecipe(json::parse(kSmallRecipe), "small").clips[0], 42), kSampleRate));
    EXPECT_NE(a, EncodeWav(RenderClip(r.clips[0], 43), kSampleRate));  // the seed drives the noise
    EXPECT_NE(a, EncodeWav(RenderClip(r.clips[1], 42), kSampleRate));  // the variant is pitched up

    const auto x = RenderClip(r.clips[0], 42);
    float peak = 0.0f;
    double sum = 0.0;
    for (float v : x) {
        peak = std::max(peak, std::abs(v));
        sum += v;
    }
    // The target peak is 3 dB below full scale, 10^(-3/20) or about 0.708. The mean must stay near
    // zero as well, because a constant offset would waste range.
    EXPECT_NEAR(peak, std::pow(10.0f, -3.0f / 20.0f), 1e-4);
    EXPECT_LT(std::abs(sum / double(x.size())), 0.01);
    EXPECT_EQ(x.back(), 0.0f);  // faded out, no click at the end
}

TEST(SynthRender, LoopIsExactlyItsLengthAndWrapsItsTail) {
    const Recipe r =
        ParseRecipe(json::parse(R"({"kind": "music", "clip": {"bpm": 120, "length_beats": 2, "loop": true,
        "layers": [{"wave": "sine", "notes": "A4 . . A4", "step": 0.5, "env": [0.01, 0.1, 0.5, 0.5]}]}})"),
                    "loop");
    const auto x = RenderClip(r.clips[0], 1);
    // Two beats last 1 s, so exactly 22050 samples are due. A tail that lengthened the buffer
    // would make each repeat come late.
    ASSERT_EQ(x.size(), size_t(kSampleRate));  // two beats at 120 bpm
    EXPECT_NE(x[100], 0.0f);                   // the last note's release rings on at the start
}

TEST(SynthNotes, NamesChordsHoldsAndRests) {
    EXPECT_FLOAT_EQ(NoteFrequency("A4"), 440.0f);
    EXPECT_NEAR(NoteFrequency("C4"), 261.63f, 0.01f);
    EXPECT_FLOAT_EQ(NoteFrequency("Bb3"), NoteFrequency("A#3"));
    // Tokens take one step each, except the bar line: C5 starts at 0 and two dashes extend it to 3
    // steps, the dot at 3 is a rest without an event, the chord is at 4, x at 5 and o at 6. That
    // gives four events but seven steps. x has no pitch, and o has half velocity.
    const auto e = ParseNotes("C5 - - . E4+G4 | x o", "t");
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].step, 0);
    EXPECT_EQ(e[0].steps, 3);
    EXPECT_EQ(e[1].step, 4);
    EXPECT_EQ(e[1].freqs.size(), 2u);
    EXPECT_TRUE(e[2].freqs.empty());
    EXPECT_FLOAT_EQ(e[3].velocity, 0.5f);
    EXPECT_EQ(CountSteps("C5 - - . E4+G4 | x o"), 7);
}

// A mistake must end in a RecipeError whose text contains the given part; another exception type
// would escape the catch and fail the test. The label x passed to ParseRecipe heads the reported
// place, and a single "clip" is still reported as clips[0].
TEST(SynthRecipe, MistakesAreRefusedWithTheirPlace) {
    struct Case {
        const char* doc;
        const char* message;
    } cases[] = {
        {R"({"clip": {"layers": [{"wave": "sine", "frq": 3}]}})",
         "x.clips[0].layers[0]: unknown key \"frq\""},
        {R"({"clip": {"layers": [{"wave": "organ"}]}})", "unknown wave \"organ\""},
        {R"({"clip": {"layers": [{"wave": "sine", "freq": -5}]}})", "\"freq\" must be from"},
        {R"({"clip": {"layers": [{"notes": "C5 H5"}]}})", "bad note \"H5\" at step 1"},
        {R"({"clip": {"layers": [{"notes": ". - C5"}]}})", "\"-\" with no note to hold at step 1"},
        {R"({"clip": {"loop": true, "layers": [{}]}})", "a looping clip needs"},
        {R"({"clip": {"layers": []}})", "needs a non-empty \"layers\" list"},
        {R"({"kind": "music", "clips": [{"layers": [{}]}, {"layers": [{}]}]})",
         "a music track has exactly one clip"},
        {R"({"order": "shuffle", "clip": {"layers": [{}]}})", "\"order\" is random or in_turn"},
        {R"({"name": ""})", "\"name\" must not be empty"},
        {R"({"volume": 1})", "needs \"clip\" or \"clips\""},
    };
    for (const Case& c : cases) {
        try {
            const Recipe r = ParseRecipe(json::parse(c.doc), "x");
            for (const Clip& clip : r.clips) RenderClip(clip, 1);  // note text is read when rendering
            ADD_FAILURE() << "accepted: " << c.doc;
        } catch (const RecipeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(SynthBank, BuildWritesClipsAndABankTheSoundSystemLoads) {
    test::AudioContent files;
    files.Write("recipes/small.json", kSmallRecipe);
    files.Write("recipes/tune.json",
                R"({"kind": "music", "name": "bgm_test", "volume": 0.5, "clip": {"length": 0.5,
        "loop": true, "layers": [{"wave": "triangle", "freq": 220, "length": 0.4}]}})");
    // Stands for a sound from an earlier build: BuildBank has to delete it, or old files would
    // pile up next to the new bank.
    files.Write("sounds/stale.wav", "old");
    const auto recipes = ReadRecipes(files.Root() / "recipes");
    const BuildResult built = BuildBank(recipes, files.Root() / "sounds");
    // File names come from the recipe's file name, not from its "name", and a number is added for
    // the two variants. tune has a single clip and gets none.
    EXPECT_EQ(built.files, (std::vector<std::string>{"small_1.wav", "small_2.wav", "tune.wav"}));
    EXPECT_FALSE(std::filesystem::exists(files.Root() / "sounds/stale.wav"));

    LogCapture log;
    AudioSystem audio({.contentRoot = files.Root(), .useDevice = false});
    ASSERT_TRUE(audio.LoadBank());
    // gtest evaluates the streamed text only when the check fails, so Lines()[0] is not reached
    // with an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
    ASSERT_NE(audio.Bank().FindGroup("小测试"), nullptr);
    EXPECT_FLOAT_EQ(audio.Bank().FindGroup("小测试")->volume, 0.7f);
    EXPECT_EQ(audio.Bank().FindGroup("小测试")->clips.size(), 2u);
    ASSERT_NE(audio.Bank().FindMusic("bgm_test"), nullptr);
    // The layer lasts 0.4 s, but the clip's own length of 0.5 s decides.
    EXPECT_NEAR(audio.Bank().FindMusic("bgm_test")->clip.seconds, 0.5, 1e-4);
}

TEST(SynthBank, TwoRecipesMayNotMakeTheSameGroup) {
    test::AudioContent files;
    files.Write("recipes/a.json", R"({"name": "ok", "clip": {"layers": [{}]}})");
    files.Write("recipes/b.json", R"({"name": "ok", "clip": {"layers": [{}]}})");
    // The clash is on "name", since the two file names differ, and it is found while reading,
    // before BuildBank is called.
    EXPECT_THROW(ReadRecipes(files.Root() / "recipes"), RecipeError);
}

// Every sound the game fires by name, and the music of each scene family.
const char* const kGameEffects[] = {"click_btn", "dianji",         "xiaochenggong", "hecai",    "错误音",
                                    "chuxian",   "daojuchuxian",   "按钮弹出",      "biaoti",   "ok",
                                    "成功通关",  "失败",           "拍照",          "咔",       "拿物品",
                                    "doudou",    "笑声",           "hailang",       "鱼竿",     "yusheng",
                                    "rushui",    "rushui_shuihua", "火烤",          "引信燃烧", "咻",
                                    "嘣",        "shua",           "倒沙",          "淋浴水声", "船",
                                    "船_长",     "换装小件",       "huanyifu",      "倒面粉",   "换装"};
const char* const kGameMusic[] = {"bgm_start",  "bgm_level1", "bgm_level2",
                                  "bgm_level3", "bgm_level4", "bgm_level5"};

TEST(SynthBank, ContentRecipesCoverEverySoundTheGamePlays) {
    std::set<std::string> haveEffects, haveMusic;
    double seconds = 0.0;
    // Reads the recipes in the source tree, so this test needs no built content.
    for (const Recipe& r : ReadRecipes(std::filesystem::path(SEASIDE_SOURCE_DIR) / "content/sounds")) {
        (r.kind == Kind::Music ? haveMusic : haveEffects).insert(r.name);
        for (const Clip& c : r.clips) {
            seconds += ClipSeconds(c);
            if (r.kind == Kind::Music) {
                EXPECT_TRUE(c.loop) << r.name;
                EXPECT_GE(ClipSeconds(c), 8.0) << r.name;
                EXPECT_LE(ClipSeconds(c), 16.0) << r.name;
            } else {
                EXPECT_LE(ClipSeconds(c), 6.0) << r.name;
            }
        }
    }
    for (const char* name : kGameEffects) EXPECT_TRUE(haveEffects.count(name)) << name;
    for (const char* name : kGameMusic) EXPECT_TRUE(haveMusic.count(name)) << name;
    // At 2 bytes a sample the limit of 6 MiB allows about 142 s of sound in total, variants
    // included.
    EXPECT_LT(seconds * kSampleRate * 2, 6.0 * 1024 * 1024);  // the whole bank stays a few MB
}

// The bank the build wrote loads without a single complaint and holds every game sound.
TEST(SynthBank, BuiltBankLoadsCleanly) {
    const std::filesystem::path root = std::filesystem::path(SEASIDE_BINARY_DIR) / "content";
    // A tree whose content has not been built skips the test instead of failing it. With a bank
    // present, one logged line is enough to fail.
    if (!std::filesystem::exists(root / "sounds/bank.json")) GTEST_SKIP() << "no built content in " << root;
    LogCapture log;
    AudioSystem audio({.contentRoot = root, .useDevice = false});
    ASSERT_TRUE(audio.LoadBank());
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
    for (const char* name : kGameEffects) EXPECT_NE(audio.Bank().FindGroup(name), nullptr) << name;
    for (const char* name : kGameMusic) EXPECT_NE(audio.Bank().FindMusic(name), nullptr) << name;
}

}  // namespace
