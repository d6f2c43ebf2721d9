/*
 * Turns a gesture on a list entry into a new piece under the controller's factory area. Both
 * gestures go through Make, which logs and returns null when there is no area or no template; the
 * callers then stop. A sideways pull makes a loose piece and starts a placing, while a click makes
 * a firm one and lets it glide.
 */
#include "interaction/puzzle/PuzzleItemCreater.h"

#include "interaction/DragDirectionCheckBtn.h"
#include "interaction/puzzle/PuzzleCtrl.h"
#include "interaction/puzzle/PuzzleItem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Instantiate.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollRect.h"

namespace seaside {

namespace {
constexpr float kGlideSeconds = 0.5f;
}  // namespace

void PuzzleItemCreater::OnFirstFrame() {
    if (hooked_) return;
    hooked_ = true;
    // The listeners hold a Ref and look it up on every call, so an entry that is gone by then is
    // skipped.
    sea::Ref<PuzzleItemCreater> self(this);
    GetNode().GetOrAddComponent<DragDirectionCheckBtn>()->AddHorizontalListener([self] {
        if (auto* s = self.Get()) s->CreateEntiry();
    });
    GetNode().GetOrAddComponent<sea::Button>()->onClick.AddListener([self] {
        if (auto* s = self.Get()) s->CreateEntityAtCenter();
    });
}

PuzzleItem* PuzzleItemCreater::Make(bool firm) {
    PuzzleCtrl* ctrl = PuzzleCtrl::Instance();
    sea::Node* area = ctrl ? ctrl->factoryArea.Get() : nullptr;
    if (!area) {
        sea::Log::Error("PuzzleItemCreater on " + GetNode().Path() + ": no puzzle with a factory area");
        return nullptr;
    }
    sea::Node* made = sea::InstantiateTemplate(prefab, area);
    if (!made) {
        sea::Log::Error("PuzzleItemCreater on " + GetNode().Path() + ": the piece \"" + prefab + "\" cannot be made");
        return nullptr;
    }
    made->SetActive(true);
    made->SetLocalScale({1, 1, 1});
    // The piece starts at the list entry's world position, although its parent is the factory
    // area.
    made->SetPosition(GetNode().Position());
    auto* piece = made->GetOrAddComponent<PuzzleItem>();
    piece->ChangeDisplay(firm);
    return piece;
}

void PuzzleItemCreater::CreateEntiry() {
    PuzzleItem* piece = Make(false);
    if (!piece) return;
    // Instance() needs no null test here: Make returns a piece only when it has found a
    // controller.
    PuzzleCtrl::Instance()->OperateStart(piece);
    sea::Node* parent = GetNode().Parent();
    if (auto* scroll = parent ? parent->GetComponentInParent<sea::ScrollRect>() : nullptr) scroll->SetEnabled(false);
}

void PuzzleItemCreater::CreateEntityAtCenter() {
    PuzzleItem* piece = Make(true);
    if (!piece) return;
    // The piece may be thrown away during the half second of the glide, so the callback tests the
    // Ref before counting.
    sea::Ref<PuzzleItem> ref(piece);
    sea::NodeTweens::DoLocalMove(piece->GetNode(), {0, 0, 0}, kGlideSeconds).OnComplete([ref] {
        // A piece that arrives counts towards the next button like a placed one.
        if (ref.Alive())
            if (PuzzleCtrl* ctrl = PuzzleCtrl::Instance()) ctrl->FinishCheck();
    });
}

}  // namespace seaside
