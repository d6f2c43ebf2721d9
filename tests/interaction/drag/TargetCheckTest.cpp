// The target check walked directly: hit radii of both modes, the shared hit counter, order,
// skipped targets and a list changed by a hit's own listener.
#include "DragTestScene.h"
#include "interaction/DragItemContinuousTarget.h"
#include "platform/core/Engine.h"

namespace dragtest {
namespace {

// Counts work units and completes after `needed` of them.
class CountingTarget : public seaside::DragItemContinuousTarget {
  public:
    int units = 0;
    int needed = 1000;
    bool Action1Time(seaside::DragItem*) override { return ++units >= needed; }
};

class TargetCheckTest : public DragTest {
  protected:
    void SetUp() override {
        DragTest::SetUp();
        ASSERT_TRUE(Load("", "", R"(["Canvas/T1", "Canvas/T2"])"));
        t1 = Find("Canvas/T1");
        t2 = Find("Canvas/T2");
        t1->SetPosition({4, 0, 0});
        t2->SetPosition({4, 3, 0});
        trigger = Trigger();
        trigger->triggerEvent.AddListener([this](sea::Node* n) { hits.push_back(n ? n->Name() : "?"); });
    }
    // Puts the check point (the item) at a world point.
    void CheckAt(sea::Vec3 p) {
        Item()->GetNode().SetPosition(p);
        trigger->Check1Time();
    }
    sea::Node* t1 = nullptr;
    sea::Node* t2 = nullptr;
    seaside::ItemActionTrigger* trigger = nullptr;
    std::vector<std::string> hits;
};

TEST_F(TargetCheckTest, HitRadiusOfEachMode) {
    struct Case {
        bool oneShot;
        float r;
        bool reached;
    };
    const Case cases[] = {
        {true, 0.74f, true}, {true, 0.76f, false}, {false, 0.49f, true}, {false, 0.51f, false}};
    auto* work = t1->AddComponent<CountingTarget>();
    for (const Case& c : cases) {
        hits.clear();
        work->units = 0;
        trigger->is1Time1Target = c.oneShot;
        trigger->triggerTime = -1;
        trigger->lastPos = {-10, -10};
        CheckAt({4 - c.r, 0, 0});
        const bool reached = c.oneShot ? !hits.empty() : work->units > 0;
        EXPECT_EQ(reached, c.reached) << (c.oneShot ? "one-shot " : "continuous ") << c.r;
        EXPECT_TRUE(c.oneShot || hits.empty());  // continuous work raises no hit event
    }
}

TEST_F(TargetCheckTest, TheSharedHitCounter) {
    t2->SetPosition({4.1f, 0, 0});  // both in reach, T1 first
    trigger->triggerTime = 3;
    std::vector<size_t> sizes;
    for (int i = 0; i < 4; ++i) {
        CheckAt({4, 0, 0});
        sizes.push_back(trigger->targetTrans.size());
    }
    EXPECT_EQ(hits, (std::vector<std::string>{"T1", "T1", "T1", "T2"}));
    EXPECT_EQ(sizes, (std::vector<size_t>{2, 2, 1, 0}));
    EXPECT_EQ(trigger->triggerTime, 0);

    // -1 never removes and hits on every check in reach.
    trigger->targetTrans = {t1, t2};
    trigger->triggerTime = -1;
    hits.clear();
    for (int i = 0; i < 5; ++i) CheckAt({4, 0, 0});
    EXPECT_EQ(hits.size(), 5u);
    EXPECT_EQ(trigger->targetTrans.size(), 2u);
}

TEST_F(TargetCheckTest, OrderAndReach) {
    struct Case {
        const char* name;
        bool inOrder;
        sea::Vec3 t2Pos;
        std::vector<std::string> hits;
    };
    const Case cases[] = {
        {"in order, only the second in reach", true, {0, 0, 0}, {}},
        {"any order, only the second in reach", false, {0, 0, 0}, {"T2"}},
        {"both in reach, the earlier wins", false, {4, 0.1f, 0}, {"T1"}},
    };
    for (const Case& c : cases) {
        hits.clear();
        trigger->targetTrans = {t1, t2};
        trigger->triggerTime = -1;
        trigger->IsTriggerInOrder = c.inOrder;
        t2->SetPosition(c.t2Pos);
        CheckAt(c.t2Pos.x == 0 ? sea::Vec3{0, 0, 0} : sea::Vec3{4, 0, 0});
        EXPECT_EQ(hits, c.hits) << c.name;
    }
}

TEST_F(TargetCheckTest, InactiveAndDestroyedTargets) {
    t1->SetActive(false);
    trigger->triggerTime = -1;
    CheckAt({4, 0, 0});
    EXPECT_EQ(hits, (std::vector<std::string>{"T1"}));  // hidden targets count by default
    hits.clear();
    trigger->checkDisableGO = false;
    t2->SetPosition({4, 0.2f, 0});
    CheckAt({4, 0, 0});
    EXPECT_EQ(hits, (std::vector<std::string>{"T2"}));
    hits.clear();
    GetEngine().DestroyImmediate(*t2);
    trigger->checkDisableGO = true;
    t1->SetActive(true);
    CheckAt({4, 0, 0});  // a dead entry is passed over
    EXPECT_EQ(hits, (std::vector<std::string>{"T1"}));
    trigger->SetActive();
    EXPECT_EQ(trigger->targetTrans.size(), 1u);  // arming drops it
}

TEST_F(TargetCheckTest, AHitListenerThatChangesTheTargets) {
    sea::Node* fresh = Find("Canvas/Probe");
    trigger->triggerEvent.AddListener([this, fresh](sea::Node*) { Item()->ChangeTarget(fresh); });
    CheckAt({4, 0, 0});
    ASSERT_EQ(trigger->targetTrans.size(), 1u);
    EXPECT_EQ(trigger->targetTrans[0].Get(), fresh);
}

TEST_F(TargetCheckTest, ContinuousWorkNeedsMovement) {
    trigger->is1Time1Target = false;
    auto* a = t1->AddComponent<CountingTarget>();
    auto* b = t2->AddComponent<CountingTarget>();
    a->needed = 2;
    t2->SetPosition({4, 0.1f, 0});
    CheckAt({4, 0, 0});  // the first check compares with a stale position
    const int first = a->units;
    for (int i = 0; i < 3; ++i) CheckAt({4, 0, 0});
    EXPECT_EQ(a->units, first);  // held still: no progress
    CheckAt({4.02f, 0, 0});
    CheckAt({4.04f, 0, 0});
    EXPECT_TRUE(trigger->targetTrans.size() == 1u && trigger->targetTrans[0].Get() == t2);
    EXPECT_EQ(a->units, 2);
    EXPECT_EQ(b->units, first + 2);  // still worked in the check that completed the first target
    trigger->targetTrans = {t1};
    GetEngine().DestroyImmediate(*a);
    CheckAt({4.02f, 0, 0});
    EXPECT_TRUE(Logs().Contains("不存在 DragItemContinuousAnim"));
}

}  // namespace
}  // namespace dragtest
