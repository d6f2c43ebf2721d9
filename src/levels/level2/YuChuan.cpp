/*
 * Fills one skewer by switching transparency: the pieces on the stick start at 0, and each Show
 * call sets one of them to 1. Pieces 1 to 3 also message the plate piece one index lower, while
 * piece 0 swaps the sticks and ends the sequence. No counter enforces the order; the caller
 * decides it.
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
