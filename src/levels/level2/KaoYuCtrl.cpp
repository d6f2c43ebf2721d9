/*
 * Runs one reusable grill skewer through repeated cooking rounds. KaoYuStart recentres and shows
 * the node, then starts the slider and the fade of the cooked look; the end of that fade calls
 * KaoYuEnd, which plays the node's UIInteractiveManager sequence. MoveEnd closes the round: it
 * hides and resets the node and asks panStartCtrl for the next raw skewer. Hiding works through
 * the canvas group's alpha and raycast blocking, so the node itself is never deactivated here.
 */
#include "levels/level2/KaoYuCtrl.h"

#include "core/MyPlaySound.h"
#include "levels/level2/KaoYuManager.h"
#include "levels/level2/PanFinishCtrl.h"
#include "levels/level2/PanStartCtrl.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/SliderTweens.h"
#include "ui/MyUGUI.h"
#include "ui/UIInteractiveManager.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

// Falls back to finding or adding a group on the node, so SetShown also works when canvasGroup is
// empty.
sea::CanvasGroup& KaoYuCtrl::Group() {
    if (sea::CanvasGroup* g = canvasGroup.Get()) return *g;
    sea::CanvasGroup* g = GetNode().GetOrAddComponent<sea::CanvasGroup>();
    canvasGroup = g;
    return *g;
}

void KaoYuCtrl::SetShown(bool shown) {
    sea::CanvasGroup& g = Group();
    g.SetAlpha(shown ? 1.0f : 0.0f);
    g.SetBlocksRaycasts(shown);
}

void KaoYuCtrl::OnFirstFrame() {
    // Drops any group assigned earlier, so that Group() takes the one on this very node.
    canvasGroup.Reset();
    SetShown(false);
}

void KaoYuCtrl::CookFirst() {
    if (PanStartCtrl* raw = panStartCtrl.Get())
        raw->StartNext();
    else
        sea::Log::Error("KaoYuCtrl " + GetNode().Name() + ": no panStartCtrl to start");
}

void KaoYuCtrl::KaoYuStart() {
    GetNode().SetLocalPosition({0, 0, 0});
    SetShown(true);
    if (sea::Slider* s = slider.Get()) {
        // The same node cooks every skewer, so the bar restarts from 0; its 3 s match the fade
        // below.
        s->SetValue(0);
        sea::SliderTweens::DoValue(*s, 1.0f, 3.0f);
    }
    if (ViewItemDisplay* v = sliderView.Get()) v->Show();
    sea::Ref<KaoYuCtrl> self(this);
    auto cooked = [self] {
        KaoYuCtrl* me = self.Get();
        if (!me) return;
        me->KaoYuEnd();
        MyPlaySound::Play("xiaochenggong");
    };
    // Without a node there is no fade whose completion could call cooked, so it is called directly
    // to keep the stage going.
    if (!shu) {
        sea::Log::Error("KaoYuCtrl " + GetNode().Name() + ": no shu to cook; the skewer is done at once");
        cooked();
        return;
    }
    MyUGUI::Fade(shu.Get(), 1.0f, 3.0f).OnComplete(cooked);
}

void KaoYuCtrl::KaoYuEnd() {
    if (ViewItemDisplay* v = sliderView.Get()) v->Hide();
    if (auto* sequence = GetNode().GetComponent<UIInteractiveManager>())
        sequence->Play();
    else
        sea::Log::Error("KaoYuCtrl " + GetNode().Name() + ": no UIInteractiveManager to carry the skewer");
}

void KaoYuCtrl::MoveEnd() {
    SetShown(false);
    if (PanFinishCtrl* done = panFinishCtrl.Get()) done->Add();
    if (PanStartCtrl* raw = panStartCtrl.Get()) raw->StartNext();
    if (auto* sequence = GetNode().GetComponent<UIInteractiveManager>()) sequence->Finish();
    GetNode().SetLocalPosition({0, 0, 0});
    // Back to transparent, so the next round's fade starts from the raw look again.
    MyUGUI::FadeImmediate(shu.Get(), 0.0f);
    ++count;
    // Tested after the increment: three rounds leave count at 3 and go on, the fourth makes it 4
    // and finishes.
    if (count > 3) {
        if (KaoYuManager* m = kaoYuManager.Get())
            m->Finish();
        else
            sea::Log::Error("KaoYuCtrl " + GetNode().Name() + ": no kaoYuManager to end the grilling");
    }
}

}  // namespace seaside
