#pragma once
// A list whose entries spawn draggable copies: each entry gets a DragBtnCreater (a sideways pull
// spawns a copy of its inactive child "prefab" under the finger), a button that sends a copy of
// clickMsg carrying the entry node, and a name tag with the entry's name. The copies' trigger
// check targets the list itself until the scene (or a dress-up list) gives them real targets.
//
// Scene wiring: `content` is the scroll view's content; `items` its entries (the content's
// children when left empty), each with an image. The entries are set up when the list is created.
#include <vector>

#include "core/MyMessage.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace seaside {

class ScrollViewWithDragCreateBtn : public sea::Component {
  public:
    /// Kept for scene data; not read.
    sea::Ref<sea::Node> trigger;
    /// Copied to every entry's button, with the entry as its value.
    MyMessage clickMsg;
    sea::Ref<sea::Node> content;
    std::vector<sea::Ref<sea::Node>> items;

    /// Sets up every entry (the content's children when items is empty).
    void OnCreated() override;

    /// Shows or hides the list's ViewItemDisplay when it has one.
    void Play();
    void Hide();
    /// Gives one entry its spawner, its message button and its name tag.
    void InitItem(sea::Node* item);
    /// Makes `copy` the draggable likeness of `item`: its picture and size, a DragBtn checking
    /// against this list, and the entry's name tag.
    void InitPrefab(sea::Node& item, sea::Node& copy);
};

}  // namespace seaside
