/*
 * Prepares the ground for the effect tests: it registers the component types, copies the effect
 * templates into the run's content, and builds scene JSON around a fixed camera and canvas. SetUp
 * has to run before a scene is loaded, because the scenes name those types and templates.
 */
#include "EffectsFixture.h"

#include <fstream>
#include <sstream>

#include "effects/register.h"
#include "platform/reflect/TypeRegistry.h"
#include "ui/register_sequences.h"

namespace effectstest {

void EffectsTest::SetUp() {
    // The sequence-step base comes first, as in the app's registration.
    seaside::RegisterSequences(sea::TypeRegistry::Instance());
    seaside::RegisterEffects(sea::TypeRegistry::Instance());
    for (const char* path : kEffectPaths) {
        std::ifstream in(std::string(SEASIDE_SOURCE_DIR) + "/content/templates/" + path + ".json");
        // Streaming the path into the assertion names the template that could not be opened.
        ASSERT_TRUE(in) << path;
        std::stringstream text;
        text << in.rdbuf();
        WriteContent(std::string("templates/") + path + ".json", text.str());
    }
}

bool EffectsTest::LoadCanvasScene(const std::string& canvasChildren, const std::string& roots) {
    std::string json = R"({"nodes": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Canvas", "rect": {"size": [1920, 1080]}, "components": [
        {"type": "Canvas", "renderMode": "ScreenSpaceCamera"},
        {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1}],
       "children": [)" +
                       canvasChildren + "]}";
    // The comma is added only when there are root nodes, since a trailing comma would make the
    // JSON invalid. Empty canvasChildren simply leaves an empty array.
    if (!roots.empty()) json += ", " + roots;
    json += "]}";
    return LoadSceneJson(json);
}

int EffectsTest::LiveChildren(const sea::Node& node) {
    int n = 0;
    // A node marked for destruction can still be in the child list, so it is left out of the
    // count.
    for (auto& c : node.Children()) n += !c->IsDestroying();
    return n;
}

}  // namespace effectstest
