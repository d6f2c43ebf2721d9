/*
 * Keeps the app language as an integer in the settings store, which Get reads afresh on each call;
 * the copy on the instance is only a record. A valid stored value is returned at once, while a
 * missing or damaged one is replaced by a decision from the system language and written back. A
 * second key marks the player's own choice, and Set leaves it alone, so a caller acting for the
 * player must also call MarkChosenByPlayer.
 */
#include "localization/MyAppLanguage.h"

#include <cctype>

#include "platform/services/AppServices.h"
#include "platform/services/SettingsStore.h"

namespace seaside {

void MyAppLanguage::Register(sea::TypeRegistry& r) {
    r.Add<MyAppLanguage, sea::Component>("MyAppLanguage").Field("myAppLanguageType", &MyAppLanguage::myAppLanguageType);
}

MyAppLanguageType MyAppLanguage::FromSystemLanguageName(std::string_view name) {
    if (name == "ChineseSimplified" || name == "ChineseTraditional" || name == "Chinese") return MyAppLanguageType::Chinese;
    // substr stops at the end of a short name, so an empty name is fine and gives English, while
    // "CHINESE" is cut to "CHI" and matches after lowering.
    std::string lower(name.substr(0, 3));
    // tolower is undefined for negative values other than EOF, hence the cast for bytes above 127.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower == "chi" ? MyAppLanguageType::Chinese : MyAppLanguageType::English;
}

MyAppLanguageType MyAppLanguage::Get() {
    sea::SettingsStore& store = sea::SettingsStore::Instance();
    if (store.HasKey(key)) {
        const int32_t stored = store.GetInt(key, int32_t(MyAppLanguageType::Null));
        if (stored == int32_t(MyAppLanguageType::English) || stored == int32_t(MyAppLanguageType::Chinese)) {
            Remember(MyAppLanguageType(stored));
            return MyAppLanguageType(stored);
        }
        // A damaged value would leave every localized node blank for good: decide again.
        sea::Log::Error("MyAppLanguage: the stored language " + std::to_string(stored) +
                        " is neither 0 (English) nor 1 (Chinese); it is decided again from the system language");
    }
    const std::string name = sea::AppServices::Instance().LanguageName();
    sea::Log::Info("MyLanguage system langu" + name);
    const MyAppLanguageType decided = FromSystemLanguageName(name);
    Remember(decided);
    // From here on HasKey is true, although ChosenByPlayer is unchanged.
    Set(decided);
    return decided;
}

void MyAppLanguage::Set(MyAppLanguageType value) {
    // The instance's myAppLanguageType keeps its old value until the next Get.
    sea::SettingsStore::Instance().SetInt(key, int32_t(value));
}

bool MyAppLanguage::HasKey() {
    return sea::SettingsStore::Instance().HasKey(key);
}

void MyAppLanguage::MarkChosenByPlayer() {
    sea::SettingsStore::Instance().SetInt(chosenKey, 1);
}

bool MyAppLanguage::ChosenByPlayer() {
    return sea::SettingsStore::Instance().GetInt(chosenKey, 0) == 1;
}

bool MyAppLanguage::IsChinese() {
    return Get() == MyAppLanguageType::Chinese;
}

void MyAppLanguage::Remember(MyAppLanguageType value) {
    // Without a running engine (tools, plain unit tests) there is no scene to hold the instance.
    if (!sea::Engine::TryGet()) return;
    if (MyAppLanguage* instance = Instance()) instance->myAppLanguageType = value;
}

}  // namespace seaside
