/*
 * Times the opening of a dress-up screen through delayed calls that name their method by string.
 * Play starts one of two chains: with a category manager, ShowAllClass1 and then
 * ShowDefaultClass2; without one, ShowDefaultClass2_2 alone. A category may be chosen during the
 * delays, so every step asks CategoryListed afresh before it acts. Each chain ends in
 * ShowNextStep, whether or not a default had to be picked.
 */
#include "DressUpSystem/DressUpGameController.h"

#include "DressUpSystem/Class1Btn.h"
#include "DressUpSystem/DressClass1Manager.h"
#include "DressUpSystem/DressClass2Manager.h"
#include "DressUpSystem/ModelScaleController.h"
#include "platform/core/Engine.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

// Play and ShowAllClass1 pass three of these method names to Invoke as strings, so a rename must
// be made in both places.
void DressUpGameController::Register(sea::TypeRegistry& r) {
    r.Add<DressUpGameController, sea::Component>("DressUpGameController")
        .Field("dressClass1Manager", &DressUpGameController::dressClass1Manager)
        .Field("dressClass2Manager", &DressUpGameController::dressClass2Manager)
        .Field("class1Btn", &DressUpGameController::class1Btn)
        .Field("modelScaleController", &DressUpGameController::modelScaleController)
        .Field("BGSpaceBtn", &DressUpGameController::BGSpaceBtn)
        .Field("nextStepBtn", &DressUpGameController::nextStepBtn)
        .Method("Play", &DressUpGameController::Play)
        .Method("ShowAllClass1", &DressUpGameController::ShowAllClass1)
        .Method("ShowDefaultClass2", &DressUpGameController::ShowDefaultClass2)
        .Method("ShowDefaultClass2_2", &DressUpGameController::ShowDefaultClass2_2);
}

void DressUpGameController::OnFirstFrame() {
    sea::Node& self = GetNode();
    // Only empty references are searched for, so a collaborator assigned beforehand is kept.
    if (!dressClass1Manager) dressClass1Manager = self.GetComponentInChildren<DressClass1Manager>(true);
    if (!dressClass2Manager) dressClass2Manager = self.GetComponentInChildren<DressClass2Manager>(true);
    if (!modelScaleController) modelScaleController = self.GetComponentInChildren<ModelScaleController>(true);
    if (sea::Node* bg = BGSpaceBtn.Get()) {
        // The listener keeps a reference rather than a raw this, and tests it on each tap, since
        // the button may outlive the controller.
        sea::Ref<DressUpGameController> me(this);
        bg->GetOrAddComponent<sea::Button>()->onClick.AddListener([me] {
            if (DressUpGameController* c = me.Get())
                if (DressClass2Manager* grid = c->dressClass2Manager.Get()) grid->Hide();
        });
    }
}

// Error as the grid's type means that nothing is listed yet. A missing grid also counts as not
// listed, so the default pick goes ahead.
bool DressUpGameController::CategoryListed() const {
    DressClass2Manager* grid = dressClass2Manager.Get();
    return grid && grid->dressType != DressType::Error;
}

void DressUpGameController::ShowNextStep() {
    if (ViewItemDisplay* next = nextStepBtn.Get()) next->Show(true);
}

void DressUpGameController::Play() {
    if (DressClass1Manager* categories = dressClass1Manager.Get()) {
        if (auto* view = categories->GetNode().GetComponent<ViewItemDisplay>()) view->Show();
        sea::Engine::Get().Invoke(*this, "ShowAllClass1", kOpenDelay);
    } else {
        sea::Engine::Get().Invoke(*this, "ShowDefaultClass2_2", kOpenDelay);
    }
}

void DressUpGameController::ShowAllClass1() {
    if (CategoryListed()) {
        // The child already chose: no automatic pick, but the way on must still appear.
        ShowNextStep();
        return;
    }
    if (DressClass1Manager* categories = dressClass1Manager.Get()) categories->ShowAllItem();
    // With the current delays, ShowAllClass1 runs 1 s after Play and the default pick 3 s after
    // it.
    sea::Engine::Get().Invoke(*this, "ShowDefaultClass2", kPickDelay);
}

void DressUpGameController::ShowDefaultClass2() {
    // The pick runs code outside this class that could destroy this component, so the reference is
    // tested before ShowNextStep reads a member.
    sea::Ref<DressUpGameController> self(this);
    if (!CategoryListed())
        if (DressClass1Manager* categories = dressClass1Manager.Get()) categories->SelectDefaultType();
    if (self) ShowNextStep();
}

void DressUpGameController::ShowDefaultClass2_2() {
    sea::Ref<DressUpGameController> self(this);
    if (!CategoryListed())
        if (Class1Btn* button = class1Btn.Get()) button->BtnClick();
    if (self) ShowNextStep();
}

}  // namespace seaside
