#pragma once
// A free-standing category button: a tap announces its category, plays "click_btn" and shows a
// small burst on the button.
#include "DressUpSystem/DressClass1.h"
#include "platform/core/Component.h"
#include "platform/ui/SpriteRef.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class Class1Btn : public sea::Component {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    /// Resource path of the burst.
    static constexpr const char* kClickEffect = "Particle/BtnClickEffect";

    sea::Ref<sea::Node> iconImg;
    DressClass1 data;

    /// The node's button (added if missing) taps this.
    void OnFirstFrame() override;
    /// "ChangeType" with the category, "click_btn", the burst.
    void BtnClick();
    /// Sets the picture and sizes it to the picture.
    void SetIcon(const sea::SpriteRef& newIcon);
};

}  // namespace seaside
