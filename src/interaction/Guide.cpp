/*
 * Drives the hand and the arrow with tween chains whose completion callbacks start the next stage.
 * Hand and arrow have separate run numbers: starting a gesture raises its number, and a callback
 * that captured an older one does nothing, so a new gesture replaces the old without mixing. The
 * two can play side by side, but End stops both. Callers reach the guide through Instance, which
 * can return null.
 */
#include "interaction/Guide.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/input/ScreenPoints.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace seaside {

namespace {

// The arrow bobs about 15 UI units (0.15 world units) up, wherever it stands.
constexpr sea::Vec3 kArrowPunchWorld{0, 0.15f, 0};
// The punch tween's elasticity is a 0..1 overshoot; larger values mean full overshoot.
constexpr float kArrowElasticity = 1.0f;

// Keeps a missing guide to one warning; finding or creating a guide rearms it.
bool missingLogged = false;

void KillArrow(sea::Node& arrow, bool complete) {
    sea::NodeTweens::DoKill(arrow, complete);
    if (auto* group = arrow.GetComponent<sea::CanvasGroup>()) sea::UiTweens::DoKill(*group, complete);
}

}  // namespace

sea::Ref<Guide>& Guide::Current() {
    static sea::Ref<Guide> current;
    return current;
}

Guide* Guide::Instance() {
    Guide* g = Current().Get();
    if (g) {
        missingLogged = false;
    } else if (!missingLogged) {
        missingLogged = true;
        sea::Log::Warning("Guide: no guide in the scene; guide calls do nothing");
    }
    return g;
}

void Guide::OnCreated() {
    Current() = sea::Ref<Guide>(this);
    missingLogged = false;
    if (auto* h = hand.Get()) h->SetActive(false);
    if (auto* a = arrow.Get()) a->SetActive(false);
}

void Guide::OnDestroyed() {
    // When a newer guide has already registered, destroying the older one must not clear it.
    if (Current().Get() == this) Current() = nullptr;
}

void Guide::OnTick() {
    if (!sea::Input::PressedThisFrame()) return;
    sea::Node* area = ClickPosition.Get();
    // An inactive ClickPosition is ignored, so presses then leave the gesture running.
    if (area && area->ActiveInHierarchy() &&
        sea::ScreenPoints::RectContains(*area, sea::Input::PointerPosition()))
        End();
}

void Guide::End() {
    // New runs first, so completing the old tweens cannot continue their chains.
    ++handRun_;
    ++arrowRun_;
    if (auto* h = hand.Get()) {
        sea::NodeTweens::DoKill(*h, true);
        h->SetActive(false);
    }
    if (auto* a = arrow.Get()) {
        KillArrow(*a, true);
        a->SetActive(false);
    }
}

void Guide::PlaceClickPosition(sea::Vec3 pos) {
    if (auto* c = ClickPosition.Get()) c->SetPosition(pos);
}

void Guide::CreateAt(sea::Vec3 startPos) {
    sea::Node* h = hand.Get();
    if (!h) {
        sea::Log::Error("Guide " + GetNode().Name() + ": no hand to show");
        return;
    }
    displayCount = 0;
    ++handRun_;
    h->SetPosition(startPos);
    h->SetActive(true);
    // Killed without completing: completion would put the hand at the end of an old slide, over
    // the position just set.
    sea::NodeTweens::DoKill(*h, false);
    HandeClick();
    PlaceClickPosition(startPos);
}

void Guide::CreateAt(const sea::Node& start) {
    CreateAt(start.Position());
}

void Guide::HandeClick() {
    sea::Node* h = hand.Get();
    if (!h) return;
    // displayCount rises in HandeClick2, so counts 0 to 5 pass and the seventh call ends the
    // gesture: six taps of two swings, about 1.2 s at the default clickTime of 0.1.
    if (displayCount > 5) {
        End();
        return;
    }
    // The number is captured by value; if a new gesture starts mid-swing, comparing it stops this
    // chain from running alongside the new one.
    const int run = handRun_;
    sea::Ref<Guide> self(this);
    sea::NodeTweens::DoRotate(*h, startRotate, clickTime, sea::RotateMode::Fast).OnComplete([self, run] {
        if (auto* g = self.Get(); g && g->handRun_ == run) g->HandeClick2();
    });
}

void Guide::HandeClick2() {
    sea::Node* h = hand.Get();
    if (!h) return;
    ++displayCount;
    const int run = handRun_;
    sea::Ref<Guide> self(this);
    sea::NodeTweens::DoRotate(*h, endRotate, clickTime, sea::RotateMode::Fast).OnComplete([self, run] {
        if (auto* g = self.Get(); g && g->handRun_ == run) g->HandeClick();
    });
}

void Guide::CreateAt(sea::Vec3 startPos, sea::Vec3 endPos) {
    sea::Node* h = hand.Get();
    if (!h) {
        sea::Log::Error("Guide " + GetNode().Name() + ": no hand to show");
        return;
    }
    const int run = ++handRun_;
    h->SetPosition(startPos);
    h->SetActive(true);
    sea::NodeTweens::DoKill(*h, false);
    sea::Ref<Guide> self(this);
    sea::NodeTweens::DoMove(*h, endPos, 0.5f).SetEase(sea::Ease::Linear).OnComplete([self, run] {
        if (auto* g = self.Get(); g && g->handRun_ == run) g->End();
    });
    PlaceClickPosition(startPos);
}

void Guide::CreateAt(const sea::Node& start, const sea::Node& end) {
    // Positions are read once, so the hand does not follow nodes that move during the slide.
    CreateAt(start.Position(), end.Position());
}

void Guide::CreateArrowAt(sea::Vec3 startPos) {
    sea::Node* a = arrow.Get();
    if (!a) {
        sea::Log::Error("Guide " + GetNode().Name() + ": no arrow to show");
        return;
    }
    displayCount = 0;
    const int run = ++arrowRun_;
    a->SetPosition(startPos);
    a->SetActive(true);
    KillArrow(*a, false);
    // The punch works on the local position: the world offset in the parent's units.
    sea::Vec3 punch = kArrowPunchWorld;
    // Subtracting two transformed points keeps scale and rotation but removes the parent's offset:
    // under a parent scaled by 0.01 the 0.15 becomes 15 local units.
    if (const sea::Node* p = a->Parent())
        punch = p->InverseTransformPoint(startPos + punch) - p->InverseTransformPoint(startPos);
    sea::NodeTweens::DoPunchPosition(*a, punch, 3.0f, 4, kArrowElasticity).SetEase(sea::Ease::Linear);
    auto* group = a->GetOrAddComponent<sea::CanvasGroup>();
    sea::Ref<Guide> self(this);
    sea::Ref<sea::CanvasGroup> groupRef(group);
    // Fade-in 0.5 s, hold 2 s and fade-out 0.5 s add up to the 3 s of the punch. The run is
    // checked before the fade-out is queued, since it could otherwise dim a newer arrow.
    sea::UiTweens::DoFade(*group, 1.0f, 0.5f).OnComplete([self, groupRef, run] {
        auto* g = self.Get();
        auto* grp = groupRef.Get();
        if (!g || !grp || g->arrowRun_ != run) return;
        sea::UiTweens::DoFade(*grp, 0.0f, 0.5f).SetDelay(2.0f);
    });
    PlaceClickPosition(startPos);
}

void Guide::CreateAtArrow(const sea::Node& start) {
    CreateArrowAt(start.Position());
}

}  // namespace seaside
