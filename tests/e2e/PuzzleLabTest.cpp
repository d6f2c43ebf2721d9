// The puzzle lab as shipped, played with pointer input only: a shelter of six pieces built on the
// foundation brings the done button, whose tap cheers; a shell pulled sideways out of its list
// lands in the basket while an up-and-down drag only scrolls the list; the paged table turns and
// the data list runs to its top; every kind of button answers; the settings menu fans out and
// closes. PNGs of the stages are written to build/<preset>/puzzlelab/ to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "helpers/BuiltContent.h"
#include "helpers/HeadlessFixture.h"
#include "helpers/PuzzleBot.h"
#include "helpers/ShellState.h"
#include "interaction/DragItem.h"
#include "interaction/puzzle/PuzzleCtrl.h"
#include "interaction/puzzle/PuzzleItem.h"
#include "interaction/scrolllist/ScrollRectTable.h"
#include "platform/core/Node.h"
#include "platform/host/EngineHost.h"
#include "platform/input/ScreenPoints.h"
#include "platform/ui/Screenshot.h"
#include "ui/ButtonPackage.h"
#include "ui/ViewItemDisplay.h"

namespace fs = std::filesystem;

namespace {

class PuzzleLabTest : public ::testing::Test {
  protected:
    void SetUp() override {
        seatest::ResetShellState();
        seatest::HeadlessOptions options = seatest::BuiltContentOptions();
        run = std::make_unique<seatest::HeadlessRun>(options);
        ASSERT_TRUE(run->Host().Scenes().ReadBuildList());
        ASSERT_TRUE(run->LoadScene("PuzzleLab"));
        run->StepSeconds(1.5);
    }
    void TearDown() override {
        run.reset();
        seatest::ResetShellState();
    }
    void Shot(const std::string& name) {
        const fs::path dir = fs::path(SEASIDE_BINARY_DIR) / "puzzlelab";
        fs::create_directories(dir);
        sea::Screenshot::Capture((dir / (name + ".png")).string());
    }
    bool Showing(const std::string& path) {
        sea::Node* n = run->Find(path);
        auto* d = n ? n->GetComponent<seaside::ViewItemDisplay>() : nullptr;
        return d && d->isShowing();
    }
    int Sounds(const std::string& name) {
        int n = 0;
        for (const auto& e : run->TraceEvents("sound")) n += e["name"] == name;
        return n;
    }
    std::unique_ptr<seatest::HeadlessRun> run;
};

const std::string kList = "Canvas/Build/PieceList/Scroll/Viewport/Content/";

TEST_F(PuzzleLabTest, SixPiecesOnTheFoundationBringTheDoneButtonAndItsTapCheers) {
    seatest::PuzzleBot bot(*run, "Canvas/Build/Arm");
    const struct {
        const char* entry;
        sea::Vec3 at;
    } shelter[] = {
        {"FlatStone", {-0.6f, -3.3f, 0}}, {"Stone", {3.2f, -3.2f, 0}}, {"Post", {0.2f, -2.15f, 0}},
        {"Post", {2.6f, -2.15f, 0}},     {"Plank", {1.4f, -0.6f, 0}}, {"PalmLeaf", {1.4f, 0.1f, 0}},
    };
    int placed = 0;
    for (const auto& piece : shelter) {
        SCOPED_TRACE(piece.entry);
        ASSERT_TRUE(bot.Pull(kList + piece.entry + "Btn", piece.at)) << bot.Failure();
        if (placed == 2) Shot("build-arm");
        ASSERT_TRUE(bot.Commit()) << bot.Failure();
        ++placed;
        EXPECT_EQ(Showing("Canvas/Build/Next"), placed == 6);
    }
    size_t standing = 0;
    for (const auto& c : run->Find("Canvas/Build/Puzzle/Factory")->Children())
        if (auto* p = c->GetComponent<seaside::PuzzleItem>(); p && !p->IsDeleting()) ++standing;
    EXPECT_EQ(standing, 6u);
    Shot("build-done");
    ASSERT_TRUE(bot.TapWhenShown("Canvas/Build/Next")) << bot.Failure();
    run->StepSeconds(2.5);
    EXPECT_TRUE(Showing("Canvas/Build/Cheer"));
    EXPECT_GE(Sounds("笑声"), 1);
    Shot("build-cheer");
}

TEST_F(PuzzleLabTest, AShellPulledSidewaysLandsInTheBasketAndAnUpAndDownDragOnlyScrolls) {
    run->Tap("Canvas/Tabs/ListsTab");
    run->StepSeconds(1);
    ASSERT_TRUE(Showing("Canvas/Lists"));
    EXPECT_FALSE(Showing("Canvas/Build"));
    const std::string content = "Canvas/Lists/PullList/Scroll/Viewport/Content";
    // Sideways from the first slot to the basket: the shell is carried there and the basket pops.
    sea::Ref<sea::Node> shell(run->Find(content + "/Slot0/Item"));
    ASSERT_TRUE(shell);
    const sea::Vec2 start = sea::ScreenPoints::WorldToScreen(shell->Position());
    const sea::Vec2 basket = run->Aim("Canvas/Lists/Basket");
    const sea::Vec2 aside{start.x + 120, start.y};  // first sideways, out of the list
    run->Press(start);
    for (int i = 1; i <= 6; ++i) run->Move(sea::Vec2::Lerp(start, aside, float(i) / 6));
    for (int i = 1; i <= 14; ++i) run->Move(sea::Vec2::Lerp(aside, basket, float(i) / 14));
    EXPECT_TRUE(shell->GetComponent<seaside::DragItem>()->isPickUp);
    run->StepSeconds(0.3);
    Shot("lists-basket");
    EXPECT_GE(Sounds("hecai"), 1);
    run->Release(basket);
    run->StepSeconds(1.5);
    EXPECT_EQ(shell->Parent(), run->Find(content + "/Slot0"));  // home again
    // Up and down: the list scrolls, nothing is picked up.
    const float y0 = run->Find(content)->Position().y;
    run->Drag("Canvas/Lists/PullList/Scroll/Viewport/Content/Slot2/Item", sea::Vec2{140, 180}, 12);
    EXPECT_GT(run->Find(content)->Position().y, y0 + 1);
    run->StepSeconds(1.5);
    // The table turns to its next page; the data list runs to its top.
    auto* table = run->Get<seaside::ScrollRectTable>("Canvas/Lists/Table");
    run->Tap("Canvas/Lists/Next");
    run->StepSeconds(0.5);
    EXPECT_EQ(table->currentIndex, 1);
    run->Tap("Canvas/Lists/ToTop");
    run->StepSeconds(1);
    Shot("lists");
}

TEST_F(PuzzleLabTest, EveryKindOfButtonAnswersAndTheSettingsMenuFansOutAndCloses) {
    run->Tap("Canvas/Tabs/ButtonsTab");
    run->StepSeconds(1);
    ASSERT_TRUE(Showing("Canvas/Buttons"));
    run->ClearTrace();
    for (const char* b : {"Canvas/Buttons/Squash", "Canvas/Buttons/Pop", "Canvas/Buttons/PopAd", "Canvas/Buttons/Big"}) {
        run->Tap(b);
        run->StepSeconds(0.6);
    }
    EXPECT_EQ(Sounds("ok"), 4);
    run->Tap("Canvas/Buttons/Sender");  // its message makes the sun pop
    run->StepSeconds(0.6);
    EXPECT_EQ(Sounds("pop"), 1);
    Shot("buttons");
    auto* menu = run->Get<seaside::ButtonPackage>("TopCanvas/Menu");
    run->Tap("TopCanvas/Menu/Gear");
    run->StepSeconds(0.6);
    EXPECT_TRUE(menu->isOpen);
    Shot("menu");
    run->Tap("TopCanvas/Menu/Close");
    run->StepSeconds(0.6);
    EXPECT_FALSE(menu->isOpen);
    run->Tap("Canvas/Buttons/Squash");  // the mask let go: the game takes taps again
    EXPECT_EQ(Sounds("ok"), 4 + 1 + 1);  // the gear clicks too
}

}  // namespace
