/*
 * Turns the JSON text of a scene field into a string key. A non-empty key must already be in
 * StringTable, so the tables have to be loaded before scenes are read; on failure the target stays
 * unchanged.
 */
#include "localization/StringKey.h"

#include "localization/StringTable.h"

bool sea::FieldTraits<seaside::StringKey>::Read(const json& j, seaside::StringKey& out, RefResolver&,
                                                std::string& why) {
    if (!j.is_string()) {
        why = "expected a key of the string tables";
        return false;
    }
    std::string key = j.get<std::string>();
    if (!key.empty() && !seaside::StringTable::Instance().Has(key)) {
        why = "no strings file defines the key '" + key + "' (content/" + seaside::StringTable::kFolder + "/)";
        return false;
    }
    out.name = std::move(key);
    return true;
}
