/*
 * Steps through a list of nodes by switching one off and the next on. AnimPlay queues itself again
 * after each step, so the pending call is what keeps the animation going, and AnimStop only has to
 * cancel it.
 */
#include "levels/props/JiaoMoCtrl.h"

#include "platform/core/Engine.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void JiaoMoCtrl::Register(sea::TypeRegistry& r) {
    r.Add<JiaoMoCtrl, sea::Component>("JiaoMoCtrl")
        .Field("imageGOs", &JiaoMoCtrl::imageGOs)
        .Field("currentIndex", &JiaoMoCtrl::currentIndex)
        .Field("time", &JiaoMoCtrl::time)
        .Method("AnimPlay", &JiaoMoCtrl::AnimPlay)
        .Method("AnimStop", &JiaoMoCtrl::AnimStop);
}

void JiaoMoCtrl::OnFirstFrame() {
    for (auto& frame : imageGOs)
        if (sea::Node* n = frame.Get()) n->SetActive(false);
}

void JiaoMoCtrl::SetFrame(int index, bool active) {
    if (sea::Node* n = imageGOs[size_t(index)].Get()) n->SetActive(active);
}

void JiaoMoCtrl::AnimPlay() {
    const int n = int(imageGOs.size());
    if (n == 0) return;  // nothing to flip (and no frame to divide by)
    // Brings any stored index into range, negative ones too: with 4 frames, -1 gives 3 and 6 gives
    // 2. The step then moves on before showing, so a start at 0 first shows frame 1.
    const int shown = ((currentIndex % n) + n) % n;
    SetFrame(shown, false);
    currentIndex = (shown + 1) % n;
    SetFrame(currentIndex, true);
    sea::Engine& engine = sea::Engine::Get();
    engine.CancelInvoke(*this, "AnimPlay");
    engine.Invoke(*this, "AnimPlay", time);
}

void JiaoMoCtrl::AnimStop() {
    sea::Engine::Get().CancelInvoke(*this, "AnimPlay");
}

}  // namespace seaside
