#pragma once
// Widgets on a bare engine: a root rectangle scaled like a canvas (100 units per world unit),
// input and pointer dispatch, and a raycaster that hits every node with a rectangle that was
// registered with it (later ones on top). The pointer is aimed at points of a node's rectangle.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/input/PointerRaycaster.h"
#include "platform/input/ScreenPoints.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Screen.h"
#include "platform/widgets/register.h"

namespace widgettest {

/// Hits the registered nodes whose rectangle holds the point; later ones are on top.
class NodeRaycaster : public sea::PointerRaycaster {
public:
    NodeRaycaster() { sea::PointerRaycasters::Add(this); }
    ~NodeRaycaster() override { sea::PointerRaycasters::Remove(this); }
    NodeRaycaster(const NodeRaycaster&) = delete;
    NodeRaycaster& operator=(const NodeRaycaster&) = delete;
    void Add(sea::Node* n) { nodes_.emplace_back(n); }
    void Raycast(sea::Vec2 screen, std::vector<sea::RaycastHit>& hits) override {
        for (size_t i = 0; i < nodes_.size(); ++i) {
            sea::Node* n = nodes_[i].Get();
            if (!n || !n->ActiveInHierarchy() || !sea::ScreenPoints::RectContains(*n, screen)) continue;
            sea::RaycastHit h;
            h.node = n;
            h.depth = int(i);
            hits.push_back(h);
        }
    }

private:
    std::vector<sea::Ref<sea::Node>> nodes_;
};

class WidgetFixture : public ::testing::Test {
protected:
    WidgetFixture() {
        sea::Screen::SetSize(1280, 720);  // process-wide: an earlier test may have left another size
        sea::RegisterWidgets(sea::TypeRegistry::Instance());
        canvas->EnsureRect();
        canvas->SetSizeDelta({1920, 1080});
        canvas->SetLocalScale({0.01f, 0.01f, 1});
    }
    /// A child rectangle of `size` at an anchored position, hit by the pointer when `hit`.
    sea::Node* Rect(const std::string& name, sea::Node* parent, sea::Vec2 size, sea::Vec2 at = {}, bool hit = true) {
        sea::Node* n = (parent ? parent : canvas)->CreateChild(name);
        n->EnsureRect();
        n->SetSizeDelta(size);
        n->SetAnchoredPosition(at);
        if (hit) ray.Add(n);
        return n;
    }
    /// The screen pixel of a point given in 0..1 of a node's rectangle (0.5, 0.5 its centre).
    sea::Vec2 At(const sea::Node* n, sea::Vec2 uv = {0.5f, 0.5f}) const {
        const sea::Rect r = n->LocalRect();
        return sea::ScreenPoints::WorldToScreen(n->TransformPoint({r.x + r.w * uv.x, r.y + r.h * uv.y, 0}));
    }
    /// The screen pixel of a point in a node's local units.
    sea::Vec2 Local(const sea::Node* n, sea::Vec2 p) const { return sea::ScreenPoints::WorldToScreen(n->TransformPoint({p.x, p.y, 0})); }
    void Press(sea::Vec2 p) { sea::Input::InjectMouseButton(0, true, p); engine.Step(); }
    void Move(sea::Vec2 p) { sea::Input::InjectMousePosition(p); engine.Step(); }
    void Release(sea::Vec2 p) { sea::Input::InjectMouseButton(0, false, p); engine.Step(); }
    void Frames(int n) { for (int i = 0; i < n; ++i) engine.Step(); }

    sea::Engine engine;
    sea::Scene* scene = engine.AddScene(std::make_unique<sea::Scene>("Test", 0));
    sea::InputModule input{engine, nullptr};
    NodeRaycaster ray;
    sea::Node* canvas = scene->CreateRoot("Canvas");
};

}  // namespace widgettest
