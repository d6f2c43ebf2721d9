/*
 * Builds a grilling stage as JSON text and drives it by calling component operations by name, as
 * scene events would. Each round takes one skewer through KaoYuStart, about three seconds of
 * cooking and MoveEnd, which fills a place on the grilled plate and starts the next raw skewer.
 * Smaller tests cover the first start and a plate with too few places. Every test loads its stage
 * and steps one frame before it calls anything, because the initial hiding is checked only after
 * that frame.
 */
#include <string>

#include "CampfireFixture.h"
#include "levels/level2/KaoYuCtrl.h"
#include "levels/level2/PanFinishCtrl.h"
#include "levels/level2/PanStartCtrl.h"
#include "platform/core/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/widgets/Slider.h"
#include "ui/UIInteractiveManager.h"
#include "ui/ViewItemDisplay.h"

namespace campfiretest {
namespace {

using seaside::KaoYuCtrl;
using seaside::UIInteractiveManager;

// A node whose sequence, when played, waits on its one step until the test moves on.
std::string Sequenced(const std::string& name, const std::string& components = "",
                      const std::string& children = "") {
    // Both extras are spliced in behind an existing entry, so non-empty text must begin with a
    // comma. AutoPlayFirst is off so that isPlaying turns true only once something plays the
    // sequence, and the long delay then keeps it true.
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "UIInteractiveManager", "AutoPlayFirst": false})" + components +
           R"(], "children": [{"name": "Step", "components": [{"type": "DelayOneTime", "delayTime": 1000}]})" +
           children + "]}";
}

// Gives quoted paths for a JSON array, numbered from 0: parent "Canvas/PanStart/R" with n = 2
// gives "Canvas/PanStart/R0", "Canvas/PanStart/R1". With n = 0 the text is empty and the array
// stays valid.
std::string List(const std::string& parent, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += std::string(i ? ", " : "") + "\"" + parent + std::to_string(i) + "\"";
    return out;
}

// The grilling stage: four raw skewers R0..R3, `grilled` places G0.. on the grilled plate, the
// rack, the cooking bar and the grill skewer "Chuan" with its cooked look "Shu".
std::string Stage(int grilled) {
    // The child names made here must match the paths that List writes into the two items arrays
    // below, since the controllers find their places by those paths.
    std::string raw, done;
    for (int i = 0; i < 4; ++i) raw += std::string(i ? ", " : "") + Sequenced("R" + std::to_string(i));
    for (int i = 0; i < grilled; ++i)
        done += std::string(i ? ", " : "") + R"({"name": "G)" + std::to_string(i) + "\"}";
    // The text is a run of sibling nodes without enclosing brackets. Their paths all start at
    // Canvas, which is where Load puts them.
    return R"({"name": "Grill", "components": [{"type": "KaoYuManager",
            "panStart": {"path": "Canvas/PanStart", "type": "ViewItemDisplay"},
            "panFinish": {"path": "Canvas/PanFinish", "type": "ViewItemDisplay"},
            "kaoJia": {"path": "Canvas/KaoJia", "type": "ViewItemDisplay"},
            "chuan": {"path": "Canvas/Chuan", "type": "KaoYuCtrl"}, "finishMessage": {"TargetGO": "Canvas/Next"}}]},
        {"name": "PanStart", "components": [{"type": "ViewItemDisplay"},
            {"type": "PanStartCtrl", "items": [)" +
           List("Canvas/PanStart/R", 4) + R"(]}], "children": [)" + raw + R"(]},
        {"name": "PanFinish", "components": [{"type": "ViewItemDisplay"},
            {"type": "PanFinishCtrl", "items": [)" +
           List("Canvas/PanFinish/G", grilled) + R"(]}],
         "children": [)" +
           done + R"(]},
        {"name": "KaoJia", "components": [{"type": "ViewItemDisplay"}]},
        {"name": "SliderView", "components": [{"type": "ViewItemDisplay"}],
         "children": [{"name": "Bar", "components": [{"type": "Slider"}]}]},
        )" +
           Sequenced("Chuan", R"(, {"type": "KaoYuCtrl", "shu": "Canvas/Chuan/Shu",
            "sliderView": {"path": "Canvas/SliderView", "type": "ViewItemDisplay"},
            "slider": {"path": "Canvas/SliderView/Bar", "type": "Slider"},
            "panStartCtrl": {"path": "Canvas/PanStart", "type": "PanStartCtrl"},
            "panFinishCtrl": {"path": "Canvas/PanFinish", "type": "PanFinishCtrl"},
            "kaoYuManager": {"path": "Canvas/Grill", "type": "KaoYuManager"}})",
                     R"(, {"name": "Shu", "components": [{"type": "CanvasGroup", "alpha": 0}]})") +
           R"(, {"name": "Next", "components": [{"type": "CallRecorder"}]})";
}

class GrillTest : public CampfireFixture {
  protected:
    // The looked-up component is used unchecked, so the path must name a node that has one.
    bool Playing(const std::string& path) { return Get<UIInteractiveManager>(path)->isPlaying(); }
    float Bar() { return Get<sea::Slider>("Canvas/SliderView/Bar")->Value(); }
    // The stage text gives Chuan no CanvasGroup. One is there by the end of the first frame, so
    // call this only after a Step.
    const sea::CanvasGroup& ChuanGroup() { return *Get<sea::CanvasGroup>("Canvas/Chuan"); }
};

TEST_F(GrillTest, FourSkewersCookForThreeSecondsAndGoToThePlate) {
    ASSERT_TRUE(Load(Stage(4)));
    Step();
    // The grill skewer starts invisible and lets pointer hits through, so it cannot be dragged
    // before there is something to cook.
    EXPECT_FLOAT_EQ(ChuanGroup().Alpha(), 0.0f);
    EXPECT_FALSE(ChuanGroup().BlocksRaycasts());
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Alpha("Canvas/PanFinish/G" + std::to_string(i)), 0.0f);

    // Starting the stage plays the first raw skewer only; the others wait for the MoveEnd of the
    // one before.
    Call("Canvas/Grill", "KaoYuManager", "Play");
    EXPECT_TRUE(Playing("Canvas/PanStart/R0"));
    EXPECT_FALSE(Playing("Canvas/PanStart/R1"));
    auto* chuan = Get<KaoYuCtrl>("Canvas/Chuan");
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // Moved off the origin on purpose, so that the zero position expected below can only come
        // from KaoYuStart.
        Find("Canvas/Chuan")->SetLocalPosition({40, -20, 0});  // wherever the last drag left it
        Call("Canvas/Chuan", "KaoYuCtrl", "KaoYuStart");
        EXPECT_EQ(Find("Canvas/Chuan")->LocalPosition(), (sea::Vec3{0, 0, 0}));
        EXPECT_FLOAT_EQ(ChuanGroup().Alpha(), 1.0f);
        EXPECT_TRUE(ChuanGroup().BlocksRaycasts());
        EXPECT_FLOAT_EQ(Bar(), 0.0f);
        // Half way through the cooking, the bar and the cooked look must both lie strictly between
        // their ends, and the success sound still stands at the k of the earlier rounds.
        StepSeconds(1.5);
        EXPECT_GT(Bar(), 0.0f);
        EXPECT_LT(Bar(), 1.0f);
        EXPECT_GT(Alpha("Canvas/Chuan/Shu"), 0.0f);
        EXPECT_LT(Alpha("Canvas/Chuan/Shu"), 1.0f);
        EXPECT_EQ(SoundCount("xiaochenggong"), k);
        // The carrying sequence is not (re)started before the skewer is cooked.
        EXPECT_EQ(Get<UIInteractiveManager>("Canvas/Chuan")->isFinish, k > 0);
        // Checked in the first round only, when the carrying sequence has not been played at all.
        if (k == 0) {
            EXPECT_FALSE(Playing("Canvas/Chuan"));
        }
        // Together with the 1.5 s above this makes 3.05 s, just past the three seconds of cooking.
        StepSeconds(1.55);
        EXPECT_FLOAT_EQ(Bar(), 1.0f);
        EXPECT_FLOAT_EQ(Alpha("Canvas/Chuan/Shu"), 1.0f);
        EXPECT_EQ(SoundCount("xiaochenggong"), k + 1);
        EXPECT_TRUE(Playing("Canvas/Chuan"));
        // Playing the sequence again clears the isFinish that the previous round's MoveEnd left
        // set.
        EXPECT_FALSE(Get<UIInteractiveManager>("Canvas/Chuan")->isFinish);

        Call("Canvas/Chuan", "KaoYuCtrl", "MoveEnd");
        EXPECT_FLOAT_EQ(ChuanGroup().Alpha(), 0.0f);
        EXPECT_FALSE(ChuanGroup().BlocksRaycasts());
        EXPECT_FLOAT_EQ(Alpha("Canvas/PanFinish/G" + std::to_string(k)), 1.0f);
        // The last round has no neighbour to look at: k = 3 would ask for G4 and R4.
        if (k < 3) {
            EXPECT_FLOAT_EQ(Alpha("Canvas/PanFinish/G" + std::to_string(k + 1)), 0.0f);
            EXPECT_TRUE(Playing("Canvas/PanStart/R" + std::to_string(k + 1)));
        }
        EXPECT_TRUE(Get<UIInteractiveManager>("Canvas/Chuan")->isFinish);
        // The cooked look is cleared at once, so the next skewer starts out raw.
        EXPECT_FLOAT_EQ(Alpha("Canvas/Chuan/Shu"), 0.0f);
        EXPECT_EQ(chuan->count, k + 1);
        // The finish message goes out with the fourth skewer and not before.
        EXPECT_EQ(Calls("Next.Play"), k == 3 ? 1 : 0);
        Step();
    }
    // Play makes one start and the four MoveEnd calls one each, so the count below is 5, although
    // there are only four raw skewers.
    EXPECT_EQ(SoundCount("hecai"), 1);
    // The start after the last raw skewer only counts.
    EXPECT_EQ(Get<seaside::PanStartCtrl>("Canvas/PanStart")->count, 5);
    // Running past the last raw skewer is the normal end of the stage and must not be logged as an
    // error.
    EXPECT_EQ(LogCount("PanStartCtrl"), 0);
    // Leaves the three views time to finish hiding.
    StepSeconds(1.0);
    for (const char* view : {"Canvas/PanStart", "Canvas/PanFinish", "Canvas/KaoJia"})
        EXPECT_FALSE(Get<seaside::ViewItemDisplay>(view)->isShowing()) << view;
}

TEST_F(GrillTest, CookFirstStartsTheFirstRawSkewer) {
    ASSERT_TRUE(Load(Stage(4)));
    Step();
    Call("Canvas/Chuan", "KaoYuCtrl", "CookFirst");
    EXPECT_TRUE(Playing("Canvas/PanStart/R0"));
    EXPECT_EQ(Get<seaside::PanStartCtrl>("Canvas/PanStart")->count, 1);
}

TEST_F(GrillTest, AGrilledPlateWithTooFewPlacesLogsAndCountsOn) {
    ASSERT_TRUE(Load(Stage(2)));
    Step();
    // The first two calls fill G0 and G1. The third asks for index 2 of 2, which is logged, and
    // the count still goes up to 3.
    for (int k = 0; k < 3; ++k) Call("Canvas/PanFinish", "PanFinishCtrl", "Add");
    EXPECT_FLOAT_EQ(Alpha("Canvas/PanFinish/G1"), 1.0f);
    EXPECT_EQ(Get<seaside::PanFinishCtrl>("Canvas/PanFinish")->count, 3);
    EXPECT_EQ(LogCount("PanFinishCtrl PanFinish: no item 2 of 2 to show"), 1);
}

}  // namespace
}  // namespace campfiretest
