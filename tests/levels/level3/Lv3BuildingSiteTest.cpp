// The building site of the shipped "Level3": a tapped list entry glides its piece onto the
// foundation, where it stands; the hand hint slides from the piece list onto the foundation once the
// building starts, a held pointer keeps it away, and once the done button stands it taps there;
// after the button is taken no hint comes any more.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "helpers/BuiltContent.h"
#include "helpers/HeadlessFixture.h"
#include "helpers/ShellState.h"
#include "interaction/puzzle/PuzzleCtrl.h"
#include "interaction/puzzle/PuzzleItem.h"
#include "interaction/puzzle/PuzzleStartArea.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/host/EngineHost.h"
#include "ui/UIInteractiveManager.h"

namespace {

class Lv3BuildingSiteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        seatest::ResetShellState();
        seatest::HeadlessOptions options = seatest::BuiltContentOptions();
        run = std::make_unique<seatest::HeadlessRun>(options);
        ASSERT_TRUE(run->Host().Scenes().ReadBuildList());
        ASSERT_TRUE(run->LoadScene("Level3"));
        run->Step(2);
        // Straight to the building site, as the black screen leaves it.
        run->Find("Canvas1")->SetActive(false);
        run->Find("Canvas2")->SetActive(true);
        run->Step();
        run->Get<seaside::UIInteractiveManager>("Canvas2/Intro")->Play();
        hand = run->Find("TopCanvas/Guide/Hand");
        ASSERT_NE(hand, nullptr);
    }
    void TearDown() override {
        run.reset();
        seatest::ResetShellState();
    }
    // Steps until the hand shows, up to `seconds`; false when it never does.
    bool HandComes(double seconds) {
        const double end = run->GetEngine().Time().Time() + seconds;
        while (!hand->ActiveInHierarchy()) {
            if (run->GetEngine().Time().Time() > end) return false;
            run->Step();
        }
        return true;
    }
    float Dist(sea::Vec3 a, const std::string& path) { return sea::Vec3::Distance(a, run->Find(path)->Position()); }

    std::unique_ptr<seatest::HeadlessRun> run;
    sea::Node* hand = nullptr;
};

TEST_F(Lv3BuildingSiteTest, ATappedEntryGlidesItsPieceOntoTheFoundationWhereItStands) {
    run->StepSeconds(1.5);  // the list has come in
    for (const char* entry : {"PlankBtn", "ShortPlankBtn"}) {
        SCOPED_TRACE(entry);
        run->Tap("Canvas2/PieceList/Scroll/Viewport/Content/" + std::string(entry));
        run->StepSeconds(0.8);
    }
    auto* start = run->Get<seaside::PuzzleStartArea>("Canvas2/Site/Start");
    const auto& pieces = run->Find("Canvas2/Site/Factory")->Children();
    ASSERT_EQ(pieces.size(), 2u);
    for (const auto& piece : pieces) {
        SCOPED_TRACE(piece->Name());
        auto* item = piece->GetComponent<seaside::PuzzleItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isFirm);
        bool touches = false;
        for (const auto& n : start->collisionGOs) touches |= n.Get() == piece.get();
        EXPECT_TRUE(touches) << "the piece does not stand on the foundation";
    }
}

TEST_F(Lv3BuildingSiteTest, TheHandSlidesFromTheListOntoTheFoundationAndAHeldPointerKeepsItAway) {
    ASSERT_TRUE(HandComes(3)) << "no hint when the building starts";
    EXPECT_LT(Dist(hand->Position(), "Canvas2/PieceList"), 0.5f);
    run->StepSeconds(0.45);
    EXPECT_LT(Dist(hand->Position(), "Canvas2/Site/Start"), 1.0f) << "the hand did not slide to the foundation";
    run->StepSeconds(0.3);
    EXPECT_FALSE(hand->ActiveInHierarchy());

    // A child holding the screen (not yet pulling anything) is not shown the way.
    run->Press(sea::Vec2{640, 60});
    for (int i = 0; i < 300; ++i) {
        run->Step();
        ASSERT_FALSE(hand->ActiveInHierarchy()) << "a hint came while the pointer was held";
    }
    run->Release(sea::Vec2{640, 60});
    EXPECT_TRUE(HandComes(4)) << "no hint after the pointer let go";
}

TEST_F(Lv3BuildingSiteTest, OnceTheDoneButtonStandsTheHandTapsItUntilItIsTaken) {
    auto* puzzle = run->Get<seaside::PuzzleCtrl>("Canvas2/Site");
    run->StepSeconds(1);
    puzzle->enoughtCount = -1;  // no piece needed: the button comes at once
    puzzle->FinishCheck();
    run->StepSeconds(1.5);      // the button pops in, the slide of the start has ended
    ASSERT_TRUE(HandComes(4));
    EXPECT_LT(Dist(hand->Position(), "Canvas2/Next"), 0.05f) << "the hint is not on the done button";

    run->StepSeconds(2);
    run->Tap("Canvas2/Next");
    run->StepSeconds(0.5);
    for (int i = 0; i < 360; ++i) {
        run->Step();
        ASSERT_FALSE(hand->ActiveInHierarchy()) << "a hint came after the done button was taken";
    }
}

}  // namespace
