// The draw list keeps its walk of the tree while the tree's structure stays the same: every kind
// of structural change walks again, and values read on the way (alphas, masks, sorting orders)
// are read again on every collect without a walk.
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/UiImage.h"

using namespace sea;
using seatest::UiFixture;

namespace {

// Builds the JSON of a 100 x 100 node with an Image component. `more` is put after a comma inside
// the components list, so it must be one or more whole component objects without a leading comma.
std::string Img(const std::string& name, const std::string& more = "") {
    return R"({"name": ")" + name + R"(", "rect": {"size": [100, 100]}, "components": [{"type": "Image"})" +
           (more.empty() ? "" : ", " + more) + "]}";
}

// Keeps the order of the items, so comparing with it checks the drawing order as well as which
// nodes are drawn.
std::vector<std::string> Drawn(const DrawList& list) {
    std::vector<std::string> names;
    for (const DrawItem& item : list.Items()) names.push_back(item.renderable->GetNode().Name());
    return names;
}

class DrawListWalks : public UiFixture {
  protected:
    void SetUp() override {
        // Raised carries a canvas of its own, so the tests can sort C apart from A and B. Sprite
        // is a root outside the canvas.
        ASSERT_TRUE(LoadCanvasScene(Img("A") + "," + Img("B", R"({"type": "CanvasGroup", "alpha": 0.5})") + "," +
                                        R"({"name": "Raised", "components": [{"type": "Canvas"}], "children": [)" +
                                        Img("C") + "]}",
                                    R"({"name": "Sprite", "components": [{"type": "SpriteRenderer"}]})"));
    }
    // Collects and says whether that walked the tree.
    bool CollectWalks() {
        // The collect runs whatever the answer, so the items are up to date after a false as well.
        const uint64_t before = list.Walks();
        list.Collect(Camera::MainView());
        return list.Walks() != before;
    }
    // gtest makes a new fixture for each test, so each one starts with a list that has not walked
    // yet.
    DrawList list;
};

}  // namespace

TEST_F(DrawListWalks, EachStructuralChangeWalksAgainAndNothingElseDoes) {
    ASSERT_TRUE(CollectWalks());
    EXPECT_EQ(Drawn(list), (std::vector<std::string>{"Sprite", "A", "B", "C"}));
    EXPECT_FALSE(CollectWalks()) << "nothing changed";

    Node* canvas = Find("Canvas");
    Engine& engine = GetEngine();
    struct Row {
        const char* change;
        std::function<void()> apply;
        std::vector<std::string> drawn;
    };
    // The rows build on each other: each change starts from the tree the row before it left, so
    // their order matters. The nodes are looked up when a change is applied, because
    // Canvas/Raised/D does not exist while the table is built.
    const std::vector<Row> rows = {
        {"deactivate a node", [&] { Find("Canvas/A")->SetActive(false); }, {"Sprite", "B", "C"}},
        {"activate it again", [&] { Find("Canvas/A")->SetActive(true); }, {"Sprite", "A", "B", "C"}},
        {"disable a graphic", [&] { Find("Canvas/B")->GetComponent<UiImage>()->SetEnabled(false); },
         {"Sprite", "A", "C"}},
        {"enable it again", [&] { Find("Canvas/B")->GetComponent<UiImage>()->SetEnabled(true); },
         {"Sprite", "A", "B", "C"}},
        {"reorder siblings", [&] { Find("Canvas/A")->SetAsLastSibling(); }, {"Sprite", "B", "C", "A"}},
        {"add a node", [&] { canvas->CreateChild("D")->AddComponent<UiImage>(); }, {"Sprite", "B", "C", "A", "D"}},
        {"reparent", [&] { Find("Canvas/D")->SetParent(Find("Canvas/Raised")); },
         {"Sprite", "B", "C", "D", "A"}},
        {"destroy", [&] { engine.Destroy(*Find("Canvas/Raised/D")); }, {"Sprite", "B", "C", "A"}},
        {"override sorting", [&] { Find("Canvas/Raised")->GetComponent<Canvas>()->SetOverrideSorting(true); },
         {"Sprite", "B", "A", "C"}},
        {"remove a component now", [&] { engine.DestroyImmediate(*Find("Canvas/B")->GetComponent<UiImage>()); },
         {"Sprite", "A", "C"}},
    };
    for (const Row& r : rows) {
        r.apply();
        // No frame is stepped between the change and the collect, so a destroyed node must already
        // be missing from the list here.
        EXPECT_TRUE(CollectWalks()) << r.change;
        EXPECT_EQ(Drawn(list), r.drawn) << r.change;
        // The walk has to use up the change: a second collect with nothing new must not walk.
        EXPECT_FALSE(CollectWalks()) << "after " << r.change;
    }
}

TEST_F(DrawListWalks, ValuesAreReadAgainWithoutAWalk) {
    ASSERT_TRUE(CollectWalks());
    auto* group = Find("Canvas/B")->GetComponent<CanvasGroup>();
    auto* raised = Find("Canvas/Raised")->GetComponent<Canvas>();
    raised->SetOverrideSorting(true);
    raised->SetSortingOrder(-3);
    // Turning on override sorting is structural, so its walk is taken here and only value changes
    // are left for the collect below. At order -3, C comes before A and B.
    ASSERT_TRUE(CollectWalks());
    EXPECT_EQ(Drawn(list), (std::vector<std::string>{"Sprite", "C", "A", "B"}));

    group->SetAlpha(0.25f);
    raised->SetSortingOrder(4);
    // A plain field with no setter to report the change, so the new order can only be seen by
    // reading it at each collect.
    Find("Sprite")->GetComponent<SpriteRenderer>()->sortingOrder = 2;
    Find("Canvas/A")->SetLocalScale({2, 2, 1});
    EXPECT_FALSE(CollectWalks());
    // Going from -3 to 4 moves C from second to last, so the items are sorted again even without a
    // walk. Sprite stays first even at order 2.
    EXPECT_EQ(Drawn(list), (std::vector<std::string>{"Sprite", "A", "B", "C"}));
    // The indices follow the order just checked: 0 is Sprite, 1 is A, 2 is B with its group's
    // alpha, 3 is C.
    EXPECT_FLOAT_EQ(list.Items()[2].alpha, 0.25f);
    EXPECT_EQ(list.Items()[3].sortingOrder, 4);
    EXPECT_EQ(list.Items()[0].sortingOrder, 2);
    EXPECT_EQ(list.Items()[0].graphic, nullptr);
    EXPECT_NE(list.Items()[1].graphic, nullptr);

    // Nothing in the tree has changed since the last collect, so the walk can only come from the
    // clearing.
    list.Clear();
    EXPECT_TRUE(CollectWalks()) << "a cleared list walks again";
}
