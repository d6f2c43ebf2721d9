#pragma once
// Boots the engine layer as one piece: the engine and its clock, the content root, the scene
// manager, settings, sound, tweens, HTTP, the trace, and (when asked) drawing and input.
// The app runs it in a window or headless; tests run it headless on a temporary data folder.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/ResourceLocator.h"

namespace sea {

class Renderer;
class Window;
class Physics2D;
class SceneRenderer;

struct HostOptions {
    std::string contentRoot;
    std::string dataDir;          // empty: the XDG folders
    bool headless = true;         // fixed step, no window, no audio device
    bool draw = false;            // headless: draw offscreen (for screenshots)
    bool keepLastFrame = false;   // in a window: keep each presented frame (for screenshots)
    int width = 1280, height = 720;
    uint32_t seed = 12345;
    std::string tracePath;        // empty: no trace file
    bool keepTraceEvents = false; // tests read the trace from memory
    bool echoLog = true;
};

class EngineHost {
public:
    explicit EngineHost(HostOptions options);
    ~EngineHost();
    EngineHost(const EngineHost&) = delete;
    EngineHost& operator=(const EngineHost&) = delete;

    /// The running host, if any.
    static EngineHost* TryGet();

    Engine& GetEngine() { return *engine_; }
    SceneManager& Scenes() { return *scenes_; }
    const ResourceLocator& Content() const { return *content_; }
    const HostOptions& Options() const { return options_; }
    /// The renderer drawing the frames; nullptr when nothing is drawn.
    Renderer* GetRenderer() { return renderer_.get(); }
    Window* GetWindow() { return window_.get(); }

    /// Adds work that runs once the engine and services exist and the types are registered
    /// (the UI, input and game modules hook themselves in here before Boot).
    static void AddBootHook(std::function<void(EngineHost&)> hook);
    /// Registers types and starts the systems; false (logged) when the content root is unusable
    /// or the trace file asked for cannot be written.
    bool Boot();
    /// Loads the first scene now (by name, or the first of the build list when empty).
    bool LoadFirstScene(const std::string& name);

    /// One frame.
    void Step();
    /// Frames until `frames` ran, `seconds` of game time passed, `until` holds or a quit was
    /// requested (whichever comes first; no limit runs until a quit).
    void Run(std::optional<long> frames, std::optional<double> seconds, std::function<bool()> until = nullptr);
    /// Writes the last frame (drawn offscreen when headless) as a PNG; false when it cannot.
    bool Screenshot(const std::string& path);

    /// Sets the renderer that draws each frame (the UI module's scene renderer uses it).
    void SetRenderer(std::unique_ptr<Renderer> renderer);

private:
    HostOptions options_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<ResourceLocator> content_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<SceneRenderer> sceneRenderer_;
    std::shared_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    int logSink_ = 0;
    bool booted_ = false;
};

}  // namespace sea
