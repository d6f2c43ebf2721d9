#pragma once
// The decoration panel: it offers the items of one extra category at a time (Other1, Other2,
// Other3) and shows its next button once the child has put on an item; the next button starts
// the following shovel sequence. Its fourth step advances the last sequence and starts the
// building puzzle.
#include <vector>

#include "DressUpSystem/DressUpManagerBase.h"
#include "platform/core/Node.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class PuzzleCtrl;
class UIInteractiveManager;
class ViewItemDisplay;

class Class2View : public DressUpManagerBase {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    /// The three shovel sequences.
    std::vector<sea::Ref<UIInteractiveManager>> chans;
    sea::Ref<ViewItemDisplay> nextBtn;
    sea::Ref<PuzzleCtrl> puzzleCtrl;

    /// "ChangeItem": the next button shows, with "换装小件".
    void OnDressUpEvent(const DressUpEvent& gameEvent) override;
    /// Offers the first category; its next button starts the first sequence.
    void Play();
    /// Advances the first sequence and offers the second category.
    void Play2();
    /// Advances the second sequence and offers the third category.
    void Play3();
    /// Advances the third sequence and starts the building puzzle.
    void Play4();
    /// Shows the next button unless it is showing.
    void NextBtnShow();
    /// Hides it if it is showing.
    void NextBtnHide();

  private:
    UIInteractiveManager* Chan(size_t i) const;
    void Offer(DressType type, size_t sequence);
};

}  // namespace seaside
