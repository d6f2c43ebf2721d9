/*
 * Takes presses and slider values, logs them and redraws the label; each entry point stores its
 * value before Refresh, which reads both fields.
 */
#include "app/devscene/DevCounter.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace devscene {

void DevCounter::Add() {
    ++presses;
    sea::Log::Info("button pressed " + std::to_string(presses));
    Refresh();
}

void DevCounter::ShowValue(float v) {
    value = v;
    char buf[48];
    std::snprintf(buf, sizeof buf, "slider value %.2f", double(v));
    sea::Log::Info(buf);
    Refresh();
}

void DevCounter::Refresh() {
    if (sea::Text* t = label.Get()) {
        char buf[64];
        // With 3 presses and a value of 0.5 the text ends in "slider 50%".
        std::snprintf(buf, sizeof buf, "按了 %d 次 · slider %.0f%%", presses, double(value * 100));
        t->SetText(buf);
    }
}

}  // namespace devscene
