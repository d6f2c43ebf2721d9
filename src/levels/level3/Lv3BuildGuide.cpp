/*
 * Times the hand hint with one counter, quiet_, which OnTick raises by the frame time and any
 * press or piece being placed sets back to zero. When it reaches idleTime, the state of the puzzle
 * decides between a slide and a tap.
 */
#include "levels/level3/Lv3BuildGuide.h"

#include "interaction/Guide.h"
#include "interaction/puzzle/PuzzleCtrl.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeRegistry.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void Lv3BuildGuide::Register(sea::TypeRegistry& r) {
    using M = Lv3BuildGuide;
    r.Add<M, sea::Component>("Lv3BuildGuide")
        .Field("puzzle", &M::puzzle)
        .Field("from", &M::from)
        .Field("to", &M::to)
        .Field("idleTime", &M::idleTime)
        .Field("firstDelay", &M::firstDelay)
        .Method("Play", &M::Play)
        .Method("Stop", &M::Stop);
}

void Lv3BuildGuide::Play() {
    playing_ = true;
    // Starts the counter part-way so the first hint comes early: with 3.0 and 0.6 it begins at 2.4
    // and is due after 0.6 s.
    quiet_ = idleTime - firstDelay;
}

void Lv3BuildGuide::Stop() {
    playing_ = false;
    if (Guide* g = Guide::Instance()) g->End();
}

void Lv3BuildGuide::OnTick() {
    if (!playing_) return;
    PuzzleCtrl* p = puzzle.Get();
    if (!p) return;
    if (sea::Input::Held() || sea::Input::PressedThisFrame() || p->IsPlacing()) {
        quiet_ = 0;
        return;
    }
    quiet_ += sea::Engine::Get().Time().DeltaTime();
    if (quiet_ < idleTime) return;
    // Restarting the count here makes the hint repeat every idleTime while the screen stays
    // untouched.
    quiet_ = 0;
    sea::Node* next = p->nextBtn.Get();
    auto* nextShown = next ? next->GetComponent<ViewItemDisplay>() : nullptr;
    Guide* g = nullptr;
    if (p->nextBtnIsShow) {
        // The done button: it is pressed once; after that there is nothing left to show.
        if (nextShown && nextShown->isShowing() && next->ActiveInHierarchy() && (g = Guide::Instance()))
            g->CreateAt(*next);
        return;
    }
    if (from && to && (g = Guide::Instance())) g->CreateAt(*from, *to);
}

}  // namespace seaside
