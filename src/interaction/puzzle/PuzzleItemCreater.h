#pragma once
// A button of the piece list: pulled sideways out of the list it makes a new, loose piece under
// the finger and hands it to the operating arm (the list stops scrolling until the finger is
// lifted); tapped, it makes a new attached piece that glides to the middle of the factory area.
//
// Scene wiring: on each list entry (an image; a button and a DragDirectionCheckBtn are added
// when missing), inside a scroll view that carries SampleScrollView or SampleScrollView2 (they
// switch the scroll view back on at release). `prefab` is the piece's template path, "Lv3/<key>".
#include <string>

#include "platform/core/Component.h"

namespace seaside {

class PuzzleItem;

class PuzzleItemCreater : public sea::Component {
  public:
    /// Resource path of the piece template, e.g. "Lv3/Plank".
    std::string prefab;

    /// Listens to sideways pulls and to clicks on the entry.
    void OnFirstFrame() override;

    /// A loose piece under the finger, handed to the arm.
    void CreateEntiry();
    /// An attached piece gliding to the factory area's origin in 0.5 s.
    void CreateEntityAtCenter();

  private:
    PuzzleItem* Make(bool firm);
    bool hooked_ = false;
};

}  // namespace seaside
