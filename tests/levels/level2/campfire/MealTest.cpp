/*
 * Builds a family meal as JSON text and feeds its people by activating their triggers directly
 * with the fish node, in place of a real drag and drop. A person takes one fish, changes layer and
 * loses the trigger and collider; once everyone is eating, the meal ends on the next tick and the
 * victory follows two seconds later. The sound trace serves as the clock for that delay. The tests
 * step one frame after loading, since the triggers and default colliders are not in the scene
 * text.
 */
#include <string>

#include "CampfireFixture.h"
#include "interaction/TriggerActivation.h"
#include "levels/level2/EatFishCtrl.h"
#include "levels/level2/Lv2_2GameManager.h"
#include "levels/level2/PeopleEatFish.h"
#include "platform/core/Node.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Layers.h"
#include "ui/ViewItemDisplay.h"

namespace campfiretest {
namespace {

using seaside::EatFishCtrl;
using seaside::PeopleEatFish;
using seaside::TriggerActivation;

std::string Person(const std::string& name, const std::string& extra = "") {
    // The display and Anim paths refer to the Wait and Eat children created in the same text, so
    // the name must be unique under Canvas. Extra components are appended to the array and must
    // start with a comma.
    const std::string p = "Canvas/" + name;
    return R"({"name": ")" + name + R"(", "layer": "People", "components": [{"type": "ViewItemDisplay"},
        {"type": "PeopleEatFish", "display": ")" +
           p + R"(/Wait", "Anim": ")" + p + R"(/Eat"})" + extra + R"(],
        "children": [{"name": "Wait"}, {"name": "Eat"}]})";
}

// Two family members, the plate, the meal view, the level manager and its victory view.
const std::string kMeal = Person("P0") + ", " + Person("P1") + R"(,
    {"name": "Meal", "components": [{"type": "ViewItemDisplay"}, {"type": "EatFishCtrl",
        "mainView": {"path": "Canvas/Meal", "type": "ViewItemDisplay"},
        "peoples": [{"path": "Canvas/P0", "type": "ViewItemDisplay"}, {"path": "Canvas/P1", "type": "ViewItemDisplay"}],
        "pan": {"path": "Canvas/Pan", "type": "ViewItemDisplay"}}]},
    {"name": "Pan", "components": [{"type": "ViewItemDisplay"}]},
    {"name": "Fish"},
    {"name": "Level", "components": [{"type": "Lv2_2GameManager",
        "victoryView": {"path": "Canvas/Victory", "type": "VictoryView"}}]},
    {"name": "Victory", "components": [{"type": "ViewDisplay"}, {"type": "VictoryView"}]})";

class MealTest : public CampfireFixture {
  protected:
    // A fish dropped on a person: the trigger's activation with the fish.
    void Give(TriggerActivation* trigger) {
        // Stops this helper only, so a missing trigger fails the test without being dereferenced.
        ASSERT_NE(trigger, nullptr);
        trigger->Activation(trigger->GetNode().Position(), Find("Canvas/Fish"));
    }
    void Give(const std::string& person) { Give(Get<TriggerActivation>("Canvas/" + person)); }
    // Gives the time of the first victory sound, or -1 while there is none, so a negative result
    // means it has not been heard yet.
    double VictoryTime() const {
        for (const auto& f : Sounds())
            if (f.name == "成功通关") return f.t;
        return -1;
    }
};

TEST_F(MealTest, APersonAcceptsOneFishOnly) {
    // P2 brings its own 30 by 40 collider, while P0 and P1 have none in the scene text.
    ASSERT_TRUE(Load(kMeal + ", " + Person("P2", R"(, {"type": "BoxCollider2D", "size": [30, 40]})")));
    Step();
    auto* box = Get<sea::BoxCollider2D>("Canvas/P0");
    ASSERT_NE(box, nullptr);
    // The size a person gets when the scene gives no collider.
    EXPECT_EQ(box->Size(), (sea::Vec2{100, 100}));
    EXPECT_EQ(Get<sea::BoxCollider2D>("Canvas/P2")->Size(), (sea::Vec2{30, 40}));  // the scene's own is kept
    EXPECT_FLOAT_EQ(Alpha("Canvas/P0/Eat"), 0.0f);
    EXPECT_EQ(Find("Canvas/P0")->Layer(), sea::Layers::NameToLayer("People"));

    // Kept in a variable so that both drops reach the same trigger with no frame between them;
    // after the first drop a new lookup would no longer find it.
    auto* trigger = Get<TriggerActivation>("Canvas/P0");
    Give(trigger);
    Give(trigger);  // a second drop in the same frame, before the trigger is removed
    auto* eater = Get<PeopleEatFish>("Canvas/P0");
    EXPECT_TRUE(eater->isEating);
    EXPECT_EQ(Find("Canvas/P0")->Layer(), sea::Layers::NameToLayer("UI"));
    // No frame has passed since the drops, and yet the lookups no longer return the collider or
    // the trigger.
    EXPECT_EQ(Find("Canvas/P0")->GetComponent<sea::BoxCollider2D>(), nullptr);
    EXPECT_EQ(Find("Canvas/P0")->GetComponent<TriggerActivation>(), nullptr);
    // One sound for two drops shows that the second was ignored.
    EXPECT_EQ(SoundCount("xiaochenggong"), 1);
    // Long enough for the cross-fade from the waiting picture to the eating one.
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(Alpha("Canvas/P0/Eat"), 1.0f);
    EXPECT_FLOAT_EQ(Alpha("Canvas/P0/Wait"), 0.0f);
    EXPECT_FALSE(Get<PeopleEatFish>("Canvas/P1")->isEating);
}

TEST_F(MealTest, TheMealEndsInTheTickTheLastPersonEatsAndTheVictoryFollowsTwoSecondsLater) {
    ASSERT_TRUE(Load(kMeal));
    Step();
    auto* meal = Get<EatFishCtrl>("Canvas/Meal");
    EXPECT_EQ(seaside::Lv2_2GameManager::Instance(), Get<seaside::Lv2_2GameManager>("Canvas/Level"));
    // Frames before Play must not end the meal.
    Step(3);
    EXPECT_FALSE(meal->isFinish);  // not playing yet
    Call("Canvas/Meal", "EatFishCtrl", "Play");
    EXPECT_TRUE(meal->isPlaying);
    Give("P0");
    Step(3);
    EXPECT_FALSE(meal->isFinish);
    Give("P1");
    // Giving the last fish does not end the meal by itself; the check runs in the following tick.
    EXPECT_FALSE(meal->isFinish);
    Step();
    EXPECT_TRUE(meal->isFinish);
    // Taken right after the ending tick, as the zero point for the victory delay.
    const double ended = Now();
    EXPECT_EQ(SoundCount("hecai"), 1);
    // At 1.9 s the victory must still be silent, and at 2.1 s it must have sounded. The recorded
    // time is then compared with 2.0 s, within a thirtieth of a second.
    StepSeconds(1.9);
    EXPECT_LT(VictoryTime(), 0.0);
    StepSeconds(0.2);
    EXPECT_NEAR(VictoryTime() - ended, 2.0, 1.0 / 30);
    // One more second would reveal a meal that ends, or a victory that fires, repeatedly.
    StepSeconds(1.0);
    EXPECT_EQ(SoundCount("hecai"), 1);
    EXPECT_EQ(SoundCount("成功通关"), 1);
    EXPECT_FALSE(Get<seaside::ViewItemDisplay>("Canvas/Pan")->isShowing());
}

}  // namespace
}  // namespace campfiretest
