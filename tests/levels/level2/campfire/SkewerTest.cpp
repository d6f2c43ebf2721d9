/*
 * Builds small campfire scenes as JSON text and calls the skewer, manager and flying piece by
 * operation name, as scene messages would. In the full stage, Play makes a copy of the skewer
 * template, the copy's completion reports back to the manager, and the manager fades in a place on
 * the plate and makes the next copy after a delay. Other scenes hold a lone skewer or piece that
 * reports straight to a recorder node. Recorded calls collect in one static list shared by all
 * recorders, so counts cover the whole test. Each scene gets one step after loading before
 * operations are called on it.
 */
#include <string>

#include "CampfireFixture.h"
#include "levels/level2/ChuanFishMove.h"
#include "levels/level2/FishCookingManager.h"
#include "levels/level2/YuChuan.h"
#include "platform/core/Node.h"
#include "ui/ViewItemDisplay.h"

namespace campfiretest {
namespace {

using seaside::FishCookingManager;
using seaside::YuChuan;

// A node with a canvas group at alpha 0.
std::string Hidden(const std::string& name) {
    // The name is pasted in unescaped, so it must be plain text valid inside JSON. Starting at
    // alpha 0 means that a later alpha of 1 shows the place was faded in.
    return R"({"name": ")" + name + R"(", "components": [{"type": "CanvasGroup", "alpha": 0}]})";
}

// One skewer under `root`: pieces Y0..Y3, sticks Q1 (bare) and Q2 (finished, inactive), and the
// plate PanZi with its pieces I0..I2 (recorders); its finish message goes to `finishTarget`.
std::string Skewer(const std::string& root, const std::string& finishTarget, const std::string& finishName) {
    // Every reference below is a full path through this prefix, so it names the pieces of this one
    // skewer. A copy made from it has to be pointed at its own pieces instead.
    const std::string s = root + "/Skewer";
    return R"({"name": "Skewer", "components": [{"type": "ViewDisplay"}, {"type": "CanvasGroup"},
        {"type": "YuChuan", "yu0": ")" +
           s + R"(/Y0", "yu1": ")" + s + R"(/Y1", "yu2": ")" + s + R"(/Y2",
         "yu3": ")" +
           s + R"(/Y3", "yuInPan0": ")" + s + R"(/PanZi/I0", "yuInPan1": ")" + s + R"(/PanZi/I1",
         "yuInPan2": ")" +
           s + R"(/PanZi/I2", "qian1": ")" + s + R"(/Q1", "qian2": ")" + s + R"(/Q2",
         "panZi": {"path": ")" +
           s + R"(/PanZi", "type": "ViewItemDisplay"},
         "finishMessage": {"TargetGO": ")" +
           finishTarget + R"(", "MessageName": ")" + finishName + R"("}}],
        "children": [{"name": "Y0"}, {"name": "Y1"}, {"name": "Y2"}, {"name": "Y3"}, {"name": "Q1"},
                     {"name": "Q2", "active": false},
                     {"name": "PanZi", "components": [{"type": "ViewItemDisplay", "HideAtStart": false}],
                      "children": [{"name": "I0", "components": [{"type": "CallRecorder"}]},
                                   {"name": "I1", "components": [{"type": "CallRecorder"}]},
                                   {"name": "I2", "components": [{"type": "CallRecorder"}]}]}]})";
}

// The skewer stage with `plates` laid-out places on the plate.
std::string Stage(int plates) {
    // The two lists grow together so that each panYus path has its node: Stage(2) refers to
    // "Canvas/Plate/P0" and "Canvas/Plate/P1" and creates P0 and P1. The separator is left out
    // before the first entry to keep the JSON valid.
    std::string panYus, places;
    for (int i = 0; i < plates; ++i) {
        panYus += std::string(i ? ", " : "") + "\"Canvas/Plate/P" + std::to_string(i) + "\"";
        places += std::string(i ? ", " : "") + Hidden("P" + std::to_string(i));
    }
    // The skewer's finish message calls ShowPanYu on Canvas/Yu, which closes the loop from a
    // completed copy back to the manager. The manager's own message names no operation, and the
    // tests expect Play on Next.
    return R"({"name": "Yu", "components": [{"type": "ViewDisplay"},
        {"type": "FishCookingManager", "skewerTemplate": "Canvas/Yu/Skewer", "panYus": [)" +
           panYus + R"(],
         "panFinish": "Canvas/PanFinish", "finishMessage": {"TargetGO": "Canvas/Next"}}],
        "children": [)" +
           Skewer("Canvas/Yu", "Canvas/Yu", "ShowPanYu") + R"(]},
        {"name": "Plate", "children": [)" +
           places + R"(]},
        {"name": "PanFinish", "components": [{"type": "CallRecorder"}]},
        {"name": "Next", "components": [{"type": "CallRecorder"}]})";
}

class SkewerTest : public CampfireFixture {
  protected:
    // Dereferences without a check, so it needs a scene made by Stage; the scenes with a lone
    // skewer have no Canvas/Yu.
    FishCookingManager& Manager() { return *Get<FishCookingManager>("Canvas/Yu"); }
    // The skewer made last, as a YuChuan.
    YuChuan* Current() {
        // The result is nullptr when the manager holds no skewer, so tests assert on Current
        // before using it.
        sea::Node* n = Manager().lastEntity.Get();
        return n ? n->GetComponent<YuChuan>() : nullptr;
    }
};

TEST_F(SkewerTest, FourSkewersAreMadeAndLaidOutThenTheStageEndsOnce) {
    ASSERT_TRUE(Load(Stage(4)));
    Step();
    sea::Node* original = Find("Canvas/Yu/Skewer");
    // The template is switched off by the first frame and serves just as the source of the copies.
    EXPECT_FALSE(original->ActiveSelf());
    Call("Canvas/Yu", "FishCookingManager", "Play");
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // Fetched anew in each round, because lastEntity has moved on to the next copy by then.
        YuChuan* skewer = Current();
        ASSERT_NE(skewer, nullptr);
        sea::Node& copy = skewer->GetNode();
        EXPECT_NE(&copy, original);
        EXPECT_TRUE(copy.ActiveInHierarchy());
        EXPECT_EQ(copy.Parent(), Find("Canvas/Yu"));
        EXPECT_EQ(copy.LocalPosition(), (sea::Vec3{0, 0, 0}));
        // Making a skewer hides PanFinish each time: once after Play for k = 0, then once more per
        // round.
        EXPECT_EQ(Calls("PanFinish.Hide"), k + 1);
        // The copy gets a frame of its own before it is used. ShowYu0 alone then completes it,
        // without pieces 1 to 3.
        Step();
        // The copy completes and reports to the manager; its place on the plate fades in.
        Call(copy.Path(), "YuChuan", "ShowYu0");
        EXPECT_EQ(Manager().finishCount, k + 1);
        StepSeconds(0.25);
        EXPECT_FLOAT_EQ(Alpha("Canvas/Plate/P" + std::to_string(k)), 1.0f);
        // With four places there is no P4 to look at after the last skewer.
        if (k < 3) {
            EXPECT_FLOAT_EQ(Alpha("Canvas/Plate/P" + std::to_string(k + 1)), 0.0f);
        }
        EXPECT_EQ(Manager().lastEntity.Get(), &copy);  // the next one comes 0.5 s after the completion
        // Together with the 0.25 s above this makes 0.55 s, just past the 0.5 s delay, so the next
        // copy exists when the loop comes round.
        StepSeconds(0.3);
    }
    EXPECT_EQ(SoundCount("xiaochenggong"), 4);
    EXPECT_EQ(LogLines("CreateYuChuan finish"), 1);
    EXPECT_EQ(SoundCount("hecai"), 1);
    EXPECT_EQ(Calls("Next.Play"), 1);
    // Four calls came with the four copies; the fifth comes after the last completion, when the
    // stage ends and no further copy is made.
    EXPECT_EQ(Calls("PanFinish.Hide"), 5);
    // Earlier copies stay under the panel; only the template is inactive.
    int copies = 0;
    // The template is left out by address and other children by their lack of a YuChuan; each
    // remaining copy adds 1 if it is active.
    for (auto& child : Find("Canvas/Yu")->Children())
        if (child.get() != original && child->GetComponent<YuChuan>()) copies += child->ActiveSelf();
    EXPECT_EQ(copies, 4);
    EXPECT_FALSE(original->ActiveSelf());
}

TEST_F(SkewerTest, ACopyRefersToItsOwnPiecesAndKeepsOutsideTargets) {
    ASSERT_TRUE(Load(Stage(4)));
    Step();
    Call("Canvas/Yu", "FishCookingManager", "Play");
    YuChuan* skewer = Current();
    ASSERT_NE(skewer, nullptr);
    sea::Node& copy = skewer->GetNode();
    // The scene text names the template's pieces, so a copy that kept those references would show
    // and hide parts of the inactive original.
    EXPECT_EQ(skewer->yu1.Get(), copy.FindChild("Y1"));
    EXPECT_EQ(skewer->qian2.Get(), copy.FindChild("Q2"));
    EXPECT_EQ(skewer->yuInPan2.Get(), copy.Find("PanZi/I2"));
    // panZi refers to a component and not to a node, so it is checked for null before its node is
    // compared.
    ASSERT_NE(skewer->panZi.Get(), nullptr);
    EXPECT_EQ(&skewer->panZi->GetNode(), copy.FindChild("PanZi"));
    // Canvas/Yu lies outside the copied tree, so this reference must stay as it was, or the
    // manager would not hear of the completion.
    EXPECT_EQ(skewer->finishMessage.TargetGO.Get(), Find("Canvas/Yu"));
}

TEST_F(SkewerTest, APlateWithTooFewPlacesLogsAndTheStageGoesOn) {
    ASSERT_TRUE(Load(Stage(2)));
    Step();
    // The reports are sent straight to the manager, without Play or any copies. The third one asks
    // for index 2, while two places have indices 0 and 1.
    for (int k = 0; k < 3; ++k) Call("Canvas/Yu", "FishCookingManager", "ShowPanYu");
    // The report without a place still counts as a finished skewer.
    EXPECT_EQ(Manager().finishCount, 3);
    EXPECT_EQ(LogCount("FishCookingManager Yu: no panYus entry 2 of 2"), 1);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Alpha("Canvas/Plate/P1"), 1.0f);
}

// Pieces 1..3 go on the stick in any order and each wakes one plate piece; piece 0 completes.
TEST_F(SkewerTest, EachPieceShowsOnTheStickAndWakesItsPlatePiece) {
    struct Case {
        const char* operation;
        const char* piece;
        const char* platePiece;
    };
    // Plate pieces are numbered from 0 and stick pieces here from 1, so ShowYu2 shows Y2 and plays
    // I1. The order 2, 1, 3 shows that the pieces need not come in sequence.
    const Case cases[] = {{"ShowYu2", "Y2", "I1"}, {"ShowYu1", "Y1", "I0"}, {"ShowYu3", "Y3", "I2"}};
    ASSERT_TRUE(Load(Skewer("Canvas", "Canvas/Next", "Play") +
                     R"(, {"name": "Next", "components": [{"type": "CallRecorder"}]})"));
    // Read before the first Step. The plate has HideAtStart set to false, so its zero alpha does
    // not come from that option.
    EXPECT_FLOAT_EQ(Alpha("Canvas/Skewer/PanZi"), 0.0f);  // when created
    Step();
    for (const char* p : {"Y0", "Y1", "Y2", "Y3"})
        EXPECT_FLOAT_EQ(Alpha(std::string("Canvas/Skewer/") + p), 0.0f);
    int shown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        Call("Canvas/Skewer", "YuChuan", c.operation);
        ++shown;
        EXPECT_FLOAT_EQ(Alpha(std::string("Canvas/Skewer/") + c.piece), 1.0f);
        EXPECT_EQ(Calls(std::string(c.platePiece) + ".Play"), 1);
        // The total over all recorders rises by one per operation, so no other plate piece was
        // woken and no finish was sent along with it.
        EXPECT_EQ(int(CallRecorder::calls.size()), shown);
    }
    // Three pieces on the stick do not complete it: the bare stick stays and nothing is reported
    // until piece 0 comes.
    EXPECT_FLOAT_EQ(Alpha("Canvas/Skewer/Y0"), 0.0f);
    EXPECT_TRUE(Find("Canvas/Skewer/Q1")->ActiveSelf());
    EXPECT_EQ(Calls("Next.Play"), 0);
    EXPECT_EQ(LogLines("Finish"), 0);

    auto* plate = Get<seaside::ViewItemDisplay>("Canvas/Skewer/PanZi");
    // The plate began hidden, so it is shown first; otherwise the check that completion hides it
    // would pass without anything happening.
    plate->ShowImmediately();
    Call("Canvas/Skewer", "YuChuan", "ShowYu0");
    EXPECT_FLOAT_EQ(Alpha("Canvas/Skewer/Y0"), 1.0f);
    EXPECT_FALSE(Find("Canvas/Skewer/Q1")->ActiveSelf());
    EXPECT_TRUE(Find("Canvas/Skewer/Q2")->ActiveSelf());
    EXPECT_EQ(Calls("Next.Play"), 1);
    EXPECT_FALSE(plate->isShowing());
    EXPECT_EQ(LogLines("Finish"), 1);
}

// A child may carry the plate pieces in any order: each goes on the next free spot from the left
// (Y1, Y2, Y3, then Y0, which completes the skewer), and the drop point moves along with it.
TEST_F(SkewerTest, PiecesInAnyOrderFillTheNextFreeSpotFromTheLeft) {
    // This skewer has no plate and no plate pieces, so ShowNext must work with those references
    // unset. The x positions rise from Y1 at -1.6 to Y0 at 2, which makes Y0 the rightmost spot
    // and the last to be filled.
    ASSERT_TRUE(Load(R"({"name": "Skewer", "components": [{"type": "CanvasGroup"},
        {"type": "YuChuan", "yu0": "Canvas/Skewer/Y0", "yu1": "Canvas/Skewer/Y1", "yu2": "Canvas/Skewer/Y2",
         "yu3": "Canvas/Skewer/Y3", "qian1": "Canvas/Skewer/Q1", "qian2": "Canvas/Skewer/Q2",
         "nextSpot": "Canvas/Skewer/NextSpot", "finishMessage": {"TargetGO": "Canvas/Next"}}],
        "children": [{"name": "Y1", "position": [-1.6, 0, 0]}, {"name": "Y2", "position": [-0.4, 0, 0]},
                     {"name": "Y3", "position": [0.8, 0, 0]}, {"name": "Y0", "position": [2, 0, 0]},
                     {"name": "Q1"}, {"name": "Q2", "active": false}, {"name": "NextSpot"}]},
        {"name": "Next", "components": [{"type": "CallRecorder"}]})"));
    Step();
    const char* const order[] = {"Y1", "Y2", "Y3", "Y0"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const std::string next = std::string("Canvas/Skewer/") + order[k];
        // Checked before the call: the drop point already lies on the spot that the coming piece
        // will take, from the first round on.
        EXPECT_NEAR(Find("Canvas/Skewer/NextSpot")->Position().x, Find(next)->Position().x, 1e-5f);
        EXPECT_FLOAT_EQ(Alpha(next), 0.0f);
        Call("Canvas/Skewer", "YuChuan", "ShowNext");
        EXPECT_FLOAT_EQ(Alpha(next), 1.0f);
        EXPECT_EQ(Calls("Next.Play"), k == 3 ? 1 : 0) << "only the fourth piece completes it";
    }
    EXPECT_TRUE(Find("Canvas/Skewer/Q2")->ActiveSelf());
    // A fifth piece finds no free spot, so it is logged and the finish message is not sent again.
    Call("Canvas/Skewer", "YuChuan", "ShowNext");
    EXPECT_EQ(Calls("Next.Play"), 1);
    EXPECT_EQ(LogLines("YuChuan on 'Canvas/Skewer': the skewer is full; the piece is ignored"), 1);
}

TEST_F(SkewerTest, APieceFliesToItsPlaceThenFadesAndReports) {
    ASSERT_TRUE(Load(R"({"name": "Piece", "position": [-3, 1, 0],
        "components": [{"type": "ChuanFishMove", "targetPos": "Canvas/Spot",
                        "finishMessage": {"TargetGO": "Canvas/Next"}}]},
        {"name": "Spot", "position": [2, -1, 0]},
        {"name": "Next", "components": [{"type": "CallRecorder"}]})"));
    Step();
    Call("Canvas/Piece", "ChuanFishMove", "Move");
    // The flight is still under way at 0.7 s and over by 0.85 s, so the two waits bracket the
    // arrival and show that the report is not sent early.
    StepSeconds(0.7);
    EXPECT_EQ(Calls("Next.Play"), 0);
    StepSeconds(0.15);
    const sea::Vec3 at = Find("Canvas/Piece")->Position(), spot = Find("Canvas/Spot")->Position();
    EXPECT_NEAR(at.x, spot.x, 1e-4);
    EXPECT_NEAR(at.y, spot.y, 1e-4);
    EXPECT_EQ(Calls("Next.Play"), 1);
    // The fade follows the arrival and is done within this wait, and its end sends no second
    // report.
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(Alpha("Canvas/Piece"), 0.0f);
    EXPECT_EQ(Calls("Next.Play"), 1);
}

}  // namespace
}  // namespace campfiretest
