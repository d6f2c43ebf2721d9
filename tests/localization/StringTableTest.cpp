// The string tables: every file of "strings/" loads, faults are located by file and key, and a
// scene text naming a key no file defines is a load error (which `--check` reports as well).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "e2e/RunSeaside.h"
#include "localization/LocalizationFixture.h"
#include "localization/Localized.h"
#include "localization/StringTable.h"
#include "platform/host/EngineHost.h"

namespace {

using seaside::StringTable;

// Errors are turned into text in the order they were recorded, so a test can check both the
// wording and the sequence.
std::vector<std::string> Reasons(const sea::LoadErrors& errors) {
    std::vector<std::string> out;
    for (const auto& e : errors) out.push_back(e.ToString());
    return out;
}

// All three files go into one table and one error list. Entries 0 to 3 come from Level4.json, 4
// from Start.json and 5 from Broken.json, so swapping the AddFile calls would shift the indices.
TEST(StringTable, KeepsGoodKeysAndLocatesEveryFault) {
    StringTable t;
    sea::LoadErrors errors;
    t.AddFile("strings/Level4.json", R"({
        "Level4.title": {"zh": "信号弹", "en": "Signal flares"},
        "Level4.title": {"zh": "又一次", "en": "Again"},
        "Level3.stray": {"zh": "错", "en": "Wrong table"},
        "Level4.half": {"zh": "只有中文"},
        "Level4.flat": "no object",
        "Level4.ok": {"zh": "好", "en": "OK"}})",
              errors);
    // The key is well formed but carries the prefix of another table. It must be refused, or it
    // would compete with the "Level4.ok" loaded above.
    t.AddFile("strings/Start.json", R"({"Level4.ok": {"zh": "x", "en": "x"}})", errors);
    t.AddFile("strings/Broken.json", R"({"Broken.a": )", errors);

    // Level4.json names five different keys. The stray, half and flat ones are dropped, which
    // leaves "Level4.title" and "Level4.ok".
    EXPECT_EQ(t.Size(), 2u);
    ASSERT_NE(t.Find("Level4.title"), nullptr);
    EXPECT_EQ(t.Find("Level4.title")->zh, "信号弹");  // the first definition stays
    EXPECT_EQ(t.Find("Level4.ok")->file, "strings/Level4.json");
    const std::vector<std::string> r = Reasons(errors);
    // An ASSERT, because the lines below index up to r[5] and would read past the end of a shorter
    // list.
    ASSERT_EQ(r.size(), 6u) << ::testing::PrintToString(r);
    // The duplicate comes first although "Level3.stray" sorts before "Level4.title", so duplicates
    // are reported ahead of the sorted walk over the keys.
    EXPECT_EQ(r[0], "strings/Level4.json: key 'Level4.title': is defined twice in this file");
    EXPECT_NE(r[1].find("key 'Level3.stray'"), std::string::npos);
    EXPECT_NE(r[1].find("\"Level4.<name>\""), std::string::npos);
    EXPECT_NE(r[2].find("key 'Level4.flat'"), std::string::npos);  // keys are read in sorted order
    EXPECT_NE(r[3].find("key 'Level4.half': needs a text \"en\""), std::string::npos);
    // Another file cannot define the key again: its keys carry its own table name.
    EXPECT_EQ(r[4], "strings/Start.json: key 'Level4.ok': belongs in this file only when written \"Start.<name>\"");
    EXPECT_NE(r[5].find("strings/Broken.json"), std::string::npos);
}

// Googletest does not allow TEST and TEST_F under one suite name, so the tests that need the
// fixture get a suite of their own.
class StringTableSceneTest : public l10ntest::LocalizationFixture {};

TEST_F(StringTableSceneTest, EveryFileOfTheFolderLoads) {
    WriteContent("strings/A.json", R"({"A.one": {"zh": "一", "en": "one"}})");
    WriteContent("strings/B.json", R"({"B.two": {"zh": "二", "en": "two"}})");
    // A file that is not .json is passed over silently: it adds nothing to the count and no error.
    WriteContent("strings/notes.txt", "not a table");
    sea::LoadErrors errors;
    EXPECT_EQ(StringTable::Instance().Load(Host().Content(), errors), 2u);
    EXPECT_TRUE(errors.empty());
    // The language is passed in, so these two checks do not depend on the locale.
    EXPECT_EQ(seaside::Localized::Text("B.two", seaside::MyAppLanguageType::Chinese), "二");
    EXPECT_EQ(seaside::Localized::Text("A.one", seaside::MyAppLanguageType::English), "one");
}

TEST_F(StringTableSceneTest, CodeAsksInTheAppLanguageAndSeesAMissingKeyOnScreen) {
    WriteStrings("A", R"({"A.one": {"zh": "一", "en": "one"}})");
    // A Traditional Chinese locale selects the "zh" text when no language is passed.
    SetLocale("zh_TW.UTF-8");
    EXPECT_EQ(seaside::Localized::Text("A.one"), "一");
    // A missing key comes back as its own name, so the gap is visible on screen, and it is logged
    // too.
    EXPECT_EQ(seaside::Localized::Text("A.none"), "A.none");
    EXPECT_TRUE(Logs().Contains("Localized: no string 'A.none'"));
}

TEST_F(StringTableSceneTest, ASceneNamingAnUnknownKeyDoesNotLoadAndSaysWhere) {
    WriteStrings("A", R"({"A.one": {"zh": "一", "en": "one"}})");
    // Apart from the key the scene is well formed, so the unknown "A.two" alone makes the load
    // fail.
    EXPECT_FALSE(LoadSceneJson(R"({"nodes": [{"name": "Label", "components": [
        {"type": "Text"}, {"type": "MyLocalizationTextItem", "key": "A.two"}]}]})"));
    EXPECT_TRUE(Logs().Contains("scenes/Test.json: node 'Label', MyLocalizationTextItem.key: no strings file "
                                "defines the key 'A.two'"));
}

// ---- the binary's content check ----

TEST(StringTableCheck, CheckReportsDuplicateAndUnknownKeys) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder. A
    // folder left behind under the same id is cleared first.
    const fs::path dir = fs::temp_directory_path() / ("seaside-l10n-check-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "strings");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before the program reads them.
    std::ofstream(dir / "scenes/build.json") << R"({"scenes": ["Words"]})";
    std::ofstream(dir / "scenes/Words.json") << R"({"nodes": [{"name": "Root", "children": [
        {"name": "Known", "components": [{"type": "Text"}, {"type": "MyLocalizationTextItem", "key": "Words.hi"}]},
        {"name": "Unknown", "components": [{"type": "Text"}, {"type": "MyLocalizationTextItem", "key": "Words.bye"}]}]}]})";
    std::ofstream(dir / "strings/Words.json") << R"({"Words.hi": {"zh": "你好", "en": "Hi"}})";
    // This repeats a key of Words.json under a foreign prefix, so the fault is expected against
    // Other.json.
    std::ofstream(dir / "strings/Other.json") << R"({"Words.hi": {"zh": "嗨", "en": "Hey"}})";
    const seatest::BinaryRun r = seatest::RunSeaside("--check --content " + dir.string());
    const std::string& out = r.output;
    EXPECT_EQ(r.code, 2) << out;
    EXPECT_NE(out.find("strings/Other.json: key 'Words.hi'"), std::string::npos) << out;
    EXPECT_NE(out.find("scenes/Words.json: node 'Root/Unknown', MyLocalizationTextItem.key: no strings file defines "
                       "the key 'Words.bye'"),
              std::string::npos)
        << out;
    // The node whose key exists must not show up in the report.
    EXPECT_EQ(out.find("Root/Known"), std::string::npos) << out;
    fs::remove_all(dir);
}

}  // namespace
