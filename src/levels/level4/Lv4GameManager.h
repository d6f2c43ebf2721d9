#pragma once
// The task part of the fourth level: it watches the task sequences and, once every one has
// finished, hides the panel of task buttons and 1.8 s later sends gameFinishMessage (wired to
// ToNextGame, which opens the flare part "Level4_2Part").
#include <vector>

#include "core/MyMessage.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class UIInteractiveManager;
class ViewDisplay;

class Lv4GameManager : public sea::Component {
  public:
    /// Seconds from the last task to gameFinishMessage.
    static constexpr float kFinishDelay = 1.8f;

    /// The task sequences.
    std::vector<sea::Ref<UIInteractiveManager>> btns;
    MyMessage gameFinishMessage;
    /// The panel of task buttons.
    sea::Ref<ViewDisplay> btnView;
    bool isFinish = false;

    /// Logs a configuration without tasks once.
    void OnFirstFrame() override;
    /// Finish once every task sequence has finished.
    void OnTick() override;

    /// Hides the task panel and sends gameFinishMessage 1.8 s later, once.
    void Finish();
    /// Sends gameFinishMessage.
    void SendFinishMessage();
    /// Loads "Level4_2Part".
    void ToNextGame();

    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& r);

  private:
    bool finishing_ = false;
};

}  // namespace seaside
