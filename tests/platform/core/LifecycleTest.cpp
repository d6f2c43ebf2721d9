/*
 * Pins the order of component hooks by letting Tracer components append to g_trace and comparing
 * the text. Adding a component to an active node of a live scene runs its created and enabled
 * hooks at once; the first-frame and tick hooks wait for Engine::Step. Many tests clear g_trace
 * after their setup, so that a check shows just the hooks of the action under test.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace sea;

namespace {

std::string g_trace;

// Records every hook as "name:hook;".
class Tracer : public Component {
public:
    explicit Tracer(std::string name, bool ticks = true) : name_(std::move(name)), ticks_(ticks) {}
    void OnCreated() override { g_trace += name_ + ":created;"; }
    void OnEnabled() override { g_trace += name_ + ":enabled;"; }
    void OnFirstFrame() override { g_trace += name_ + ":first;"; }
    void OnTick() override {
        // With ticks off this hands over to the base hook, as if the class had no OnTick of its
        // own, and adds nothing to the trace.
        if (!ticks_) return Component::OnTick();
        g_trace += name_ + ":tick;";
    }
    void OnDisabled() override { g_trace += name_ + ":disabled;"; }
    void OnDestroyed() override { g_trace += name_ + ":destroyed;"; }

private:
    std::string name_;
    bool ticks_;
};

class LifecycleTest : public ::testing::Test {
protected:
    // g_trace is global and outlives the fixture, so text from an earlier test must be dropped
    // here.
    void SetUp() override { g_trace.clear(); }
    Engine engine;
    Scene* MakeScene() { return engine.AddScene(std::make_unique<Scene>("Test", 0)); }
};

}  // namespace

TEST_F(LifecycleTest, LoadedSceneRunsCreatedEnabledThenFirstFrameThenTicks) {
    auto scene = std::make_unique<Scene>("Test", 0);
    Node* root = scene->CreateRoot("Root");
    root->AddComponent<Tracer>("root");
    Node* child = root->CreateChild("Child");
    child->AddComponent<Tracer>("child");
    EXPECT_EQ(g_trace, "");  // a scene that is not live runs no hooks
    engine.AddScene(std::move(scene));
    // A parent gets both hooks before its child gets the first. In the step below, the first-frame
    // hooks of both come before either tick.
    EXPECT_EQ(g_trace, "root:created;root:enabled;child:created;child:enabled;");
    g_trace.clear();
    engine.Step();
    EXPECT_EQ(g_trace, "root:first;child:first;root:tick;child:tick;");
    g_trace.clear();
    engine.Step();
    EXPECT_EQ(g_trace, "root:tick;child:tick;");
}

TEST_F(LifecycleTest, InactiveNodeIsCreatedAtFirstActivation) {
    Scene* scene = MakeScene();
    Node* n = scene->CreateRoot("Later");
    // Must come before AddComponent: the scene is live, and on an active node the hooks would run
    // at once.
    n->SetActive(false);
    n->AddComponent<Tracer>("later");
    engine.Step();
    EXPECT_EQ(g_trace, "");
    n->SetActive(true);
    EXPECT_EQ(g_trace, "later:created;later:enabled;");
    engine.Step();
    EXPECT_EQ(g_trace, "later:created;later:enabled;later:first;later:tick;");
}

TEST_F(LifecycleTest, ComponentAddedDuringTickGetsFirstFrameNextFrame) {
    struct Adder : Component {
        void OnTick() override {
            // Runs inside the tick pass of the first step. The new component is created and
            // enabled there, but its first frame and tick come with the second step.
            if (!added) GetNode().AddComponent<Tracer>("added");
            added = true;
        }
        bool added = false;
    };
    Scene* scene = MakeScene();
    scene->CreateRoot("N")->AddComponent<Adder>();
    engine.Step();
    EXPECT_EQ(g_trace, "added:created;added:enabled;");
    engine.Step();
    EXPECT_EQ(g_trace, "added:created;added:enabled;added:first;added:tick;");
}

TEST_F(LifecycleTest, DeactivationDisablesChildrenFirstAndStopsTicks) {
    Scene* scene = MakeScene();
    Node* root = scene->CreateRoot("Root");
    root->AddComponent<Tracer>("root");
    root->CreateChild("A")->AddComponent<Tracer>("a");
    root->CreateChild("B")->AddComponent<Tracer>("b");
    engine.Step();
    g_trace.clear();
    root->SetActive(false);
    // Disabling goes backwards, last child first and the parent at the end; enabling below goes
    // forwards from the parent.
    EXPECT_EQ(g_trace, "b:disabled;a:disabled;root:disabled;");
    g_trace.clear();
    engine.Step();
    EXPECT_EQ(g_trace, "");
    root->SetActive(true);
    EXPECT_EQ(g_trace, "root:enabled;a:enabled;b:enabled;");
}

TEST_F(LifecycleTest, DestroyIsDeferredStopsTicksAtOnceAndRunsHooksChildrenFirst) {
    Scene* scene = MakeScene();
    Node* root = scene->CreateRoot("Root");
    root->AddComponent<Tracer>("root");
    root->CreateChild("C")->AddComponent<Tracer>("c");
    engine.Step();
    g_trace.clear();
    Ref<Node> ref(root);
    // Marks the node: Alive turns false now, while Get still returns it until Step has cleaned up.
    // The whole subtree is disabled before the first destroyed hook runs.
    engine.Destroy(*root);
    EXPECT_TRUE(ref.Get());       // still there until the end of the frame
    EXPECT_FALSE(ref.Alive());
    engine.Step();
    EXPECT_EQ(g_trace, "c:disabled;root:disabled;c:destroyed;root:destroyed;");
    EXPECT_FALSE(ref.Get());
}

TEST_F(LifecycleTest, DisabledComponentDoesNotTickAndGetsFirstFrameWhenEnabled) {
    Scene* scene = MakeScene();
    auto* t = scene->CreateRoot("N")->AddComponent<Tracer>("t");
    // AddComponent has already run created and enabled, but no step has followed, so the
    // first-frame hook is still owed on re-enabling.
    t->SetEnabled(false);
    g_trace.clear();
    engine.Step();
    EXPECT_EQ(g_trace, "");
    t->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(g_trace, "t:enabled;t:first;t:tick;");
}

TEST_F(LifecycleTest, NonTickingComponentLeavesTheTickList) {
    Scene* scene = MakeScene();
    scene->CreateRoot("N")->AddComponent<Tracer>("quiet", false);
    for (int i = 0; i < 3; ++i) engine.Step();
    EXPECT_EQ(g_trace, "quiet:created;quiet:enabled;quiet:first;");
}

TEST_F(LifecycleTest, DestroyImmediateInsideOwnTickIsSafe) {
    struct SelfDestruct : Component {
        // The node that owns this component goes away during the call, so no code after it may
        // touch members. The tick pass must still reach Other.
        void OnTick() override { Engine::Get().DestroyImmediate(GetNode()); }
    };
    Scene* scene = MakeScene();
    Ref<Node> n(scene->CreateRoot("N"));
    n->AddComponent<SelfDestruct>();
    scene->CreateRoot("Other")->AddComponent<Tracer>("other");
    engine.Step();
    EXPECT_FALSE(n.Get());
    EXPECT_NE(g_trace.find("other:tick;"), std::string::npos);
}

TEST_F(LifecycleTest, PersistentNodeSurvivesUnload) {
    Scene* scene = MakeScene();
    Node* keep = scene->CreateRoot("Keep");
    keep->AddComponent<Tracer>("keep");
    Ref<Node> gone(scene->CreateRoot("Gone"));
    // The marked root must keep its address through the unload and get no disabled hook.
    engine.KeepAcrossLoads(*keep);
    engine.UnloadAllScenes();
    EXPECT_FALSE(gone.Get());
    ASSERT_EQ(engine.FindNode("Keep"), keep);
    EXPECT_TRUE(keep->ActiveInHierarchy());
    EXPECT_EQ(g_trace.find("keep:disabled"), std::string::npos);
}
