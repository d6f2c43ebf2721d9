/*
 * Builds the scene files and loader templates that the shell tests run on, and drives a
 * HeadlessRun over them. The content is JSON text written into the run's content folder and loaded
 * through the same scene host that the code under test uses. The order matters: state is reset and
 * types are registered before files are written, and the build list is set and the loader's cache
 * cleared before a scene is loaded. The remaining helpers step frames and read the trace.
 */
#include "ShellTestContent.h"

#include "platform/host/EngineHost.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/register.h"
#include "helpers/AdTestSupport.h"
#include "shell/MySceneLoader.h"
#include "shell/register.h"

namespace shelltest {

std::string LoaderTemplate(const std::string& root, const std::string& loaderFields) {
    // The comma comes with the fields, so an empty argument leaves the component's JSON valid.
    const std::string extra = loaderFields.empty() ? "" : ", " + loaderFields;
    return R"({"nodes": [{"name": ")" + root + R"(", "components": [
        {"type": "Canvas", "sortingOrder": 1000},
        {"type": "MySceneLoader", "yuanSheng": ")" +
           root + R"(/yuanSheng",
         "tongYong": ")" +
           root + R"(/LoadingScreen/tongYong", "LoadingScreen": ")" + root + R"(/LoadingScreen",
         "FadeImage": ")" +
           root + R"(/Fade", "FadeSeconds": 0.5)" + extra + R"(}],
      "children": [
        {"name": "LoadingScreen", "active": false, "children": [{"name": "tongYong"}]},
        {"name": "yuanSheng", "active": false},
        {"name": "Fade", "components": [{"type": "Image", "color": [0, 0, 0, 1]}]}]}]})";
}

void ResetShellState() {
    // These are statics that outlive a run, so without the reset one test's loader and last scene
    // would reach the next.
    seaside::MySceneLoader::SceneLoaderInstance.Reset();
    seaside::MySceneLoader::lastSceneName.clear();
    seatest::ResetAdState();
}

void PrepareShell(seatest::HeadlessRun& run) {
    ResetShellState();
    sea::TypeRegistry& r = sea::TypeRegistry::Instance();
    // The registry is one instance for the whole process; "Image" being present is taken to mean
    // that the UI types are already in.
    if (!r.Contains("Image")) sea::RegisterUi(r);
    seaside::RegisterShell(r);
    run.WriteContent("templates/MySceneLoader_横屏.json", LoaderTemplate("Landscape"));
    run.WriteContent("templates/MySceneLoader_竖屏.json", LoaderTemplate("Portrait"));
    for (const std::string& s : kScenes)
        run.WriteContent("scenes/" + s + ".json", R"({"nodes": [{"name": ")" + s + R"(Root"}]})");
    run.Host().Scenes().SetBuildList(kScenes);
    // The scene files have just been written, so nothing cached under the same names may be used
    // in their place.
    run.Host().Scenes().Loader().ClearCache();
    if (!run.LoadScene("Start")) ADD_FAILURE() << "the start scene did not load";
}

bool LoadExtraScene(seatest::HeadlessRun& run, const std::string& name, const std::string& json) {
    run.WriteContent("scenes/" + name + ".json", json);
    std::vector<std::string> list = run.Host().Scenes().BuildList();
    // BuildIndexOf is negative for a name not listed; writing the same scene twice therefore does
    // not list it twice.
    if (run.Host().Scenes().BuildIndexOf(name) < 0) list.push_back(name);
    run.Host().Scenes().SetBuildList(list);
    run.Host().Scenes().Loader().ClearCache();
    return run.LoadScene(name);
}

bool StepUntil(seatest::HeadlessRun& run, const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        run.Step();
    }
    // Checks once more after the last step: with maxFrames 3 there are three steps and up to four
    // checks.
    return done();
}

std::vector<std::string> ActivatedScenes(const seatest::HeadlessRun& run) {
    std::vector<std::string> out;
    for (const auto& e : run.TraceEvents("scene")) out.push_back(e.value("name", ""));
    return out;
}

}  // namespace shelltest
