/*
 * Describes the guide, trigger and completion components to a type registry, so that scene data
 * can fill their fields and messages can reach their methods by name. One function holds a
 * separate chain per class: Add gives the class its name and base, then Field and Method pair a
 * string with a member pointer. The compiler checks the pointer but not the string, so when a
 * member is renamed its string has to stay as long as scenes use the old name. All entries name
 * sea::Component as base, and none relies on an earlier one.
 */
#include "interaction/register_guides.h"

#include "interaction/DragItem.h"
#include "interaction/DragItemGuide.h"
#include "interaction/DragItemGuide2.h"
#include "interaction/DragItemGuideGroup.h"
#include "interaction/Guide.h"
#include "interaction/GuideClickPos.h"
#include "interaction/HandCtrl.h"
#include "interaction/InteractiveGuide.h"
#include "interaction/InteractiveGuide2.h"
#include "interaction/InteractiveGuideGroup.h"
#include "interaction/ItemFinish.h"
#include "interaction/StepFinish.h"
#include "interaction/TriggerActivation.h"
#include "platform/reflect/TypeRegistry.h"
#include "shell/ProgressBar.h"
#include "ui/UIInteractiveManager.h"

namespace seaside {

void RegisterGuides(sea::TypeRegistry& r) {
    // The strings repeat the members' spelling exactly, "HandeClick" included; a caller has to use
    // that spelling.
    r.Add<Guide, sea::Component>("Guide")
        .Field("hand", &Guide::hand)
        .Field("ClickPosition", &Guide::ClickPosition)
        .Field("arrow", &Guide::arrow)
        .Field("speed", &Guide::speed)
        .Field("startRotate", &Guide::startRotate)
        .Field("endRotate", &Guide::endRotate)
        .Field("clickTime", &Guide::clickTime)
        .Method("HandeClick", &Guide::HandeClick)
        .Method("HandeClick2", &Guide::HandeClick2)
        .Method("End", &Guide::End);

    r.Add<DragItemGuide, sea::Component>("DragItemGuide")
        .Field("isActiveWithDragItem", &DragItemGuide::isActiveWithDragItem)
        .Field("finEvent", &DragItemGuide::finEvent)
        .Method("Play", &DragItemGuide::Play)
        .Method("Finish", &DragItemGuide::Finish);
    using G2 = DragItemGuide2;
    // Registered on sea::Component and not on DragItemGuide, so the names the two share are listed
    // again. ShowGuide is a field here, while ItemActionTrigger4 registers a method of that name.
    r.Add<G2, sea::Component>("DragItemGuide2")
        .Field("isActiveWithDragItem", &G2::isActiveWithDragItem)
        .Field("ShowGuide", &G2::ShowGuide)
        .Field("ShowGuideSelf", &G2::ShowGuideSelf)
        .Field("guideTypeIsHand", &G2::guideTypeIsHand)
        .Field("finEvent", &G2::finEvent)
        .Method("Play", &G2::Play)
        .Method("Finish", &G2::Finish);
    // Has no Play entry: a group offers Finish alone, as InteractiveGuideGroup does.
    r.Add<DragItemGuideGroup, sea::Component>("DragItemGuideGroup")
        .Field("items", &DragItemGuideGroup::items)
        .Field("finEvent", &DragItemGuideGroup::finEvent)
        .Method("Finish", &DragItemGuideGroup::Finish);

    // displayTran and AnimPlay belong to this entry; InteractiveGuide2 below has neither.
    r.Add<InteractiveGuide, sea::Component>("InteractiveGuide")
        .Field("isActiveWithDragItem", &InteractiveGuide::isActiveWithDragItem)
        .Field("finEvent", &InteractiveGuide::finEvent)
        .Field("displayTran", &InteractiveGuide::displayTran)
        .Method("Play", &InteractiveGuide::Play)
        .Method("Finish", &InteractiveGuide::Finish)
        .Method("AnimPlay", &InteractiveGuide::AnimPlay);
    r.Add<InteractiveGuide2, sea::Component>("InteractiveGuide2")
        .Field("isActiveWithDragItem", &InteractiveGuide2::isActiveWithDragItem)
        .Field("finEvent", &InteractiveGuide2::finEvent)
        .Method("Play", &InteractiveGuide2::Play)
        .Method("Finish", &InteractiveGuide2::Finish);
    r.Add<InteractiveGuideGroup, sea::Component>("InteractiveGuideGroup")
        .Field("uIInteractiveManagers", &InteractiveGuideGroup::uIInteractiveManagers)
        .Field("finEvent", &InteractiveGuideGroup::finEvent)
        .Method("Finish", &InteractiveGuideGroup::Finish);
    r.Add<HandCtrl, sea::Component>("HandCtrl")
        .Field("n0", &HandCtrl::n0)
        .Field("n1", &HandCtrl::n1)
        .Field("time", &HandCtrl::time)
        .Method("AnimPlay", &HandCtrl::AnimPlay)
        .Method("AnimStop", &HandCtrl::AnimStop);
    // No fields or methods to list; the entry still makes the type known to the registry by name.
    r.Add<GuideClickPos, sea::Component>("GuideClickPos");

    // The cast names the form of Activation that takes a node: given a bare overloaded name, the
    // compiler could not deduce which member pointer Method should receive.
    r.Add<TriggerActivation, sea::Component>("TriggerActivation")
        .Field("oneTime", &TriggerActivation::oneTime)
        .Field("triggerEvent", &TriggerActivation::triggerEvent)
        .Method("Activation",
                static_cast<void (TriggerActivation::*)(sea::Node*)>(&TriggerActivation::Activation))
        .Method("EditorInit", &TriggerActivation::EditorInit);
    r.Add<ItemFinish, sea::Component>("ItemFinish")
        .Field("isFinish", &ItemFinish::isFinish)
        .Field("TriggerEvent", &ItemFinish::TriggerEvent);
    r.Add<StepFinish, sea::Component>("StepFinish")
        .Field("finishMessage", &StepFinish::finishMessage)
        .Field("progressBar", &StepFinish::progressBar)
        .Method("FinishCheck", &StepFinish::FinishCheck);
}

}  // namespace seaside
