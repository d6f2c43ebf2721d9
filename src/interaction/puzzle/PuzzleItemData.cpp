/*
 * Converts a piece record to JSON text and back. Reading runs in stages, each able to stop with a
 * reason in `why`: parsing within the record limits, the object test, the key, then the three
 * vectors. ToJson does not check the key, so a record written with an empty key is refused when
 * read.
 */
#include "interaction/puzzle/PuzzleItemData.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/reflect/JsonReader.h"

namespace seaside {

namespace {

// ordered_json keeps members in insertion order; the plain json type would sort them by name.
nlohmann::ordered_json Vector(sea::Vec3 v) {
    return {{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

bool ReadVector(const nlohmann::json& record, const char* name, sea::Vec3& out, std::string& why) {
    auto it = record.find(name);
    if (it == record.end() || !it->is_object()) {
        why = std::string("\"") + name + "\" is missing or not an object";
        return false;
    }
    float* parts[3] = {&out.x, &out.y, &out.z};
    const char* names[3] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        auto c = it->find(names[i]);
        if (c == it->end() || !c->is_number()) {
            why = std::string("\"") + name + "." + names[i] + "\" is missing or not a number";
            return false;
        }
        // Read as double so that the range test comes before the narrowing: 1e39 fits a double but
        // exceeds the largest float, about 3.4e38, and is refused.
        const double v = c->get<double>();
        if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<float>::max())) {
            why = std::string("\"") + name + "." + names[i] + "\" is out of range";
            return false;
        }
        *parts[i] = float(v);
    }
    return true;
}

}  // namespace

std::string PuzzleItemData::ToJson() const {
    nlohmann::ordered_json j;
    j["key"] = key;
    j["position"] = Vector(position);
    j["angle"] = Vector(angle);
    j["scale"] = Vector(scale);
    return j.dump();
}

bool PuzzleItemData::UsableKey(const std::string& key) {
    // The key is appended to the template folder path, so it must not lead elsewhere: "Plank"
    // passes, while "a/b" and "..", and even "a..b", fail.
    return !key.empty() && key.find('/') == std::string::npos && key.find('\\') == std::string::npos &&
           key.find("..") == std::string::npos;
}

bool PuzzleItemData::FromJson(const std::string& text, PuzzleItemData& out, std::string& why) {
    nlohmann::json record;
    sea::JsonError error;
    if (!sea::JsonReader::Parse(text, sea::JsonLimits::Record(), record, error)) {
        why = error.ToString();
        return false;
    }
    if (!record.is_object()) {
        why = "the record is not an object";
        return false;
    }
    // Filled as a local and moved to `out` only at the end. ReadVector may stop after writing x or
    // y, and a refused record must leave the caller's data untouched.
    PuzzleItemData data;
    auto key = record.find("key");
    if (key == record.end() || !key->is_string()) {
        why = "\"key\" is missing or not a text";
        return false;
    }
    data.key = key->get<std::string>();
    if (!UsableKey(data.key)) {
        why = "the key \"" + data.key + "\" cannot name a piece";
        return false;
    }
    if (!ReadVector(record, "position", data.position, why) || !ReadVector(record, "angle", data.angle, why) ||
        !ReadVector(record, "scale", data.scale, why))
        return false;
    out = std::move(data);
    return true;
}

}  // namespace seaside
