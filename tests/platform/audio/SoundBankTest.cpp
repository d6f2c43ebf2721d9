/*
 * Checks how a sound bank is read from "sounds/bank.json" and how single WAV files are measured.
 * Each bank test gets a temporary content root with one good clip, writes or links a bank file
 * there, loads it, and then looks at the groups found and the messages logged. A bad entry costs
 * only itself, while an unreadable bank file makes the load fail and leaves the bank empty. The
 * last test splices a chunk into a WAV file by hand to show that the reader skips what it does not
 * need.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTestFiles.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/WavInfo.h"
#include "platform/core/Log.h"

using namespace sea;

namespace {

class SoundBankTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Echo is a global switch and these tests provoke many messages, so it is turned off here
        // and must be turned on again in TearDown for the tests that follow.
        Log::SetEcho(false);
        files.Clip("good.wav", 0.5);
    }
    void TearDown() override { Log::SetEcho(true); }
    test::AudioContent files;
};

TEST_F(SoundBankTest, LoadsGroupsMusicAndClipLengths) {
    files.Clip("two.wav", 0.25);
    // An effect may be a list of clips or a single name; both end up as a group with a clip list.
    files.Write("sounds/bank.json", R"({"effects": {"拿物品": ["good.wav", "two.wav"], "ok": "good.wav"},
                                        "music": {"bgm_start": "two.wav"}})");
    SoundBank bank;
    ASSERT_TRUE(bank.Load(files.Root()));
    ASSERT_NE(bank.FindGroup("拿物品"), nullptr);
    ASSERT_EQ(bank.FindGroup("拿物品")->clips.size(), 2u);
    EXPECT_NEAR(bank.FindGroup("拿物品")->clips[1].seconds, 0.25, 1e-4);
    EXPECT_EQ(bank.FindGroup("ok")->clips[0].file, "sounds/good.wav");
    EXPECT_NE(bank.FindMusic("bgm_start"), nullptr);
    EXPECT_EQ(bank.FindGroup("bgm_start"), nullptr);  // music and effects are kept apart
}

TEST_F(SoundBankTest, BadEntriesAreLoggedAndTheRestLoads) {
    // The length 24 is passed because the text holds zero bytes, at which a plain C string would
    // end. The format chunk announces 16 bytes (0x10) but only 4 follow.
    files.Write("sounds/short.wav", std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0", 24));
    // The target of "../elsewhere.wav" exists, so that case is refused for its path and not for a
    // missing file.
    files.Write("elsewhere.wav", "");
    // Both links have names that pass the spelling rules, so they can only be refused by looking
    // at what they point to.
    std::filesystem::create_symlink("/etc/passwd", files.Root() / "sounds/outside.wav");
    std::filesystem::create_symlink("/dev/zero", files.Root() / "sounds/device.wav");
    struct Case {
        const char* entry;  // the value of the effect "bad"
        const char* logged;
    } cases[] = {
        {R"("../elsewhere.wav")", "refused: the path contains '..'"},
        {R"("/etc/x.wav")", "refused: the path starts with '/'"},
        {R"("a//b.wav")", "refused: the path has an empty segment"},
        {R"("a\\b.wav")", "refused: the path contains a backslash"},
        {R"("音.wav")", "refused: clip file names must be printable ASCII"},
        {R"("good.ogg")", "refused: clip file names end in .wav"},
        {R"("missing.wav")", "clip \"sounds/missing.wav\" is not a file inside the content root"},
        {R"("outside.wav")", "clip \"sounds/outside.wav\" is not a file inside the content root"},
        {R"("device.wav")", "clip \"sounds/device.wav\" is not a file inside the content root"},
        {R"("short.wav")", "truncated format chunk"},
        {R"(42)", "needs a clip name or a list of them"},
        {R"([42])", "a clip must be a file name"},
        {R"({"clips": "good.wav", "volume": 2})", "\"volume\" must be a number from 0 to 1"},
        {R"({"clips": "good.wav", "order": "shuffle"})", "unknown order \"shuffle\""},
        {R"({"clips": "good.wav", "loop": "yes"})", "\"loop\" must be true or false"},
        {R"({"volume": 1})", "needs a clip name or a list of them"},
    };
    for (const Case& c : cases) {
        // The entry is pasted in as raw JSON, so 42 gives {"effects": {"good": "good.wav", "bad":
        // 42}}. The good neighbour shows that the rest still loads.
        files.Write("sounds/bank.json",
                    std::string(R"({"effects": {"good": "good.wav", "bad": )") + c.entry + "}}");
        // A new capture and a new bank for each case keep an earlier message or group from
        // satisfying a later check.
        LogCapture log;
        SoundBank bank;
        EXPECT_TRUE(bank.Load(files.Root()));
        EXPECT_NE(bank.FindGroup("good"), nullptr) << c.entry;
        EXPECT_EQ(bank.FindGroup("bad"), nullptr) << c.entry;
        EXPECT_TRUE(log.Contains(c.logged))
            << c.entry << " logged: " << (log.Lines().empty() ? "" : log.Lines()[0]);
    }
}

TEST_F(SoundBankTest, UnreadableBankFileLogsAndLeavesAnEmptyBank) {
    struct Case {
        const char* text;  // nullptr: no file
        const char* logged;
    } cases[] = {
        {nullptr, "cannot be opened"},
        {"{\"effects\": {\"ok\": ", "is not a JSON object"},
        {"[1, 2]", "is not a JSON object"},
    };
    for (const Case& c : cases) {
        // The file of the case before must go first, or the "no file" case would read it.
        std::filesystem::remove(files.Root() / "sounds/bank.json");
        if (c.text) files.Write("sounds/bank.json", c.text);
        LogCapture log;
        SoundBank bank;
        EXPECT_FALSE(bank.Load(files.Root()));
        EXPECT_EQ(bank.GroupCount(), 0u);
        EXPECT_TRUE(log.Contains(c.logged)) << (c.text ? c.text : "(none)");
    }
}

TEST_F(SoundBankTest, SystemGoesOnAfterAMalformedBank) {
    files.Write("sounds/bank.json", "{not json");
    // No audio device is opened. With the bank unreadable, the play requests below find no sound
    // and must do nothing.
    AudioSystem audio({.contentRoot = files.Root(), .useDevice = false});
    EXPECT_FALSE(audio.LoadBank());
    audio.Play("click_btn");
    audio.PlayMusic("bgm_start");
    audio.Update(1.0f, 1.0f);
    EXPECT_TRUE(audio.Instances().empty());
    EXPECT_EQ(audio.CurrentMusic(), "");
}

TEST_F(SoundBankTest, BankPathIsConfinedToTheContentRoot) {
    LogCapture log;
    SoundBank bank;
    EXPECT_FALSE(bank.Load(files.Root(), "../bank.json"));
    EXPECT_TRUE(log.Contains("refused: the path contains '..'"));
    // A bank linked to a device or out of the root is refused before anything is read.
    for (const char* target : {"/dev/zero", "/etc/passwd"}) {
        std::filesystem::remove(files.Root() / "sounds/bank.json");
        // Creating a link fails when the name is taken, hence the removal before it.
        std::filesystem::create_symlink(target, files.Root() / "sounds/bank.json");
        EXPECT_FALSE(bank.Load(files.Root())) << target;
        EXPECT_TRUE(log.Contains("sound bank \"sounds/bank.json\" cannot be opened")) << target;
        EXPECT_FALSE(bank.Problems().empty());
    }
    // Larger than the cap: refused by its size, unread.
    std::filesystem::remove(files.Root() / "sounds/bank.json");
    // The link is gone by now, so this makes a real file. It is then stretched to 1048577 bytes,
    // one more than the cap of 1 << 20.
    files.Write("sounds/bank.json", "{}");
    std::filesystem::resize_file(files.Root() / "sounds/bank.json", (1u << 20) + 1);
    EXPECT_FALSE(bank.Load(files.Root()));
    EXPECT_TRUE(log.Contains("is larger than 1048576 bytes"));
}

TEST(WavInfo, ReadsLengthPastExtraChunks) {
    test::AudioContent files;
    files.Clip("plain.wav", 0.5);
    std::ifstream in(files.Root() / "sounds/plain.wav", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // A LIST chunk of odd size (padded) between the format and the data.
    bytes.insert(36, std::string("LIST\x03\x00\x00\x00"
                                 "abc\0",
                                 12));
    files.Write("sounds/extra.wav", bytes);
    std::string why;
    auto info = WavInfo::Read(files.Root() / "sounds/extra.wav", why);
    ASSERT_TRUE(info) << why;
    EXPECT_EQ(info->sampleRate, 22050);
    // Half a second at 22050 Hz is exactly 11025 frames, so the inserted chunk must not count
    // towards the length.
    EXPECT_DOUBLE_EQ(info->Seconds(), 0.5);
}

}  // namespace
