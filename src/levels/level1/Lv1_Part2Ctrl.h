#pragma once
// The castle-shaping part of Level 1: three stages, each a style picked from a list and then
// shaped with the shovel on a picture, then the decoration.
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class Class2View;
class ImageChange;
class ScrollViewWithDressUpBtn;
class UIInteractiveManager;

class Lv1_Part2Ctrl : public sea::Component {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    /// The style lists of the three stages.
    sea::Ref<ScrollViewWithDressUpBtn> yangShi1, yangShi2, yangShi3;
    /// The shovel sequences of the three stages.
    sea::Ref<UIInteractiveManager> chanZi1, chanZi2, chanZi3;
    /// The shaping pictures of the three stages.
    sea::Ref<ImageChange> imageChange1, imageChange2, imageChange3;
    /// The decoration view.
    sea::Ref<Class2View> class2View;

    /// Stage 1: the first list comes in; a confirmed style starts the first shovel.
    void Play();
    /// Stage 2, when the first picture is complete.
    void Step2();
    /// Stage 3, when the second picture is complete.
    void Step3();
    /// The decoration, when the third picture is complete.
    void Step4();
    /// Nothing (kept for scene wiring).
    void Finish() {}

  private:
    void Stage(ScrollViewWithDressUpBtn* list, const sea::Ref<UIInteractiveManager>& shovel, ImageChange* picture,
               const char* next);
    void Switch(const sea::Ref<UIInteractiveManager>& shovel);
};

}  // namespace seaside
