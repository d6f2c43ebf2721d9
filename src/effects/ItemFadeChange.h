#pragma once
// Swaps an old look for a new one by cross-fading the two over 0.5 s.
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"

namespace seaside {

class ItemFadeChange : public sea::Component {
  public:
    sea::Ref<sea::Node> itemNew;
    sea::Ref<sea::Node> itemOld;

    /// The swap: old fades to 0 and new to 1, both over 0.5 s.
    void Play();
    void Show() { Play(); }
    void AnimPlay() { Play(); }
    void PlayAnim() { Play(); }
    /// Authoring aid: takes the children "new" and "old" when unset, and when both exist shows the
    /// old look and hides the new one at once.
    void EditorInit();
};

}  // namespace seaside
