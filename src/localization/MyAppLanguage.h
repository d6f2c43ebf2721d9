#pragma once
// The app language: decided once from the system language, then kept in the settings store
// under "MyAppLanguage" (0 English, 1 Chinese) and changed only by the language buttons.
// Reached through the find-or-create Instance, which remembers the value last read.
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "localization/MyAppLanguageType.h"

namespace seaside {

class MyAppLanguage : public Singleton<MyAppLanguage> {
  public:
    static void Register(sea::TypeRegistry& r);

    /// The settings-store key of the language.
    static constexpr const char* key = "MyAppLanguage";

    /// The last value read or decided (on the instance).
    MyAppLanguageType myAppLanguageType = MyAppLanguageType::Null;

    /// The stored language; on first use decides it from the system language and stores it. A
    /// stored value other than 0 and 1 (a damaged store) is logged and decided again the same way.
    static MyAppLanguageType Get();
    /// Stores `value` under "MyAppLanguage".
    static void Set(MyAppLanguageType value);
    /// Whether the language has been stored.
    static bool HasKey();
    /// The settings-store key that marks a language the player chose (1).
    static constexpr const char* chosenKey = "MyAppLanguageChosen";
    /// Notes that the stored language is the player's own choice (the language buttons): a
    /// country's default language then no longer replaces it.
    static void MarkChosenByPlayer();
    /// Whether the player chose the stored language.
    static bool ChosenByPlayer();
    /// Get() is Chinese.
    static bool IsChinese();

    /// The language a system language name stands for: Chinese for "ChineseSimplified",
    /// "ChineseTraditional", "Chinese" and any name starting with "chi" in any case; else English.
    static MyAppLanguageType FromSystemLanguageName(std::string_view name);

  private:
    static void Remember(MyAppLanguageType value);
};

}  // namespace seaside
