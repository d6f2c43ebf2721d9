// Time and sharing rules of drag items: the idle shake every 3 s, the pick-up sound's
// interval, and one carried item at a time.
#include "DragTestScene.h"
#include "interaction/DragItemSound.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace dragtest {
namespace {

class DragItemTimersTest : public DragTest {
  protected:
    float Now() { return static_cast<float>(GetEngine().Time().Time()); }
};

TEST_F(DragItemTimersTest, AnUntouchedItemShakesEveryThreeSeconds) {
    ASSERT_TRUE(Load(R"("AutoPlay": true, "ShakeWhenNoTouch": true)"));
    seaside::DragItem* d = Item();
    const float start = d->lastTouchTime;
    StepSeconds(2.9);
    EXPECT_FLOAT_EQ(d->lastTouchTime, start);  // no shake yet
    EXPECT_NEAR(d->GetNode().LocalEuler().z, 0, 1e-4);
    StepSeconds(0.2);
    EXPECT_GT(d->lastTouchTime, start + 3);
    Step(3);
    EXPECT_GT(std::abs(d->GetNode().LocalEuler().z), 0.01f);  // the refusal punch is running
    StepSeconds(3.0);
    EXPECT_GT(d->lastTouchTime, start + 6);

    // A touch anywhere postpones it.
    StepSeconds(2.0);
    const float before = d->lastTouchTime;
    Press(sea::Vec2{5, 5});
    Release(sea::Vec2{5, 5});
    const float touched = d->lastTouchTime;
    EXPECT_GT(touched, before);
    StepSeconds(1.5);  // past the old schedule
    EXPECT_FLOAT_EQ(d->lastTouchTime, touched);
}

TEST_F(DragItemTimersTest, ThePickUpSoundKeepsItsInterval) {
    ASSERT_TRUE(Load(R"("AutoPlay": true)"));
    auto* s = Item()->GetNode().AddComponent<seaside::DragItemSound>();
    s->soundName = "shua";
    s->SoundPlay();
    const float first = s->lastSoundTime;
    EXPECT_FLOAT_EQ(first, Now());
    StepSeconds(0.3);
    s->SoundPlay();
    EXPECT_FLOAT_EQ(s->lastSoundTime, first);  // 0.3 s later: not played again
    StepSeconds(0.3);
    s->SoundPlay();
    EXPECT_GT(s->lastSoundTime, first);
}

TEST_F(DragItemTimersTest, OneItemAtATime) {
    for (bool exclusive : {true, false}) {
        ASSERT_TRUE(Load(R"("AutoPlay": true)"));
        sea::Node* other = Find("Canvas")->CreateChild("ItemB");
        other->EnsureRect();
        other->SetAnchoredPosition({-400, -300});
        auto* b = other->AddComponent<seaside::DragItem>();
        b->AutoPlay = true;
        b->oneTimeOneDrag = exclusive;
        Step();
        CarryTo(Aim("Canvas/T2"), 2);
        EXPECT_TRUE(seaside::DragItem::oneItemDraging);
        b->DragStart();  // pressed by a second finger while the first item is carried
        EXPECT_EQ(b->isPickUp, !exclusive) << exclusive;
        Release(Aim("Canvas/T2"));
        StepSeconds(0.3);
        EXPECT_FALSE(seaside::DragItem::oneItemDraging);
        EXPECT_FALSE(b->isPickUp);
    }
}

}  // namespace
}  // namespace dragtest
