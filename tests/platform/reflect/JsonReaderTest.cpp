// The one JSON reading path: limits, numbers, byte-order marks and located errors, and the
// checked readers of values out of a parsed document.
#include <gtest/gtest.h>

#include "platform/reflect/FieldTraits.h"
#include "platform/reflect/JsonReader.h"

namespace {

using sea::JsonError;
using sea::JsonLimits;
using sea::JsonReader;

// Every case is a refused document, and each must come back as a false return with a place and a
// reason. The place is the first character that cannot be accepted, counted from 1. In {"a": tru}
// that is column 10, the closing brace that cuts the literal short, and in {"a": [1, 2,]} it is
// column 13, the bracket after the trailing comma.
TEST(JsonReaderTest, BadTextIsALocatedErrorNeverAnException) {
    struct Case {
        std::string text;
        int line, column;
        const char* reason;
    };
    // The mark is three bytes long and columns count bytes, so the number at column 7 in the first
    // case moves to column 10 behind it.
    const std::string bom = "\xEF\xBB\xBF";
    const Case cases[] = {
        {"{\"a\": 1e400}", 1, 7, "the number 1e400 is out of range"},
        {"[1,\n -1e999]", 2, 2, "is out of range"},
        {"{\"a\": [1, 2,]}", 1, 13, "malformed JSON"},
        {"{\"a\": tru}", 1, 10, "malformed JSON"},
        {"", 1, 1, "malformed JSON"},
        {"{} {}", 1, 4, "malformed JSON"},
        {"\"\xff\"", 1, 2, "malformed JSON"},           // not UTF-8
        {"{\"a\": NaN}", 1, 7, "malformed JSON"},        // no such literal in JSON
        {bom + "{\"a\": 1e400}", 1, 10, "out of range"},  // the place counts the mark
        {std::string(40, '[') + std::string(40, ']'), 1, 33, "nested deeper than 32 levels"},
    };
    for (const Case& c : cases) {
        // Starting from 5 shows that a failed parse resets the output to null instead of leaving
        // the old value or a half-built document.
        nlohmann::json out = 5;
        JsonError error;
        EXPECT_FALSE(JsonReader::Parse(c.text, JsonLimits{}, out, error)) << c.text;
        EXPECT_TRUE(out.is_null()) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text << ": " << error.ToString();
        EXPECT_EQ(error.column, c.column) << c.text << ": " << error.ToString();
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << c.text << ": " << error.ToString();
    }
}

TEST(JsonReaderTest, LimitsOfEachKindHold) {
    JsonError error;
    nlohmann::json out;
    // 65 << 10 is 66560 spaces, so with the digit the text is 66561 bytes. It is otherwise valid
    // JSON, which leaves size as the only ground for refusal.
    EXPECT_FALSE(JsonReader::Parse(std::string(65 << 10, ' ') + "1", JsonLimits::ReplayLine(), out, error));
    EXPECT_EQ(error.line, 0);
    EXPECT_EQ(error.ToString(), "larger than 65536 bytes");
    // Nine levels fall between two presets: too deep for a sidecar, within the 64 of a scene.
    const std::string deep9 = std::string(9, '[') + std::string(9, ']');
    EXPECT_FALSE(JsonReader::Parse(deep9, JsonLimits::Sidecar(), out, error));
    EXPECT_TRUE(JsonReader::Parse(deep9, JsonLimits::Scene(), out, error)) << error.ToString();
    // Deep enough to exhaust the stack if the library recursed; refused at the limit instead.
    const std::string deep = std::string(1'000'000, '[');
    EXPECT_FALSE(JsonReader::Parse(deep, JsonLimits::Scene(), out, error));
    // The brackets are never closed, so the text is malformed as well. Checking the reason proves
    // that parsing stopped at the depth limit and not at the end of the text.
    EXPECT_NE(error.reason.find("nested deeper than 64"), std::string::npos);
}

TEST(JsonReaderTest, ByteOrderMarksAndCommentsAreSkippedAndTheLastOfTwoKeysCounts) {
    const std::string bom = "\xEF\xBB\xBF";
    // Zero to three marks in a row are all accepted, not just a single one.
    for (int marks = 0; marks < 4; ++marks) {
        std::string text;
        for (int i = 0; i < marks; ++i) text += bom;
        text += "// a note\n{\"a\": [1, 2.5, \"x\", null, true], /* here */ \"b\": {}, \"c\": 1, \"c\": 2}";
        JsonError error;
        auto doc = JsonReader::Parse(text, JsonLimits{}, error);
        ASSERT_TRUE(doc) << marks << ": " << error.ToString();
        // This overload takes no list of repeats, so the later "c" wins and the value is 2.
        EXPECT_EQ(*doc, nlohmann::json::parse(R"({"a": [1, 2.5, "x", null, true], "b": {}, "c": 2})"));
    }
}

TEST(JsonReaderTest, ValuesReadWithRangeChecks) {
    struct Case {
        const char* json;
        bool ok;
        const char* why;
    };
    // Whole-valued floats such as 2.0 are accepted. Large ones such as 1e10 fail on range, not on
    // being written as a float.
    const Case ints[] = {
        {"7", true, ""},
        {"-2147483648", true, ""},
        {"2.0", true, ""},
        {"2147483648", false, "outside -2147483648..2147483647"},
        {"18446744073709551615", false, "outside"},
        {"-9223372036854775808", false, "outside"},
        {"1e10", false, "outside"},
        {"-3e9", false, "outside"},
        {"2.5", false, "expected a whole number, not 2.5"},
        {"\"7\"", false, "expected a whole number"},
    };
    for (const Case& c : ints) {
        int v = 99;
        std::string why;
        EXPECT_EQ(sea::ReadJsonValue(nlohmann::json::parse(c.json), v, why), c.ok) << c.json;
        if (!c.ok) {
            // The sentinel 99 must survive, as a refused read leaves the target alone.
            EXPECT_EQ(v, 99) << c.json;
            EXPECT_NE(why.find(c.why), std::string::npos) << c.json << ": " << why;
        }
    }
    uint8_t small = 0;
    std::string why;
    // 256 and -1 lie just outside either end of 0..255; a plain cast would wrap them to 0 and 255.
    EXPECT_FALSE(sea::ReadJsonValue(nlohmann::json(256), small, why));
    EXPECT_FALSE(sea::ReadJsonValue(nlohmann::json(-1), small, why));
    int64_t big = 0;
    // The lowest 64-bit value is written as a subtraction because 9223372036854775808 does not fit
    // a signed 64-bit literal.
    EXPECT_TRUE(sea::ReadJsonValue(nlohmann::json(-9223372036854775807LL - 1), big, why));
    // This double is exactly 2^63, one past the largest int64_t. That maximum itself rounds up to
    // 2^63 as a double, so a simple "greater than" comparison in doubles would let it through.
    EXPECT_FALSE(sea::ReadJsonValue(nlohmann::json(9223372036854775808.0), big, why));
    float f = 0;
    EXPECT_FALSE(sea::ReadJsonValue(nlohmann::json(1e39), f, why));  // beyond a float
    EXPECT_NE(why.find("out of range"), std::string::npos) << why;
    EXPECT_TRUE(sea::ReadJsonValue(nlohmann::json(-3.5), f, why));
    EXPECT_EQ(f, -3.5f);
    sea::Vec2 v;
    EXPECT_FALSE(sea::ReadJsonValue(nlohmann::json::parse("[1, 1e300]"), v, why));
    // Items are numbered from 0, so item 1 is the second coordinate.
    EXPECT_NE(why.find("item 1: "), std::string::npos) << why;

    const auto doc = nlohmann::json::parse(R"({"count": 3, "name": "shell", "bad": 1.5})");
    int count = 0;
    std::string name, missing = "kept";
    EXPECT_TRUE(sea::ReadJsonKey(doc, "count", count, why));
    EXPECT_TRUE(sea::ReadJsonKey(doc, "name", name, why));
    // An absent key counts as success by default and leaves the target as it was; the trailing
    // true further down makes the same key required.
    EXPECT_TRUE(sea::ReadJsonKey(doc, "absent", missing, why));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(name, "shell");
    EXPECT_EQ(missing, "kept");
    EXPECT_FALSE(sea::ReadJsonKey(doc, "absent", missing, why, true));
    EXPECT_EQ(why, "\"absent\" is missing");
    EXPECT_FALSE(sea::ReadJsonKey(doc, "bad", count, why));
    EXPECT_EQ(why, "\"bad\": expected a whole number, not 1.5");
    // A document that is not an object is an error even for an optional key.
    EXPECT_FALSE(sea::ReadJsonKey(nlohmann::json::array(), "count", count, why));
}

}  // namespace

namespace {

TEST(JsonReaderTest, RepeatedKeysCanBeListedWithTheFirstValueKept) {
    const std::string text = "{\"a\": 1,\n \"b\": {\"x\": 1, \"x\": [2, {\"y\": 3}]},\n \"a\": {\"deep\": [1]}, \"c\": 4}";
    std::vector<sea::JsonRepeatedKey> repeats;
    nlohmann::json doc;
    JsonError error;
    // Passing a list of repeats changes which value wins: the first is kept and each later one is
    // recorded and dropped.
    ASSERT_TRUE(JsonReader::Parse(text, JsonLimits{}, doc, error, &repeats)) << error.ToString();
    EXPECT_EQ(doc, nlohmann::json::parse(R"({"a": 1, "b": {"x": 1}, "c": 4})"));
    ASSERT_EQ(repeats.size(), 2u);
    EXPECT_EQ(repeats[0].key, "x");
    // Depth is the nesting level of the object holding the key: 1 for the outermost, 2 for the one
    // under "b". Line and column point at the opening quote of the repeated key, and entries
    // follow document order.
    EXPECT_EQ(repeats[0].depth, 2);
    EXPECT_EQ(repeats[0].line, 2);
    EXPECT_EQ(repeats[0].column, 16);
    EXPECT_EQ(repeats[1].key, "a");
    EXPECT_EQ(repeats[1].depth, 1);
    EXPECT_EQ(repeats[1].line, 3);
    EXPECT_EQ(repeats[1].column, 2);
    // A dropped value still counts towards the depth limit.
    EXPECT_FALSE(JsonReader::Parse("{\"a\": 1, \"a\": [[[[1]]]]}", {1024, 4}, doc, error, &repeats));
}

}  // namespace
