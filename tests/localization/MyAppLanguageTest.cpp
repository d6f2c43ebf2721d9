// Deciding the app language: the system language on first use, the stored choice after that.
#include <gtest/gtest.h>

#include "localization/LocalizationFixture.h"
#include "localization/MyAppLanguage.h"
#include "platform/services/SettingsStore.h"

namespace {

using seaside::MyAppLanguage;
using seaside::MyAppLanguageType;

// Matching ignores case and needs the full three letters: "CHI" is Chinese, while "ch" and the
// empty name fall through to English, as does any other language.
TEST(MyAppLanguageName, ChineseNamesAndTheChiPrefixMeanChinese) {
    const struct {
        const char* name;
        MyAppLanguageType expected;
    } cases[] = {
        {"ChineseSimplified", MyAppLanguageType::Chinese}, {"ChineseTraditional", MyAppLanguageType::Chinese},
        {"Chinese", MyAppLanguageType::Chinese},           {"chinese (Hong Kong)", MyAppLanguageType::Chinese},
        {"CHI", MyAppLanguageType::Chinese},               {"English", MyAppLanguageType::English},
        {"Japanese", MyAppLanguageType::English},          {"Unknown", MyAppLanguageType::English},
        {"", MyAppLanguageType::English},                  {"ch", MyAppLanguageType::English},
    };
    for (const auto& c : cases) EXPECT_EQ(MyAppLanguage::FromSystemLanguageName(c.name), c.expected) << c.name;
}

class MyAppLanguageTest : public l10ntest::LocalizationFixture {};

// Runs each locale from empty settings, so every case is a first read.
TEST_F(MyAppLanguageTest, TheFirstReadDecidesFromTheLocaleAndStoresIt) {
    const struct {
        const char* locale;
        int stored;
    } cases[] = {{"zh_TW.UTF-8", 1}, {"zh_CN.UTF-8", 1}, {"zh", 1}, {"en_GB.UTF-8", 0}, {"ja_JP.UTF-8", 0},
                 {"C", 0}};
    for (const auto& c : cases) {
        sea::SettingsStore::Instance().DeleteAll();
        SetLocale(c.locale);
        EXPECT_FALSE(MyAppLanguage::HasKey());
        EXPECT_EQ(int(MyAppLanguage::Get()), c.stored) << c.locale;
        EXPECT_EQ(StoredLanguage(), c.stored) << c.locale;
        // Switches to the opposite locale, English after a stored 1 and Chinese after a stored 0,
        // so a second look at the system would change the result.
        SetLocale(c.stored ? "en_US.UTF-8" : "zh_CN.UTF-8");  // later reads ignore the system
        EXPECT_EQ(int(MyAppLanguage::Get()), c.stored) << c.locale;
    }
    // Comes from the zh_TW case; the language name follows the message text with no space between.
    EXPECT_TRUE(Logs().Contains("MyLanguage system languChineseTraditional"));
    ASSERT_NE(MyAppLanguage::Instance(), nullptr);
    // The last case, "C", stored English, and the shared instance must hold the same value.
    EXPECT_EQ(MyAppLanguage::Instance()->myAppLanguageType, MyAppLanguageType::English);
}

// The locale says Chinese and the stored choice English. The missing log line shows that the
// system language was not even asked for.
TEST_F(MyAppLanguageTest, AStoredChoiceWinsOverTheSystemLanguage) {
    SetLocale("zh_CN.UTF-8");
    MyAppLanguage::Set(MyAppLanguageType::English);
    EXPECT_EQ(MyAppLanguage::Get(), MyAppLanguageType::English);
    EXPECT_FALSE(MyAppLanguage::IsChinese());
    EXPECT_FALSE(Logs().Contains("MyLanguage system langu"));
}

// Values outside the known languages are logged, replaced by the system's language and stored
// again, so the bad value does not survive the read.
TEST_F(MyAppLanguageTest, AnUnknownStoredValueFallsBackToTheSystemLanguage) {
    // One value above and one below the valid 0 and 1. The second pass overwrites the 1 stored by
    // the first.
    for (int bad : {7, -1}) {
        SetLocale("zh_CN.UTF-8");
        sea::SettingsStore::Instance().SetInt("MyAppLanguage", bad);
        EXPECT_EQ(MyAppLanguage::Get(), MyAppLanguageType::Chinese) << bad;
        EXPECT_EQ(StoredLanguage(), 1) << bad;
        EXPECT_TRUE(Logs().Contains("MyAppLanguage: the stored language " + std::to_string(bad)));
    }
    sea::SettingsStore::Instance().SetString("MyAppLanguage", "Chinese");  // a value of the wrong kind
    // English this time: the string says "Chinese", so a result of 0 shows that its content was
    // not used.
    SetLocale("en_US.UTF-8");
    EXPECT_EQ(MyAppLanguage::Get(), MyAppLanguageType::English);
    EXPECT_EQ(StoredLanguage(), 0);
}

}  // namespace
