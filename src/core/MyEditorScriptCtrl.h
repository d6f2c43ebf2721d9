#pragma once
// A node that only serves in the scene editor: it switches itself off when the game runs.
#include "platform/scene/SceneEvent.h"

namespace seaside {

class MyEditorScriptCtrl : public sea::Component {
  public:
    bool isPlayOnEditor = true;
    sea::SceneEvent finEvent;

    /// Deactivates the node when isPlayOnEditor is set.
    void OnCreated() override;
    /// Does nothing (the common entry point of scene wiring).
    void Play() {}
    /// Raises finEvent.
    void Finish() { finEvent.Invoke(); }
};

}  // namespace seaside
