// The dress-up data files and records: reading with located errors, the catalogue lookups, the
// type correspondence and the saved-outfit text.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "DressUpSystem/DressUpAssets.h"
#include "DressUpSystem/OutfitText.h"
#include "platform/core/Log.h"

namespace {

using namespace seaside;

// Needs no engine run: the readers take a locator for a content root, so a temporary directory and
// the log are enough.
class DressUpDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the trailing X's in place, giving each test a directory of its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "seaside-dressdata-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        root_ = pattern;
        // The echo setting is global, so TearDown has to switch it back on for the tests that
        // follow.
        sea::Log::SetEcho(false);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        sea::Log::SetEcho(true);
    }
    // Takes the same path as the readers do, without folder or extension; FileOf turns
    // "DressUpData/Catalogue" into "data/DressUpData/Catalogue.json".
    void Write(const std::string& path, const std::string& text) {
        const auto file = root_ / DressUpAssets::FileOf(path);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    sea::ResourceLocator Content() const { return sea::ResourceLocator(root_); }
    // The field must match exactly, as it is the location being tested, while the reason needs
    // only to contain the given part.
    static bool HasError(const sea::LoadErrors& errors, const std::string& field, const std::string& reasonPart) {
        for (const auto& e : errors)
            if (e.field == field && e.reason.find(reasonPart) != std::string::npos) return true;
        return false;
    }
    std::filesystem::path root_;
};

// A bad entry costs no more than itself: reading goes on behind it, and one pass reports the
// faults of the whole file.
TEST_F(DressUpDataTest, ACatalogueWithBadEntriesReportsEachByLocationAndKeepsTheRest) {
    Write("DressUpData/Catalogue", R"({"kind": "DressData", "dataList": [
      {"type": "Other1", "dressItems": [
        {"id": 0, "iconTemplate": "Deco/FlagIcon", "template1": "Deco/Flag"},
        {"iconTemplate": "Deco/NoId"},
        {"id": 0, "iconTemplate": "Deco/Twice"},
        {"id": 1, "iconTemplate": "Deco/ShellIcon", "template2": "Deco/Shell"}]},
      {"type": "Sparkly", "dressItems": [{"id": 0}]},
      {"type": 99, "dressItems": []},
      {"type": "Other2", "dressItems": [{"id": 4, "template1": "../outside"}, {"id": 5, "colour": "red"}]}]})");
    sea::LoadErrors errors;
    auto data = DressUpAssets::ReadDressData(Content(), "DressUpData/Catalogue", errors);
    ASSERT_TRUE(data);
    // The indices count the entries as they stand in the file, including those left out, so a
    // message leads to the right place in the source.
    EXPECT_TRUE(HasError(errors, "dataList[0].dressItems[1].id", "missing"));
    EXPECT_TRUE(HasError(errors, "dataList[0].dressItems[2].id", "already used"));
    EXPECT_TRUE(HasError(errors, "dataList[1].type", "unknown dress type 'Sparkly'"));
    EXPECT_TRUE(HasError(errors, "dataList[2].type", "no dress type has the number 99"));
    EXPECT_TRUE(HasError(errors, "dataList[3].dressItems[0].template1", ".."));
    EXPECT_TRUE(HasError(errors, "dataList[3].dressItems[1].colour", "unknown key"));
    for (const auto& e : errors) EXPECT_EQ(e.file, "data/DressUpData/Catalogue.json");

    // The good entries are all there; the first of two items with one id wins.
    ASSERT_EQ(data->GetDataCount(), 2);
    const DressDataItem* flag = data->GetItemWithId(DressType::Other1, 0);
    // Id 0 occurs twice, and the icon path tells which was kept: Deco/FlagIcon from the first, not
    // Deco/Twice.
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->iconTemplate.path, "Deco/FlagIcon");
    EXPECT_EQ(flag->template1.path, "Deco/Flag");
    ASSERT_TRUE(data->GetItemWithId(DressType::Other1, 1));
    EXPECT_EQ(data->GetItemWithId(DressType::Other1, 1)->template2.path, "Deco/Shell");
    EXPECT_FALSE(data->GetItemWithId(DressType::Other1, 1)->template1.IsSet());
    // An unknown key is reported and the item kept; a bad value leaves the item out.
    EXPECT_NE(data->GetItemWithId(DressType::Other2, 5), nullptr);
    EXPECT_EQ(data->GetItemWithId(DressType::Other2, 4), nullptr);
}

// Faults in the file as a whole give a null result and exactly one error, unlike a bad entry,
// which still leaves a catalogue.
TEST_F(DressUpDataTest, UnusableFilesGiveNoAssetAndSayWhy) {
    Write("DressUpData/Broken", R"({"kind": "DressData", "dataList": [)");
    Write("DressUpData/Lists", R"({"kind": "DressClass2Data", "dataList": []})");
    Write("DressUpData/NotAList", R"({"kind": "DressData", "dataList": {"type": "Coat"}})");
    // The number 1e400 is beyond the range of a double, so the file fails as a whole and no single
    // field is named.
    Write("DressUpData/Huge", R"({"kind": "DressData", "dataList": [{"type": "Coat", "dressItems": [{"id": 1e400}]}]})");
    // An empty reason matches any message, because find returns 0 for an empty string; those rows
    // check just the field and the single error.
    const struct {
        const char* path;
        const char* field;
        const char* reason;
    } cases[] = {
        {"DressUpData/Missing", "", "does not exist"},
        {"DressUpData/Broken", "", ""},
        {"DressUpData/Lists", "kind", "expected \"DressData\""},
        {"DressUpData/NotAList", "dataList", "expected a list"},
        {"DressUpData/Huge", "", ""},
    };
    for (const auto& c : cases) {
        sea::LoadErrors errors;
        EXPECT_FALSE(DressUpAssets::ReadDressData(Content(), c.path, errors)) << c.path;
        // Has to be an ASSERT, since the lines below index errors[0].
        ASSERT_EQ(errors.size(), 1u) << c.path;
        EXPECT_EQ(errors[0].field, c.field) << c.path;
        EXPECT_NE(errors[0].reason.find(c.reason), std::string::npos) << c.path << ": " << errors[0].reason;
    }
}

// The kind inside each file selects the reader. Names is correct even without a customNameList, so
// the other three files give one error each.
TEST_F(DressUpDataTest, TheContentCheckReadsEveryDressUpFileByItsKind) {
    Write("DressUpData/Lists", R"({"kind": "DressClass2Data", "dataList": [{"type": "Other1", "dressItems": [0, "x"]}]})");
    Write("DressUpData/Buttons", R"({"kind": "DressClass1Data", "dataList": [{"type": "Hat"}]})");
    Write("BaseData/Names", R"({"kind": "DressTypeCorrespondence", "dataList": [{"dressType": "Other1"}]})");
    Write("DressUpData/Odd", R"([1, 2])");
    sea::LoadErrors errors;
    DressUpAssets::CheckAll(Content(), errors);
    EXPECT_TRUE(HasError(errors, "dataList[0].dressItems", "item 1"));
    EXPECT_TRUE(HasError(errors, "dataList[0].type", "'Hat'"));
    EXPECT_TRUE(HasError(errors, "", "expected an object"));
    EXPECT_EQ(errors.size(), 3u);
}

// Coat has two lists with Hair between them, so a lookup that stopped at the first Coat list would
// miss id 2, and one that ignored the type would return H2.
TEST_F(DressUpDataTest, CatalogueLookupsSearchEveryListOfTheTypeInOrder) {
    DressData data;
    data.AddItem({DressType::Coat, {{0, NodeTemplate::FromPath("A0")}, {1, NodeTemplate::FromPath("A1")}}});
    data.AddItem({DressType::Hair, {{2, NodeTemplate::FromPath("H2")}}});
    data.AddItem({DressType::Coat, {{1, NodeTemplate::FromPath("B1")}, {2, NodeTemplate::FromPath("B2")}}});
    sea::LogCapture logs;
    EXPECT_EQ(data.GetItemWithId(DressType::Coat, 1)->iconTemplate.path, "A1");
    EXPECT_EQ(data.GetItemWithId(DressType::Coat, 2)->iconTemplate.path, "B2");
    // Id 2 is missing from the first Coat list, yet nothing may be logged until the last list has
    // been searched.
    EXPECT_FALSE(logs.Contains("dressItem is not exist"));
    EXPECT_EQ(data.GetItemWithId(DressType::Coat, 7), nullptr);
    EXPECT_TRUE(logs.Contains("dressItem is not exist"));
    // An index outside the list is refused, not undefined.
    EXPECT_EQ(data.GetItem(3), nullptr);
    EXPECT_EQ(data.GetItem(-1), nullptr);
    EXPECT_EQ(data.GetItem(2)->type, DressType::Coat);
}

TEST_F(DressUpDataTest, TheCorrespondenceGetsDefaultsOnlyWhenEmptyAndMatchesNamesExactly) {
    Write("BaseData/Empty", R"({"kind": "DressTypeCorrespondence"})");
    Write("BaseData/Own", R"({"kind": "DressTypeCorrespondence", "dataList": [
      {"dressType": "Other1", "customNameList": ["旗子", "贝壳"]},
      {"dressType": "Other2", "customNameList": ["贝壳", "星星"]}]})");
    sea::LoadErrors errors;
    auto defaults = DressUpAssets::ReadCorrespondence(Content(), "BaseData/Empty", errors);
    auto own = DressUpAssets::ReadCorrespondence(Content(), "BaseData/Own", errors);
    ASSERT_TRUE(defaults && own);
    EXPECT_TRUE(errors.empty());
    // The empty file is filled with ten default types, whereas the file with its own two records
    // below stays at two.
    ASSERT_EQ(defaults->dataList.size(), 10u);
    EXPECT_EQ(defaults->dataList[0].dressType, DressType::Coat);
    EXPECT_EQ(defaults->dataList[0].customNameList, std::vector<std::string>{"衣服"});
    EXPECT_EQ(defaults->GetDress("鞋"), DressType::Shoe);
    // 鞋子 begins with the known name 鞋 but is not equal to it, so GetDress gives Error.
    EXPECT_EQ(defaults->GetDress("鞋子"), DressType::Error);
    EXPECT_EQ(own->dataList.size(), 2u);

    sea::LogCapture logs;
    const auto& map = own->GetAllRelationship();
    // Four names are defined and 贝壳 is one of them twice, which leaves three; the first
    // definition, Other1, holds and the second is logged.
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map[0].first, "旗子");
    EXPECT_EQ(map[1], (std::pair<std::string, DressType>{"贝壳", DressType::Other1}));
    EXPECT_EQ(map[2].first, "星星");
    EXPECT_TRUE(logs.Contains("定义错误，有重复的customName:贝壳,dressType1:Other1,dressType2:Other2"));
    // The builder's rule: the first name the node's name contains.
    EXPECT_EQ(own->TypeContainedIn("Class2_星星贝壳"), DressType::Other1);
    EXPECT_EQ(own->TypeContainedIn("Class2_沙子"), DressType::Error);
}

// An entry is "type:id" and ends with a bar, also the last one, so an empty outfit is an empty
// text.
TEST(OutfitText, WritesAndReadsTheSavedForm) {
    EXPECT_EQ(OutfitText::Write({}), "");
    EXPECT_EQ(OutfitText::Write({{1, 3}, {5, 0}}), "1:3|5:0|");
    sea::LogCapture logs;
    // Empty pieces are dropped when splitting, so "1::4" reads as 1 and 4, and a third number as
    // in "1:2:3" is ignored. Both numbers must be whole ints: 99999999999 overflows, "+3" and "3x"
    // are refused, while a minus sign is accepted.
    const struct {
        const char* text;
        std::vector<OutfitText::Entry> entries;
    } cases[] = {
        {"", {}},
        {"1:3|5:0|", {{1, 3}, {5, 0}}},
        {"||1:3||", {{1, 3}}},
        {"1:|a:b|5:0", {{5, 0}}},
        {"1:2:3|", {{1, 2}}},
        {"1::4|", {{1, 4}}},
        {"99999999999:1|2:+3|2:3x|-1:-2|", {{-1, -2}}},
    };
    for (const auto& c : cases) EXPECT_EQ(OutfitText::Read(c.text), c.entries) << c.text;
    // The log quotes the faulty entry itself, so it can be found within a longer saved text.
    EXPECT_TRUE(logs.Contains("Saved outfit: the entry '1:' is not type:id; skipped"));
}

}  // namespace
