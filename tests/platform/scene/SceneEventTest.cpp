/*
 * Checks that neither scene events nor the engine's bus call into objects that are gone. One
 * source event gets a persistent listener, named by node, component and method, and a code
 * listener removed by its id; the target node is then destroyed and the event fired again. The
 * second half does the same with a component that subscribes to the bus when it is created.
 */
#include <gtest/gtest.h>

#include "SceneTestTypes.h"
#include "platform/core/Engine.h"

using namespace sea;
using namespace scenetest;

namespace {
struct Poke {};

// Listens on the bus for as long as it lives.
class BusListener : public Component {
public:
    int heard = 0;
    // The subscription ends when this member is destroyed with the component, so the captured this
    // is not called afterwards.
    Connection connection;
    void OnCreated() override {
        connection = Engine::Get().Events().Subscribe<Poke>([this](const Poke&) { ++heard; });
    }
};
}  // namespace

TEST(SceneEvent, ListenersOfDestroyedTargetsNeverRun) {
    RegisterTypes();
    Engine engine;
    Scene* scene = engine.AddScene(std::make_unique<Scene>("S", 0));
    Node* a = scene->CreateRoot("A");
    auto* source = a->AddComponent<Holder>();
    Node* b = scene->CreateRoot("B");
    Ref<Holder> target(b->AddComponent<Holder>());
    source->onDone.AddPersistent({Ref<Node>(b), "Holder", "Play", {}, false});
    int codeCalls = 0;
    int id = source->onDone.AddListener([&] { ++codeCalls; });
    source->onDone.Invoke();
    EXPECT_EQ(target->played, 1);
    EXPECT_EQ(codeCalls, 1);

    source->onDone.RemoveListener(id);
    engine.DestroyImmediate(*b);
    source->onDone.Invoke();  // the persistent target is gone: nothing runs, nothing crashes
    EXPECT_FALSE(target.Get());
    EXPECT_EQ(codeCalls, 1);

    Node* c = scene->CreateRoot("C");
    auto* listener = c->AddComponent<BusListener>();
    engine.Events().Publish(Poke{});
    EXPECT_EQ(listener->heard, 1);
    engine.Destroy(*c);
    // Destroy, unlike DestroyImmediate above, is given a Step to take effect; listener must not be
    // used from here on.
    engine.Step();
    engine.Events().Publish(Poke{});  // its connection went with it
    EXPECT_EQ(engine.Events().ListenerCount<Poke>(), 0u);
}
