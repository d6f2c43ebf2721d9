/*
 * Moves a fish along x by tween and swaps between two looks, idle and caught. A swim begun by
 * MoveTo ends in the destruction of the node, unless BeCatched kills the tween first; from then on
 * OnTick watches the height for a splash. The code here sets beCatched and outSea to true and does
 * not reset them.
 */
#include "levels/level2/FishMove.h"

#include <cmath>

#include "core/MyPlaySound.h"
#include "effects/ParticleManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/physics/Collider2D.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/NodeTweens.h"

namespace seaside {

void FishMove::Register(sea::TypeRegistry& r) {
    r.Add<FishMove, sea::Component>("FishMove")
        .Field("moveSpeed", &FishMove::moveSpeed)
        .Field("IdleAnim", &FishMove::IdleAnim)
        .Field("BeCatchedAnim", &FishMove::BeCatchedAnim)
        .Field("beCatched", &FishMove::beCatched)
        .Field("outSea", &FishMove::outSea)
        .Field("seaLevel", &FishMove::seaLevel)
        .Method("Move2Right", &FishMove::Move2Right)
        .Method("Move2Left", &FishMove::Move2Left)
        .Method("BeCatched", &FishMove::BeCatched);
}

// Runs once, from the first frame or from BeCatched, whichever comes first. With IdleAnim unset,
// both looks are taken from the first child's children 0 and 1; the nodes are kept even when they
// carry no animation, so the swap still works.
void FishMove::FindAnims() {
    if (animsFound_) return;
    animsFound_ = true;
    if (!IdleAnim.IsSet()) {
        sea::Node* first = GetNode().Child(0);
        if (first && first->ChildCount() > 1) {
            idleNode_ = first->Child(0);
            caughtNode_ = first->Child(1);
            IdleAnim = first->Child(0)->GetComponent<sea::KeyframeAnimation>();
            BeCatchedAnim = first->Child(1)->GetComponent<sea::KeyframeAnimation>();
            return;
        }
    }
    if (sea::KeyframeAnimation* a = IdleAnim.Get()) idleNode_ = &a->GetNode();
    if (sea::KeyframeAnimation* a = BeCatchedAnim.Get()) caughtNode_ = &a->GetNode();
}

void FishMove::Show(const sea::Ref<sea::KeyframeAnimation>& anim, const sea::Ref<sea::Node>& node, bool show) {
    if (sea::Node* n = node.Get()) n->SetActive(show);
    if (!show) return;
    if (sea::KeyframeAnimation* a = anim.Get()) a->Play();
}

void FishMove::OnFirstFrame() {
    FindAnims();
    if (!idleNode_) return;
    Show(IdleAnim, idleNode_, !beCatched);
    Show(BeCatchedAnim, caughtNode_, beCatched);
}

void FishMove::OnTick() {
    if (!beCatched || outSea) return;
    const sea::Vec3 at = GetNode().Position();
    // Strictly above: with seaLevel 1.2, a fish at y 1.2 makes no splash yet.
    if (!(at.y > seaLevel)) return;
    outSea = true;
    if (ParticleManager* pm = ParticleManager::Instance()) pm->Show(at, "WaterFlower", nullptr, true);
    MyPlaySound::Play("rushui_shuihua");
}

void FishMove::MoveTo(float x) {
    sea::Node& node = GetNode();
    if (!(moveSpeed > 0)) {
        sea::Log::Error("FishMove on '" + node.Path() + "': moveSpeed must be above 0, the fish stays where it is");
        return;
    }
    // A new swim replaces a running one, whose completion could otherwise destroy the node early.
    tweener.Kill();
    // Distance over speed gives the time: from x -100 to 100 at speed 50 the swim takes 200 / 50 =
    // 4 s.
    const float duration = std::fabs(x - node.Position().x) / moveSpeed;
    sea::Ref<sea::Node> self(node);
    tweener = sea::NodeTweens::DoMoveX(node, x, duration).OnComplete([self] {
        if (sea::Node* n = self.Get()) sea::Engine::Get().Destroy(*n);
    });
}

void FishMove::Move2Right(float x) { MoveTo(x); }

void FishMove::Move2Left(float x) {
    GetNode().SetLocalEuler({0, 180, 0});
    MoveTo(x);
}

void FishMove::BeCatched() {
    beCatched = true;
    // Without this the swim would go on, and its completion would destroy the fish on the hook.
    tweener.Kill();
    if (auto* collider = GetNode().GetComponent<sea::Collider2D>()) collider->SetEnabled(false);
    FindAnims();
    if (idleNode_ || caughtNode_) {
        Show(IdleAnim, idleNode_, false);
        Show(BeCatchedAnim, caughtNode_, true);
    }
    MyPlaySound::Play("yusheng");
}

}  // namespace seaside
