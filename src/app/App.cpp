#include "app/App.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "DressUpSystem/DressUpAssets.h"
#include "app/PictureCheck.h"
#include "app/Registration.h"
#include "localization/StringTable.h"
#include "platform/core/Log.h"
#include "platform/host/EngineHost.h"
#include "platform/input/InputModule.h"
#include "platform/input/ReplayInput.h"
#include "platform/scene/SceneLoader.h"

namespace seaside {

namespace {
constexpr double kHeadlessSettleSeconds = 10;
constexpr double kHeadlessDefaultSeconds = 10;
}  // namespace

std::string DefaultContentRoot(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0 ? argv0 : "seaside", ec);
    return (exe.parent_path() / "content").string();
}

int CheckContent(const std::string& contentRoot) {
    sea::ResourceLocator content(contentRoot);
    if (!content.IsFolder("scenes")) {
        std::fprintf(stderr, "seaside: the content root '%s' has no scenes folder\n", contentRoot.c_str());
        return 2;
    }
    sea::SceneLoader loader(content);
    sea::LoadErrors errors;
    // Texts are checked against the string tables, so the tables come first (with their own faults).
    StringTable::Instance().Load(content, errors);
    std::vector<std::string> files = content.ListFiles("scenes", true, ".json");
    std::vector<std::string> templates = content.ListFiles("templates", true, ".json");
    files.insert(files.end(), templates.begin(), templates.end());
    int checked = 0;
    for (const std::string& f : files) {
        if (f == "scenes/build.json") continue;
        loader.Check(f, errors);
        CheckPictures(content, f, errors);
        ++checked;
    }
    DressUpAssets::CheckAll(content, errors);
    for (auto& e : errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
    std::fprintf(stderr, "seaside: checked %d scene and template files, %zu errors\n", checked, errors.size());
    return errors.empty() ? 0 : 2;
}

int App::Run(const AppOptions& o, const char* argv0) {
    sea::HostOptions h;
    h.contentRoot = o.content.empty() ? DefaultContentRoot(argv0) : o.content;
    h.dataDir = o.dataDir;
    h.headless = o.headless;
    h.draw = o.headless && !o.screenshot.empty();
    h.width = o.width;
    h.height = o.height;
    h.seed = o.seed.value_or(12345);
    h.tracePath = o.trace;
    if (o.check) {
        RegisterAllTypes();
        sea::Log::SetEcho(true);
        return CheckContent(h.contentRoot);
    }
    sea::EngineHost host(h);
    RegisterAllTypes();
    InstallModules(host, o);
    if (!host.Boot()) return 2;
    if (!o.scene.empty() && host.Scenes().BuildIndexOf(o.scene) < 0 &&
        !host.Content().IsFile("scenes/" + o.scene + ".json")) {
        std::fprintf(stderr, "seaside: there is no scene '%s'\n", o.scene.c_str());
        return 2;
    }
    if (!host.LoadFirstScene(o.scene)) {
        std::fprintf(stderr, "seaside: the scene '%s' could not be loaded\n",
                     o.scene.empty() ? "(first of the build list)" : o.scene.c_str());
        return 2;
    }
    RunModules modules;
    if (!StartInput(host, o, modules)) return 2;
    if (o.headless && !o.frames && !o.seconds) {
        // A headless run needs an end: a replay plays to its last step and then the game runs on
        // for a while (scene loads and animations finish); without a replay it runs 10 s.
        sea::ReplayInput* replay = modules.input->Replay();
        if (replay) {
            host.Run(std::nullopt, std::nullopt, [replay] { return replay->Finished() || replay->Failed(); });
            host.Run(std::nullopt, kHeadlessSettleSeconds);
        } else {
            host.Run(std::nullopt, kHeadlessDefaultSeconds);
        }
    } else {
        host.Run(o.frames, o.seconds);
    }
    if (!o.screenshot.empty() && !host.Screenshot(o.screenshot)) return 2;
    const int code = host.GetEngine().ExitCode();
    modules.input.reset();  // before the engine goes
    return code;
}

}  // namespace seaside
