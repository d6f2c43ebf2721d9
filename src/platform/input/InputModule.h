#pragma once
// The input side of a run: polls the sources (window events, a replay) and fills the input
// state at frame step 1, and dispatches pointer events at step 2 with the UI raycaster it owns
// (colliders join through their own raycaster). Keep it alive for the run and destroy it
// before the engine:
//     sea::InputModule input(host.GetEngine(), host.GetWindow());
//     if (!replay.empty() && !input.LoadReplay(replay)) return 3;
#include <memory>
#include <string>
#include <vector>

#include "platform/input/EventSystem.h"
#include "platform/input/InputSource.h"
#include "platform/ui/UiRaycaster.h"

namespace sea {

class Engine;
class Window;
class ReplayInput;

class InputModule {
public:
    /// Starts input on an engine; with a window, its events are read (mouse, fingers, keys, close).
    InputModule(Engine& engine, Window* window);
    ~InputModule();
    InputModule(const InputModule&) = delete;
    InputModule& operator=(const InputModule&) = delete;

    /// Reads a replay file and plays it from the next frame; false with every malformed line
    /// logged ("<file> line N: reason") and nothing played.
    bool LoadReplay(const std::string& path);
    /// Plays replay text (tests); false with every malformed line logged.
    bool LoadReplayText(const std::string& text, const std::string& source = "replay");
    /// The replay being played, or nullptr.
    ReplayInput* Replay() const { return replay_; }
    /// Adds another source, polled after those before it.
    void AddSource(std::unique_ptr<InputSource> source);
    /// The pointer-event dispatch of this run.
    EventSystem& Events() { return events_; }

private:
    Engine& engine_;
    std::vector<std::unique_ptr<InputSource>> sources_;
    ReplayInput* replay_ = nullptr;  // owned by sources_
    int systemId_ = 0;
    UiRaycaster uiRaycaster_;
    EventSystem events_;
};

}  // namespace sea
