#pragma once
// The UI fixture with the sequence, guide and trigger types registered, a sound bank holding
// the sounds they fire, and input turning injected presses into pointer events.
#include <memory>
#include <string>

#include "../UiFixture.h"

namespace sea {
class InputModule;
}

namespace seqtest {

class SequenceFixture : public uitest::UiFixture {
  protected:
    SequenceFixture();
    ~SequenceFixture() override;
    void SetUp() override;
    void TearDown() override;
    std::vector<std::pair<std::string, std::string>> BankGroups() const override;

    /// LoadCanvas: the canvas children and the extra root nodes.
    bool Load(const std::string& canvasChildren, const std::string& rootNodes = "") {
        return LoadCanvas(canvasChildren, rootNodes);
    }
    /// How often a sound was fired since the start or the last ClearSounds.
    int SoundCount(const std::string& name) const;
    /// Lines logged since the start that contain `text`.
    int LogCount(const std::string& text) const;

    /// Turns injected input into input state and pointer events each frame.
    std::unique_ptr<sea::InputModule> input;
};

}  // namespace seqtest
