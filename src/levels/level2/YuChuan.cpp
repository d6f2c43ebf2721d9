/*
 * Fills one skewer by switching its pieces from transparent to opaque. ShowNext is the counted
 * path: it takes a spot from placed_, moves nextSpot on, and calls the ShowYu method for that
 * spot. Those methods can also be called directly, but then neither placed_ nor nextSpot moves and
 * fullEvent is not raised.
 */
#include "levels/level2/YuChuan.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "ui/MyUGUI.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void YuChuan::OnCreated() {
    if (ViewItemDisplay* plate = panZi.Get()) MyUGUI::FadeImmediate(&plate->GetNode(), 0.0f);
}

void YuChuan::OnFirstFrame() {
    for (auto* piece : {&yu0, &yu1, &yu2, &yu3}) MyUGUI::FadeImmediate(piece->Get(), 0.0f);
    PlaceNextSpot();
}

sea::Node* YuChuan::NextPiece() const {
    const sea::Ref<sea::Node>* order[] = {&yu1, &yu2, &yu3, &yu0};
    return placed_ < 4 ? order[placed_]->Get() : nullptr;
}

void YuChuan::PlaceNextSpot() {
    sea::Node* spot = nextSpot.Get();
    sea::Node* piece = NextPiece();
    if (spot && piece) spot->SetPosition(piece->Position());
}

void YuChuan::ShowNext() {
    if (placed_ >= 4) {
        sea::Log::Warning("YuChuan on '" + GetNode().Path() + "': the skewer is full; the piece is ignored");
        return;
    }
    // Counting first makes PlaceNextSpot look at the following piece: after the first call placed_
    // is 1 and nextSpot moves to yu2. After the fourth, NextPiece is null and nextSpot stays put.
    const int spot = placed_++;
    PlaceNextSpot();
    // ShowYu0 sends finishMessage, whose receivers may destroy this component, so fullEvent is
    // raised only while the reference still resolves.
    sea::Ref<YuChuan> self(this);
    switch (spot) {
        case 0:
            ShowYu1();
            break;
        case 1:
            ShowYu2();
            break;
        case 2:
            ShowYu3();
            break;
        default:
            ShowYu0();
            if (self) fullEvent.Invoke();
            break;
    }
}

void YuChuan::ShowPiece(const sea::Ref<sea::Node>& piece, const sea::Ref<sea::Node>& next) {
    MyUGUI::FadeImmediate(piece.Get(), 1.0f);
    MyMessage::SendMessageOneTime(next, "Play");
}

void YuChuan::ShowYu1() {
    ShowPiece(yu1, yuInPan0);
}
void YuChuan::ShowYu2() {
    ShowPiece(yu2, yuInPan1);
}
void YuChuan::ShowYu3() {
    ShowPiece(yu3, yuInPan2);
}

void YuChuan::ShowYu0() {
    MyUGUI::FadeImmediate(yu0.Get(), 1.0f);
    if (sea::Node* bare = qian1.Get()) bare->SetActive(false);
    if (sea::Node* done = qian2.Get()) done->SetActive(true);
    finishMessage.SendMessage();
    if (ViewItemDisplay* plate = panZi.Get()) plate->Hide();
    sea::Log::Info("Finish");
}

}  // namespace seaside
