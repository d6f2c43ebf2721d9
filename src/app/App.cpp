/*
 * Maps the command line's options onto the host's, then either checks the content and returns, or
 * boots the engine, loads a scene, starts input and runs frames. The order matters: types and
 * modules are in place before Boot, and input starts once the first scene has loaded. A step that
 * fails ends the run with code 2.
 */
#include "app/App.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "app/ContentCheck.h"
#include "app/Registration.h"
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

// Resolves Linux's /proc/self/exe, so the result does not depend on the working directory; argv0
// is only the fallback when that link cannot be read. A binary at /opt/game/seaside gives
// /opt/game/content.
std::string DefaultContentRoot(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0 ? argv0 : "seaside", ec);
    return (exe.parent_path() / "content").string();
}

int App::Run(const AppOptions& o, const char* argv0) {
    sea::HostOptions h;
    h.contentRoot = o.content.empty() ? DefaultContentRoot(argv0) : o.content;
    h.dataDir = o.dataDir;
    h.headless = o.headless;
    h.draw = o.headless && !o.screenshot.empty();
    h.keepLastFrame = !o.screenshot.empty();
    h.width = o.width;
    h.height = o.height;
    h.seed = o.seed.value_or(12345);
    h.tracePath = o.trace;
    // The check needs the registered types but no host, so it returns before one is created.
    if (o.check) {
        RegisterAllTypes();
        sea::Log::SetEcho(true);
        return CheckContent(h.contentRoot);
    }
    sea::EngineHost host(h);
    RegisterAllTypes();
    InstallModules(host, o);
    if (!host.Boot()) {
        if (!h.tracePath.empty() && !host.GetEngine().GetTrace().IsOpen())
            std::fprintf(stderr, "seaside: the trace file '%s' cannot be written\n", h.tracePath.c_str());
        return 2;
    }
    // A scene is accepted if the build list has it or its file exists; testing this first gives an
    // unknown name its own message, apart from a scene that fails to load.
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
            // Failed() is tested too, so a replay that breaks off also ends this first run.
            host.Run(std::nullopt, std::nullopt, [replay] { return replay->Finished() || replay->Failed(); });
            host.Run(std::nullopt, kHeadlessSettleSeconds);
        } else {
            host.Run(std::nullopt, kHeadlessDefaultSeconds);
        }
    } else {
        host.Run(o.frames, o.seconds);
    }
    if (!o.screenshot.empty() && !host.Screenshot(o.screenshot)) return 2;
    int code = host.GetEngine().ExitCode();
    // An incomplete trace overrides the game's own exit code.
    if (host.GetEngine().GetTrace().WriteFailed()) {
        std::fprintf(stderr, "seaside: the trace file '%s' could not be written to the end\n", h.tracePath.c_str());
        code = 2;
    }
    modules.input.reset();  // before the engine goes
    return code;
}

}  // namespace seaside
