#pragma once
// Pieces for dispatch tests that do not need the UI: a raycaster that hits nodes by screen
// rectangles, and a component that writes every pointer hook it hears into a shared log
// ("Name:down;" ...).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/input/PointerEventData.h"
#include "platform/input/PointerRaycaster.h"

namespace inputtest {

class Recorder : public sea::Component {
public:
    Recorder(std::string* log, unsigned mask) : log_(log), mask_(mask) {}
    unsigned PointerHandlerMask() const override { return mask_; }
    void OnPointerDown(sea::PointerEventData&) override { Add("down"); }
    void OnPointerUp(sea::PointerEventData&) override { Add("up"); }
    void OnPointerClick(sea::PointerEventData& d) override { Add(d.clickCount > 1 ? "click" + std::to_string(d.clickCount) : "click"); }
    void OnPointerEnter(sea::PointerEventData&) override { Add("enter"); }
    void OnPointerExit(sea::PointerEventData&) override { Add("exit"); }
    void OnBeginDrag(sea::PointerEventData&) override { Add("begin"); }
    void OnDrag(sea::PointerEventData&) override { Add("drag"); }
    void OnEndDrag(sea::PointerEventData&) override { Add("end"); }

private:
    void Add(const std::string& what) { *log_ += GetNode().Name() + ":" + what + ";"; }
    std::string* log_;
    unsigned mask_;
};

/// Hits the nodes whose screen rectangle holds the point; later entries are on top.
class RectRaycaster : public sea::PointerRaycaster {
public:
    RectRaycaster() { sea::PointerRaycasters::Add(this); }
    ~RectRaycaster() override { sea::PointerRaycasters::Remove(this); }
    RectRaycaster(const RectRaycaster&) = delete;
    RectRaycaster& operator=(const RectRaycaster&) = delete;

    void Place(sea::Node* node, sea::Rect pixels) { targets_.push_back({node, pixels}); }
    void Raycast(sea::Vec2 screen, std::vector<sea::RaycastHit>& hits) override {
        for (size_t i = 0; i < targets_.size(); ++i) {
            sea::Node* n = targets_[i].node.Get();
            if (!n || !n->ActiveInHierarchy() || !targets_[i].rect.Contains(screen)) continue;
            sea::RaycastHit h;
            h.node = n;
            h.depth = int(i);
            hits.push_back(h);
        }
    }

private:
    struct Target {
        sea::Ref<sea::Node> node;
        sea::Rect rect;
    };
    std::vector<Target> targets_;
};

}  // namespace inputtest
