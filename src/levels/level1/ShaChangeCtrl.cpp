/*
 * Turns the completion reports of the ImageChange on the same node into slider movement.
 * OnFirstFrame subscribes and OnDestroyed unsubscribes; in between, each report passes through
 * OnValueChange, which keeps the highest completion in value and animates the bar towards it.
 */
#include "levels/level1/ShaChangeCtrl.h"

#include "effects/ImageChange.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/SliderTweens.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void ShaChangeCtrl::Register(sea::TypeRegistry& r) {
    r.Add<ShaChangeCtrl, sea::Component>("ShaChangeCtrl")
        .Field("slider", &ShaChangeCtrl::slider)
        .Field("sliderView", &ShaChangeCtrl::sliderView)
        .Field("value", &ShaChangeCtrl::value)
        .Method("OnValueChange", &ShaChangeCtrl::OnValueChange);
}

void ShaChangeCtrl::OnFirstFrame() {
    auto* picture = GetNode().GetComponent<ImageChange>();
    if (!picture) {
        sea::Log::Error("ShaChangeCtrl on '" + GetNode().Path() + "': no ImageChange on its node");
        return;
    }
    sea::Ref<ShaChangeCtrl> self(this);
    listener_ = picture->ValueChangeEvent.AddListener([self](float c) {
        if (ShaChangeCtrl* me = self.Get()) me->OnValueChange(c);
    });
}

void ShaChangeCtrl::OnDestroyed() {
    // listener_ is 0 until the subscription is made, so a component destroyed before its first
    // frame has nothing to remove.
    if (auto* picture = GetNode().GetComponent<ImageChange>(); picture && listener_)
        picture->ValueChangeEvent.RemoveListener(listener_);
}

void ShaChangeCtrl::OnValueChange(float completion) {
    sea::Slider* bar = slider.Get();
    if (completion >= 1.0f) {
        if (bar) {
            // The callback captures a copy of the reference, so hiding the view does not depend on
            // this component being alive.
            sea::Ref<ViewItemDisplay> view = sliderView;
            sea::SliderTweens::DoValue(*bar, value, 0.5f).OnComplete([view] {
                if (ViewItemDisplay* v = view.Get()) v->Hide();
            });
        } else if (ViewItemDisplay* v = sliderView.Get()) {
            v->Hide();
        }
    } else if (value < 0.1f) {
        // A first report of 0.04 shows 0.1. From then on value is no longer below 0.1, so this
        // branch, and with it Show, runs only once.
        value = 0.1f;
        if (ViewItemDisplay* v = sliderView.Get()) v->Show();
    }
    // After 0.6, a report of 0.4 changes nothing and the bar still heads for 0.6.
    if (completion > value) value = completion;
    if (bar) sea::SliderTweens::DoValue(*bar, value, 0.5f);
}

}  // namespace seaside
