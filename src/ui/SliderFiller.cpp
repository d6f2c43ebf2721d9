/*
 * Polls the slider every tick and touches the fill node only when its active state has to change.
 */
#include "ui/SliderFiller.h"

#include "platform/core/Node.h"

namespace seaside {

void SliderFiller::OnFirstFrame() {
    if (!slider) slider = GetNode().GetComponent<sea::Slider>();
    if (!filler && slider) filler = slider->FillRect();
    // With the default sliderValue 0.012 and threshold 0 the fill starts shown; OnTick() then
    // adopts the slider's real value.
    Apply();
}

void SliderFiller::OnTick() {
    sea::Slider* s = slider.Get();
    if (!s || s->Value() == sliderValue) return;
    sliderValue = s->Value();
    changed = true;
    Apply();
}

void SliderFiller::Apply() {
    sea::Node* f = filler.Get();
    const bool show = sliderValue > threshold;
    if (f && f->ActiveSelf() != show) f->SetActive(show);
}

}  // namespace seaside
