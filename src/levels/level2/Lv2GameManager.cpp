/*
 * Fills the sea with fish and background swimmers and switches the fishing on and off. OnTick
 * drives AddFish and BGAnim, which share Spawn: it picks a template, a side and a height, and the
 * FishMove of the copy does the rest. Play and Finish set isPlaying on the FishingCtrl of the same
 * node, and that rod calls Finish through the static instance once enough fish are caught. ToPart2
 * then leads out of the victory view.
 */
#include "levels/level2/Lv2GameManager.h"

#include "levels/level2/FishMove.h"
#include "levels/level2/FishingCtrl.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Instantiate.h"
#include "shell/BlackScreenTransition.h"
#include "shell/VictoryView.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void Lv2GameManager::Register(sea::TypeRegistry& r) {
    r.Add<Lv2GameManager, sea::Component>("Lv2GameManager")
        .Field("fishTemplates", &Lv2GameManager::fishTemplates).NamesTemplate()
        .Field("BGTemplates", &Lv2GameManager::BGTemplates).NamesTemplate()
        .Field("leftPoint", &Lv2GameManager::leftPoint)
        .Field("rightPoint", &Lv2GameManager::rightPoint)
        .Field("TopPoint", &Lv2GameManager::TopPoint)
        .Field("BottomPoint", &Lv2GameManager::BottomPoint)
        .Field("fishParent", &Lv2GameManager::fishParent)
        .Field("BGParent", &Lv2GameManager::BGParent)
        .Field("fishCountMax", &Lv2GameManager::fishCountMax)
        .Field("numView", &Lv2GameManager::numView)
        .Field("smallVictoryView", &Lv2GameManager::smallVictoryView)
        .Field("screenTransition", &Lv2GameManager::screenTransition)
        .Field("isPlaying", &Lv2GameManager::isPlaying)
        .Method("Play", &Lv2GameManager::Play)
        .Method("Finish", &Lv2GameManager::Finish)
        .Method("ToPart2", &Lv2GameManager::ToPart2)
        .Method("AddFish", &Lv2GameManager::AddFish)
        .Method("BGAnim", &Lv2GameManager::BGAnim);
}

// The manager created last is the one FishingCtrl::FinishCheck reaches through Instance().
void Lv2GameManager::OnCreated() { _instance = this; }

// Does not ask for isPlaying, so swimmers also appear before Play and after Finish. The fish limit
// counts the children of fishParent, so a hooked fish, moved under the hook, makes room for a new
// one.
void Lv2GameManager::OnTick() {
    // Without a parent AddFish runs too, to report the configuration.
    if (sea::Node* parent = fishParent.Get(); !parent || int(parent->ChildCount()) < fishCountMax)
        addFish.Exec([this] { AddFish(); }, kFishInterval);
    // fishCountMax does not apply to the background swimmers.
    addBG.Exec([this] { BGAnim(); }, kBGInterval);
}

void Lv2GameManager::Play() {
    if (auto* rod = GetNode().GetComponent<FishingCtrl>()) rod->isPlaying = true;
    isPlaying = true;
}

void Lv2GameManager::Finish() {
    if (ViewItemDisplay* view = numView.Get()) view->Hide();
    // When the call comes from ToBarrel, the hook is already back, so no throw is cut short.
    if (auto* rod = GetNode().GetComponent<FishingCtrl>()) rod->isPlaying = false;
    if (VictoryView* victory = smallVictoryView.Get()) {
        victory->Victory();
    } else {
        sea::Log::Error("Lv2GameManager on '" + GetNode().Path() + "': smallVictoryView is not set");
    }
}

void Lv2GameManager::ToPart2() {
    if (BlackScreenTransition* transition = screenTransition.Get()) {
        transition->Play();
    } else {
        sea::Log::Error("Lv2GameManager on '" + GetNode().Path() + "': screenTransition is not set");
    }
    // Done even when the transition is not set, so the victory view does not stay on.
    if (VictoryView* victory = smallVictoryView.Get()) victory->Stop();
}

// Fish and background each have their own warned flag, so an error about one does not silence the
// other.
void Lv2GameManager::AddFish() { Spawn(fishTemplates, fishParent.Get(), "fish", warnedFish_); }

void Lv2GameManager::BGAnim() { Spawn(BGTemplates, BGParent.Get(), "BG", warnedBG_); }

void Lv2GameManager::Spawn(const std::vector<std::string>& templates, sea::Node* parent, const char* what,
                           bool& warned) {
    sea::Node* left = leftPoint.Get();
    sea::Node* right = rightPoint.Get();
    sea::Node* top = TopPoint.Get();
    sea::Node* bottom = BottomPoint.Get();
    if (templates.empty() || !parent || !left || !right || !top || !bottom) {
        // The tick brings control here again and again, so the error is logged once per kind.
        if (!warned)
            sea::Log::Error("Lv2GameManager on '" + GetNode().Path() + "': no " + what +
                            " is created: it needs " + what +
                            " templates, its parent and the four lane points");
        warned = true;
        return;
    }
    sea::Random& rng = sea::Engine::Get().Rng();
    // The integer Range is used with an exclusive end: 3 templates give the indices 0 to 2, and
    // the side below is 0 or 1.
    const std::string& path = templates[size_t(rng.Range(0, int(templates.size())))];
    const int side = rng.Range(0, 2);
    const float y = rng.Range(top->Position().y, bottom->Position().y);
    // Side 1 starts at the right. With the points at x = -10 and 10, it goes from 10 to -10, and
    // side 0 the other way.
    const float fromX = side == 1 ? right->Position().x : left->Position().x;
    const float toX = side == 1 ? left->Position().x : right->Position().x;
    sea::Node* made = sea::InstantiateTemplate(path, parent, {fromX, y, 0});
    if (!made) return;
    FishMove* fish = made->GetComponent<FishMove>();
    if (!fish) {
        sea::Log::Error("Lv2GameManager: the " + std::string(what) + " template '" + path +
                        "' has no FishMove; the copy is removed");
        // Without a FishMove nothing would carry the copy across and remove it, and a fish copy
        // would take up a place under fishCountMax for good.
        sea::Engine::Get().Destroy(*made);
        return;
    }
    if (side == 1) {
        fish->Move2Left(toX);
    } else {
        fish->Move2Right(toX);
    }
}

}  // namespace seaside
