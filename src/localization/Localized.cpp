/*
 * Finds a key's entry in the shared string table and returns its zh or en text.
 */
#include "localization/Localized.h"

#include "localization/MyAppLanguage.h"
#include "localization/StringTable.h"
#include "platform/core/Log.h"

namespace seaside {

std::string Localized::Text(std::string_view key) {
    // Get decides and stores the language when none is stored yet, so even this read can write to
    // the settings store.
    return Text(key, MyAppLanguage::Get());
}

std::string Localized::Text(std::string_view key, MyAppLanguageType language) {
    const StringTable::Entry* entry = StringTable::Instance().Find(key);
    if (!entry) {
        sea::Log::Error("Localized: no string '" + std::string(key) + "'");
        return std::string(key);
    }
    return language == MyAppLanguageType::Chinese ? entry->zh : entry->en;
}

bool Localized::Has(std::string_view key) {
    return StringTable::Instance().Has(key);
}

}  // namespace seaside
