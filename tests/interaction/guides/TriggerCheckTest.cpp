/*
 * Moves a point over box colliders and calls MyTriggerCheck::Check by hand, collecting the enter
 * and leave events as strings so that their order can be compared. Later tests hit
 * TriggerActivation directly and follow the result through ItemFinish and StepFinish to the
 * progress bar and the closing message. Most checks need no frame steps, as the point is placed
 * directly; steps appear where components have to start, be removed or animate.
 */
#include <string>
#include <vector>

#include "../../ui/sequences/SequenceFixture.h"
#include "interaction/ItemFinish.h"
#include "interaction/MyTriggerCheck.h"
#include "interaction/StepFinish.h"
#include "interaction/TriggerActivation.h"
#include "platform/core/Node.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Slider.h"
#include "shell/ProgressBar.h"

namespace seqtest {
namespace {

using seaside::MyTriggerCheck;
using seaside::TriggerActivation;

// Counts the messages a step sends.
class StepReceiver : public sea::Component {
  public:
    // Reached by name through the type registry when a finished step sends its message, so the
    // count shows how often that message arrived.
    void Play() { ++calls; }
    int calls = 0;
};

// Root nodes: the dragged point and 1 x 1 boxes; "Good" is a target, "Plain" has no activation.
const char* kBoxes = R"({"name": "Point", "position": [10, 10, 0]},
    {"name": "Good", "position": [0, 0, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]},
                                                           {"type": "TriggerActivation"}]},
    {"name": "Plain", "position": [0, 0, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
    {"name": "Far", "position": [5, 0, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]},
                                                          {"type": "TriggerActivation"}]})";

class TriggerCheckTest : public SequenceFixture {
  protected:
    // The type must be registered before a test loads its scene: the JSON creates StepReceiver by
    // its type name, and the finish message looks up "Play" by its method name.
    void SetUp() override {
        SequenceFixture::SetUp();
        sea::TypeRegistry::Instance()
            .Add<StepReceiver, sea::Component>("StepReceiver")
            .Method("Play", &StepReceiver::Play);
    }
    // Wires a check on Point that records "In:<node>" and "Out".
    MyTriggerCheck MakeCheck() {
        // The listeners capture the fixture and not the local check, so they stay valid when the
        // check is returned by value.
        MyTriggerCheck c;
        c.InitWithGO(*Find("Point"));
        c.InTriggerEvent.AddListener(
            [this](sea::Vec3, sea::Node* n) { events.push_back("In:" + n->Name()); });
        c.OutTriggerEvent.AddListener([this] { events.push_back("Out"); });
        return c;
    }
    // Sets the position at once with no frame in between; a test calls Check itself when it wants
    // the new place examined.
    void MoveTo(float x, float y) { Find("Point")->SetPosition({x, y, 0}); }
    std::vector<std::string> events;
};

TEST_F(TriggerCheckTest, ChecksOnlyAfterMovingMoreThanTheTolerance) {
    ASSERT_TRUE(Load("", kBoxes));
    MyTriggerCheck c = MakeCheck();
    c.targetTriggers = {sea::Ref<sea::Node>(Find("Far"))};
    // Inside Far's box, moving 0.15 per frame: every second frame is examined.
    int examined = 0;
    c.InTriggerEvent.AddListener([&](sea::Vec3, sea::Node*) { ++examined; });
    // x runs through 4.6, 4.75, 4.9, 5.05, 5.2 and 5.35, all inside Far's box from 4.5 to 5.5. The
    // first is a long way from the start, 4.75 is just 0.15 on and is skipped, 4.9 is 0.3 from the
    // last examined place and counts, and so on: three in total. A skipped check must leave
    // lastPos alone, or steps of 0.15 would never add up.
    for (int i = 0; i < 6; ++i) {
        MoveTo(4.6f + 0.15f * float(i), 0);
        c.Check();
    }
    EXPECT_EQ(examined, 3);
    // A move of exactly the tolerance is not examined.
    MoveTo(c.lastPos.x + 0.2f, 0);
    c.Check();
    EXPECT_EQ(examined, 3);
}

TEST_F(TriggerCheckTest, EventsFollowTheCollidersUnderThePoint) {
    ASSERT_TRUE(Load("", kBoxes));
    MyTriggerCheck c = MakeCheck();
    MoveTo(20, 20);
    c.Check();  // nothing there: the first empty check leaves once
    MoveTo(30, 30);
    c.Check();
    EXPECT_EQ(events, (std::vector<std::string>{"Out"}));
    events.clear();
    // Both positions lie in Far's box and are 0.3 apart, more than the tolerance, so the second
    // check is examined too.
    MoveTo(5, 0);
    c.Check();  // an accepted target, on every check while inside
    MoveTo(5.3f, 0);
    c.Check();
    EXPECT_EQ(events, (std::vector<std::string>{"In:Far", "In:Far"}));
    events.clear();
    MoveTo(0, 0);
    c.Check();  // Good and Plain together, in physics order; the last one decides
    // Plain has a collider but no TriggerActivation, so it raises "Out" even though Good was
    // accepted in the same check, and isInTrigger ends up false.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "In:Good");
    EXPECT_EQ(events[1], "Out");
    EXPECT_FALSE(c.isInTrigger);
}

TEST_F(TriggerCheckTest, ListedTargetsAreEquippedAndOnlyTheyCount) {
    ASSERT_TRUE(Load("", kBoxes + std::string(R"(, {"name": "Pic", "position": [0, 5, 0],
        "rect": {"size": [2, 2]}, "components": [{"type": "Image"}]}, {"name": "Bare", "position": [500, 500, 0]})")));
    MyTriggerCheck c;
    // Targets are listed before InitWithGO because that call goes through the list and adds the
    // missing components.
    c.targetTriggers = {sea::Ref<sea::Node>(Find("Pic")), sea::Ref<sea::Node>(Find("Bare"))};
    c.InitWithGO(*Find("Point"));
    EXPECT_EQ(c.checkPoint.Get(), Find("Point"));
    EXPECT_NE(Find("Bare")->GetComponent<TriggerActivation>(), nullptr);
    // Bare has no rect in the scene and receives a 100 x 100 box, while Pic's box follows its 2 x
    // 2 rect. Bare stands at (500, 500), so its large box covers none of the points tested below.
    EXPECT_EQ(Find("Bare")->GetComponent<sea::BoxCollider2D>()->Size(), (sea::Vec2{100, 100}));
    EXPECT_EQ(Find("Pic")->GetComponent<sea::BoxCollider2D>()->Size(), (sea::Vec2{2, 2}));
    // Only the enter event is recorded in this test, so an empty list means that no target was
    // entered and says nothing about leaving.
    c.InTriggerEvent.AddListener([this](sea::Vec3, sea::Node* n) { events.push_back("In:" + n->Name()); });
    MoveTo(5, 0);
    c.Check();  // Far has an activation but is not listed
    EXPECT_TRUE(events.empty());
    MoveTo(0, 5);
    c.Check();
    EXPECT_EQ(events, (std::vector<std::string>{"In:Pic"}));
}

TEST_F(TriggerCheckTest, AOneTimeTargetCannotBeHitAgain) {
    ASSERT_TRUE(Load("", kBoxes));
    auto* far = Get<TriggerActivation>("Far");
    far->oneTime = true;
    int hits = 0;
    far->triggerEvent.AddListener([&](sea::Vec3, sea::Node*) { ++hits; });
    // Looks the target up through physics, as a real hit would. Once Far's collider is gone, the
    // query has nothing of Far to return and no second activation follows.
    auto hitUnderPoint = [&] {
        for (sea::Collider2D* col : sea::Physics2D::OverlapPointAll({5, 0}))
            if (auto* a = col->GetNode().GetComponent<TriggerActivation>(); a && a->Enabled())
                a->Activation(sea::Vec3{5, 0, 0}, Find("Point"));
    };
    hitUnderPoint();
    // The frame between the two hits is when the used target loses its collider; the last
    // expectation confirms that it is gone.
    Step();
    hitUnderPoint();
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(Find("Far")->GetComponent<sea::BoxCollider2D>(), nullptr);
}

// Four targets under one step with a progress bar and a receiver for the end of the step.
TEST_F(TriggerCheckTest, AStepCountsItsTargetsOnceEachAndReportsOnce) {
    // Targets T0 to T3 stand at x 0, 3, 6 and 9. They carry ItemFinish but no TriggerActivation;
    // the one fetched further down is added once the scene runs.
    std::string targets;
    for (int i = 0; i < 4; ++i)
        targets += std::string(i ? "," : "") + R"({"name": "T)" + std::to_string(i) + R"(", "position": [)" +
                   std::to_string(i * 3) +
                   R"(, 0, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]},
                                                                      {"type": "ItemFinish"}]})";
    ASSERT_TRUE(Load("", R"({"name": "Next", "components": [{"type": "StepReceiver"}]},
        {"name": "Step", "components": [{"type": "StepFinish",
             "finishMessage": {"TargetGO": "Next", "MessageName": "Play"}}], "children": [)" +
                             targets + "]}"));
    // The bar is built in code: a slider and the bar on one node.
    sea::Node* bar = Find("Next")->CreateChild("Bar");
    auto* slider = bar->AddComponent<sea::Slider>();
    auto* progress = bar->AddComponent<seaside::ProgressBar>();
    progress->slider = sea::Ref<sea::Slider>(slider);
    // The slider, bar and step are linked before the first Step, so they are complete when the
    // components start.
    Get<seaside::StepFinish>("Step")->progressBar = sea::Ref<seaside::ProgressBar>(progress);
    Step();
    // The step gathers its own items from its children. Each of the four is worth a quarter, which
    // is where the expected bar values come from.
    ASSERT_EQ(Get<seaside::StepFinish>("Step")->items.size(), 4u);

    auto* receiver = Get<StepReceiver>("Next");
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* a = Get<TriggerActivation>("Step/T" + std::to_string(i));
        a->Activation(Find("Next"));
        // Repeats the hit on the last target before the frame ends. Neither a second message nor a
        // second sound may come from it, hence the counts of one below.
        if (i == 3) a->Activation(Find("Next"));  // a second hit in the same frame
        // Waits for the slider to glide to its new value; read right after the hit, it could still
        // be on the way.
        StepSeconds(0.25);
        EXPECT_NEAR(slider->Value(), expected[i], 1e-3);
        EXPECT_EQ(receiver->calls, i == 3 ? 1 : 0);
        EXPECT_TRUE(Get<seaside::ItemFinish>("Step/T" + std::to_string(i))->isFinish);
    }
    EXPECT_EQ(SoundCount("hecai"), 1);
    // The bar stays up for a moment after completion: it is still showing at 0.25 s and gone by
    // 0.45 s.
    EXPECT_TRUE(progress->isShowing);
    StepSeconds(0.2);
    EXPECT_FALSE(progress->isShowing);
    EXPECT_EQ(Find("Step/T3")->GetComponent<TriggerActivation>(), nullptr);
}

}  // namespace
}  // namespace seqtest
