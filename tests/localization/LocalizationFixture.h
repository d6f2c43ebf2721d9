#pragma once
// A headless run for the localization tests: the system locale and the string tables of the test
// are set, and both are put back afterwards (they are process-wide).
#include <string>

#include "helpers/HeadlessFixture.h"

namespace l10ntest {

class LocalizationFixture : public ::testing::Test, public seatest::HeadlessRun {
  protected:
    void SetUp() override;
    void TearDown() override;

    /// The system locale the game reads ("zh_CN.UTF-8", "en_US.UTF-8", ...).
    void SetLocale(const std::string& locale);
    /// Writes strings/<table>.json and reads the string tables again.
    void WriteStrings(const std::string& table, const std::string& json);
    /// The stored app language, or -2 when none is stored.
    int StoredLanguage() const;
    /// How many "UpdateValue" broadcasts were logged by listening items since the last clear.
    int ReceivedCount() const;
    /// The text shown by the Text at a path.
    std::string TextAt(const std::string& path) const;
};

}  // namespace l10ntest
