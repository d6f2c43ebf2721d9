/*
 * Splits each report into a part that repeats and a part that does not. InTrigger messages the
 * pile and plays the sound every time, and only past the flag test starts the tip; OutTrigger does
 * nothing unless that flag is set. Tip and return share one tween list, which each empties before
 * filling it again.
 */
#include "levels/level1/ItemTongCtrl.h"

#include <string>

#include "core/MyPlaySound.h"
#include "levels/level1/ShaCtrl.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/NodeTweens.h"
#include "ui/MyUGUI.h"

namespace seaside {

void ItemTongCtrl::Register(sea::TypeRegistry& r) {
    r.Add<ItemTongCtrl, sea::Component>("ItemTongCtrl")
        .Field("sha1", &ItemTongCtrl::sha1)
        .Field("sha2", &ItemTongCtrl::sha2)
        .Field("displayParent", &ItemTongCtrl::displayParent)
        .Field("point", &ItemTongCtrl::point)
        .Field("shaCtrl", &ItemTongCtrl::shaCtrl)
        .Field("index", &ItemTongCtrl::index)
        .Method("InTrigger", &ItemTongCtrl::InTrigger)
        .Method("OutTrigger", &ItemTongCtrl::OutTrigger);
}

void ItemTongCtrl::KillTweens() {
    for (auto& t : tweeners) t.Kill();
    tweeners.clear();
}

void ItemTongCtrl::InTrigger() {
    // The stage is chosen by text: index 2 gives "DisplayValue2Add", which has to match a name
    // registered by ShaCtrl. The handler may end this component's life, hence the test of self
    // before any further member is used.
    sea::Ref<ItemTongCtrl> self(this);
    // By name, as the pile's stages are called; a stage the pile does not have answers nothing.
    if (ShaCtrl* pile = shaCtrl.Get()) sea::SendMessage(pile->GetNode(), "DisplayValue" + std::to_string(index) + "Add");
    if (!self) return;
    MyPlaySound::Play("倒沙");
    if (isInTrigger) return;
    sea::Log::Info("In Trigger");
    isInTrigger = true;
    // A return still under way would otherwise keep turning the same node towards 0 while the tip
    // turns it towards 90.
    KillTweens();
    tweeners.push_back(MyUGUI::Fade(sha1.Get(), 0.0f, 0.5f));
    tweeners.push_back(MyUGUI::Fade(sha2.Get(), 0.0f, 0.5f));
    if (sea::Node* tip = displayParent.Get()) tweeners.push_back(sea::NodeTweens::DoLocalRotate(*tip, {0, 0, 90}, 0.5f));
}

void ItemTongCtrl::OutTrigger() {
    if (!isInTrigger) return;
    sea::Log::Info("Out Trigger");
    isInTrigger = false;
    KillTweens();
    // The sand stays gone once poured.
    tweeners.push_back(MyUGUI::Fade(sha2.Get(), 0.0f, 0.5f));
    tweeners.push_back(MyUGUI::Fade(sha1.Get(), 0.0f, 0.5f));
    if (sea::Node* tip = displayParent.Get()) tweeners.push_back(sea::NodeTweens::DoLocalRotate(*tip, {0, 0, 0}, 0.5f));
}

}  // namespace seaside
