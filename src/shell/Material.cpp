/*
 * Converts a fade material to and from scene data, with null standing for no material in both
 * directions.
 */
#include "shell/Material.h"

bool sea::FieldTraits<std::shared_ptr<seaside::Material>>::Read(const json& j,
                                                                std::shared_ptr<seaside::Material>& out,
                                                                RefResolver& r, std::string& why) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_object()) {
        why = "expected null or {\"color\": [r, g, b, a]}";
        return false;
    }
    // Filled apart from the output, so a failed read leaves the caller's material as it was. An
    // empty object is accepted and keeps the default colour, fully transparent.
    auto m = std::make_shared<seaside::Material>();
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Unknown keys are errors rather than ignored, so a misspelt "color" is reported.
        if (it.key() != "color") {
            why = "unknown field '" + it.key() + "' of a fade material";
            return false;
        }
        if (!FieldTraits<Color>::Read(*it, m->color, r, why)) {
            why = "color: " + why;
            return false;
        }
    }
    out = std::move(m);
    return true;
}

sea::json sea::FieldTraits<std::shared_ptr<seaside::Material>>::Write(
    const std::shared_ptr<seaside::Material>& m) {
    if (!m) return nullptr;
    return json{{"color", FieldTraits<Color>::Write(m->color)}};
}
