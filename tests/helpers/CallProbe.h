#pragma once
// A component that notes the operations called on it, for scenes whose messages and events must
// be seen to arrive: "Play", "Show", "Hide", "GoOn", "Finish" and "Victory" are noted as
// "<node name>.<operation>".
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace seatest {

class CallProbe : public sea::Component {
  public:
    void Play() { Note("Play"); }
    void Show() { Note("Show"); }
    void Hide() { Note("Hide"); }
    void GoOn() { Note("GoOn"); }
    void Finish() { Note("Finish"); }
    void Victory() { Note("Victory"); }

    /// Registers "CallProbe" once and forgets the calls noted so far.
    static void Install();
    /// How often "<node>.<operation>" was noted since Install.
    static int Count(const std::string& call);
    /// Every call since Install, in order.
    static inline std::vector<std::string> calls;

  private:
    void Note(const char* what) { calls.push_back(GetNode().Name() + "." + what); }
};

}  // namespace seatest
