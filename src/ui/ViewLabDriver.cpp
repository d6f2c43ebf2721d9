#include "ui/ViewLabDriver.h"

#include <memory>

#include "platform/core/Engine.h"

namespace seaside {

namespace {

std::string NameOf(DisplayAnimType type) {
    for (const auto& [name, value] : sea::EnumNames<DisplayAnimType>::entries)
        if (value == type) return name;
    return "?";
}

}  // namespace

void ViewLabDriver::OnFirstFrame() {
    sea::StartRoutine(*this, Cycle());
}

void ViewLabDriver::SetLabel(const std::string& text) {
    if (sea::Text* t = label.Get()) t->SetText(text);
}

sea::Routine ViewLabDriver::Cycle() {
    const auto idle = [](sea::Ref<ViewItemDisplay> d) { return [d] { return !d || !d->isAnimPlaying; }; };
    for (;;) {
        bool played = false;
        for (const sea::Ref<ViewItemDisplay>& ref : displays) {
            if (!ref) continue;
            played = true;
            SetLabel(NameOf(ref->displayAnimType));
            ref->Show();
            co_await sea::WaitUntil{idle(ref)};
            co_await sea::WaitSeconds{holdTime};
            if (ref) ref->Hide();
            co_await sea::WaitUntil{idle(ref)};
            co_await sea::WaitSeconds{gapTime};
        }
        if (panel) {
            played = true;
            SetLabel("ViewDisplay");
            // Shared, so a panel that outlives this driver never calls into a dead routine frame.
            auto ended = std::make_shared<bool>(false);
            panel->finishDelegate.push_back([ended] { *ended = true; });
            // The wait holds a plain pointer: a lambda owning a shared_ptr inside a co_await
            // temporary is destroyed twice by this compiler.
            const bool* done = ended.get();
            panel->Show();
            co_await sea::WaitUntil{[done] { return *done; }};
            co_await sea::WaitSeconds{holdTime};
            *ended = false;
            if (panel) panel->Hide();
            co_await sea::WaitUntil{[done] { return *done; }};
            if (panel) panel->finishDelegate.pop_back();
            co_await sea::WaitSeconds{gapTime};
        }
        if (!played) co_return;  // nothing to show
    }
}

}  // namespace seaside
