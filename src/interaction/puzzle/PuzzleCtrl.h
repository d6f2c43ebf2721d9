#pragma once
// The building puzzle of a scene. The child takes pieces out of a list (PuzzleItemCreater), moves,
// turns and resizes each with the operating arm (OperatingArmCtrl) and drops it; a piece dropped
// touching nothing vanishes with stars. Once more than enoughtCount pieces stand, the next button
// appears; pressing it saves the structure and, 1.2 s later, sends finishMessage. With AutoLoad
// the saved structure is rebuilt on the first frame.
//
// Scene wiring (one PuzzleCtrl per scene; it is reached as PuzzleCtrl::Instance()):
//  - the controller's node holds, as children, the start area (a PuzzleStartArea with a trigger
//    BoxCollider2D over the foundation; the first one found when puzzleStartArea is unset) and the
//    factory area (`factoryArea`, the parent of every placed piece). Pieces under both or under
//    the controller are counted once. CheckAllItem (the connected-structure check, called by scene
//    wiring) looks at the pieces under the controller's node, so the factory area belongs there.
//  - `operatingArmCtrl`: the arm, outside the controller's node (see OperatingArmCtrl.h).
//  - `nextBtn`: a button with a ViewItemDisplay (hidden at start); `classBtn`: the piece list's
//    node with a ViewItemDisplay, shown by Play().
//  - `finishMessage`: the next step (Level 3: the victory view, method "Victory").
//  - `saveKey`: empty switches saving and loading off; any other text saves under the settings
//    key "Puzzle" (one structure per game). `PuzzleItemEditor` false makes restored pieces fixed
//    pictures.
//  - piece templates at "Lv3/<key>" (see PuzzleItem.h); a TrashCan with a trigger collider where
//    a piece can be thrown away; the sounds "chuxian", "daojuchuxian", "笑声", "doudou"; a
//    ParticleManager with "Star".
// A saved record that is unreadable or names no template is logged and skipped; the others are
// rebuilt.
#include <string>
#include <unordered_map>
#include <vector>

#include "core/MyMessage.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace seaside {

class OperatingArmCtrl;
class PuzzleItem;
class PuzzleStartArea;

class PuzzleCtrl : public sea::Component {
  public:
    /// The settings key of the saved structure.
    static constexpr const char* kSaveKey = "Puzzle";
    /// Seconds between the next button and finishMessage.
    static constexpr float kFinishDelay = 1.2f;

    /// The controller created last, while it exists.
    static PuzzleCtrl* Instance();

    sea::Ref<PuzzleStartArea> puzzleStartArea;
    sea::Ref<OperatingArmCtrl> operatingArmCtrl;
    /// The parent of every placed piece.
    sea::Ref<sea::Node> factoryArea;
    /// The next button has been shown.
    bool nextBtnIsShow = false;
    sea::Ref<sea::Node> nextBtn;
    sea::Ref<sea::Node> classBtn;
    MyMessage finishMessage;
    /// Rebuild the saved structure on the first frame.
    bool AutoLoad = true;
    /// Restored pieces stay editable; when false they become fixed pictures.
    bool PuzzleItemEditor = true;
    /// The next button appears when more pieces than this stand.
    int enoughtCount = 5;
    /// Play() shows the next button at once.
    bool autoShowNextBtn = false;
    /// The piece being placed.
    sea::Ref<sea::Node> pickUpGO;
    /// Empty: no saving or loading.
    std::string saveKey = "Puzzle";

    /// Becomes Instance, finds the start area and hooks the next button.
    void OnCreated() override;
    /// Load() when AutoLoad.
    void OnFirstFrame() override;
    /// Clears Instance.
    void OnDestroyed() override;

    /// Shows the piece list (and the next button with autoShowNextBtn).
    void Play();
    /// Starts placing `item` with the arm (ending a placing that still runs).
    void OperateStart(PuzzleItem* item);
    /// Ends the placing: the piece takes the arm's pose and state; loose pieces vanish.
    void OperateEnd();
    /// Flashes the arm's handle at a piece.
    void ShowBtn(sea::Node* item);
    /// Marks the pieces connected to the start area attached and the others not.
    void CheckAllItem();
    /// Every piece that is not attached vanishes.
    void DestoryItem();
    /// The piece being placed is thrown away.
    void DestoryPickUpItem();
    /// Shows the next button once more than enoughtCount pieces stand.
    void FinishCheck();
    /// Saves and ends the step (once per showing of the next button).
    void NextBtnClick();
    /// Sends finishMessage.
    void FinishEvent();
    /// Writes the structure under "Puzzle" (nothing with an empty saveKey).
    void Save();
    /// Rebuilds the saved structure under the factory area (nothing with an empty saveKey).
    void Load();

    /// A placing runs (a piece is in the arm).
    bool IsPlacing() const { return bool(pickUpGO); }
    /// The distinct pieces standing under the controller, the start area and the factory area
    /// (not the vanishing ones).
    std::vector<PuzzleItem*> StandingItems() const;
    /// Moves every node of `collisionList` that is in `allItems` from there to `saveItems`.
    static void CheckCollisionList(const std::vector<sea::Ref<sea::Node>>& collisionList,
                                   std::vector<sea::Node*>& allItems, std::vector<sea::Node*>& saveItems);
    /// The nodes of List1 that also occur in List2, each once, in List1's order.
    static std::vector<sea::Node*> GetSameItems(const std::vector<sea::Ref<sea::Node>>& List1,
                                                const std::vector<sea::Node*>& List2);

  private:
    void ShowDisplay(const sea::Ref<sea::Node>& node, bool show);
    /// A new piece of a template under the factory area, copied from a model built once per key
    /// (copying is much cheaper than building a template); nullptr when there is no such template.
    sea::Node* MakePiece(const std::string& key);
    /// Inactive models of the piece templates, by key, under an inactive child of the controller.
    std::unordered_map<std::string, sea::Ref<sea::Node>> models_;
    sea::Ref<sea::Node> modelHolder_;
    bool finishing_ = false;  // the next button was taken since the last Play
};

}  // namespace seaside
