#pragma once
// A simple list with authored entries: on its first frame every entry of the content grows by
// `padding` (never below btnHeightMin) and the entries are laid one after another along the
// list's axis. The list can run between two positions in Down2TopDuration seconds
// (MoveToTop, MoveToBottom, ToTop); optional move buttons hide at the ends (the move-to-top
// button at 0.95 and above, the move-to-bottom button at 0.05 and below). A scroll view
// switched off by a pulled entry is switched on again when the finger is lifted.
//
// Scene wiring: on the ScrollRect's node (a viewport whose first child is the content, and a
// scrollbar along its axis when it has one); the list's position is the scrollbar's value.
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class Button;
class ScrollRect;
class Scrollbar;
}  // namespace sea

namespace seaside {

class SampleScrollView2 : public sea::Component {
  public:
    sea::Ref<sea::Node> m_content;
    sea::Ref<sea::ScrollRect> m_scrollRect;
    sea::Ref<sea::Scrollbar> m_scrollbar;
    /// Not read.
    bool autoWidth = true;
    bool autoHeight = false;
    float btnWidthMin = 70;
    /// The least height of an entry after padding.
    float btnHeightMin = 70;
    /// Added to every entry's height.
    float padding = 0;
    /// The run goes from startValue to endValue.
    float startValue = 0;
    float endValue = 1;
    /// Optional; both must be set to be used.
    sea::Ref<sea::Button> moveTopBtn;
    sea::Ref<sea::Button> moveBottomBtn;
    /// Game time the run began.
    float startTime = std::numeric_limits<float>::lowest();
    float Down2TopDuration = 0.5f;

    /// The first child of the viewport (cached).
    sea::Node* content();
    /// The scroll view on the node (cached).
    sea::ScrollRect* scrollRect();
    /// The horizontal scrollbar when the list scrolls horizontally, else the vertical one (cached).
    sea::Scrollbar* scrollbar();

    void OnCreated() override;
    /// Pads and lays out the entries and wires the move buttons.
    void OnFirstFrame() override;
    /// Runs the list, switches the scroll view on at a release and shows or hides the move buttons.
    void OnTick() override;

    /// Every entry's height becomes max(btnHeightMin, height + padding).
    void AddPadding();
    /// Shows the list's display (added when missing) when it is not showing.
    void Show();
    /// Hides it when it is showing.
    void Hide();
    /// Position 0, shown.
    void ToBottom();
    /// From the current position to 0 / to 1.
    void MoveToBottom();
    void MoveToTop();
    /// Position 0, then runs to 1.
    void ToTop();
    /// Sets the position.
    void ToCenter(float value);
    /// Kept for scene data; always 0.
    int UpdateItemHeight() { return 0; }

  private:
    bool Vertical();
    float Value();
    void SetValue(float v);
    void Run(float from, float to);
    bool running_ = false;
    bool wired_ = false;
};

}  // namespace seaside
