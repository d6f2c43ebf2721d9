/*
 * Runs the rod as a cycle of idle, hook flying out and hook reeling in, told apart by isMoving and
 * isBacking. A tap seen in OnTick starts the throw; from there tween completions carry control on,
 * from Throw to YuGouBack to ToBarrel, which counts the haul and may end the fishing through
 * Lv2GameManager. Meanwhile OnTick turns the hook or catches fish, and OnLateTick redraws the
 * line. Caught fish travel by reparenting, first to yuGouContent and then to the barrel.
 */
#include "levels/level2/FishingCtrl.h"

#include <vector>

#include "core/CoordinateConversion.h"
#include "core/MyPlaySound.h"
#include "core/Transform2D.h"
#include "levels/level2/FishMove.h"
#include "levels/level2/Lv2GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/widgets/Selectable.h"
#include "ui/MyUGUI.h"

namespace seaside {

namespace {
// How close a fish collider must come to the hook to be caught, in world units.
constexpr float kCatchRadius = 0.01f;
// The flight time is fixed, so a farther tap makes a faster hook; the way back has a fixed speed
// instead.
constexpr float kThrowSeconds = 1.0f;
// Shared by the turn, the shrinking and the jump in SendToBarrel, so that all three end together.
constexpr float kBarrelSeconds = 0.5f;
}  // namespace

void FishingCtrl::Register(sea::TypeRegistry& r) {
    r.Add<FishingCtrl, sea::Component>("FishingCtrl")
        .Field("yuGou", &FishingCtrl::yuGou)
        .Field("yuGouRoot", &FishingCtrl::yuGouRoot)
        .Field("yuGouContent", &FishingCtrl::yuGouContent)
        .Field("isPlaying", &FishingCtrl::isPlaying)
        .Field("isMoving", &FishingCtrl::isMoving)
        .Field("isBacking", &FishingCtrl::isBacking)
        .Field("barrel", &FishingCtrl::barrel)
        .Field("barrelEffect", &FishingCtrl::barrelEffect).NamesTemplate()
        .Field("line", &FishingCtrl::line)
        .Field("lineWidth", &FishingCtrl::lineWidth)
        .Field("fishCount", &FishingCtrl::fishCount)
        .Field("fishCountText", &FishingCtrl::fishCountText)
        .Field("yuGouSpeed", &FishingCtrl::yuGouSpeed)
        .Field("isTest", &FishingCtrl::isTest)
        .Field("testTran", &FishingCtrl::testTran)
        .Method("YuGouBack", &FishingCtrl::YuGouBack)
        .Method("ToBarrel", &FishingCtrl::ToBarrel)
        .Method("FinishCheck", &FishingCtrl::FinishCheck)
        .Method("Effect", &FishingCtrl::Effect);
}

void FishingCtrl::OnFirstFrame() { ShowCount(); }

void FishingCtrl::ShowCount() {
    if (sea::Text* text = fishCountText.Get()) text->SetText(std::to_string(fishCount));
}

void FishingCtrl::OnTick() {
    if (!isPlaying) return;
    if (!isMoving && !isBacking) {
        if (sea::Input::PressedThisFrame() && !PressIsForTheUi()) Throw();
    } else if (isMoving) {
        Transform2D::LookAt(yuGou.Get(), yuGouRoot.Get());
    } else {
        Hook();
    }
}

// Does not look at isPlaying, so the line stays on the hook before the start and after the end
// too.
void FishingCtrl::OnLateTick() {
    sea::LineRenderer* l = line.Get();
    sea::Node* hook = yuGou.Get();
    if (!l || !hook) return;
    l->SetPositions({sea::Vec3{0, 0, 0}, hook->LocalPosition()});
    l->SetWidth(lineWidth, lineWidth);
}

bool FishingCtrl::PressIsForTheUi() const {
    // The child meant a button or a panel drawn over the water (the corner buttons, a victory
    // panel), or any button at all, not the water behind it.
    const auto hits = sea::UiRaycaster::RaycastAll(sea::Input::PointerPosition());
    if (hits.empty() || !hits.front().node) return false;
    const sea::RaycastHit& top = hits.front();
    const sea::Canvas* own = sea::Canvas::Of(GetNode());
    // Overlay canvases rank 2, all others 1; without a canvas the rod counts as layer 1, order 0.
    const int ownLayer = own && own->GetRenderMode() == sea::RenderMode::ScreenSpaceOverlay ? 2 : 1;
    const int ownOrder = own ? own->EffectiveSortingOrder() : 0;
    // The order decides only within the same layer. For a rod canvas at layer 1, order 5, a hit at
    // layer 2 blocks the throw whatever its order, one at layer 1 needs order 6 or more, and a
    // lower one goes on to the Selectable check.
    if (top.sortingLayer != ownLayer ? top.sortingLayer > ownLayer : top.sortingOrder > ownOrder) return true;
    for (const sea::Node* n = top.node.Get(); n; n = n->Parent())
        if (n->GetComponent<sea::Selectable>()) return true;
    return false;
}

void FishingCtrl::Throw() {
    sea::Node* hook = yuGou.Get();
    if (!hook) {
        sea::Log::Error("FishingCtrl on '" + GetNode().Path() + "': yuGou is not set, the hook cannot be thrown");
        return;
    }
    // Set before the tween starts, so that the next tick no longer takes a tap as a new throw.
    isMoving = true;
    const sea::Vec2 at = CoordinateConversion::Screen2World(sea::Input::PointerPosition());
    // The callback holds a handle, since the component may be destroyed during the flight.
    sea::Ref<FishingCtrl> self(this);
    sea::NodeTweens::DoMove(*hook, {at.x, at.y, 0}, kThrowSeconds).OnComplete([self] {
        if (FishingCtrl* c = self.Get()) c->YuGouBack();
    });
    MyPlaySound::Play("鱼竿");
}

void FishingCtrl::Hook() {
    sea::Node* hook = yuGou.Get();
    sea::Node* content = yuGouContent.Get();
    if (!hook || !content) return;
    const sea::Vec3 at = hook->Position();
    const sea::LayerMask fishLayer = sea::LayerMask::Get("Fish");
    // Hold the hits by handle: hooking a fish changes the collision world under the list.
    std::vector<sea::Ref<sea::Collider2D>> hits;
    for (sea::Collider2D* c : sea::Physics2D::OverlapCircleAll(at.xy(), kCatchRadius, fishLayer)) hits.emplace_back(c);
    for (const auto& hit : hits) {
        sea::Collider2D* c = hit.Get();
        if (!c) continue;
        FishMove* fish = c->GetNode().GetComponent<FishMove>();
        // A fish already on the line is skipped, which also covers a fish listed twice through two
        // colliders.
        if (!fish || fish->beCatched) continue;
        // Must come before the reparenting: a swim tween still running would go on moving the fish
        // and destroy its node at the end.
        fish->BeCatched();
        sea::Node& node = fish->GetNode();
        node.SetParent(content, true);
        node.SetLocalPosition({0, 0, 0});
        node.SetLocalEuler({0, 0, 0});
        MyPlaySound::Play("doudou");
    }
}

void FishingCtrl::YuGouBack() {
    MyPlaySound::Play("鱼竿");
    isMoving = false;
    isBacking = true;
    sea::Node* hook = yuGou.Get();
    if (!hook) {
        // Without a hook there is no tween to clear the flag later, so the cycle is closed here
        // and the rod is idle again.
        isBacking = false;
        ToBarrel();
        return;
    }
    const sea::Node* parent = hook->Parent();
    const float distance = sea::Vec3::Distance(hook->Position(), parent ? parent->Position() : sea::Vec3{});
    float duration = 0;
    if (yuGouSpeed > 0) {
        // Local position 0 is the parent's position, so this world distance is the way to go: 20
        // units at speed 100 take 0.2 s.
        duration = distance / yuGouSpeed;
    } else {
        sea::Log::Error("FishingCtrl on '" + GetNode().Path() + "': yuGouSpeed must be above 0, the hook comes back at once");
    }
    sea::Ref<FishingCtrl> self(this);
    sea::NodeTweens::DoLocalMove(*hook, {0, 0, 0}, duration).SetEase(sea::Ease::Linear).OnComplete([self] {
        if (FishingCtrl* c = self.Get()) {
            // The rod is idle from here on, so a new throw can start while the haul is still
            // jumping.
            c->isBacking = false;
            c->ToBarrel();
        }
    });
}

void FishingCtrl::ToBarrel() {
    // The haul is gathered first because SendToBarrel reparents or destroys the fish, which would
    // change the child list during the loop.
    std::vector<sea::Ref<sea::Node>> haul;
    if (sea::Node* content = yuGouContent.Get())
        for (const auto& child : content->Children())
            if (child->GetComponent<FishMove>() && !child->IsDestroying()) haul.emplace_back(child.get());
    const size_t n = haul.size();
    if (n > 1) {
        MyPlaySound::Play("hecai");
    } else if (n == 1) {
        MyPlaySound::Play("xiaochenggong");
    }
    // Counts down from the last fish: for n = 3, i is 2, 1, 0, and the test before the decrement
    // ends the loop without using a wrapped index. Each entry raises fishCount, even when its node
    // is gone or the barrel is not set.
    for (size_t i = n; i-- > 0;) {
        if (sea::Node* fish = haul[i].Get()) SendToBarrel(*fish);
        ++fishCount;
    }
    ShowCount();
    FinishCheck();
}

void FishingCtrl::SendToBarrel(sea::Node& fish) {
    sea::Node* target = barrel.Get();
    if (!target) {
        sea::Log::Error("FishingCtrl on '" + GetNode().Path() + "': barrel is not set, the caught fish '" +
                        fish.Name() + "' is removed");
        sea::Engine::Get().Destroy(fish);
        return;
    }
    fish.SetParent(target, true);
    sea::NodeTweens::DoLocalRotate(fish, {0, 0, -45}, kBarrelSeconds);
    sea::NodeTweens::DoScale(fish, 0.5f, kBarrelSeconds);
    sea::Ref<FishingCtrl> self(this);
    sea::Ref<sea::Node> fishRef(fish);
    // The jump aims at the barrel's position at this moment. On landing, the fade and the sound
    // work without the controller; only the splash needs it.
    sea::NodeTweens::DoJump(fish, target->Position(), 2.0f, 1, kBarrelSeconds).OnComplete([self, fishRef] {
        MyUGUI::Fade(fishRef.Get(), 0.0f, 0.1f);
        if (FishingCtrl* c = self.Get()) c->Effect();
        MyPlaySound::Play("rushui");
    });
}

void FishingCtrl::Effect() {
    sea::Node* target = barrel.Get();
    if (!target || barrelEffect.empty()) return;
    sea::Node* fx = sea::InstantiateTemplate(barrelEffect, target);
    if (!fx) return;
    fx->SetLocalPosition({0, 0, 0});
    fx->SetActive(true);
    // The search includes inactive children, so a particle system on a switched-off child is found
    // as well.
    if (auto* ps = fx->GetComponentInChildren<sea::ParticleSystem>(true)) ps->Play();
}

void FishingCtrl::FinishCheck() {
    // 15 fish are not yet enough; the 16th ends it. The check follows the whole haul, so 14 plus a
    // haul of 3 ends at 17.
    if (fishCount <= kFishToFinish) return;
    if (Lv2GameManager* manager = Lv2GameManager::Instance()) manager->Finish();
}

}  // namespace seaside
