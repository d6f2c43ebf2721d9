/*
 * Wires input into the engine's frame: one system in the Input phase polls the sources in the
 * order they were added, then Input::Update applies what they queued. The window's source, if
 * there is a window, comes first, and replays join the same list. The input state is static, so it
 * is reset both when a module is built and when it goes.
 */
#include "platform/input/InputModule.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/ReplayInput.h"
#include "platform/input/WindowInput.h"

namespace sea {

InputModule::InputModule(Engine& engine, Window* window) : engine_(engine), events_(engine) {
    Input::Reset();
    if (window) sources_.push_back(std::make_unique<WindowInput>(*window));
    // Registered after the event system's step 2 work, but step 1 runs first regardless.
    systemId_ = engine_.AddSystem(FramePhase::Input, "input", [this] {
        // An index survives a source being added during a Poll, which could reallocate the vector
        // under an iterator.
        for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->Poll();
        Input::Update();
    });
}

InputModule::~InputModule() {
    // The system's lambda holds this, so it must leave the engine before the module is gone.
    if (Engine::TryGet() == &engine_) engine_.RemoveSystem(systemId_);
    Input::Reset();
}

void InputModule::AddSource(std::unique_ptr<InputSource> source) {
    if (source) sources_.push_back(std::move(source));
}

bool InputModule::LoadReplay(const std::string& path) {
    ReplayScript script;
    std::vector<std::string> errors;
    const bool ok = ReplayScript::Load(path, script, errors);
    for (auto& e : errors) Log::Error(e);
    if (!ok) return false;
    auto replay = std::make_unique<ReplayInput>(engine_, std::move(script));
    // Taken before the move, which empties the local pointer.
    replay_ = replay.get();
    sources_.push_back(std::move(replay));
    return true;
}

bool InputModule::LoadReplayText(const std::string& text, const std::string& source) {
    ReplayScript script;
    std::vector<std::string> errors;
    const bool ok = ReplayScript::Parse(text, source, script, errors);
    for (auto& e : errors) Log::Error(e);
    if (!ok) return false;
    auto replay = std::make_unique<ReplayInput>(engine_, std::move(script));
    replay_ = replay.get();
    sources_.push_back(std::move(replay));
    return true;
}

}  // namespace sea
