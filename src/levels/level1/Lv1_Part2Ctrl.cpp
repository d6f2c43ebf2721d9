/*
 * Links three shaping stages through callbacks instead of polling. Stage brings in a style list,
 * lets the list's finEvent start the shovel, and gives the picture a message naming the next step,
 * so finishing a picture is what calls Step2, Step3 and Step4. Step2 and Step3 first switch off
 * the shovel of the stage before; Step4 opens the decoration view.
 */
#include "levels/level1/Lv1_Part2Ctrl.h"

#include "DressUpSystem/Class2View.h"
#include "DressUpSystem/ScrollViewWithDressUpBtn.h"
#include "effects/ImageChange.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "ui/UIInteractiveManager.h"

namespace seaside {

void Lv1_Part2Ctrl::Register(sea::TypeRegistry& r) {
    r.Add<Lv1_Part2Ctrl, sea::Component>("Lv1_Part2Ctrl")
        .Field("yangShi1", &Lv1_Part2Ctrl::yangShi1)
        .Field("yangShi2", &Lv1_Part2Ctrl::yangShi2)
        .Field("yangShi3", &Lv1_Part2Ctrl::yangShi3)
        .Field("chanZi1", &Lv1_Part2Ctrl::chanZi1)
        .Field("chanZi2", &Lv1_Part2Ctrl::chanZi2)
        .Field("chanZi3", &Lv1_Part2Ctrl::chanZi3)
        .Field("imageChange1", &Lv1_Part2Ctrl::imageChange1)
        .Field("imageChange2", &Lv1_Part2Ctrl::imageChange2)
        .Field("imageChange3", &Lv1_Part2Ctrl::imageChange3)
        .Field("class2View", &Lv1_Part2Ctrl::class2View)
        .Method("Play", &Lv1_Part2Ctrl::Play)
        .Method("Step2", &Lv1_Part2Ctrl::Step2)
        .Method("Step3", &Lv1_Part2Ctrl::Step3)
        .Method("Step4", &Lv1_Part2Ctrl::Step4)
        .Method("Finish", &Lv1_Part2Ctrl::Finish);
}

void Lv1_Part2Ctrl::Stage(ScrollViewWithDressUpBtn* list, const sea::Ref<UIInteractiveManager>& shovel,
                          ImageChange* picture, const char* next) {
    // All three parts are tested before anything starts, because a stage lacking one of them could
    // not lead on to the next. The `next` in the log text is the following step: "Step2" points to
    // the parts of stage 1.
    if (!list || !shovel || !picture) {
        sea::Log::Error("Lv1_Part2Ctrl on '" + GetNode().Path() + "': a style list, shovel or picture of the stage before " +
                        next + " is not set");
        return;
    }
    sea::Ref<ScrollViewWithDressUpBtn> listRef(list);
    list->Play();
    // Play runs the list's own code, and finEvent belongs to the list, so the list has to be still
    // there.
    if (!listRef) return;
    sea::Ref<UIInteractiveManager> shovelRef = shovel;
    // The style may be confirmed much later, so the shovel is looked up at that moment and skipped
    // if it has been destroyed.
    list->finEvent.AddListener([shovelRef] {
        if (UIInteractiveManager* s = shovelRef.Get()) s->Play();
    });
    // The step is called by name on this node, so the texts passed by Play, Step2 and Step3 must
    // stay equal to the names in Register.
    picture->finishMessage = MyMessage(sea::Ref<sea::Node>(&GetNode()), next);
}

void Lv1_Part2Ctrl::Switch(const sea::Ref<UIInteractiveManager>& shovel) {
    if (UIInteractiveManager* s = shovel.Get()) s->GetNode().SetActive(false);
}

void Lv1_Part2Ctrl::Play() { Stage(yangShi1.Get(), chanZi1, imageChange1.Get(), "Step2"); }

void Lv1_Part2Ctrl::Step2() {
    Switch(chanZi1);
    Stage(yangShi2.Get(), chanZi2, imageChange2.Get(), "Step3");
}

void Lv1_Part2Ctrl::Step3() {
    Switch(chanZi2);
    Stage(yangShi3.Get(), chanZi3, imageChange3.Get(), "Step4");
}

void Lv1_Part2Ctrl::Step4() {
    if (Class2View* view = class2View.Get()) {
        view->Play4();
    } else {
        sea::Log::Error("Lv1_Part2Ctrl on '" + GetNode().Path() + "': class2View is not set");
    }
}

}  // namespace seaside
