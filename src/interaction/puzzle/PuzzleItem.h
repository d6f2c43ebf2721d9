#pragma once
// One piece of the building puzzle. It is attached (isFirm) while its trigger collider touches
// anything; pressed, it is handed to the operating arm to be moved, turned and resized again. A
// piece that vanishes shrinks away with stars and is gone 1 s later. Its saved record is its
// template key and local pose (PuzzleItemData); Load rebuilds a piece from one.
//
// A piece template lives at "Lv3/<key>" and carries: a UI rectangle with an image, a trigger
// collider (PolygonCollider2D or BoxCollider2D with isTrigger), a CanvasGroup and a PuzzleItem
// whose `key` is the template's own name (pieces with an empty key are never saved).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace seaside {

class ViewItemDisplay;
struct PuzzleItemData;

class PuzzleItem : public sea::Component {
  public:
    /// The resource folder of the piece templates.
    static constexpr const char* kTemplateFolder = "Lv3/";

    /// The template name under "Lv3/".
    std::string key;
    float scaleMax = 2;
    float scaleMin = 0.3f;
    /// Size slider value 0..1; scale = lerp(scaleMin, scaleMax, scaleValue).
    float scaleValue = 0.5f;
    /// This is the arm's working copy: presses pass through it to the arm's handle.
    bool isActive = false;
    /// The piece is attached.
    bool isFirm = false;
    /// What its collider touches now.
    std::vector<sea::Ref<sea::Node>> collisionGOs;
    /// The display of the vanish animation.
    sea::Ref<ViewItemDisplay> viewItemDisplay;

    /// Applies ScaleChange(scaleValue).
    void OnCreated() override;
    /// A press on a placed piece starts placing it again.
    void OnPointerDown(sea::PointerEventData& data) override;
    /// Presses only while placed (not the arm's copy, not vanishing).
    unsigned PointerHandlerMask() const override;
    /// Contacts: any touch attaches; the last one ending detaches.
    void OnTriggerEnter(sea::Collider2D& other) override;
    void OnTriggerExit(sea::Collider2D& other) override;

    /// Marks attached or not (the picture stays fully visible either way).
    void ChangeDisplay(bool value);
    /// Sets scaleValue and the local scale (s, s, 1), s = lerp(scaleMin, scaleMax, value).
    void ScaleChange(float value);
    /// Shrinks away with stars and the sound; its collider is gone at once, the node after 1 s.
    void DeleteSelf();
    /// The controller's connected-structure check.
    void CheckAllItem();
    /// The piece's record as JSON (logged).
    std::string Save();
    /// Rebuilds a piece under `parent` from one record; nullptr (logged, nothing built) when the
    /// record is unreadable or names no template.
    static PuzzleItem* Load(const std::string& json, sea::Node* parent);
    /// Gives a freshly made piece node the pose of a record; nullptr (logged, the node destroyed)
    /// when the node is not a piece.
    static PuzzleItem* Restore(sea::Node* made, const PuzzleItemData& data);

    /// True from DeleteSelf on.
    bool IsDeleting() const { return deleting_; }

  private:
    bool deleting_ = false;
};

}  // namespace seaside
