/*
 * Builds the engine and its services, boots them from a set of options, drives frames and tears
 * everything down again. The constructor creates the engine, content lookup, scenes and physics
 * and wires log, URL, sound, music and HTTP events into the trace; Boot then picks a renderer,
 * adds the per-frame systems, runs the registered hooks and reads the build list. LoadFirstScene
 * relies on that list, so it comes after Boot, and Run repeats Step until a limit or a quit.
 * Several services are process-wide singletons that outlive the host, so the destructor has to
 * detach its callbacks from them.
 */
#include "platform/host/EngineHost.h"

#include <chrono>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/render/WindowRenderer.h"
#include "platform/services/AppServices.h"
#include "platform/services/HttpClient.h"
#include "platform/services/PluginBridge.h"
#include "platform/services/SettingsStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/Screen.h"

namespace sea {

namespace {
EngineHost* g_host = nullptr;

// Built on first use, so a hook can be added even from another file's static initialiser. The list
// is never emptied: each host that boots runs every hook added so far, and one added after Boot
// waits for the next host.
std::vector<std::function<void(EngineHost&)>>& BootHooks() {
    static std::vector<std::function<void(EngineHost&)>> hooks;
    return hooks;
}
}  // namespace

void EngineHost::AddBootHook(std::function<void(EngineHost&)> hook) { BootHooks().push_back(std::move(hook)); }

EngineHost* EngineHost::TryGet() { return g_host; }

EngineHost::EngineHost(HostOptions options) : options_(std::move(options)) {
    // Set before anything else is built, so code called from the rest of the constructor can
    // already find the host, though its members may still be null.
    g_host = this;
    Log::SetEcho(options_.echoLog);
    engine_ = std::make_unique<Engine>();
    Engine& e = *engine_;
    e.Time().SetFixedStep(options_.headless ? 1.0f / 60.0f : 0.0f);
    e.Rng().Seed(options_.seed);
    Trace& trace = e.GetTrace();
    trace.SetKeepEvents(options_.keepTraceEvents);
    if (!options_.tracePath.empty()) trace.Open(options_.tracePath);
    logSink_ = Log::AddSink([this](LogLevel, const std::string& line) {
        if (engine_) engine_->GetTrace().Record("log", {{"text", line}});
    });

    AppServices& app = AppServices::Instance();
    app.ConfigureFolders(options_.dataDir);
    app.SetHeadless(options_.headless);
    app.SetScreenSize(options_.width, options_.height);
    app.onOpenUrl = [this](const std::string& url) {
        if (engine_) engine_->GetTrace().Record("url", {{"name", url}});
    };
    // The path is asked for only after ConfigureFolders has been given the data folder.
    SettingsStore::Open(app.PersistentDataPath());

    content_ = std::make_unique<ResourceLocator>(options_.contentRoot);
    scenes_ = std::make_unique<SceneManager>(e, *content_);
    physics_ = std::make_unique<Physics2D>(e);

    AudioOptions audio;
    audio.contentRoot = options_.contentRoot;
    audio.useDevice = !options_.headless;
    audio.seed = options_.seed;
    AudioSystem& sound = AudioSystem::Instance();
    sound.Reopen(audio);
    sound.onSound = [this](const std::string& name) {
        if (engine_) engine_->GetTrace().Record("sound", {{"name", name}});
    };
    sound.onMusic = [this](const std::string& name) {
        if (engine_) engine_->GetTrace().Record("music", {{"name", name}});
    };
    HttpClient::Instance().onFinished = [this](const std::string& url, int status) {
        if (engine_) engine_->GetTrace().Record("http", {{"name", url}, {"status", status}});
    };
}

// Work in flight is dropped first, then the objects that use the engine, then the engine itself.
// The renderer goes before the window it was created from. The log sink stays until late, but
// reset() empties engine_ before destroying the engine, so lines logged during that destruction
// skip the trace.
EngineHost::~EngineHost() {
    TweenManager::Instance().KillAll();
    HttpClient::Instance().CancelAll();
    PluginBridge::Instance().Reset();  // its answers and views belong to this run
    scenes_.reset();
    sceneRenderer_.reset();
    physics_.reset();
    engine_.reset();  // destroys every scene while the services still exist
    AudioSystem::Instance().StopAll();
    AudioSystem::Instance().onSound = nullptr;
    AudioSystem::Instance().onMusic = nullptr;
    AudioSystem::Instance().CloseDevice();
    HttpClient::Instance().onFinished = nullptr;
    AppServices::Instance().onOpenUrl = nullptr;
    renderer_.reset();
    window_.reset();
    Log::RemoveSink(logSink_);
    Log::SetEcho(true);
    // A newer host may have taken the pointer over; it is then left alone.
    if (g_host == this) g_host = nullptr;
}

// The previous renderer is destroyed. One set before Boot is kept when headless without draw, but
// headless drawing or an opened window replaces it; a boot hook can override Boot's choice.
void EngineHost::SetRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }

bool EngineHost::Boot() {
    if (booted_) return true;
    booted_ = true;
    Engine& e = *engine_;
    // The constructor opened the trace but could not report failure, so it is checked here.
    if (!options_.tracePath.empty() && !e.GetTrace().IsOpen()) {
        Log::Error("The trace file '" + options_.tracePath + "' cannot be written; nothing is run");
        return false;
    }
    if (!content_->IsFolder("scenes")) {
        Log::Error("The content root '" + options_.contentRoot + "' has no scenes folder");
        return false;
    }
    AudioSystem::Instance().LoadBank();
    if (options_.headless) {
        if (options_.draw) renderer_ = OffscreenRenderer::Create(options_.width, options_.height);
        // Reached both when no drawing was asked for and when the offscreen surface could not be
        // created.
        if (!renderer_) renderer_ = std::make_unique<NullRenderer>(options_.width, options_.height);
    } else {
        WindowOptions wo;
        wo.width = options_.width;
        wo.height = options_.height;
        window_ = Window::Create(wo);
        if (window_) {
            std::unique_ptr<WindowRenderer> drawn = WindowRenderer::Create(window_);
            if (drawn) drawn->KeepEveryFrame(options_.keepLastFrame);
            renderer_ = std::move(drawn);
        }
        if (!renderer_) {
            Log::Error("No window could be opened; running with an offscreen surface");
            renderer_ = OffscreenRenderer::Create(options_.width, options_.height);
        }
    }
    e.AddSystem(FramePhase::Answers, "http", [] { HttpClient::Instance().Poll(); });
    e.AddSystem(FramePhase::Answers, "plugin", [] { PluginBridge::Instance().Deliver(); });
    e.AddSystem(FramePhase::Scheduled, "sound", [&e] {
        AudioSystem::Instance().Update(e.Time().DeltaTime(), e.Time().UnscaledDeltaTime());
    });
    e.AddSystem(FramePhase::Tweens, "tweens", [&e] {
        TweenManager::Instance().Update(e.Time().DeltaTime(), e.Time().UnscaledDeltaTime());
    });
    Screen::SetSize(options_.width, options_.height);
    if (window_) {
        IntSize px = window_->SizeInPixels();
        Screen::SetSize(px.w, px.h);
    }
    // Passed as a function rather than a pointer, so a later SetRenderer is seen at the next call.
    sceneRenderer_ = std::make_unique<SceneRenderer>(e, [this] { return renderer_.get(); });
    for (auto& hook : BootHooks()) hook(*this);
    scenes_->ReadBuildList();
    return true;
}

bool EngineHost::LoadFirstScene(const std::string& name) {
    std::string first = name;
    if (first.empty()) {
        if (scenes_->BuildList().empty()) {
            Log::Error("The build list names no scene to start with");
            return false;
        }
        first = scenes_->BuildList().front();
    }
    if (!content_->IsFile("scenes/" + first + ".json")) {
        Log::Error("There is no scene '" + first + "' (scenes/" + first + ".json)");
        return false;
    }
    return scenes_->LoadNow(first);
}

void EngineHost::Step() {
    using Clock = std::chrono::steady_clock;
    // Initialised during the first call, so that frame measures nearly zero instead of the time
    // spent loading.
    static Clock::time_point last = Clock::now();
    Clock::time_point now = Clock::now();
    float measured = std::chrono::duration<float>(now - last).count();
    last = now;
    // Handled before the engine steps, so the coming frame already sees the new size.
    if (window_ && window_->TakeResized()) {
        IntSize px = window_->SizeInPixels();
        Screen::SetSize(px.w, px.h);
        AppServices::Instance().SetScreenSize(px.w, px.h);
    }
    engine_->Step(measured);
}

// Limits count from this call, not from boot, and are tested before each frame: a limit of 0
// frames runs none.
void EngineHost::Run(std::optional<long> frames, std::optional<double> seconds, std::function<bool()> until) {
    Engine& e = *engine_;
    const long startFrame = e.Time().FrameCount();
    const double startTime = e.Time().Time();
    while (!e.QuitRequested()) {
        if (frames && e.Time().FrameCount() - startFrame >= *frames) break;
        // The slack absorbs rounding in the summed time: with a limit of 1 second, 0.9999999995
        // counts as reached instead of costing another frame.
        if (seconds && e.Time().Time() - startTime >= *seconds - 1e-9) break;
        if (until && until()) break;
        Step();
        // Passes a quit asked of the app services on to the engine, which ends the loop at its
        // next test.
        if (AppServices::Instance().QuitRequested()) e.RequestQuit(0);
    }
}

bool EngineHost::Screenshot(const std::string& path) {
    // A headless run without drawing still has a null renderer after Boot, so it passes this test
    // and the result is whatever SavePng returns.
    if (!renderer_) {
        Log::Error("Nothing is drawn, so there is no frame to save to '" + path + "'");
        return false;
    }
    return renderer_->SavePng(path);
}

}  // namespace sea
