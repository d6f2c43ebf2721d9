#pragma once
// Opens a dress-up screen: the category buttons come in and run through once, and unless the
// child has already picked a category, the first one is picked for them.
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class Class1Btn;
class DressClass1Manager;
class DressClass2Manager;
class ModelScaleController;
class ViewItemDisplay;

class DressUpGameController : public sea::Component {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    /// Seconds from Play to the category run, and from the run to the default pick.
    static constexpr float kOpenDelay = 1.0f;
    static constexpr float kPickDelay = 2.0f;

    sea::Ref<DressClass1Manager> dressClass1Manager;
    sea::Ref<DressClass2Manager> dressClass2Manager;
    /// The category picked when there is no category grid.
    sea::Ref<Class1Btn> class1Btn;
    sea::Ref<ModelScaleController> modelScaleController;
    /// A button over the empty background; a tap hides the item grid.
    sea::Ref<sea::Node> BGSpaceBtn;
    /// Shown once a category is listed; optional.
    sea::Ref<ViewItemDisplay> nextStepBtn;

    /// Finds missing collaborators below and wires the background button.
    void OnFirstFrame() override;
    /// Opens the screen.
    void Play();
    /// Lets the category grid run through, then picks the default 2 s later; when the child
    /// already picked one, only shows the next-step button.
    void ShowAllClass1();
    /// Picks the first category of the grid unless one is listed; shows the next-step button.
    void ShowDefaultClass2();
    /// Taps class1Btn unless a category is listed; shows the next-step button.
    void ShowDefaultClass2_2();

  private:
    bool CategoryListed() const;
    void ShowNextStep();
};

}  // namespace seaside
