// The campfire part of level 2 (template "Level2/Campfire") played with the pointer only, the
// way the black-screen switch starts it: the inactive part is switched on and told "Play". The
// child rings the pit with stones, builds the logs, lights the fire, fills four skewers, grills
// them and hands a fish to each of the family; the victory view follows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "helpers/HeadlessFixture.h"
#include "core/MyMessage.h"
#include "interaction/DragItem.h"
#include "interaction/ItemFinish.h"
#include "levels/level2/EatFishCtrl.h"
#include "levels/level2/FishCookingManager.h"
#include "levels/level2/KaoYuCtrl.h"
#include "levels/level2/Lv2_2GameManager.h"
#include "levels/level2/PeopleEatFish.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/input/ScreenPoints.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "shell/VictoryView.h"
#include "ui/UIInteractiveManager.h"
#include "ui/ViewItemDisplay.h"

namespace fs = std::filesystem;

namespace {

// The part as the level scene holds it (inactive until the switch), with the scene's guide.
constexpr const char* kScene = R"({"nodes": [
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 5.4}]},
  {"template": "Level2/Campfire", "active": false},
  {"name": "TopCanvas", "components": [
     {"type": "Canvas", "renderMode": "ScreenSpaceCamera", "sortingOrder": 10},
     {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080],
      "matchWidthOrHeight": 0.5},
     {"type": "GraphicRaycaster"}],
   "children": [
     {"name": "Guide", "rect": {"stretch": true},
      "components": [{"type": "Guide", "hand": "TopCanvas/Guide/Hand", "ClickPosition": "TopCanvas/Guide/Area",
                      "arrow": "TopCanvas/Guide/Arrow"}],
      "children": [
        {"name": "Hand", "rect": {"size": [160, 160]},
         "components": [{"type": "Image", "sprite": "art/hand_point.png", "raycastTarget": false}]},
        {"name": "Arrow", "rect": {"size": [140, 140]},
         "components": [{"type": "Image", "sprite": "art/guide_arrow.png", "raycastTarget": false},
                        {"type": "CanvasGroup"}]},
        {"name": "Area", "rect": {"size": [200, 200]}}]}]}
]})";

const char* const kPeople[] = {"Dad", "Mum", "Girl", "Boy"};

class CampfirePart : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                ("seaside-campfire-" + std::to_string(getpid()) + "-" + std::string(info->name()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        const fs::path built = fs::path(SEASIDE_BINARY_DIR) / "content";
        for (const char* part : {"templates", "art", "sounds", "strings"})
            fs::copy(built / part, root_ / part, fs::copy_options::recursive);
        fs::create_directories(root_ / "scenes");
        std::ofstream(root_ / "scenes/build.json") << "{\"scenes\": []}";
        seatest::HeadlessOptions options;
        options.contentRoot = root_.string();
        run_ = std::make_unique<seatest::HeadlessRun>(options);
        ASSERT_TRUE(run_->LoadSceneJson(kScene, "CampfirePart"));
    }
    void TearDown() override {
        run_.reset();
        fs::remove_all(root_);
    }

    seatest::HeadlessRun& Run() { return *run_; }
    sea::Node* Find(const std::string& path) { return run_->Find(path); }

    // What the fishing part's switch does: the part on, then "Play" sent to its root.
    void Start() {
        sea::Node* root = Find("Canvas2");
        ASSERT_NE(root, nullptr);
        root->SetActive(true);
        seaside::MyMessage::SendMessageOneTime(sea::Ref<sea::Node>(root), "Play");
        StepSeconds(1.5);  // the stones come in
    }
    void StepSeconds(double s) { run_->StepSeconds(s); }
    // Steps until `done` holds; false after `maxSeconds` of game time.
    bool StepUntil(const std::function<bool()>& done, double maxSeconds = 10) {
        const double end = run_->GetEngine().Time().Time() + maxSeconds;
        while (!done()) {
            if (run_->GetEngine().Time().Time() > end) return false;
            run_->Step();
        }
        return true;
    }
    // A finger drag from one node's centre to another's.
    void DragNode(const sea::Node& from, const sea::Node& to) {
        run_->Drag(sea::ScreenPoints::NodeCentre(from), sea::ScreenPoints::NodeCentre(to), 12);
    }
    void DragPaths(const std::string& from, const std::string& to) {
        sea::Node* a = Find(from);
        sea::Node* b = Find(to);
        ASSERT_NE(a, nullptr) << from;
        ASSERT_NE(b, nullptr) << to;
        DragNode(*a, *b);
    }
    bool Logged(const std::string& text) const { return run_->TraceHas("log", text); }
    int Count(const std::string& kind, const std::string& name) const {
        int n = 0;
        for (const auto& e : run_->TraceEvents(kind))
            if (e.value("name", e.value("text", "")) == name) ++n;
        return n;
    }

    /// Each item (by number) into the slot paired with it: any item fits any free slot of its kind.
    /// The pairs fill the slots nearest the items first, as a child would, so that no drag passes
    /// over a free slot on its way.
    void BuildStep(const std::string& step, const std::vector<std::pair<int, int>>& itemToSlot,
                   const std::string& finish) {
        for (auto [k, s] : itemToSlot) {
            const std::string item = "Canvas2/" + step + "/group_items/Item" + std::to_string(k);
            const std::string slot = "Canvas2/" + step + "/Slots/Slot" + std::to_string(s);
            DragPaths(item, slot);
            auto* placed = Find(slot + "/Placed")->GetComponent<seaside::ViewItemDisplay>();
            ASSERT_TRUE(StepUntil([&] { return placed->isShowing(); })) << item << " was not taken by " << slot;
            ASSERT_TRUE(StepUntil([&] { return Find(item) == nullptr; })) << item << " is still there";
        }
        ASSERT_TRUE(StepUntil([&] { return Logged(finish); })) << step << " never reported " << finish;
        StepSeconds(1.2);  // the next panel comes in
    }

    fs::path root_;
    std::unique_ptr<seatest::HeadlessRun> run_;
};

TEST_F(CampfirePart, RootKeepsTheSceneContractAndWaitsInactive) {
    sea::Node* root = Find("Canvas2");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->ActiveInHierarchy());
    ASSERT_NE(root->GetComponent<sea::Canvas>(), nullptr);
    ASSERT_NE(root->GetComponent<sea::CanvasScaler>(), nullptr);
    EXPECT_NE(root->GetComponent<sea::CanvasGroup>(), nullptr);
    EXPECT_NE(root->GetComponent<seaside::Lv2_2GameManager>(), nullptr);
    EXPECT_EQ(Run().ReadField("Canvas2", "CanvasScaler", "referenceResolution"), nlohmann::json({1920, 1080}));
    EXPECT_NE(Find("Canvas2/Victory2")->GetComponent<seaside::VictoryView>(), nullptr);
    EXPECT_EQ(Run().ReadField("Canvas2/Victory2/group_button_spring/ToMapBtn", "Button", "onClick")[0]["method"],
              "ToMap");
    StepSeconds(1);
    EXPECT_FALSE(Logged("Play")) << "the part must wait for the switch";
    // Switched on behind the black overlay, it shows no hand before it is told to play.
    root->SetActive(true);
    StepSeconds(0.8);
    sea::Node* hand = Find("TopCanvas/Guide/Hand");
    EXPECT_FALSE(hand->ActiveInHierarchy()) << "a hand over an empty beach";
    seaside::MyMessage::SendMessageOneTime(sea::Ref<sea::Node>(root), "Play");
    StepSeconds(1.5);
    ASSERT_TRUE(hand->ActiveInHierarchy()) << "no hand on the first stone";
    const sea::Vec3 toStone = hand->Position() - Find("Canvas2/Stones/group_items/Item0")->Position();
    EXPECT_LT(toStone.Length(), 0.05f);
}

TEST_F(CampfirePart, AStoneFitsAnyFreeOutlineButNotATakenOne) {
    Start();
    // A child aims for the nearest outline: any stone fits it.
    DragPaths("Canvas2/Stones/group_items/Item3", "Canvas2/Stones/Slots/Slot0");
    ASSERT_TRUE(StepUntil([&] { return Find("Canvas2/Stones/group_items/Item3") == nullptr; }));
    StepSeconds(1.2);
    EXPECT_TRUE(Find("Canvas2/Stones/Slots/Slot0/Placed")->GetComponent<seaside::ViewItemDisplay>()->isShowing());
    EXPECT_TRUE(Find("Canvas2/Stones/Slots/Slot0")->GetComponent<seaside::ItemFinish>()->isFinish);
    EXPECT_FALSE(Find("Canvas2/Stones/Slots/Slot3/Placed")->GetComponent<seaside::ViewItemDisplay>()->isShowing());
    // The outline taken is taken: a second stone dropped there goes back home.
    sea::Node* stone = Find("Canvas2/Stones/group_items/Item0");
    ASSERT_NE(stone, nullptr);
    const sea::Vec3 home = stone->Position();
    DragPaths("Canvas2/Stones/group_items/Item0", "Canvas2/Stones/Slots/Slot0");
    StepSeconds(1);
    ASSERT_EQ(Find("Canvas2/Stones/group_items/Item0"), stone);
    EXPECT_NEAR((stone->Position() - home).Length(), 0.0f, 0.01f);
    EXPECT_FALSE(Logged("ShiTouFinish"));
}

TEST_F(CampfirePart, PlaysFromTheFirstStoneToTheVictoryView) {
    Start();
    ASSERT_TRUE(Logged("Play"));

    // Stones, then the two wood steps; the stone outline fades once the ring is closed.
    BuildStep("Stones", {{5, 0}, {4, 5}, {3, 1}, {2, 2}, {1, 4}, {0, 3}}, "ShiTouFinish");
    EXPECT_LT(sea::CanvasGroup::AlphaAt(*Find("Canvas2/Stones/group_outline")), 0.01f);
    BuildStep("Wood1", {{2, 1}, {0, 2}, {1, 0}}, "MuTouFinish");
    BuildStep("Wood2", {{0, 0}}, "MuTou2Finish");
    EXPECT_TRUE(Find("Canvas2/Wood2/Slots/Slot0/Placed")->GetComponent<seaside::ViewItemDisplay>()->isShowing())
        << "the fire is lit";

    // Four skewers. A child grabs any piece and drops it anywhere on the stick: it goes on the next
    // free spot from the left. Each skewer is filled in another order, onto other spots.
    auto* cooking = Find("Canvas2/Skewers")->GetComponent<seaside::FishCookingManager>();
    ASSERT_NE(cooking, nullptr);
    const int stick[] = {1, 2, 3, 0};  // the spots from the left
    const int pieces[4][4] = {{2, 3, 0, 1}, {0, 1, 2, 3}, {3, 2, 1, 0}, {1, 0, 3, 2}};
    for (int s = 0; s < 4; ++s) {
        ASSERT_TRUE(StepUntil([&] { return cooking->lastEntity.Get() != nullptr && cooking->finishCount == s; }));
        StepSeconds(1.5);  // the new skewer comes in
        sea::Node* skewer = cooking->lastEntity.Get();
        ASSERT_NE(skewer, nullptr);
        for (int k = 0; k < 4; ++k) {
            const int piece = pieces[s][k];
            DragNode(*skewer->Find("group_plate/Piece" + std::to_string(piece)),
                     *skewer->Find("group_stick/Qian1/Spot" + std::to_string((piece + s) % 4)));
            const std::string next =
                "group_stick/Qian1/Spot" + std::to_string(stick[k]) + "/Yu" + std::to_string(stick[k]);
            ASSERT_TRUE(StepUntil([&] { return sea::CanvasGroup::AlphaAt(*skewer->Find(next)) > 0.99f; }))
                << "skewer " << s << ": piece " << piece << " did not go on " << next;
            EXPECT_EQ(Count("sound", "错误音"), 0) << "no piece is refused";
            if (s == 0 && k == 0) {
                // A tap where that piece lay on the plate, after the slot's reaction is over, finds
                // nothing: the piece is gone for good.
                StepSeconds(1.2);
                const int picks = Count("sound", "拿物品");
                Run().Tap(sea::ScreenPoints::NodeCentre(*skewer->Find("group_plate/Piece" + std::to_string(piece))));
                StepSeconds(0.3);
                EXPECT_EQ(Count("sound", "拿物品"), picks);
                EXPECT_FALSE(Logged("count = 0"));
            }
        }
        ASSERT_TRUE(StepUntil([&] { return cooking->finishCount == s + 1; }));
        StepSeconds(0.3);  // it fades in on the board
        EXPECT_GT(sea::CanvasGroup::AlphaAt(*Find("Canvas2/Skewers/group_board/Board/Done" + std::to_string(s))),
                  0.99f);
    }
    ASSERT_TRUE(StepUntil([&] { return Logged("CreateYuChuan finish"); }));

    // Grilling: each raw skewer to the grill, 3 s of cooking, then the grilled one to the plate.
    auto* grill = Find("Canvas2/Grill/Spot/Chuan")->GetComponent<seaside::KaoYuCtrl>();
    auto* carry = Find("Canvas2/Grill/Spot/Chuan")->GetComponent<seaside::UIInteractiveManager>();
    for (int k = 0; k < 4; ++k) {
        const std::string raw = "Canvas2/Grill/PanStart/Slot" + std::to_string(k) + "/Raw";
        auto* rawSequence = Find(raw)->GetComponent<seaside::UIInteractiveManager>();
        ASSERT_TRUE(StepUntil([&] { return rawSequence->isPlaying(); })) << raw << " never became draggable";
        StepSeconds(0.8);
        DragPaths(raw, "Canvas2/Grill/Spot");
        ASSERT_TRUE(StepUntil([&] { return carry->isPlaying(); }, 6)) << "skewer " << k << " did not cook";
        DragPaths("Canvas2/Grill/Spot/Chuan", "Canvas2/Grill/PanFinish");
        ASSERT_TRUE(StepUntil([&] { return grill->count == k + 1; })) << "skewer " << k << " not on the plate";
        EXPECT_GT(sea::CanvasGroup::AlphaAt(*Find("Canvas2/Grill/PanFinish/Done" + std::to_string(k))), 0.99f);
    }

    // The meal: the fish from the plate to each of the family; a second fish for dad is refused.
    auto* meal = Find("Canvas2/Meal")->GetComponent<seaside::EatFishCtrl>();
    ASSERT_TRUE(StepUntil([&] { return meal->isPlaying; }));
    StepSeconds(1.2);
    for (int k = 0; k < 4; ++k) {
        const std::string person = std::string("Canvas2/Meal/People/") + kPeople[k];
        auto* eater = Find(person)->GetComponent<seaside::PeopleEatFish>();
        DragPaths("Canvas2/Meal/Pan/Fish", person);
        ASSERT_TRUE(StepUntil([&] { return eater->isEating; }, 3)) << kPeople[k] << " got no fish";
        if (k == 3) break;
        EXPECT_FALSE(meal->isFinish);
        StepSeconds(0.6);
        if (k == 0) {
            DragPaths("Canvas2/Meal/Pan/Fish", person);
            StepSeconds(0.6);
            EXPECT_LT(sea::CanvasGroup::AlphaAt(*Find("Canvas2/Meal/Pan/Plate0")), 0.01f);
            EXPECT_GT(sea::CanvasGroup::AlphaAt(*Find("Canvas2/Meal/Pan/Plate1")), 0.99f)
                << "a second fish for the same person took another one off the plate";
        }
    }
    EXPECT_TRUE(meal->isFinish) << "the meal ends in the frame the last person starts eating";
    StepSeconds(1.2);
    EXPECT_EQ(Count("sound", "成功通关"), 0) << "the victory view waits 2 s";
    ASSERT_TRUE(StepUntil([&] { return Count("sound", "成功通关") == 1; }, 3));
    StepSeconds(1);
    EXPECT_GT(sea::CanvasGroup::AlphaAt(*Find("Canvas2/Victory2/group_button_spring/ToMapBtn")), 0.99f);
    const char* const steps[] = {"Play", "ShiTouFinish", "MuTouFinish", "MuTou2Finish", "CreateYuChuan finish"};
    size_t at = 0;
    const auto logs = Run().TraceEvents("log");
    for (const auto& e : logs)
        if (at < std::size(steps) && e.value("text", "") == steps[at]) ++at;
    EXPECT_EQ(at, std::size(steps)) << "the stages ran out of order";
}

}  // namespace
