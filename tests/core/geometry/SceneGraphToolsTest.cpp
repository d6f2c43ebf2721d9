/*
 * Exercises the helpers for searching, creating, sorting and destroying nodes, each on a small
 * tree built under the fixture's Root or beside it. No frames are run, so what the tests observe
 * is what the helpers do immediately, including destruction. Many cases pin down how ties, missing
 * entries and letter case are settled, because callers that look nodes up by name depend on that
 * order.
 */
#include <algorithm>
#include <set>

#include "GeometryFixture.h"
#include "core/ArrayTools.h"
#include "core/ComponentExtensions.h"
#include "core/NodeInfo.h"
#include "core/NodeSelecter.h"
#include "core/NodeTools.h"
#include "core/NodeTreeExtensions.h"
#include "core/Transform2D.h"
#include "core/TransformSelecter.h"
#include "core/VectorTools.h"
#include "platform/physics/BoxCollider2D.h"

namespace geotest {
namespace {

using seaside::NodeTreeExtensions;

// Missing entries become the text "null", so a list with gaps can still be compared.
std::vector<std::string> Names(const std::vector<sea::Node*>& nodes) {
    std::vector<std::string> out;
    for (auto* n : nodes) out.push_back(n ? n->Name() : "null");
    return out;
}

class SceneGraphTools : public GeometryFixture {};

TEST_F(SceneGraphTools, ClosestTranConsidersOnlyNodesWithColliders) {
    sea::Node* self = Add(root, "Self", {0, 0, 0});
    sea::Node* nearBare = Add(root, "NearBare", {0.5f, 0, 0});
    sea::Node* far = Add(root, "Far", {3, 0, 0});
    sea::Node* tieA = Add(root, "TieA", {0, 2, 0});
    sea::Node* tieB = Add(root, "TieB", {0, -2, 0});
    // The only candidate is close but has no collider, so there is no result.
    EXPECT_EQ(seaside::VectorTools::GetClosestTran(self, {nearBare}), nullptr);
    far->AddComponent<sea::BoxCollider2D>();
    tieA->AddComponent<sea::BoxCollider2D>();
    tieB->AddComponent<sea::BoxCollider2D>();
    EXPECT_EQ(seaside::VectorTools::GetClosestTran(self, {nearBare, far}), far);
    // TieA and TieB are both 2 away and nearer than Far at 3. TieB wins because it comes first in
    // the list, so a later node must be strictly nearer to replace it.
    EXPECT_EQ(seaside::VectorTools::GetClosestTran(self, {far, tieB, nullptr, tieA}), tieB);
    EXPECT_EQ(seaside::VectorTools::GetClosestTran(nullptr, {far}), nullptr);
    // The plain closest-child form needs no collider and skips missing entries.
    EXPECT_EQ(NodeTreeExtensions::GetClosestChild(self, {far, nullptr, nearBare}), nearBare);
}

TEST_F(SceneGraphTools, LookAtTurnsTheXAxisTowardsTheTarget) {
    // Angles are counter-clockwise degrees from 0 up to 360. The last case has a depth offset of 5
    // that must not matter: (1, 1) still gives 45.
    struct Case {
        sea::Vec3 target;
        float z;
    } cases[] = {{{2, 0, 0}, 0},    {{0, 2, 0}, 90},    {{-2, 0, 0}, 180},
                 {{0, -2, 0}, 270}, {{-1, -1, 0}, 225}, {{1, 1, 5}, 45}};
    // Standing away from the origin shows that the direction is taken from self to target and not
    // from the target's position alone.
    sea::Node* self = Add(root, "Self", {1, 1, 0});
    sea::Node* target = Add(root, "Target");
    for (const auto& c : cases) {
        target->SetPosition(self->Position() + c.target);
        seaside::Transform2D::LookAt(self, target);
        EXPECT_NEAR(self->Euler().z, c.z, 1e-3f) << c.target.x << "," << c.target.y;
        // The node's own axis is checked as well, so the angle is known to have really turned it.
        EXPECT_NEAR(self->Right().x, std::cos(c.z * sea::kDeg2Rad), 1e-4f);
    }
    seaside::Transform2D::LookAt(nullptr, target);  // nothing to do
}

TEST_F(SceneGraphTools, SearchesByNameAndPrefix) {
    // The tree is Root with Item_A, Star, btn and Other; Item_A holds a Star and item_b_end, which
    // holds another Star.
    sea::Node* a = Add(root, "Item_A");
    Add(a, "Star");
    sea::Node* b = Add(a, "item_b_end");
    Add(b, "Star");
    Add(root, "Star");
    Add(root, "btn");
    Add(root, "Other");
    EXPECT_EQ(Names(NodeTreeExtensions::FindChilds(root, "Star")),
              (std::vector<std::string>{"Star", "Star", "Star"}));
    // A breadth-first search would put the Star directly under Root first; here the one two levels
    // down comes second.
    EXPECT_EQ(NodeTreeExtensions::FindChilds(root, "Star")[1]->Parent(), b);  // depth first
    // This search ignores case on both sides and goes below the direct children.
    EXPECT_EQ(Names(NodeTreeExtensions::FindAllChildWithStartName(root, "ITEM")),
              (std::vector<std::string>{"Item_A", "item_b_end"}));
    // Item_A has the prefix but not the suffix, so both are required.
    EXPECT_EQ(Names(NodeTreeExtensions::FindAllChildWith(root, "item", "_end")),
              (std::vector<std::string>{"item_b_end"}));
    // The direct-child form lowers the name only: an upper-case prefix never matches.
    EXPECT_EQ(NodeTreeExtensions::FindWithStartName(root, "item"), a);
    EXPECT_EQ(NodeTreeExtensions::FindWithStartName(root, "Item"), nullptr);
    // Names are tried in the order given, and "Btn" matches "btn" in lower case before "Other"
    // gets its turn.
    EXPECT_EQ(NodeTreeExtensions::FindFuzzy(root, {"Missing", "Btn", "Other"})->Name(), "btn");
    EXPECT_EQ(seaside::TransformSelecter::FindChild(root, "Btn")->Name(), "btn");
    // The first path leads nowhere, so the second one is used.
    EXPECT_EQ(seaside::TransformSelecter::FindWithExpand(root, {"Nope", "Item_A/Star"})->Parent(), a);
    EXPECT_EQ(seaside::TransformSelecter::FindChild(nullptr, "Btn"), nullptr);
}

TEST_F(SceneGraphTools, FindOrAddChildAddsOnlyWhenMissing) {
    // Giving the existing child a position tells it apart from a fresh one, which starts at the
    // origin.
    sea::Node* existing = Add(root, "Slot", {5, 5, 0});
    EXPECT_EQ(NodeTreeExtensions::FindOrAddChild(root, "Slot"), existing);
    sea::Node* made = NodeTreeExtensions::FindOrAddChildRect(root, "Fresh");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), root);
    EXPECT_TRUE(made->HasRect());
    EXPECT_EQ(made->LocalPosition(), sea::Vec3());
    EXPECT_EQ(made->LocalScale(), sea::Vec3::One());
    // The topmost ancestor is returned, which for a direct child is the parent.
    EXPECT_EQ(NodeTreeExtensions::GetRoot(made), root);
    EXPECT_EQ(NodeTreeExtensions::AddChild(nullptr, "x"), nullptr);
}

TEST_F(SceneGraphTools, DestroyAllChildLeavesTheParentEmpty) {
    for (const char* n : {"a", "b", "c"}) Add(root, n);
    NodeTreeExtensions::DestoryAllChild(root);
    // The count is read without running a frame, so the children must leave the parent at once.
    EXPECT_EQ(root->ChildCount(), 0u);
}

TEST_F(SceneGraphTools, WalkVisitsTheNodeThenDescendantsDepthFirst) {
    sea::Node* a = Add(root, "a");
    Add(a, "a1");
    Add(root, "b");
    std::string order;
    // A parent is visited before its children, and a whole branch before the next sibling.
    seaside::ComponentExtensions::walk(root, [&](sea::Node& n) { order += n.Name() + ";"; });
    EXPECT_EQ(order, "Root;a;a1;b;");
}

TEST_F(SceneGraphTools, GetOrAddComponentEnablesAndRemoveTryRemoves) {
    sea::Node* n = Add(root, "n");
    auto* info = n->AddComponent<seaside::NodeInfo>();
    // Starting disabled makes it visible whether the helper switches the component on.
    info->SetEnabled(false);
    // Passing false returns the existing component as it is; without that argument the next call
    // enables it.
    EXPECT_EQ(seaside::ComponentExtensions::GetOrAddComponent<seaside::NodeInfo>(info, false), info);
    EXPECT_FALSE(info->Enabled());
    EXPECT_EQ(seaside::ComponentExtensions::GetOrAddComponent<seaside::NodeInfo>(n), info);
    EXPECT_TRUE(info->Enabled());
    EXPECT_TRUE(seaside::ComponentExtensions::RemoveComponentTry<seaside::NodeInfo>(n));
    EXPECT_EQ(n->GetComponent<seaside::NodeInfo>(), nullptr);
    // With nothing left to remove, the helper reports false.
    EXPECT_FALSE(seaside::ComponentExtensions::RemoveComponentTry<seaside::NodeInfo>(n));
}

TEST_F(SceneGraphTools, SetActiveByIndexAndNullSafety) {
    std::vector<sea::Node*> nodes{Add(root, "0"), Add(root, "1"), Add(root, "2")};
    // The chosen index is switched on and the others off, although they all started active.
    seaside::NodeTools::SetActive(nodes, 1);
    EXPECT_EQ((std::vector<bool>{nodes[0]->ActiveSelf(), nodes[1]->ActiveSelf(), nodes[2]->ActiveSelf()}),
              (std::vector<bool>{false, true, false}));
    // The casts pick one overload, since a bare nullptr could fit several.
    seaside::NodeTools::SetActive(static_cast<sea::Node*>(nullptr), true);
    seaside::NodeTools::Destroy(static_cast<sea::Node*>(nullptr));
    // A list may contain null entries, which are skipped.
    seaside::NodeTools::Destroy(std::vector<sea::Component*>{nullptr});
}

TEST_F(SceneGraphTools, CreateEntityDropsTheCloneSuffix) {
    sea::Node* parent = Add(root, "Parent");
    // The source has its own position and scale, so the origin and the scale of one below must
    // come from the helper.
    sea::Node* star = Add(root, "Star", {3, 4, 0});
    star->SetLocalScale({2, 2, 2});
    sea::Node* made = seaside::NodeTools::CreateEntity(star, parent);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "Star");
    EXPECT_EQ(made->Parent(), parent);
    EXPECT_EQ(made->LocalPosition(), sea::Vec3());
    EXPECT_EQ(made->LocalScale(), sea::Vec3::One());
}

TEST_F(SceneGraphTools, DestroyingListedComponentsOfOneNodeIsSafe) {
    sea::Node* n = Add(root, "n");
    auto* i1 = n->AddComponent<seaside::NodeInfo>();
    auto* i2 = n->AddComponent<seaside::NodeInfo>();
    sea::Ref<sea::Node> ref(n);
    // Both entries belong to one node, and it goes away with the first that is handled. The helper
    // must therefore not touch the second component through its old pointer.
    seaside::NodeTools::Destroy(std::vector<sea::Component*>{i1, i2});
    EXPECT_FALSE(ref.Alive());
}

TEST_F(SceneGraphTools, RandomPicksDrawDistinctPositions) {
    const std::vector<int> three{1, 2, 3};
    for (int round = 0; round < 20; ++round) {
        // Asking for 5 of 3 gives each item once. The result is sorted because the draw order is
        // random.
        auto all = seaside::ArrayTools::GetRandomItem(three, 5);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, three);
        const int one = seaside::ArrayTools::GetRandomItem(three);
        EXPECT_TRUE(one >= 1 && one <= 3);
    }
    // An empty list has nothing to draw and gives the default value of the type.
    EXPECT_EQ(seaside::ArrayTools::GetRandomItem(std::vector<int>{}), 0);
    std::vector<sea::Node*> nodes{Add(root, "fish"), Add(root, "fish"), Add(root, "crab")};
    for (int round = 0; round < 20; ++round) {
        // Distinct here means distinct by name: three nodes with two different names give two
        // picks, however many are asked for.
        auto picked = seaside::ArrayTools::GetRandomDistinctItem(nodes, 5);
        ASSERT_EQ(picked.size(), 2u);
        EXPECT_TRUE(std::find(picked.begin(), picked.end(), nodes[1]) ==
                    picked.end());  // only the first "fish"
    }
    EXPECT_EQ(NodeTreeExtensions::GetRandomTran({}), nullptr);
    EXPECT_EQ(NodeTreeExtensions::GetRandomChild(nodes[0]), nullptr);
    std::set<sea::Node*> seen;
    // With three children and even draws, the chance that 60 rounds miss one of them is about 3 *
    // (2/3)^60, less than one in ten billion.
    for (int round = 0; round < 60; ++round) seen.insert(NodeTreeExtensions::GetRandomChild(root));
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(SceneGraphTools, SortIsByNameAndKeepsEqualOnesInOrder) {
    sea::Node* b1 = Add(root, "b");
    sea::Node* a = Add(root, "A");
    sea::Node* b2 = Add(root, "b");
    sea::Node* c = Add(root, "c");
    // The two nodes named "b" compare equal and keep their input order, b1 before b2.
    EXPECT_EQ(seaside::ArrayTools::Sort(std::vector<sea::Node*>{b1, c, a, b2}),
              (std::vector<sea::Node*>{a, b1, b2, c}));
    // A plain byte comparison would put "Banana" first, so letter case is ignored.
    EXPECT_EQ(seaside::ArrayTools::Sort(std::vector<std::string>{"cherry", "Banana", "apple"}),
              (std::vector<std::string>{"apple", "Banana", "cherry"}));
    // Numbers have no name to sort by, and equal elements stay where they were.
    EXPECT_EQ(seaside::ArrayTools::Sort(std::vector<int>{3, 1, 2}),
              (std::vector<int>{3, 1, 2}));  // all equal
}

// Which node FindButton picks, for the set of buttons a scene has: "X_Button", then "X_Btn",
// then the same suffixes in lower case.
TEST_F(SceneGraphTools, FindButtonSuffixOrder) {
    // Rows with two buttons create the less preferred one first, so the result cannot come from
    // creation order.
    struct Case {
        std::vector<std::string> present;
        std::string expected;
    } cases[] = {
        {{"Play_Btn", "Play_Button"}, "Play_Button"},
        {{"Play_button", "Play_Btn"}, "Play_Btn"},
        {{"Play_btn", "Play_button"}, "Play_button"},
        {{"Play_btn"}, "Play_btn"},
        {{"play_btn"}, "play_btn"},  // through the lower-case path fallback
        {{"Play"}, "none"},
    };
    for (const auto& c : cases) {
        std::vector<sea::Ref<sea::Node>> made;
        for (const auto& name : c.present) made.emplace_back(scene->CreateRoot(name));
        sea::Node* found = seaside::NodeSelecter::FindButton("Play");
        EXPECT_EQ(found ? found->Name() : "none", c.expected);
        // The buttons are removed before the next row, whose search would otherwise find them too.
        for (auto& r : made) engine.DestroyImmediate(*r);
    }
}

TEST_F(SceneGraphTools, OtherFixedSuffixSets) {
    scene->CreateRoot("Fish_TriggerActivation");
    scene->CreateRoot("Fish_drag");
    EXPECT_EQ(seaside::NodeSelecter::FindTrigger("Fish")->Name(), "Fish_TriggerActivation");
    EXPECT_EQ(seaside::NodeSelecter::FindDragItem("Fish")->Name(), "Fish_drag");
    scene->CreateRoot("shells");
    // There is no "Shells", so the lower-case form of the name is tried and matches.
    EXPECT_EQ(seaside::NodeSelecter::Find("Shells")->Name(), "shells");
    // A bare name reaches below the roots; a path starts at a root.
    Add(Add(root, "Panel"), "Start_Btn");
    EXPECT_EQ(seaside::NodeSelecter::FindButton("Start")->Name(), "Start_Btn");
    EXPECT_NE(seaside::NodeSelecter::Find("Root/Panel/Start_Btn"), nullptr);
    // Panel is not a root, so a path that begins with it finds nothing, although the full path
    // above does.
    EXPECT_EQ(seaside::NodeSelecter::Find("Panel/Start_Btn"), nullptr);
}

TEST_F(SceneGraphTools, NodeInfoTagsWithTheNodeName) {
    auto* info = Add(root, "Shell")->AddComponent<seaside::NodeInfo>();
    // The tag is taken from the name of the node that holds the component.
    info->EditorInitWithSelf();
    EXPECT_EQ(info->valueName, "Shell");
}

}  // namespace
}  // namespace geotest
