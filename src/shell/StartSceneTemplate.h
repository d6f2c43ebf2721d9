#pragma once
// The start scene: starts the music and the title on its first frame, shows the details panel
// 1.5 s later and waits for the start button, which leads to the map 1.5 s after a press.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class Button;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class TitleDisplay;
class ViewDisplay;

class StartSceneTemplate : public sea::Component {
  public:
    /// The animated title.
    sea::Ref<seaside::TitleDisplay> title;
    /// The panel shown 1.5 s after the scene starts.
    sea::Ref<ViewDisplay> detailView;
    /// The start button.
    sea::Ref<sea::Button> startBtn;
    /// The music track of the start scene.
    std::string BGMusic;
    /// Resource path of the effect template spawned on the start button when pressed; empty for none.
    std::string EffectTemplate;

    /// Wires the start button, starts the music and the title, and schedules DetailDisplay.
    void OnFirstFrame() override;

    /// Plays the title.
    void TitleDisplay();
    /// Shows the details panel.
    void DetailDisplay();
    /// Plays "xiaochenggong", schedules ToMap in 1.5 s and spawns the effect on the button.
    /// Every press does all three; the scene loader drops a second load while one runs.
    void StartBtnClick();
    /// Loads the map through the scene loader.
    void ToMap();

    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& registry);
};

}  // namespace seaside
