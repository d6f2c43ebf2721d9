// Fuzzes the scene loader: the input is a scene document, built (not started) against the real
// templates of the content root. Every input must end in a scene or in located errors.
#include <cstdlib>
#include <memory>

#include "FuzzTarget.h"
#include "platform/core/Engine.h"
#include "platform/scene/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Prepare();
    static sea::Engine engine;
    static const sea::ResourceLocator content(fuzz::ContentRoot());
    sea::SceneLoader loader(content);
    nlohmann::json doc;
    sea::JsonError error;
    if (!sea::JsonReader::Parse(fuzz::Text(data, size), sea::JsonLimits::Scene(), doc, error)) {
        if (error.reason.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    sea::LoadErrors errors;
    std::unique_ptr<sea::Scene> scene = loader.BuildScene("scenes/Fuzz.json", doc, "Fuzz", -1, errors);
    if (!scene && errors.empty()) std::abort();  // a scene that is not built says why
    for (const sea::LoadError& e : errors) (void)e.ToString();
    return 0;
}
