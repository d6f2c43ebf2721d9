/*
 * Checks how JSON scenes and templates turn into nodes and components, and what is reported when
 * they cannot. Each test writes its files into a content root of its own, loads them, and then
 * looks up nodes by path or searches the error text. Valid scenes go mostly through the
 * SceneManager, which makes them current in the engine; faulty ones go through Errors, which asks
 * the loader directly. Errors are matched as substrings of the joined text, so their order and any
 * further errors do not matter.
 */
#include <gtest/gtest.h>

#include "SceneTestTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Layers.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneManager.h"

using namespace sea;
using namespace scenetest;

namespace {

class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before any load, because components are created from the type names in the
        // JSON.
        RegisterTypes();
        // Many of these tests provoke errors on purpose. The setting is global, so TearDown turns
        // the echo back on.
        Log::SetEcho(false);
        // The folder is named after the running test, which keeps tests running at the same time
        // out of each other's files.
        root = MakeContentRoot(::testing::UnitTest::GetInstance()->current_test_info()->name());
        content = std::make_unique<ResourceLocator>(root);
        manager = std::make_unique<SceneManager>(engine, *content);
    }
    void TearDown() override {
        // The manager goes first, while the engine and the content it was built with still exist
        // and before its files are deleted.
        manager.reset();
        std::filesystem::remove_all(root);
        Log::SetEcho(true);
    }
    void Scene(const std::string& name, const std::string& json) { WriteFile(root / "scenes" / (name + ".json"), json); }
    void Template(const std::string& path, const std::string& json) {
        WriteFile(root / "templates" / (path + ".json"), json);
    }
    // Expects the load to fail and returns the messages one per line. The loader is called
    // directly, so the manager does not switch scenes.
    std::string Errors(const std::string& name) {
        LoadErrors errors;
        auto s = manager->Loader().LoadScene(name, 0, errors);
        EXPECT_EQ(s, nullptr);
        std::string all;
        for (auto& e : errors) all += e.ToString() + "\n";
        return all;
    }

    // The manager is built from the engine and the content, so it is declared after both and would
    // be destroyed before them even without TearDown.
    Engine engine;
    std::filesystem::path root;
    std::unique_ptr<ResourceLocator> content;
    std::unique_ptr<SceneManager> manager;
};

}  // namespace

TEST_F(SceneLoaderTest, BuildsNodesFieldsReferencesAndListeners) {
    // A refers to B, which comes later in the file, so references can only be resolved once the
    // nodes exist. They are given both ways, as a path ("Canvas/B") and as an id ("#b").
    Scene("Main", R"({"nodes": [
      {"name": "Canvas", "layer": "UI", "rect": {"size": [1920, 1080]}, "children": [
        {"name": "A", "id": "a", "position": [1, 2, 0], "components": [
          {"type": "Holder", "count": 3, "speed": 0.5, "label": "沙堡", "mood": "Happy", "offset": [1, 2],
           "tint": "#ff000080", "other": "Canvas/B", "peer": "#b", "list": ["Canvas/A", "Canvas/B"],
           "message": {"target": "Canvas/B", "method": "Play"},
           "onDone": [{"target": "Canvas/B", "component": "Holder", "method": "Play"}],
           "onValue": [{"target": "Canvas/B", "method": "SetValue"},
                       {"target": "Canvas/B", "method": "SetValue", "arg": 7}]}]},
        {"name": "B", "id": "b", "active": false, "components": [{"type": "SpecialHolder", "special": true}]}
      ]}]})");
    ASSERT_TRUE(manager->LoadNow("Main"));
    Node* a = engine.FindNode("Canvas/A");
    Node* b = engine.FindNode("Canvas/B");
    ASSERT_TRUE(a && b);
    auto* h = a->GetComponent<Holder>();
    ASSERT_TRUE(h);
    EXPECT_EQ(h->count, 3);
    EXPECT_FLOAT_EQ(h->speed, 0.5f);
    EXPECT_EQ(h->label, "沙堡");
    EXPECT_EQ(h->mood, Mood::Happy);
    // Two numbers are enough for a vector; z stays 0.
    EXPECT_EQ(h->offset, Vec3(1, 2, 0));
    // The last two hex digits of "#ff000080" are the alpha: 80 is 128 of 255.
    EXPECT_NEAR(h->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(h->other.Get(), b);
    EXPECT_EQ(h->peer.Get(), b->GetComponent<Holder>());
    ASSERT_EQ(h->list.size(), 2u);
    EXPECT_EQ(h->message.target.Get(), b);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(b->GetComponent<SpecialHolder>()->special);
    EXPECT_EQ(Layers::LayerToName(engine.FindNode("Canvas")->Layer()), "UI");

    // B carries a SpecialHolder, which is found as a Holder too. B is also inactive, and its
    // methods are still called by the events.
    auto* target = b->GetComponent<Holder>();
    h->onDone.Invoke();
    EXPECT_EQ(target->played, 1);
    // Listeners run in file order, so 2.5 is stored first and then overwritten by 7.
    h->onValue.Invoke(2.5f);  // the first listener takes the event's value, the second its own
    EXPECT_FLOAT_EQ(target->lastValue, 7.0f);
}

TEST_F(SceneLoaderTest, ReportsEveryErrorWithFileNodeComponentAndField) {
    Scene("Bad", R"({"nodes": [
      {"name": "Root", "children": [
        {"name": "X", "components": [{"type": "NoSuchType"}]},
        {"name": "Y", "components": [{"type": "Holder", "nope": 1, "count": "many", "other": "Root/Missing",
                                      "onDone": [{"target": "Root/X", "method": "Fly"}]}]},
        {"name": "Z", "layer": "NoLayer"}
      ]}]})");
    // The faults are of different kinds and sit in different nodes, so the loader has to carry on
    // after each one to report them all in a single load.
    std::string e = Errors("Bad");
    const char* expected[] = {
        "scenes/Bad.json: node 'Root/X', NoSuchType: unknown component type",
        "scenes/Bad.json: node 'Root/Y', Holder.nope: unknown field",
        "scenes/Bad.json: node 'Root/Y', Holder.count: expected a whole number",
        "scenes/Bad.json: node 'Root/Y', Holder.other: no node at path 'Root/Missing'",
        "node 'Root/Y', Holder.onDone: listener 0: no component of 'Root/X' has the method 'Fly'",
        "scenes/Bad.json: node 'Root/Z' layer: unknown layer 'NoLayer'",
    };
    for (const char* x : expected) EXPECT_NE(e.find(x), std::string::npos) << "missing: " << x << "\nin:\n" << e;
}

TEST_F(SceneLoaderTest, MalformedAndTooDeepJsonAreErrorsNotCrashes) {
    Scene("Broken", R"({"nodes": [ {"name": "A", )");
    std::string broken = Errors("Broken");
    // The text breaks off after 26 characters, so the error points at column 27, just past the
    // end.
    EXPECT_NE(broken.find("scenes/Broken.json: line 1, column 27: malformed JSON"), std::string::npos) << broken;
    // The brackets are balanced, so depth is what stops the parser here.
    std::string deep = "{\"nodes\": [" + std::string(500, '[') + std::string(500, ']') + "]}";
    Scene("Deep", deep);
    EXPECT_NE(Errors("Deep").find("nested deeper"), std::string::npos);
}

TEST_F(SceneLoaderTest, NumbersOutOfRangeAreLocatedErrors) {
    struct Case {
        const char* node;
        const char* error;
    };
    // The values are picked at the limits of the types. 1e400 is too large for a double, while
    // 1e39 fits a double but not a float. 4294967296 is 2^32 and 8589934592 is 2^33: cut to 32
    // bits both would become 0, a valid count or layer, and the mistake would pass unnoticed.
    // Column 39 includes the 11 characters of the wrapper added below; the number starts at the
    // 28th character of the node.
    const Case cases[] = {
        {R"({"name": "A", "position": [1e400, 0, 0]})", "scenes/N.json: line 1, column 39: the number 1e400 is out of range"},
        {R"({"name": "A", "components": [{"type": "Holder", "count": 4294967296}]})",
         "node 'A', Holder.count: the number 4294967296 is outside -2147483648..2147483647"},
        {R"({"name": "A", "components": [{"type": "Holder", "count": 3e9}]})", "Holder.count: the number"},
        {R"({"name": "A", "components": [{"type": "Holder", "count": -1e300}]})", "Holder.count: the number"},
        {R"({"name": "A", "components": [{"type": "Holder", "count": 1.5}]})", "Holder.count: expected a whole number"},
        {R"({"name": "A", "components": [{"type": "Holder", "speed": 1e39}]})", "Holder.speed: the number"},
        {R"({"name": "A", "components": [{"type": "Holder", "mood": 4000000000}]})", "Holder.mood: the number"},
        {R"({"name": "A", "components": [{"type": "Holder", "mood": 77}]})", "Holder.mood: unknown value 77"},
        {R"({"name": "A", "scale": 1e39})", "node 'A' scale: the number"},
        {R"({"name": "A", "layer": 8589934592})", "node 'A' layer: expected a layer name or 0..31"},
        {R"({"name": "A", "components": [{"type": "Holder", "offset": [1, 1e300]}]})", "Holder.offset: item 1: the number"},
    };
    for (const Case& c : cases) {
        // The cases all overwrite the same N.json, so the loader must read the file afresh on
        // every load.
        Scene("N", std::string(R"({"nodes": [)") + c.node + "]}");
        const std::string e = Errors("N");
        EXPECT_NE(e.find(c.error), std::string::npos) << c.node << "\n" << e;
    }
}

TEST_F(SceneLoaderTest, InstancingDepthCountsAcrossTemplateFiles) {
    // A chain of distinct templates, each instancing the next: once overflowed the stack.
    const int chain = 400;
    // T0 to T399 each hold one node whose child is the next template, and T400 ends the chain. The
    // load has to stop at the limit, long before the end.
    for (int i = 0; i < chain; ++i)
        Template("Chain/T" + std::to_string(i),
                 "{\"nodes\": [{\"name\": \"N\", \"children\": [{\"template\": \"Chain/T" + std::to_string(i + 1) + "\"}]}]}");
    Template("Chain/T" + std::to_string(chain), R"({"nodes": [{"name": "End"}]})");
    Scene("Long", R"({"nodes": [{"template": "Chain/T0"}]})");
    std::string e = Errors("Long");
    EXPECT_NE(e.find("templates instanced more than 16 deep: Chain/T0 -> Chain/T1 -> "), std::string::npos) << e;
    EXPECT_NE(e.find("-> Chain/T16"), std::string::npos) << e;

    // Fewer templates, each deep inside: the nesting adds up over the files.
    std::string deep = R"({"name": "D", "children": [{"template": "Deep/Next"}]})";
    // Twenty wrappers around the innermost node make 21 nested nodes per file. Deep/A, Deep/B and
    // Deep/C together reach 63, so the limit of 64 is passed inside Deep/D, although four
    // templates are far from the limit of 16.
    for (int i = 0; i < 20; ++i) deep = R"({"name": "D", "children": [)" + deep + "]}";
    for (const char* t : {"Deep/A", "Deep/B", "Deep/C", "Deep/D"}) {
        std::string text = deep;
        const std::string next = std::string(t) == "Deep/A" ? "Deep/B" : std::string(t) == "Deep/B" ? "Deep/C" : "Deep/D";
        // Replaces the 9 characters of "Deep/Next" with the template that follows in the chain;
        // Deep/D leads to Deep/End.
        text.replace(text.find("Deep/Next"), 9, std::string(t) == "Deep/D" ? "Deep/End" : next);
        Template(t, "{\"nodes\": [" + text + "]}");
    }
    Template("Deep/End", R"({"nodes": [{"name": "End"}]})");
    Scene("Nested", R"({"nodes": [{"template": "Deep/A"}]})");
    e = Errors("Nested");
    EXPECT_NE(e.find("nodes nested more than 64 deep (through Deep/A -> Deep/B -> Deep/C -> here)"), std::string::npos) << e;

    // Within the limits the same shape builds.
    Scene("Short", R"({"nodes": [{"template": "Chain/T390"}]})");
    // Chain/T390 to Chain/T400 are 11 templates, under the limit of 16. The message reads
    // errors[0] only when there is an error to show.
    LoadErrors errors;
    EXPECT_TRUE(manager->Loader().LoadScene("Short", 0, errors)) << (errors.empty() ? "" : errors[0].ToString());
}

TEST_F(SceneLoaderTest, SceneWithErrorsIsNotHalfBuiltAndCurrentSceneStays) {
    Scene("Good", R"({"nodes": [{"name": "Keep"}]})");
    Scene("Bad", R"({"nodes": [{"name": "Half", "components": [{"type": "Holder"}]}, {"name": "Bad", "components": [{"type": "Nope"}]}]})");
    manager->SetBuildList({"Good", "Bad"});
    ASSERT_TRUE(manager->LoadNow("Good"));
    // Counted while the good scene is loaded. The bad scene begins with a valid node and
    // component, so a loader that built as it read would leave extra objects behind.
    const size_t live = ObjectTable::LiveCount();
    EXPECT_FALSE(manager->LoadNow("Bad"));
    EXPECT_EQ(ObjectTable::LiveCount(), live);  // nothing of the broken scene is left over
    EXPECT_EQ(manager->ActiveSceneName(), "Good");
    EXPECT_TRUE(engine.FindNode("Keep"));
}

TEST_F(SceneLoaderTest, TemplateInstancesTakeOverridesAndResolveTheirOwnPaths) {
    // The path "Mark/Dot" starts with the template's own root name. The instances are renamed
    // Mark1 and Mark2, and it must still find the Dot inside each of them.
    Template("Prefabs/Mark", R"({"nodes": [{"name": "Mark", "components": [{"type": "Holder", "other": "Mark/Dot"}],
        "children": [{"name": "Dot", "components": [{"type": "Holder", "count": 1}]}]}]})");
    // An override's path is relative to the instance, but references in it are scene paths:
    // "Root/Mark2" names the other instance, which comes later in the file. Giving a Holder again
    // changes the fields named and keeps the rest, so Mark1 has count 9 and still its reference to
    // Dot.
    Scene("Map", R"({"nodes": [{"name": "Root", "children": [
        {"template": "Prefabs/Mark", "name": "Mark1", "position": [5, 0, 0],
         "components": [{"type": "Holder", "count": 9}],
         "overrides": [{"path": "Dot", "active": false, "components": [{"type": "Holder", "other": "Root/Mark2"}]}]},
        {"template": "Prefabs/Mark", "name": "Mark2"}]}]})");
    ASSERT_TRUE(manager->LoadNow("Map"));
    Node* m1 = engine.FindNode("Root/Mark1");
    Node* m2 = engine.FindNode("Root/Mark2");
    ASSERT_TRUE(m1 && m2);
    auto* h1 = m1->GetComponent<Holder>();
    EXPECT_EQ(h1->count, 9);
    EXPECT_EQ(h1->other.Get(), m1->FindChild("Dot"));  // the template's own path, inside this instance
    EXPECT_EQ(m2->GetComponent<Holder>()->other.Get(), m2->FindChild("Dot"));
    EXPECT_FALSE(m1->FindChild("Dot")->ActiveSelf());
    EXPECT_EQ(m1->FindChild("Dot")->GetComponent<Holder>()->other.Get(), m2);
    EXPECT_EQ(m1->LocalPosition(), Vec3(5, 0, 0));
}

TEST_F(SceneLoaderTest, TemplateErrorsAndSelfContainingTemplates) {
    Template("Loop", R"({"nodes": [{"name": "L", "children": [{"template": "Loop"}]}]})");
    // Three entries with three different faults, each reported although the one before it failed.
    // The loop is recognised as such and not merely stopped by the depth limit.
    Scene("S", R"({"nodes": [{"template": "Loop"}, {"template": "../escape"}, {"template": "Missing"}]})");
    std::string e = Errors("S");
    EXPECT_NE(e.find("the template contains itself"), std::string::npos) << e;
    EXPECT_NE(e.find("bad template path"), std::string::npos) << e;
    EXPECT_NE(e.find("templates/Missing.json: cannot read the file"), std::string::npos) << e;
}

TEST_F(SceneLoaderTest, InstantiateRemapsInsideReferencesAndKeepsOutsideOnes) {
    Scene("S", R"({"nodes": [{"name": "Outside"}, {"name": "Original", "components": [
        {"type": "Holder", "other": "Outside", "peer": "Original/Child", "list": ["Original", "Outside"],
         "message": {"target": "Original/Child"},
         "onDone": [{"target": "Original/Child", "method": "Play"}]}],
        "children": [{"name": "Child", "components": [{"type": "Holder", "other": "Original"}]}]}]})");
    ASSERT_TRUE(manager->LoadNow("S"));
    Node* original = engine.FindNode("Original");
    Node* outside = engine.FindNode("Outside");
    // References to nodes or components within the copied tree must point at their copies, while
    // those leading out of it stay as they are. The list holds one of each.
    Node* copy = Instantiate(*original, nullptr);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), "Original(Clone)");
    Node* copyChild = copy->FindChild("Child");
    auto* h = copy->GetComponent<Holder>();
    EXPECT_EQ(h->other.Get(), outside);
    EXPECT_EQ(h->peer.Get(), copyChild->GetComponent<Holder>());
    EXPECT_EQ(h->list[0].Get(), copy);
    EXPECT_EQ(h->list[1].Get(), outside);
    EXPECT_EQ(h->message.target.Get(), copyChild);
    EXPECT_EQ(copyChild->GetComponent<Holder>()->other.Get(), copy);
    // Fired on the copy, so the copied child plays and the original's child does not; a listener
    // still aimed at the original would show up in the last check.
    h->onDone.Invoke();
    EXPECT_EQ(copyChild->GetComponent<Holder>()->played, 1);
    EXPECT_EQ(original->FindChild("Child")->GetComponent<Holder>()->played, 0);
}

TEST_F(SceneLoaderTest, SynchronousLoadHappensAtTheEndOfTheFrameAndAsyncWaitsForActivation) {
    Scene("One", R"({"nodes": [{"name": "First"}]})");
    Scene("Two", R"({"nodes": [{"name": "Second"}]})");
    manager->SetBuildList({"One", "Two"});
    // Switched on before the first load, so that the trace checked at the end includes it.
    engine.GetTrace().SetKeepEvents(true);
    ASSERT_TRUE(manager->LoadNow("One"));
    // Index 1 is "Two" in the build list. The call only asks for the change: the old scene is
    // still there on the next line and is replaced during Step.
    EXPECT_TRUE(manager->LoadScene(1));
    EXPECT_TRUE(engine.FindNode("First"));
    engine.Step();
    EXPECT_FALSE(engine.FindNode("First"));
    EXPECT_TRUE(engine.FindNode("Second"));

    auto op = manager->LoadSceneAsync("One");
    // Set before the first Step, so the operation has no chance to activate early.
    op->allowSceneActivation = false;
    // Ten frames show that the load waits for permission and not just for time to pass. It rests
    // at 0.9, and a single Step after permission completes it.
    for (int i = 0; i < 10; ++i) engine.Step();
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(engine.FindNode("Second"));
    op->allowSceneActivation = true;
    engine.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(engine.FindNode("First"));
    std::vector<std::string> names;
    for (auto& e : engine.GetTrace().Events())
        if (e["kind"] == "scene") names.push_back(e["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"One", "Two", "One"}));
    // A name without a scene is refused at the call itself.
    EXPECT_FALSE(manager->LoadScene("Nowhere"));
}
