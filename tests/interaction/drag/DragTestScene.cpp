/*
 * Builds the JSON scene that the drag tests load and gathers what happens in it as lines in one
 * shared list. SetUp resets the state that outlives a test, Load parses the scene and steps a
 * frame, and from then on the item can be found, listened to and carried. Scene messages reach the
 * list through a probe component, item and trigger events through listeners attached on request.
 */
#include "DragTestScene.h"

#include "helpers/CanvasScene.h"
#include "interaction/DragGuideLink.h"
#include "interaction/register.h"
#include "platform/reflect/TypeRegistry.h"

namespace dragtest {

namespace {
// Receives messages from scene data and writes them into the record.
class DragProbe : public sea::Component {
  public:
    void Play() { Record().push_back("finMsg"); }
};
}  // namespace

std::vector<std::string>& Record() {
    static std::vector<std::string> lines;
    return lines;
}

std::string Scene(const std::string& itemFields, const std::string& triggerFields, const std::string& targets,
                  bool withTrigger) {
    // The fields follow existing members of the same object, so a comma is needed exactly when
    // there are some; after an empty string it would leave invalid JSON.
    const std::string sep = itemFields.empty() ? "" : ", ";
    const std::string tsep = triggerFields.empty() ? "" : ", ";
    // Starts with a comma because it extends the component array after DragItem; without a trigger
    // the array ends there.
    const std::string trigger = withTrigger ? R"(, {"type": "ItemActionTrigger", "targetTrans": )" + targets +
                                                  tsep + triggerFields + "}"
                                            : "";
    return seatest::CanvasScene(R"(
         {"name": "Shelf", "rect": {"pos": [-400, 0], "size": [300, 300]},
          "children": [
            {"name": "Item", "rect": {"pos": [0, 0], "size": [100, 100]},
             "components": [{"type": "Image"},
                            {"type": "DragItem", "UIIcon": "Canvas/Shelf/Item/Icon",
                             "DragImage": "Canvas/Shelf/Item/Drag",
                             "finMsg": {"TargetGO": "Canvas/Probe", "MessageName": "Play"})" +
           sep + itemFields + "}" + trigger + R"(],
             "children": [{"name": "Icon", "rect": {"size": [100, 100]}, "components": [{"type": "Image"}]},
                          {"name": "Drag", "rect": {"size": [100, 100]}, "components": [{"type": "Image"}]}]},
            {"name": "Other", "rect": {"pos": [0, 100], "size": [50, 50]}}]},
         {"name": "T1", "rect": {"pos": [400, 0], "size": [80, 80]}},
         {"name": "T2", "rect": {"pos": [400, 300], "size": [80, 80]}},
         {"name": "Probe", "components": [{"type": "DragProbe"}]}
    )");
}

void DragTest::SetUp() {
    sea::TypeRegistry& r = sea::TypeRegistry::Instance();
    // The registry is a shared instance, so a later SetUp in the same process finds the types
    // already there and must not add them twice.
    if (!r.Find("DragItem")) seaside::RegisterInteraction(r);
    if (!r.Find("DragProbe")) r.Add<DragProbe, sea::Component>("DragProbe").Method("Play", &DragProbe::Play);
    Record().clear();
    seaside::DragItem::oneItemDraging = false;
    seaside::DragGuideLink::Link({[this](sea::Vec3 p) { guideAt.push_back(p); },
                                  [this](sea::Vec3 p) { guideAt.push_back(p); }, [this] { ++guideEnds; }});
}

void DragTest::TearDown() {
    // The linked callbacks capture this fixture, which is destroyed after its test, so they must
    // not stay linked.
    seaside::DragGuideLink::Link({});
}

bool DragTest::Load(const std::string& itemFields, const std::string& triggerFields,
                    const std::string& targets, bool withTrigger) {
    if (!LoadSceneJson(Scene(itemFields, triggerFields, targets, withTrigger))) return false;
    Step();
    return Item() != nullptr;
}

seaside::DragItem* DragTest::Item() {
    sea::Node* n = Find("Canvas/Shelf/Item");
    // Covers an item that hangs directly under the canvas instead of its shelf.
    if (!n) n = Find("Canvas/Item");
    return n ? n->GetComponent<seaside::DragItem>() : nullptr;
}

seaside::ItemActionTrigger* DragTest::Trigger() {
    return Item()->GetItemActionTrigger();
}

void DragTest::RecordEvents() {
    seaside::DragItem* d = Item();
    d->ChildActionStartEvent.AddListener([] { Record().push_back("start"); });
    d->ChildActionStopEvent.AddListener([] { Record().push_back("stop"); });
    d->clickEvent.AddListener([] { Record().push_back("click"); });
    d->finEvent.AddListener([] { Record().push_back("finEvent"); });
    d->disableEvent.AddListener([] { Record().push_back("disable"); });
    // Null when the scene was loaded without a trigger.
    if (auto* t = Trigger())
        t->triggerEvent.AddListener([](sea::Node* n) { Record().push_back("hit:" + (n ? n->Name() : "?")); });
}

void DragTest::CarryTo(sea::Vec2 to, int frames) {
    const sea::Vec2 from = Aim("Canvas/Shelf/Item");
    Press(from);
    // Counting from 1 makes the last move land exactly on the goal: 2 frames give the midpoint,
    // then the end.
    for (int k = 1; k <= frames; ++k) Move(sea::Vec2::Lerp(from, to, float(k) / float(frames)));
}

}  // namespace dragtest
