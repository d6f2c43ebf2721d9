/*
 * Bakes the scales of a rectangle tree into its sizes, top down. ChangeScale creates the scratch
 * node that Bake needs and removes it afterwards; ChangeScale2 does similar work by arithmetic
 * alone, without reparenting. ScaleCallBack goes the other way for a single image and moves a size
 * difference into the scale.
 */
#include "effects/ChangeScaleScript.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiImage.h"

namespace seaside {

void ChangeScaleScript::Register(sea::TypeRegistry& r) {
    r.Add<ChangeScaleScript, sea::Component>("ChangeScaleScript")
        .Field("rootTran", &ChangeScaleScript::rootTran)
        .Method("ChangeScale", &ChangeScaleScript::ChangeScale)
        .Method("ScaleCallBack", &ChangeScaleScript::ScaleCallBack);
}

void ChangeScaleScript::ChangeScale() {
    if (!rootTran) rootTran = &GetNode();
    sea::Node* root = rootTran.Get();
    if (!root->HasRect()) return;
    sea::Node* temp = root->Parent() ? root->Parent()->CreateChild("tempGO") : root->CreateChild("tempGO");
    temp->EnsureRect();
    tempTran = temp;
    Bake(*root);
    sea::Engine::Get().DestroyImmediate(*temp);
    tempTran.Reset();
}

void ChangeScaleScript::Bake(sea::Node& rect) {
    sea::Node* temp = tempTran.Get();
    // A copy, because SetParent changes the child list being walked.
    std::vector<sea::Ref<sea::Node>> children(rect.Children().begin(), rect.Children().end());
    // The children wait beside it, so that changing its scale and size does not move them.
    for (auto& c : children)
        if (c) c->SetParent(temp, true);
    const sea::RectData& r = rect.GetRect();
    const sea::Vec3 scale = rect.LocalScale();
    // A rectangle stretched over its whole parent keeps its size delta; only its scale becomes 1.
    const bool stretched = r.anchorMin == sea::Vec2{0, 0} && r.anchorMax == sea::Vec2{1, 1};
    if (!stretched) {
        const sea::Vec2 size = rect.SizeDelta();
        rect.SetSizeDelta({size.x * scale.x, size.y * scale.y});
    }
    rect.SetLocalScale({1, 1, 1});
    for (auto& c : children)
        if (c) c->SetParent(&rect, true);
    // Recursion starts only once all children are back, since every level parks its children under
    // the same scratch node.
    for (auto& c : children)
        if (c && c->HasRect()) Bake(*c);
}

void ChangeScaleScript::ChangeScale2(sea::Node* tran, sea::Vec2 parentScale) {
    if (!tran || !tran->HasRect()) return;
    const sea::Vec3 own = tran->LocalScale();
    // With parentScale 2, own scale 1.5, width 100 and x 10, the width becomes 300 but x only 20:
    // a position lies in the parent's space, so the own scale does not affect it.
    const sea::Vec2 total{parentScale.x * own.x, parentScale.y * own.y};
    const sea::Vec2 size = tran->SizeDelta();
    const sea::Vec3 p = tran->LocalPosition();
    tran->SetSizeDelta({size.x * total.x, size.y * total.y});
    tran->SetLocalScale({1, 1, 1});
    tran->SetLocalPosition({p.x * parentScale.x, p.y * parentScale.y, p.z});
    for (auto& child : tran->Children()) ChangeScale2(child.get(), total);
}

void ChangeScaleScript::ScaleCallBack() {
    sea::Node& self = GetNode();
    auto* image = self.GetComponent<sea::UiImage>();
    sea::Sprite* sprite = image ? image->GetSprite().Get() : nullptr;
    if (!sprite || !self.HasRect()) return;
    // Measured before SetNativeSize replaces the size. Shown 200 wide with a native width of 400
    // gives scale 0.5.
    const sea::Vec2 shown{self.RectSize().x * self.LocalScale().x, self.RectSize().y * self.LocalScale().y};
    image->SetNativeSize();
    const sea::Vec2 native = self.RectSize();
    if (native.x <= 0 || native.y <= 0) return;
    self.SetLocalScale({shown.x / native.x, shown.y / native.y, 1});
}

}  // namespace seaside
