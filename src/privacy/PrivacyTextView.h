#pragma once
// What the two privacy-policy viewers share: their scene-configured parts, the kind of build they
// belong to (a viewer on the other kind's build switches its node off when created), placing a
// cleaned text in the scroll view, and the message shown when the policy cannot be fetched.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class Button;
class Node;
class Scrollbar;
class Text;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class PrivacyTextView : public sea::Component {
  public:
    static void Register(sea::TypeRegistry& r);

    /// The scrolled content.
    sea::Ref<sea::Node> content;
    /// The policy text.
    sea::Ref<sea::Text> txt;
    /// The text's vertical scrollbar.
    sea::Ref<sea::Scrollbar> scrollbar;
    /// The loading indicator.
    sea::Ref<sea::Node> waitImage;
    /// Open and close the viewer.
    sea::Ref<sea::Button> showBtn, closeBtn;
    /// The canvas-sized root used for landscape sizing.
    sea::Ref<sea::Node> root;
    /// The scroll view.
    sea::Ref<sea::Node> scrollView;
    /// Landscape layout: the scroll view takes 0.6623681 of the root's width.
    bool isHorizontal = false;

    /// Switches the node off on a build of the other kind.
    void OnCreated() override;

  protected:
    /// True for the overseas viewer.
    virtual bool ForOverseas() const = 0;
    /// Sizes for landscape, sets the text, and after `delay` seconds fits the content's height to
    /// the text (+150) and scrolls to the top.
    void ApplyText(const std::string& text, float delay);
    /// A failed fetch: the indicator goes, and a viewer that has no policy yet says so.
    void ShowFetchFailed();
    /// Shows or hides the loading indicator.
    void SetWaiting(bool waiting);
    /// Whether a policy text was placed.
    bool hasText_ = false;
};

}  // namespace seaside
