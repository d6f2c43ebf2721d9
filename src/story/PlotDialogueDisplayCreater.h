#pragma once
// A full-screen story panel: backgrounds, characters that slide in, and speech bubbles shown one
// at a time. A tap anywhere (the transparent full-screen next button), or the timer in automatic
// mode, hides the current bubble and shows the next one half a second later; the advance after
// the last bubble hides everything and reports the end (finMsg, then finEvent). The children are
// recognised by name: "C…"/"Char…" characters, "T…"/"Txt…"/"Text…" bubbles, "BG…" backgrounds.
#include <cfloat>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/MyMessage.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/scene/SceneEvent.h"
#include "ui/DisplayAnimType.h"

namespace sea {
class Button;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class ViewItemDisplay;

class PlotDialogueDisplayCreater : public sea::Component {
  public:
    /// Seconds between two accepted advances.
    static constexpr float kTapInterval = 0.5f;
    /// Seconds a bubble takes to hide before the next one shows.
    static constexpr float kBubbleSwap = 0.5f;
    /// Seconds the first bubble waits for the characters to come in.
    static constexpr float kCharacterWait = 0.4f;

    /// The characters stay on screen when the panel ends.
    bool peopleStay = false;
    /// The backgrounds are visible from the start (true) or come in when the panel plays.
    bool bgDisplay = true;
    /// Bubbles advance on a timer; the next button's node is switched off on the first frame.
    bool isAutoPlay = false;
    /// Seconds between two automatic advances.
    float autoPlayWaitTime = 1.5f;
    /// Sent when the panel has finished.
    MyMessage finMsg;
    /// Raised when the panel has finished, after finMsg.
    sea::SceneEvent finEvent;
    std::vector<sea::Ref<sea::Node>> characters;
    /// The bubbles, in the order they are shown.
    std::vector<sea::Ref<sea::Node>> texts;
    std::vector<sea::Ref<sea::Node>> bgs;
    /// The full-screen transparent button that advances the bubbles.
    sea::Ref<sea::Button> nextBtn;
    /// The next bubble to show.
    int index = 0;
    /// Game time of the last accepted advance.
    float lastClickTime = -FLT_MAX;
    bool isPlaying = false;

    /// Lays the panel out from its children when scene data gave no lists, applies bgDisplay,
    /// lets the pointer through and connects the next button.
    void OnCreated() override;
    /// Switches the next button off in automatic mode.
    void OnFirstFrame() override;
    /// The automatic advance, at most once per autoPlayWaitTime while playing.
    void OnTick() override;
    void OnDestroyed() override;

    /// Starts the panel: backgrounds (unless shown) and characters come in, the first bubble
    /// follows 0.4 s later (at once without characters); without bubbles the next button shows.
    void Play();
    /// One advance (tap, timer or start): ignored while the panel is not playing or within
    /// 0.5 s of the last one; hides the current bubble and shows the next 0.5 s later.
    void ShowNextText();
    /// Shows the next bubble, or stops the panel after the last one.
    void ShowItem();
    /// Hides bubble `itemIndex` when it is showing; false when it was not (or does not exist).
    bool HideItem(int itemIndex);
    /// Ends a playing panel: everything hides (the characters unless peopleStay) and Finish
    /// follows 0.5 s later, or at once without backgrounds.
    void Stop();
    /// Hides every character, with "daojuchuxian" when there is one.
    void HideChar();
    /// Lets the pointer through, sends finMsg and raises finEvent.
    void Finish();
    /// No effect: the backgrounds come in with Play.
    void ShowBG() {}
    /// Lays the panel out: full screen, the next button (created when missing) on top, the three
    /// lists sorted from the children by name, and a silent display on every element.
    void EditorInit();
    /// True when `name` starts with one of the keys, or with a key in lower case.
    static bool StartWith(std::string_view name, std::initializer_list<std::string_view> keys);

    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& r);

  private:
    static ViewItemDisplay* Display(sea::Node* node);
    static ViewItemDisplay* EnsureDisplay(sea::Node& node, DisplayAnimType typeWhenAdded);
    void ConnectNextButton();
    sea::Ref<sea::Button> connectedButton_;
    int clickListener_ = -1;
};

}  // namespace seaside
