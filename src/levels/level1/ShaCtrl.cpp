/*
 * Shows the fill of each sand stage as the opacity of its display and as the position of one
 * shared slider. OnFirstFrame makes the displays transparent; Add then raises the value it is
 * given, and that one number drives both. Reaching 1 fades out the display of the stage below,
 * plays a sound and hides the slider.
 */
#include "levels/level1/ShaCtrl.h"

#include "core/MyPlaySound.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/SliderTweens.h"
#include "ui/MyUGUI.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void ShaCtrl::Register(sea::TypeRegistry& r) {
    r.Add<ShaCtrl, sea::Component>("ShaCtrl")
        .Field("displays", &ShaCtrl::displays)
        .Field("slider", &ShaCtrl::slider)
        .Field("sliderView", &ShaCtrl::sliderView)
        .Field("displayValue0", &ShaCtrl::displayValue0)
        .Field("displayValue1", &ShaCtrl::displayValue1)
        .Field("displayValue2", &ShaCtrl::displayValue2)
        .Field("displayValue3", &ShaCtrl::displayValue3)
        .Method("DisplayValue0Add", &ShaCtrl::DisplayValue0Add)
        .Method("DisplayValue1Add", &ShaCtrl::DisplayValue1Add)
        .Method("DisplayValue2Add", &ShaCtrl::DisplayValue2Add)
        .Method("DisplayValue3Add", &ShaCtrl::DisplayValue3Add);
}

sea::Node* ShaCtrl::Display(int stage) const {
    // An index outside the list gives nullptr, so a stage number need not have a display.
    return stage >= 0 && stage < int(displays.size()) ? displays[size_t(stage)].Get() : nullptr;
}

void ShaCtrl::OnFirstFrame() {
    for (const auto& d : displays) MyUGUI::FadeImmediate(d.Get(), 0);
}

void ShaCtrl::Add(int stage, float& value) {
    // A stage that has barely begun takes over the slider, which an earlier stage may have left
    // full and hidden.
    if (value <= 0.05f) {
        if (sea::Slider* s = slider.Get()) s->SetValue(0);
        if (ViewItemDisplay* view = sliderView.Get()) view->Show();
    }
    // value is a reference, so the pour stays in the caller's variable for the next call.
    value += kPour;
    if (sea::Slider* s = slider.Get()) sea::SliderTweens::DoValue(*s, value, 0.1f);
    MyUGUI::Fade(Display(stage), value, 0.1f);
    if (value < 1.0f) return;
    // No upper clamp: every further pour repeats the completion.
    if (stage >= 1) MyUGUI::Fade(Display(stage - 1), 0.0f, 0.1f);
    MyPlaySound::Play("xiaochenggong");
    if (ViewItemDisplay* view = sliderView.Get()) view->Hide();
}

}  // namespace seaside
