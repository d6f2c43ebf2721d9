/*
 * Runs the flare part as a chain of delayed calls on the engine, from the last standing flare to
 * the success or failure dialogue. Landing flares lead through Step1FinishCheck, Step1Finish and
 * Step2 to Shot, which launches the first flying flare. A tap on that flare starts Play2, and
 * Play2 and Play3 then reschedule themselves and Shot. currentIndex and clickTime are the shared
 * counters: either the sixteenth Shot or the tenth tap cancels the pending calls and leads to
 * Finish, where finished_ lets one result through.
 */
#include "levels/level4/Lv4_2GameManager.h"

#include <cmath>

#include "core/MyPlaySound.h"
#include "interaction/PointerDown.h"
#include "levels/level4/XinHaoDanCtrl.h"
#include "levels/level4/XinHaoDanTeach.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/SliderTweens.h"
#include "shell/FailureViewCtrl.h"
#include "shell/ScaleController.h"
#include "story/PlotDialogueDisplay.h"
#include "story/PlotDialogueDisplayCreater.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

namespace {
constexpr float kStepDelay = 2.5f;
constexpr float kTeachWaitAfterTap = 2.5f;
constexpr float kLastFlareWait = 3.0f;
constexpr float kFailureDelay = 2.0f;
constexpr float kGroundDelay = 3.5f;
constexpr float kSuccessDelay = 5.5f;
constexpr float kBarSeconds = 0.2f;
}  // namespace

void Lv4_2GameManager::Register(sea::TypeRegistry& r) {
    using M = Lv4_2GameManager;
    // The names given to Method match the strings passed to Invoke, so renaming one means changing
    // both.
    r.Add<M, sea::Component>("Lv4_2GameManager")
        .Field("xinHaoDanParent", &M::xinHaoDanParent)
        .Field("scaleController", &M::scaleController)
        .Field("xinHaoDan2", &M::xinHaoDan2)
        .Field("xinHaoDan2Parent", &M::xinHaoDan2Parent)
        .Field("TopPoint", &M::TopPoint)
        .Field("BottomPoint", &M::BottomPoint)
        .Field("currentIndex", &M::currentIndex)
        .Field("clickTime", &M::clickTime)
        .Field("CompletionRateSlider", &M::CompletionRateSlider)
        .Field("SliderView", &M::SliderView)
        .Field("successPlot", &M::successPlot)
        .Field("failurePlot", &M::failurePlot)
        .Field("failureView", &M::failureView)
        .Field("successEffect1", &M::successEffect1)
        .Field("successEffect2", &M::successEffect2)
        .Field("huoChaiView", &M::huoChaiView)
        .Field("waitTime", &M::waitTime)
        .Field("powerMin", &M::powerMin)
        .Field("powerMax", &M::powerMax)
        .Field("yMax", &M::yMax)
        .Field("yMin", &M::yMin)
        .Field("teachTime", &M::teachTime)
        .Method("Step1FinishCheck", &M::Step1FinishCheck)
        .Method("Step1Finish", &M::Step1Finish)
        .Method("Step2", &M::Step2)
        .Method("Shot", &M::Shot)
        .Method("Play2", &M::Play2)
        .Method("Play3", &M::Play3)
        .Method("ClickOneTime", &M::ClickOneTime)
        .Method("Finish", &M::Finish)
        .Method("Move2Ground", &M::Move2Ground)
        .Method("Success", &M::Success)
        .Method("Failure", &M::Failure);
}

void Lv4_2GameManager::OnCreated() { _instance = this; }

void Lv4_2GameManager::OnFirstFrame() {
    xinHaoDanCtrls.clear();
    if (sea::Node* parent = xinHaoDanParent.Get())
        for (XinHaoDanCtrl* flare : parent->GetComponentsInChildren<XinHaoDanCtrl>(true)) xinHaoDanCtrls.emplace_back(flare);
    if (xinHaoDanCtrls.empty())
        sea::Log::Error("Lv4_2GameManager on '" + GetNode().Path() +
                        "': no standing flares below xinHaoDanParent; the fuse step cannot end");
    // currentIndex is not reset here: it must come from the scene as -1, or the first launch is
    // not index 0 and gets neither the tutorial nor the tap that starts Play2.
    clickTime = 0;
    if (sea::Slider* bar = CompletionRateSlider.Get()) bar->SetValue(0);
}

void Lv4_2GameManager::Step1FinishCheck() {
    // An empty list would pass the loop below as if the flares were up.
    if (xinHaoDanCtrls.empty()) return;
    for (const auto& flare : xinHaoDanCtrls)
        if (!flare || !flare->IsFinish) return;
    sea::Engine::Get().Invoke(*this, "Step1Finish", kStepDelay);
}

void Lv4_2GameManager::Step1Finish() {
    sea::Log::Info("IsFinish");
    if (ViewItemDisplay* panel = huoChaiView.Get()) panel->Hide();
    MyPlaySound::Play("xiaochenggong");
    if (ScaleController* view = scaleController.Get()) view->ToZoom();
    sea::Engine& engine = sea::Engine::Get();
    // Clears what is still pending before scheduling Step2, so a repeated check cannot start the
    // sky step twice.
    engine.CancelInvoke(*this);
    engine.Invoke(*this, "Step2", kStepDelay);
}

void Lv4_2GameManager::Step2() { Shot(); }

void Lv4_2GameManager::Shot() {
    sea::Engine& engine = sea::Engine::Get();
    ++currentIndex;
    // Indexes 0 to 14 launch fifteen flares; the next call arrives at 15 and also stops Play3,
    // which would otherwise go on rescheduling itself. Taps still count during the 3 s wait.
    if (currentIndex >= kMaxFlares) {
        engine.CancelInvoke(*this);
        engine.Invoke(*this, "Finish", kLastFlareWait);
        return;
    }
    Launch();
}

void Lv4_2GameManager::Launch() {
    sea::Node* original = xinHaoDan2.Get();
    sea::Node* parent = xinHaoDan2Parent.Get();
    sea::Node* top = TopPoint.Get();
    sea::Node* bottom = BottomPoint.Get();
    if (!original || !parent || !top || !bottom) {
        if (!warnedLaunch_)
            sea::Log::Error("Lv4_2GameManager on '" + GetNode().Path() +
                            "': no flare is launched: it needs xinHaoDan2, xinHaoDan2Parent, TopPoint and BottomPoint");
        warnedLaunch_ = true;
        return;
    }
    sea::Random& rng = sea::Engine::Get().Rng();
    sea::Node* flare = sea::Instantiate(*original, parent);
    const float y = rng.Range(top->Position().y, bottom->Position().y);
    flare->SetPosition({top->Position().x, y, 0});
    auto* body = flare->GetOrAddComponent<sea::Rigidbody2D>();
    // Normalizing keeps the slope from adding speed: at slope 0.5 and power 50 the velocity is
    // about (44.7, 22.4), still 50 long.
    const sea::Vec2 direction = sea::Vec2{1, rng.Range(0.0f, yMax)}.Normalized();
    body->SetVelocity(direction * rng.Range(powerMin, powerMax));

    auto* press = flare->GetOrAddComponent<PointerDown>();
    sea::Ref<Lv4_2GameManager> self(this);
    if (currentIndex == 0) {
        // time has to be set before the component's first frame, which uses it to schedule Hover.
        flare->AddComponent<XinHaoDanTeach>()->time = teachTime;
        press->trigger.AddListener([self] {
            if (auto* s = self.Get()) sea::Engine::Get().Invoke(*s, "Play2", kTeachWaitAfterTap);
        });
    }
    press->trigger.AddListener([self] {
        if (auto* s = self.Get()) s->ClickOneTime();
    });
}

void Lv4_2GameManager::Play2() {
    sea::Engine& engine = sea::Engine::Get();
    // With waitTime 2 and the first Play2 at 0 s, index 0 gives a Shot at 1 s, and the run at 14 s
    // still sees 7 and launches index 8 at 15 s. The run at 16 s sees 8 and hands over to Play3 at
    // 18 s. Shot's 1 s delay has to stay below waitTime for this count to hold.
    if (currentIndex <= 7) {
        engine.Invoke(*this, "Shot", 1.0f);
        engine.Invoke(*this, "Play2", waitTime);
    } else {
        engine.Invoke(*this, "Play3", waitTime);
    }
}

void Lv4_2GameManager::Play3() {
    sea::Engine& engine = sea::Engine::Get();
    engine.Invoke(*this, "Shot", 1.0f);
    engine.Invoke(*this, "Shot", 1.5f);
    // The pairs bring indexes 9 and 10, 11 and 12, 13 and 14; with waitTime 2 the first Shot of
    // the fourth round reaches 15 and cancels its partner and this repeat.
    engine.Invoke(*this, "Play3", waitTime);
}

void Lv4_2GameManager::ClickOneTime() {
    ++clickTime;
    if (sea::Slider* bar = CompletionRateSlider.Get())
        sea::SliderTweens::DoValue(*bar, float(clickTime) / float(kTapsToWin), kBarSeconds);
    // Once decided, later taps only count: they must not cancel the pending result.
    if (finished_ || clickTime < kTapsToWin) return;
    // Cancelling must come before Finish, which schedules the success calls on this same
    // component; it also drops launches still due and a pending losing Finish.
    sea::Engine::Get().CancelInvoke(*this);
    Finish();
}

void Lv4_2GameManager::Finish() {
    if (finished_) return;
    finished_ = true;
    if (ViewItemDisplay* bar = SliderView.Get()) bar->Hide();
    sea::Engine& engine = sea::Engine::Get();
    if (clickTime < kTapsToWin) {
        if (ScaleController* view = scaleController.Get()) view->ToNormal();
        engine.Invoke(*this, "Failure", kFailureDelay);
        return;
    }
    if (sea::Node* fx = successEffect1.Get()) fx->SetActive(true);
    if (sea::Node* fx = successEffect2.Get()) fx->SetActive(true);
    engine.Invoke(*this, "Move2Ground", kGroundDelay);
    engine.Invoke(*this, "Success", kSuccessDelay);
}

void Lv4_2GameManager::Move2Ground() {
    if (ScaleController* view = scaleController.Get()) view->ToNormal();
}

void Lv4_2GameManager::Success() {
    if (PlotDialogueDisplay* plot = successPlot.Get()) {
        plot->Play();
    } else {
        sea::Log::Error("Lv4_2GameManager on '" + GetNode().Path() + "': successPlot is not set");
    }
}

void Lv4_2GameManager::Failure() {
    PlotDialogueDisplayCreater* plot = failurePlot.Get();
    FailureViewCtrl* view = failureView.Get();
    // Without the dialogue there is no finEvent to wait for, so the failure view is opened
    // directly.
    if (!plot) {
        sea::Log::Error("Lv4_2GameManager on '" + GetNode().Path() + "': failurePlot is not set");
        if (view) view->Play();
        return;
    }
    sea::Ref<FailureViewCtrl> viewRef(view);
    // Listens before Play, so that the end of the dialogue cannot be missed; the reference is
    // looked up again then because the view may be gone.
    plot->finEvent.AddListener([viewRef] {
        if (FailureViewCtrl* v = viewRef.Get()) v->Play();
    });
    plot->Play();
}

}  // namespace seaside
