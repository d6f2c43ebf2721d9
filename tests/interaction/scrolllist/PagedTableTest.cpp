/*
 * Exercises a paged table through its buttons, through direct calls and by overscrolling a page.
 * Table() writes the scene JSON, the tests let the table set itself up for a few frames and then
 * compare the current index with what should follow from it: content position, lit dot, button
 * alpha and side panel. A move is animated, so the index can be read at once but the position
 * needs about 0.3 s to settle.
 */
#include <string>
#include <vector>

#include "ListScene.h"
#include "interaction/scrolllist/ScrollRectTable.h"
#include "interaction/scrolllist/ScrollRectTableItem.h"
#include "platform/core/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiImage.h"
#include "ui/ViewItemDisplay.h"

namespace listtest {
namespace {

using seaside::ScrollRectTable;
using seaside::ScrollRectTableItem;

// A table of `pages` pages 600 wide (not clipped), page dots, a panel for page 2, and previous /
// next buttons drawn over the pages.
std::string Table(int pages, const std::string& fields = "") {
    // Each page names its own content node by full path, so the "Pages/P<i>" names here must match
    // the hierarchy built below.
    std::string list;
    for (int i = 0; i < pages; ++i) {
        const std::string p = "Canvas/Table/Pages/P" + std::to_string(i);
        list += std::string(i ? ", " : "") + R"({"name": "P)" + std::to_string(i) + R"(", "rect": {"size": [600, 400]},
            "components": [{"type": "Image"}, {"type": "ScrollRectTableItem", "content": ")" + p + R"(/Content",
                            "horizontal": true, "vertical": true, "inertia": false,
                            "movementType": "Unrestricted"}],
            "children": [{"name": "Content", "rect": {"size": [600, 400]}}]})";
    }
    // The extra fields are inserted right after changeIndexMsg inside the component, so a
    // non-empty `fields` has to begin with a comma.
    return R"({"name": "DotTemplate", "active": false, "rect": {"size": [20, 20]}, "components": [{"type": "Image"}]},
      {"name": "Panel", "rect": {"pos": [0, 300], "size": [200, 100]},
       "components": [{"type": "ViewItemDisplay", "displayAnimType": "FadeFast"}]},
      {"name": "Table", "rect": {"size": [600, 400]},
       "components": [{"type": "ScrollRectTable", "content": "Canvas/Table/Pages", "itemWidth": 600,
                       "indexMarkParent": "Canvas/Table/Dots", "indexMarkPrefab": "Canvas/DotTemplate",
                       "lightImg": "art/light.png", "darkImg": "art/dark.png",
                       "zhuoZiView": "Canvas/Panel", "showZhuoZiIndexs": [2],
                       "leftBtn": "Canvas/Left", "rightBtn": "Canvas/Right",
                       "changeIndexMsg": {"TargetGO": "Probe", "MessageName": "Index"})" +
           fields + R"(}],
       "children": [{"name": "Pages", "rect": {"size": [600, 400]}, "children": [)" + list + R"(]},
                    {"name": "Dots", "rect": {"pos": [0, -250], "size": [400, 40]}}]},
      {"name": "Left", "rect": {"pos": [-500, 0], "size": [100, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Right", "rect": {"pos": [500, 0], "size": [100, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]})";
}

class PagedTableTest : public ListTest {
  protected:
    // The screen size is static and one test changes it. Putting it back keeps pixel aiming in
    // later tests right.
    void TearDown() override { sea::Screen::SetSize(1280, 720); }
    ScrollRectTable* T() { return Get<ScrollRectTable>("Canvas/Table"); }
    float Alpha(const char* path) {
        auto* g = Find(path)->GetComponent<sea::CanvasGroup>();
        // A node without a CanvasGroup is drawn at full strength, so it counts as alpha 1.
        return g ? g->Alpha() : 1;
    }
    // Draws the dots as text, one character per page: "..*." means that page 2 of four is lit.
    std::string Lit() {
        std::string s;
        for (auto& d : T()->indexImgs) s += d->GetSprite().Path() == "art/light.png" ? '*' : '.';
        return s;
    }
    float ContentX() { return Find("Canvas/Table/Pages")->LocalPosition().x; }
};

TEST_F(PagedTableTest, PagesStandOneWidthApartWithOneDotEachAndTheButtonsFadeAtTheEnds) {
    ASSERT_TRUE(LoadCanvas(Table(4)));
    std::vector<int> indexes;
    Step();
    // Joins after the first frame, so whatever the table reports during that frame is not in the
    // list.
    T()->changeIndexEvent.AddListener([&](int i) { indexes.push_back(i); });
    Step(2);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(Find("Canvas/Table/Pages/P" + std::to_string(i))->LocalPosition().x, 600.0f * float(i));
    ASSERT_EQ(T()->indexImgs.size(), 4u);
    EXPECT_EQ(Find("Canvas/Table/Dots")->ChildCount(), 4u);
    // The 400 wide dot row is shared by four marks, which gives each 100, at the full height of
    // 40. The template's own 20 x 20 size is not kept.
    EXPECT_EQ(Find("Canvas/Table/Dots")->Child(0)->RectSize(), (sea::Vec2{100, 40}));
    EXPECT_EQ(Lit(), "*...");
    EXPECT_EQ(Alpha("Canvas/Left"), 0);
    EXPECT_EQ(Alpha("Canvas/Right"), 1);
    // Walks to the right end and back, with one tap too many at either end. Those extra rows
    // repeat the index before them. The panel belongs to page 2 and has to show from both
    // directions.
    const struct {
        const char* button;
        int index;
        const char* lit;
        float left, right;
        bool panel;
    } steps[] = {
        {"Canvas/Right", 1, ".*..", 1, 1, false}, {"Canvas/Right", 2, "..*.", 1, 1, true},
        {"Canvas/Right", 3, "...*", 1, 0, false}, {"Canvas/Right", 3, "...*", 1, 0, false},  // no page 4
        {"Canvas/Left", 2, "..*.", 1, 1, true},   {"Canvas/Left", 1, ".*..", 1, 1, false},
        {"Canvas/Left", 0, "*...", 0, 1, false},  {"Canvas/Left", 0, "*...", 0, 1, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.button) + " to " + std::to_string(s.index));
        Tap(s.button);
        StepSeconds(0.3);
        EXPECT_EQ(T()->currentIndex, s.index);
        // Page i stands at 600 * i, so the content moves the opposite way: page 2 is in view at
        // -1200.
        EXPECT_NEAR(ContentX(), -600.0f * float(s.index), 1e-3f);
        EXPECT_EQ(Lit(), s.lit);
        EXPECT_EQ(Alpha("Canvas/Left"), s.left);
        EXPECT_EQ(Alpha("Canvas/Right"), s.right);
        EXPECT_EQ(Get<seaside::ViewItemDisplay>("Canvas/Panel")->isShowing(), s.panel);
    }
    // Eight taps give six entries, because the two taps at the ends change nothing and must not
    // raise the event.
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3, 2, 1, 0}));
    // A lower bound, as the probe listens from loading on, before the lambda above was added.
    EXPECT_GE(Count("Index"), 6);
}

TEST_F(PagedTableTest, WithTheFirstPageLockedTheTableNeverReturnsToIt) {
    ASSERT_TRUE(LoadCanvas(Table(4, R"(, "lockFirstPage": true)")));
    Step(2);
    Tap("Canvas/Right");
    // The second tap comes before the first move has had time to finish, and both still count.
    Tap("Canvas/Right");
    StepSeconds(0.3);
    EXPECT_EQ(T()->currentIndex, 2);
    // Three taps from page 2 would reach page 0 and beyond. The lock stops them at page 1.
    for (int i = 0; i < 3; ++i) Tap("Canvas/Left");
    StepSeconds(0.3);
    EXPECT_EQ(T()->currentIndex, 1);
    EXPECT_EQ(Alpha("Canvas/Left"), 1);  // invisible only on page 0, which it cannot reach
}

TEST_F(PagedTableTest, ShowAllItemFliesBackFromTheLastPageWhileInputIsBlocked) {
    ASSERT_TRUE(LoadCanvas(Table(3)));
    Step(2);
    // Jumps to the last page at once, -600 * 2 = -1200, and then glides back to page 0. Raycasts
    // stay off meanwhile, so a tap cannot disturb the flight.
    T()->ShowAllItem();
    EXPECT_EQ(T()->currentIndex, 2);
    EXPECT_NEAR(ContentX(), -1200, 1e-3f);
    EXPECT_FALSE(Find("Canvas/Table")->GetComponent<sea::CanvasGroup>()->BlocksRaycasts());
    const struct {
        double at;
        float x;
        bool blocks;
    } marks[] = {{0.21, -600, false}, {0.52, 0, false}, {0.72, 0, false}, {0.78, 0, true}};
    double now = 0;
    for (const auto& m : marks) {
        // The marks are absolute times, so just the difference to the previous mark is stepped.
        StepSeconds(m.at - now);
        now = m.at;
        EXPECT_NEAR(ContentX(), m.x, 25) << m.at;
        EXPECT_EQ(Find("Canvas/Table")->GetComponent<sea::CanvasGroup>()->BlocksRaycasts(), m.blocks) << m.at;
    }
    EXPECT_EQ(T()->currentIndex, 0);
    EXPECT_EQ(Lit(), "*..");
}

TEST_F(PagedTableTest, ATableWithoutPagesDoesNothing) {
    ASSERT_TRUE(LoadCanvas(Table(0)));
    Step(2);
    // With no pages there is no valid index to move to. The calls must leave currentIndex at 0 and
    // must not touch the empty dot list.
    T()->MoveLeft();
    T()->MoveRight();
    T()->ShowAllItem();
    StepSeconds(0.5);
    EXPECT_EQ(T()->currentIndex, 0);
    EXPECT_TRUE(T()->indexImgs.empty());
}

TEST_F(PagedTableTest, APageOverscrolledSidewaysPastAnEighthOfTheScreenTurnsOnceASecond) {
    // The turning distance follows the screen width: 1080 / 8 = 135.
    sea::Screen::SetSize(1080, 720);  // an eighth: 135 pixels
    ASSERT_TRUE(LoadCanvas(Table(3)));
    Step(2);
    auto* page = Get<ScrollRectTableItem>("Canvas/Table/Pages/P1");
    int starts = 0;
    page->moveStartEvent.AddListener([&] { ++starts; });
    // Setting the index alone moves nothing. MoveTo then brings the content to that page.
    T()->currentIndex = 1;
    T()->MoveTo();
    StepSeconds(0.3);
    sea::Node* content = Find("Canvas/Table/Pages/P1/Content");
    const struct {
        float x;
        int index, starts;
    } pulls[] = {{135, 1, 0}, {136, 0, 1}, {-150, 0, 1}};  // the last one within the second's lock
    for (const auto& p : pulls) {
        // Places the content directly instead of dragging, which gives exact distances without any
        // gesture rounding.
        content->SetAnchoredPosition({p.x, 0});
        Step();
        EXPECT_EQ(T()->currentIndex, p.index) << p.x;
        EXPECT_EQ(starts, p.starts) << p.x;
    }
    EXPECT_EQ(LogCount("Right"), 1);
    // Outlasts the one second lock, after which a pull to the left goes forward to page 1.
    StepSeconds(1.1);
    content->SetAnchoredPosition({-160, 0});
    Step();
    EXPECT_EQ(T()->currentIndex, 1);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(LogCount("Left"), 1);
}

}  // namespace
}  // namespace listtest
