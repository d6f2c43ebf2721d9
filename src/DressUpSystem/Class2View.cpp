/*
 * Steps through the decoration stages, pairing each category with the sequence that follows it.
 * Play, Play2 and Play3 go through Offer, which announces the category and arms the next button
 * for one sequence; from Play2 on, the sequence started by the previous step is first advanced
 * with PlayNext. A "ChangeItem" event reveals the next button, and tapping it starts the sequence
 * and hides the panel. Play4 ends the chain at the puzzle.
 */
#include "DressUpSystem/Class2View.h"

#include "DressUpSystem/DressUpEvent.h"
#include "core/MyPlaySound.h"
#include "interaction/puzzle/PuzzleCtrl.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "ui/UIInteractiveManager.h"
#include "ui/ViewDisplay.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void Class2View::Register(sea::TypeRegistry& r) {
    r.Add<Class2View, DressUpManagerBase>("Class2View")
        .Field("chans", &Class2View::chans)
        .Field("nextBtn", &Class2View::nextBtn)
        .Field("puzzleCtrl", &Class2View::puzzleCtrl)
        .Method("Play", &Class2View::Play)
        .Method("Play2", &Class2View::Play2)
        .Method("Play3", &Class2View::Play3)
        .Method("Play4", &Class2View::Play4)
        .Method("NextBtnShow", &Class2View::NextBtnShow)
        .Method("NextBtnHide", &Class2View::NextBtnHide);
}

// Gives null both for an index past the end of chans and for an entry whose target is gone, so
// callers need a single test.
UIInteractiveManager* Class2View::Chan(size_t i) const { return i < chans.size() ? chans[i].Get() : nullptr; }

void Class2View::OnDressUpEvent(const DressUpEvent& gameEvent) {
    if (gameEvent.EventName != "ChangeItem") return;
    NextBtnShow();
    MyPlaySound::Play("换装小件");
}

void Class2View::NextBtnShow() {
    if (ViewItemDisplay* next = nextBtn.Get(); next && !next->isShowing()) next->Show();
}

void Class2View::NextBtnHide() {
    if (ViewItemDisplay* next = nextBtn.Get(); next && next->isShowing()) next->Hide();
}

// Opens the panel for one category and ties the next button to chans[sequence]; Play2, for
// example, offers Other2 with sequence 1.
void Class2View::Offer(DressType type, size_t sequence) {
    sea::Ref<Class2View> self(this);
    if (auto* panel = GetNode().GetComponent<ViewDisplay>()) panel->Show();
    DressUpEvent::ChangeType(type);
    // Handlers of "ChangeType" run arbitrary code and may destroy this view.
    if (!self) return;
    ViewItemDisplay* next = nextBtn.Get();
    if (!next) {
        sea::Log::Error("Class2View on '" + GetNode().Path() + "': nextBtn is not set");
        return;
    }
    // Hidden until an item is chosen: the "ChangeItem" handler is what brings it back.
    next->HideImmediately();
    auto* button = next->GetNode().GetOrAddComponent<sea::Button>();
    // One listener per step: a step offered twice still starts its sequence once.
    button->onClick.RemoveAllListeners();
    sea::Ref<sea::Button> buttonRef(button);
    button->onClick.AddListener([self, sequence, buttonRef] {
        Class2View* me = self.Get();
        if (!me) return;
        // Cleared before the sequence starts, so another tap while the button is still hiding does
        // not start it again.
        if (sea::Button* b = buttonRef.Get()) b->onClick.RemoveAllListeners();
        if (UIInteractiveManager* chan = me->Chan(sequence)) chan->Play();
        // Starting the sequence may destroy the view, so it is tested again before the panel and
        // button are hidden.
        if (!self) return;
        if (auto* panel = me->GetNode().GetComponent<ViewDisplay>()) panel->Hide();
        if (ViewItemDisplay* n = me->nextBtn.Get()) n->Hide();
    });
}

void Class2View::Play() { Offer(DressType::Other1, 0); }

void Class2View::Play2() {
    if (UIInteractiveManager* chan = Chan(0)) chan->PlayNext();
    Offer(DressType::Other2, 1);
}

void Class2View::Play3() {
    if (UIInteractiveManager* chan = Chan(1)) chan->PlayNext();
    Offer(DressType::Other3, 2);
}

// Takes no part in Offer: no category is announced and the next button is left as it is.
void Class2View::Play4() {
    sea::Ref<Class2View> self(this);
    if (UIInteractiveManager* chan = Chan(2)) chan->PlayNext();
    if (!self) return;
    if (PuzzleCtrl* puzzle = puzzleCtrl.Get()) {
        puzzle->Play();
    } else {
        sea::Log::Error("Class2View on '" + GetNode().Path() + "': puzzleCtrl is not set");
    }
}

}  // namespace seaside
