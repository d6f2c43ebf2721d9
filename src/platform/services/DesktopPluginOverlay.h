#pragma once
// What the desktop stand-in of the native plugin draws in windowed runs: its simulated native views
// (open-ad splash, banner strip, interstitial, rewarded "video", native-ad card, system dialogs) as
// engine UI nodes on one canvas kept across scene loads and sorted above every game canvas, so
// they cover the game and take the pointer where they lie, as native views over the game do.
// One view per slot; showing a slot again replaces its view.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace sea {

class Node;
class Text;

class DesktopPluginOverlay {
  public:
    using Action = std::function<void()>;

    /// The places a view can take.
    enum class Slot { Splash, Banner, Interstitial, Reward, Native, Dialog, Count };
    /// How a view lies: over the whole window (blocking it), as a strip along the bottom, or as a card
    /// in the lower middle.
    enum class Shape { FullScreen, BottomStrip, Card };

    struct ButtonSpec {
        std::string label;
        Action onClick;
    };
    struct ViewSpec {
        Shape shape = Shape::FullScreen;
        std::string title;
        std::string body;
        std::vector<ButtonSpec> buttons;
        /// BottomStrip: the strip's height in screen pixels.
        int heightPixels = 0;
        /// The colour of the view's face, 0xRRGGBB.
        unsigned rgb = 0x3FA9F5;
        /// The view takes the pointer where it lies (else it is only drawn).
        bool catchesPointer = true;
    };

    /// The sorting order of the overlay canvas: above every canvas of the game.
    static constexpr int kSortingOrder = 30000;
    /// The name of the canvas's node.
    static constexpr const char* kRootName = "(plugin) native views";

    /// Shows (or replaces) the view of a slot; the canvas is made on first use.
    void Show(Slot slot, const ViewSpec& spec);
    /// Removes the view of a slot (nothing when none).
    void Hide(Slot slot);
    /// Whether a slot shows a view.
    bool Showing(Slot slot) const;
    /// Changes the body text of a slot's view.
    void SetBody(Slot slot, const std::string& body);
    /// Shows or hides one button of a slot's view (by its index among the view's buttons).
    void SetButtonActive(Slot slot, size_t index, bool active);
    /// The view's node of a slot, or nullptr (tests).
    Node* ViewNode(Slot slot) const;

  private:
    Node* Root();
    void Build(Node& view, const ViewSpec& spec);

    Ref<Node> root_;
    Ref<Node> views_[size_t(Slot::Count)];
};

}  // namespace sea
