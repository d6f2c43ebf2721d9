#pragma once
// A headless engine on fresh temporary content with the sequence, guide and trigger types
// registered and a sound bank holding the sounds they fire. Scenes are JSON text; a test steps
// frames or seconds and reads nodes and the sounds fired.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/host/EngineHost.h"

namespace sea {
class InputModule;
}

namespace seqtest {

class SequenceFixture : public ::testing::Test {
  protected:
    SequenceFixture();
    ~SequenceFixture() override;
    void SetUp() override;
    void TearDown() override;

    /// A scene with a main camera and a 1920 x 1080 camera canvas "Canvas" holding
    /// `canvasChildren`, plus `rootNodes` (both JSON list bodies); failures are test failures.
    bool Load(const std::string& canvasChildren, const std::string& rootNodes = "");
    /// Writes content/<relative> (a template or other data file).
    void WriteContent(const std::string& relative, const std::string& text);
    sea::Node* Find(const std::string& path) const;
    template <class T>
    T* Get(const std::string& path) const {
        sea::Node* n = Find(path);
        T* c = n ? n->GetComponent<T>() : nullptr;
        if (!c) ADD_FAILURE() << "no such component on '" << path << "'";
        return c;
    }
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    double Now() const;
    /// How often a sound was fired since the start or the last ClearSounds.
    int SoundCount(const std::string& name) const;
    void ClearSounds();
    /// Lines logged since the start that contain `text`.
    int LogCount(const std::string& text) const;

    std::filesystem::path content;
    std::filesystem::path data;
    std::unique_ptr<sea::EngineHost> host;
    /// Turns injected input into input state and pointer events each frame.
    std::unique_ptr<sea::InputModule> input;
    std::unique_ptr<sea::LogCapture> logs;
};

}  // namespace seqtest
