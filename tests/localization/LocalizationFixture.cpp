/*
 * Controls the language a test run sees and reads back what the game stored, logged and displays.
 * SetUp begins in English, so a test that needs another locale must set it before the game first
 * reads the language. TearDown restores the environment's locale and empties the string tables for
 * the next test.
 */
#include "localization/LocalizationFixture.h"

#include "localization/StringTable.h"
#include "platform/host/EngineHost.h"
#include "platform/services/AppServices.h"
#include "platform/services/SettingsStore.h"
#include "platform/ui/Text.h"

namespace l10ntest {

void LocalizationFixture::SetUp() {
    SetLocale("en_US.UTF-8");
}

void LocalizationFixture::TearDown() {
    sea::AppServices::Instance().SetLocale(sea::AppServices::LocaleFromEnvironment());
    seaside::StringTable::Instance().Clear();
}

void LocalizationFixture::SetLocale(const std::string& locale) {
    sea::AppServices::Instance().SetLocale(locale);
}

void LocalizationFixture::WriteStrings(const std::string& table, const std::string& json) {
    WriteContent("strings/" + table + ".json", json);
    // The tables are read again at once, so nodes created afterwards can find the new keys.
    seaside::StringTable::Instance().LoadAndLog(Host().Content());
}

int LocalizationFixture::StoredLanguage() const {
    sea::SettingsStore& s = sea::SettingsStore::Instance();
    // The result for "none stored" is -2 because a test stores -1 as a bad value.
    return s.HasKey("MyAppLanguage") ? s.GetInt("MyAppLanguage") : -2;
}

int LocalizationFixture::ReceivedCount() const {
    int n = 0;
    // Compares the whole line, leading space included, so other events are not counted. The cast
    // is there because this method is const.
    for (const std::string& line : const_cast<LocalizationFixture*>(this)->Logs().Lines())
        n += line == " Receive message: UpdateValue";
    return n;
}

std::string LocalizationFixture::TextAt(const std::string& path) const {
    auto* t = Get<sea::Text>(path);
    return t ? t->GetText() : std::string("<no text>");
}

}  // namespace l10ntest
