// The two cleaning rules that turn the policy's HTML-like text into plain text.
#include <gtest/gtest.h>

#include "privacy/PrivacyTextCleaner.h"

using seaside::PrivacyTextCleaner;

namespace {

const std::string nbsp = "\xC2\xA0";

TEST(PrivacyTextCleaner, OverseasRemovesTagsAndEntitiesLeavingNothingInTheirPlace) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"<p>Hello&nbsp;<b>World</b></p>", "HelloWorld"},
        {"a<b", "a<b"},           // no closing ">": the rest stays
        {"x&y", "x&y"},           // no closing ";"
        {"a<b<c>d>e", "ad>e"},    // from the first "<" to the next ">"
        {"AT&T; ok", "AT ok"},    // the entity rule eats ordinary text too
        {"<i>a</i> &amp; <u>b&emsp;</u>", "a  b"},
        {"plain", "plain"},
        {"", ""},
        {"我们<br/>重视&lt;隐私&gt;", "我们重视隐私"},
    };
    for (const Case& c : cases) EXPECT_EQ(PrivacyTextCleaner::Overseas(c.in), c.out) << c.in;
}

TEST(PrivacyTextCleaner, DomesticMakesOneLinePerPieceWithNoBreakSpaces) {
    struct Case {
        const char* in;
        std::string out;
    } cases[] = {
        {"<p>A B</p><p>C</p>", "A" + nbsp + "B\nC\n"},
        {"one<br>two<br/>three", "one\ntwo\nthree\n"},
        {"<p></p>x", "\nx\n"},               // a piece "<p>" alone is an empty line
        {"a&nbsp;b", "a" + nbsp + "b\n"},
        {"</p></p><br>", ""},                // empty pieces are dropped
        {"<b>粗</b>体 字", "粗体" + nbsp + "字\n"},
        {"x<y", "x<y\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(PrivacyTextCleaner::Domestic(c.in), c.out) << c.in;
}

TEST(PrivacyTextCleaner, StopsAfterTheRemovalLimitAndStaysLinear) {
    EXPECT_EQ(PrivacyTextCleaner::RemoveRuns("<a><b><c>tail", '<', '>', 2), "<c>tail");
    // A long policy full of tags is cleaned in one pass; the 99,999th removal is the last.
    std::string big;
    for (int i = 0; i < 200000; ++i) big += "<b>x</b>";
    const std::string cleaned = PrivacyTextCleaner::RemoveRuns(big, '<', '>');
    EXPECT_EQ(cleaned.substr(0, 50004), std::string(50000, 'x') + "</b>");
    EXPECT_EQ(cleaned.size(), big.size() - (49999u * 7 + 3));
}

}  // namespace
