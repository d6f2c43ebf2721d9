/*
 * These tests pin down when a piece counts as part of the structure and what follows from that for
 * clean-up and for the next button. Touching anything sets isFirm at once, CheckAllItem narrows it
 * to pieces linked to the start area, and the end of a later placing deletes what was found loose.
 * The number of standing pieces then brings up the next button, whose tap saves and finishes the
 * level after a delay. Steps between adding and checking matter, because contacts need frames to
 * show up in isFirm.
 */
#include <string>
#include <vector>

#include "PuzzleScene.h"
#include "interaction/puzzle/PuzzleCtrl.h"
#include "interaction/puzzle/PuzzleItem.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/services/SettingsStore.h"
#include "ui/ViewItemDisplay.h"

namespace puzzletest {
namespace {

using seaside::PuzzleCtrl;
using seaside::PuzzleItem;

class StructureTest : public PuzzleTest {
  protected:
    bool NextShown() { return Get<seaside::ViewItemDisplay>("Canvas/Next")->isShowing(); }
};

// Blocks 90 units apart touch, so a, b and c form a column on the foundation, while d and e form a
// pair in mid-air with no link to it.
TEST_F(StructureTest, OnlyAChainOfTouchesThatReachesTheStartAreaCountsAsAttached) {
    ASSERT_TRUE(LoadSite());
    PuzzleItem* a = AddPiece("Block", {0, -320});   // on the foundation
    PuzzleItem* b = AddPiece("Block", {0, -230});   // on a
    PuzzleItem* c = AddPiece("Block", {0, -140});   // on b
    PuzzleItem* d = AddPiece("Block", {500, 200});  // d and e only touch each other
    PuzzleItem* e = AddPiece("Block", {590, 200});
    PuzzleItem* f = AddPiece("Block", {-500, 300});  // alone
    Step(2);
    for (PuzzleItem* p : {a, b, c, d, e}) EXPECT_TRUE(p->isFirm);  // touching anything attaches
    EXPECT_FALSE(f->isFirm);
    // Clears isFirm on the floating pair but deletes nothing. Removal waits for the end of the
    // next placing.
    Ctrl()->CheckAllItem();
    for (PuzzleItem* p : {a, b, c}) EXPECT_TRUE(p->isFirm);
    for (PuzzleItem* p : {d, e, f}) EXPECT_FALSE(p->isFirm);
    // The next placing's clean-up takes the pieces the check found loose.
    Place(c, {0, 0, 0});
    EndPlacing();
    for (PuzzleItem* p : {d, e, f}) EXPECT_TRUE(p->IsDeleting());
    for (PuzzleItem* p : {a, b, c}) EXPECT_FALSE(p->IsDeleting());
}

// Ending a placing judges by touch alone, so two floating pieces hold each other up until the full
// check runs.
TEST_F(StructureTest, APairTouchingOnlyEachOtherSurvivesItsPlacingUntilTheCheckRuns) {
    ASSERT_TRUE(LoadSite());
    PuzzleItem* d = AddPiece("Block", {500, 200});
    PuzzleItem* e = AddPiece("Block", {590, 200});
    Step(2);
    Place(d, {0.1f, 0, 0});  // still touching e
    EndPlacing();
    EXPECT_FALSE(d->IsDeleting());
    EXPECT_FALSE(e->IsDeleting());
    Ctrl()->CheckAllItem();
    EXPECT_FALSE(d->isFirm);
    EXPECT_FALSE(e->isFirm);
}

TEST_F(StructureTest, TheListHelpersKeepTheFirstListsOrderAndTakeEachNodeOnce) {
    ASSERT_TRUE(LoadSite());
    sea::Node* root = Find("Canvas/Puzzle/Factory");
    sea::Node* n[5];
    for (int i = 0; i < 5; ++i) n[i] = root->CreateChild("N" + std::to_string(i));
    sea::Ref<sea::Node> gone(root->CreateChild("Gone"));
    // Covers the awkward inputs in one list: n[3] twice, a node destroyed before the call, and
    // n[4], which is missing from the second list.
    const std::vector<sea::Ref<sea::Node>> touching = {n[3], n[1], n[3], gone, n[4], n[0]};
    GetEngine().DestroyImmediate(*gone);
    std::vector<sea::Node*> all = {n[0], n[1], n[2], n[3]};
    EXPECT_EQ(PuzzleCtrl::GetSameItems(touching, all), (std::vector<sea::Node*>{n[3], n[1], n[0]}));
    std::vector<sea::Node*> attached = {n[4]};
    // Moves the touched nodes from the open list to the attached one, in touching order. n[4] is
    // attached already and is not added again, and n[2] stays open because nothing touches it.
    PuzzleCtrl::CheckCollisionList(touching, all, attached);
    EXPECT_EQ(all, (std::vector<sea::Node*>{n[2]}));
    EXPECT_EQ(attached, (std::vector<sea::Node*>{n[4], n[3], n[1], n[0]}));
}

TEST_F(StructureTest, TheNextButtonComesWithTheSixthStandingPieceAndNotWithALooseOne) {
    ASSERT_TRUE(LoadSite());
    Ctrl()->Play();
    StepSeconds(0.3);
    std::vector<PuzzleItem*> row;
    // Stands five blocks side by side on the foundation, at x from -240 to 240 in steps of 120.
    for (int i = 0; i < 5; ++i) row.push_back(AddPiece("Block", {-240.0f + 120.0f * float(i), -320}));
    Step(2);
    for (PuzzleItem* p : row) {
        Place(p, {0, 0, 0});
        EndPlacing();
        EXPECT_FALSE(NextShown());
    }
    EXPECT_FALSE(Ctrl()->nextBtnIsShow);
    // A sixth piece dropped loose vanishes and does not count.
    const sea::Vec2 button = Aim("Canvas/List/PlankBtn");
    Press(button);
    // The short sideways move pulls a plank off the list before it is carried to (3, 3) and
    // dropped where it touches nothing.
    Move(sea::Vec2{button.x + 30, button.y});
    Step();
    Move(Px({3, 3, 0}));
    Release(Px({3, 3, 0}));
    Step();
    EXPECT_FALSE(NextShown());
    // The sixth standing one does.
    PuzzleItem* sixth = AddPiece("Block", {0, -230});
    Step(2);
    Place(sixth, {0, 0, 0});
    EndPlacing();
    EXPECT_TRUE(NextShown());
    EXPECT_TRUE(Ctrl()->nextBtnIsShow);
}

TEST_F(StructureTest, SixTapsOnTheListGlideSixAttachedPiecesToTheMiddleAndBringTheNextButton) {
    ASSERT_TRUE(LoadSite());
    Ctrl()->Play();
    StepSeconds(0.3);
    for (int i = 0; i < 6; ++i) {
        Tap("Canvas/List/PlankBtn");
        StepSeconds(0.6);
        // The button must appear on the sixth tap, i == 5, and not before.
        EXPECT_EQ(NextShown(), i == 5) << i;
    }
    ASSERT_EQ(Pieces().size(), 6u);
    for (PuzzleItem* p : Pieces()) {
        EXPECT_TRUE(p->isFirm);
        EXPECT_NEAR(p->GetNode().LocalPosition().Length(), 0, 1e-3f);
    }
}

TEST_F(StructureTest, TheNextButtonSavesPlaysTheLaughAndFinishesOnceHowEverOftenItIsTapped) {
    // With the required count at 0, a single standing block is enough to bring the button, which
    // keeps the setup short.
    ASSERT_TRUE(LoadSite(R"(, "enoughtCount": 0)"));
    Ctrl()->Play();
    StepSeconds(0.3);
    AddPiece("Block", {0, -320});
    Step(2);
    Ctrl()->FinishCheck();
    StepSeconds(0.2);
    ASSERT_TRUE(NextShown());
    const double tapped = GetEngine().Time().Time();
    Tap("Canvas/Next");
    // A second tap and a direct call try to trigger the handler again. One laugh and one finish
    // show that just the first had an effect.
    Tap("Canvas/Next");
    Ctrl()->NextBtnClick();
    EXPECT_FALSE(NextShown());
    EXPECT_FALSE(Get<seaside::ViewItemDisplay>("Canvas/List")->isShowing());
    EXPECT_EQ(Sounds("笑声"), 1);
    EXPECT_NE(sea::SettingsStore::Instance().GetString("Puzzle"), "");
    // The finish is due about 1.2 s after the tap, so it is absent after 1 s and present after 1.4
    // s.
    StepSeconds(1);
    EXPECT_TRUE(Finishes().empty());
    StepSeconds(0.4);
    ASSERT_EQ(Finishes().size(), 1u);
    EXPECT_NEAR(Finishes()[0] - tapped, 1.2, 0.05);
    // Waits well past the delay, so that a second finish queued by the repeated taps would show
    // up.
    StepSeconds(2);
    EXPECT_EQ(Finishes().size(), 1u);
}

}  // namespace
}  // namespace puzzletest
