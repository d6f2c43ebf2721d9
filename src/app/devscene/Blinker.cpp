/*
 * Runs one endless routine from the first frame: wait, flip the target's active state, count, log.
 */
#include "app/devscene/Blinker.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace devscene {

void Blinker::OnFirstFrame() { sea::StartRoutine(*this, Blink()); }

sea::Routine Blinker::Blink() {
    while (true) {
        co_await sea::WaitSeconds{interval};
        // Looked up anew after each wait, so a missing target skips that turn and the loop goes
        // on.
        if (sea::Node* t = target.Get()) {
            t->SetActive(!t->ActiveSelf());
            ++blinks;
            sea::Log::Info("blink " + std::to_string(blinks) + (t->ActiveSelf() ? " on" : " off"));
        }
    }
}

}  // namespace devscene
