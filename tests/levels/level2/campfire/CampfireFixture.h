#pragma once
// The sequence fixture with every game type registered, the sounds of the campfire part in the
// bank, and a recorder component that notes the operations called on it by name.
#include <string>
#include <utility>
#include <vector>

#include "../../../ui/sequences/SequenceFixture.h"
#include "platform/core/Component.h"

namespace campfiretest {

/// Notes "<node>.<operation>" for each Play, Show, Hide or AnimPlay called on it.
class CallRecorder : public sea::Component {
  public:
    void Play() { Note("Play"); }
    void Show() { Note("Show"); }
    void Hide() { Note("Hide"); }
    /// Every call noted since the fixture was set up, in order.
    static inline std::vector<std::string> calls;

  private:
    void Note(const char* what) { calls.push_back(GetNode().Name() + "." + what); }
};

class CampfireFixture : public seqtest::SequenceFixture {
  protected:
    void SetUp() override;
    std::vector<std::pair<std::string, std::string>> BankGroups() const override;

    /// The canvas-group alpha of the node at a path (1 for a node without a group).
    float Alpha(const std::string& path) const;
    /// How often "<node>.<operation>" was noted.
    static int Calls(const std::string& call);
    /// How many log lines are exactly `text`.
    int LogLines(const std::string& text) const;
    /// Calls a registered operation by name on the first component of that type at a path.
    void Call(const std::string& path, const std::string& type, const std::string& operation);
};

}  // namespace campfiretest
