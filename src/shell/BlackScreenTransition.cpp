/*
 * Plays a two-part fade between canvases, driven by tween callbacks. Play covers the old canvas
 * and its finished fade calls Step2, which covers the new canvas, switches the two and fades that
 * cover away before sending finishMessage. Each canvas needs its own cover, since a cover is a
 * child of its canvas and goes dark with it. The whole passage takes 0.5 + 0.5 = 1 second.
 */
#include "shell/BlackScreenTransition.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "shell/BlackOverlay.h"

namespace seaside {

namespace {
constexpr float kHalf = 0.5f;
}

void BlackScreenTransition::Register(sea::TypeRegistry& r) {
    r.Add<BlackScreenTransition, sea::Component>("BlackScreenTransition")
        .Field("canvasOld", &BlackScreenTransition::canvasOld)
        .Field("canvasNew", &BlackScreenTransition::canvasNew)
        .Field("finishMessage", &BlackScreenTransition::finishMessage)
        .Method("Play", &BlackScreenTransition::Play)
        .Method("Step2", &BlackScreenTransition::Step2)
        .Method("Step3", &BlackScreenTransition::Step3);
}

void BlackScreenTransition::Play() {
    if (!canvasOld) {
        sea::Log::Error("BlackScreenTransition on '" + GetNode().Path() +
                        "': canvasOld is not set; switching at once");
        Step2();
        return;
    }
    sea::CanvasGroup* group = BlackOverlay::Create(canvasOld->GetNode(), 0);
    // The component or the overlay may be gone when the fade ends, so the callback holds
    // references and tests each separately. The overlay is thus still removed when the component
    // no longer exists.
    sea::Ref<BlackScreenTransition> self(this);
    sea::Ref<sea::Node> overlay(group->GetNode());
    sea::UiTweens::DoFade(*group, 1, kHalf).OnComplete([self, overlay] {
        if (BlackScreenTransition* t = self.Get()) t->Step2();
        if (sea::Node* n = overlay.Get()) sea::Engine::Get().Destroy(*n, kHalf);
    });
}

void BlackScreenTransition::Step2() {
    // The new cover is made at full alpha before its canvas goes on, so the new canvas is never
    // seen uncovered.
    sea::CanvasGroup* group = canvasNew ? BlackOverlay::Create(canvasNew->GetNode(), 1) : nullptr;
    BlackOverlay::SwitchCanvas(canvasOld.Get(), false);
    BlackOverlay::SwitchCanvas(canvasNew.Get(), true);
    if (!group) {
        sea::Log::Error("BlackScreenTransition on '" + GetNode().Path() + "': canvasNew is not set");
        // The message goes out even without a new canvas, so whatever waits for the end of the
        // transition still continues.
        finishMessage.SendMessage();
        return;
    }
    sea::Ref<BlackScreenTransition> self(this);
    sea::Ref<sea::Node> overlay(group->GetNode());
    sea::UiTweens::DoFade(*group, 0, kHalf).OnComplete([self, overlay] {
        if (BlackScreenTransition* t = self.Get()) t->finishMessage.SendMessage();
        if (sea::Node* n = overlay.Get()) sea::Engine::Get().Destroy(*n, kHalf);
    });
}

void BlackScreenTransition::Step3() {
    finishMessage.SendMessage();
}

}  // namespace seaside
