/*
 * Runs a black flash over a canvas switch with tweens and delayed calls. Play starts the fade in
 * and schedules AfterMsg; the end of that fade starts the fade out and calls Step2, which swaps
 * the canvases. Step2 and AfterMsg read the canvas and message fields when they run, so the fields
 * must keep their values until the flash is over.
 */
#include "shell/BlackViewTransition.h"

#include "core/DeferredCall.h"
#include "core/DestroyByTime.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "ads/MyADManager.h"
#include "shell/BlackOverlay.h"

namespace seaside {

namespace {
// Half the flash in seconds. The 1.0f delays below stand for the whole flash and have to change
// together with it.
constexpr float kHalf = 0.5f;
}

void BlackViewTransition::Register(sea::TypeRegistry& r) {
    // The cast picks the Play overload without arguments. Play names "Step2" and "AfterMsg" as
    // strings in its Invoke calls, so a rename here needs the same change there.
    r.Add<BlackViewTransition, sea::Component>("BlackViewTransition")
        .Field("canvasOld", &BlackViewTransition::canvasOld)
        .Field("canvasNew", &BlackViewTransition::canvasNew)
        .Field("beforeOpenMsg", &BlackViewTransition::beforeOpenMsg)
        .Field("afterOpenMsg", &BlackViewTransition::afterOpenMsg)
        .Method("Play", static_cast<void (BlackViewTransition::*)()>(&BlackViewTransition::Play))
        .Method("Step2", &BlackViewTransition::Step2)
        .Method("AfterMsg", &BlackViewTransition::AfterMsg)
        .Method("Clear", &BlackViewTransition::Clear);
}

BlackViewTransition* BlackViewTransition::Instance() {
    sea::Engine* engine = sea::Engine::TryGet();
    if (!engine) return nullptr;
    if (auto* found = engine->FindComponent<BlackViewTransition>()) return found;
    // Without an active scene the new node goes into the persistent scene, so null is returned
    // only when there is no engine.
    sea::Scene* scene = engine->ActiveScene();
    if (!scene) scene = &engine->PersistentScene();
    return scene->CreateRoot("BlackView")->AddComponent<BlackViewTransition>();
}

BlackViewTransition* BlackViewTransition::GetActiveBlackView() {
    return Instance();
}

void BlackViewTransition::Clear() {
    canvasOld.Reset();
    canvasNew.Reset();
    beforeOpenMsg = MyMessage();
    afterOpenMsg = MyMessage();
}

void BlackViewTransition::Play() {
    MyADManager::StaticHideBanner();
    // The lambda captures nothing, so the banner's return does not depend on this component still
    // existing a second later.
    DeferredCall::Run(1.0f, [] { MyADManager::StaticShowBanner(); });

    // The overlay goes on the old canvas (or the canvas this component sits in).
    sea::Canvas* canvas = canvasOld ? canvasOld.Get() : GetNode().GetComponentInParent<sea::Canvas>();
    if (!canvas) {
        sea::Log::Error("BlackViewTransition on '" + GetNode().Path() +
                        "': no canvas for the black overlay; the canvases switch without it");
        // With no overlay there is no fade whose end could call Step2; a timed call at the same
        // 0.5 s takes its place, and AfterMsg still follows at 1 s.
        sea::Engine::Get().Invoke(*this, "Step2", kHalf);
    } else {
        sea::CanvasGroup* group = BlackOverlay::Create(canvas->GetNode(), 0);
        // Covers both fades: 0.5 s in and 0.5 s out.
        group->GetNode().AddComponent<DestroyByTime>()->time = 1.0f;
        sea::Ref<BlackViewTransition> self(this);
        sea::Ref<sea::CanvasGroup> g(group);
        // The overlay and this component are checked separately when the fade ends, since either
        // may be gone by then; a lost overlay does not prevent the switch.
        sea::UiTweens::DoFade(*group, 1, kHalf).OnComplete([self, g] {
            if (sea::CanvasGroup* cg = g.Get()) sea::UiTweens::DoFade(*cg, 0, kHalf);
            if (BlackViewTransition* t = self.Get()) t->Step2();
        });
    }
    sea::Engine::Get().Invoke(*this, "AfterMsg", 1.0f);
}

void BlackViewTransition::Play(std::function<void()> centerAction, std::function<void()> finAction) {
    Play();
    // Timed on its own rather than called from Step2, so centerAction must not rely on running
    // before or after the canvas switch.
    if (centerAction) DeferredCall::Run(kHalf, std::move(centerAction));
    if (finAction) DeferredCall::Run(1.0f, std::move(finAction));
}

void BlackViewTransition::Step2() {
    beforeOpenMsg.SendMessage();
    BlackOverlay::SwitchCanvas(canvasOld.Get(), false);
    BlackOverlay::SwitchCanvas(canvasNew.Get(), true);
}

void BlackViewTransition::AfterMsg() {
    if (afterOpenMsg.TargetGO) afterOpenMsg.SendMessage();
}

}  // namespace seaside
