// The rub-to-reveal picture in a scene: rub positions from its trigger relay, measurements some
// time after rubbing, completion above 90 % reported once, and the switchable display.
#include <gtest/gtest.h>

#include "core/NodeInfo.h"
#include "effects/ChangeDisplayManager.h"
#include "effects/ImageChange.h"
#include "helpers/CallProbe.h"
#include "helpers/CanvasScene.h"
#include "helpers/HeadlessFixture.h"
#include "helpers/TestSounds.h"
#include "interaction/TriggerActivation.h"
#include "platform/core/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiImage.h"

namespace {

using namespace seaside;

// Loads one picture per test, collects each reported coverage in reports_ and counts finish
// messages through the probe. Rubs go straight to the trigger relay, so no pointer or dragged item
// is needed.
class ImageChangeTest : public seatest::HeadlessFixture {
  protected:
    // A picture of `w` x `h` pixels on a rectangle of that size, opaque everywhere, whose finish
    // message goes to the probe on "Done".
    void Load(int w, int h, int range, bool reveal = true) {
        seatest::CallProbe::Install();
        ASSERT_TRUE(seatest::UseSounds(*this, {"xiaochenggong"}));
        const std::string size = "[" + std::to_string(w) + ", " + std::to_string(h) + "]";
        ASSERT_TRUE(LoadSceneJson(seatest::CanvasScene(
            R"({"name": "Pic", "rect": {"pos": [100, 50], "size": )" + size + R"(},
                "components": [{"type": "TriggerActivation"}, {"type": "ImageChange", "drawRange": )" +
            std::to_string(range) + R"(, "Hide2Display": )" + (reveal ? "true" : "false") + R"(,
                  "finishMessage": {"TargetGO": "Canvas/Done"}}]},
               {"name": "Done", "components": [{"type": "CallProbe"}]})")));
        pic_ = Get<ImageChange>("Canvas/Pic");
        // Picture and listener are both set before the first step, so reports_ holds whatever is
        // reported from then on.
        pic_->originTexture = sea::SpriteRef(sea::Sprite::FromImage(sea::Image(w, h, {200, 120, 40, 255})));
        pic_->ValueChangeEvent.AddListener([this](float v) { reports_.push_back(v); });
        Step();
    }
    // A rub reported at pixel (x, y) of the picture, from the bottom left.
    void RubAt(int x, int y) {
        // The rectangle is as large as the picture, so one local unit is one pixel. Adding r.x and
        // r.y counts from the rectangle's corner, wherever the node's origin lies, and
        // TransformPoint gives the world position the relay hands on.
        sea::Node* n = Find("Canvas/Pic");
        const sea::Rect r = n->LocalRect();
        Get<TriggerActivation>("Canvas/Pic")->Activation(n->TransformPoint({r.x + x, r.y + y, 0}), nullptr);
    }
    static int Finished() { return seatest::CallProbe::Count("Done.Play"); }
    int Sounds(const std::string& name) {
        int k = 0;
        // The comparison adds 1 for a matching event and 0 for another.
        for (const auto& e : TraceEvents("sound")) k += e.value("name", "") == name;
        return k;
    }
    ImageChange* pic_ = nullptr;
    std::vector<float> reports_;
};

TEST_F(ImageChangeTest, RubbingRevealsThePictureAndCompletesItExactlyOnce) {
    Load(400, 200, 30);
    EXPECT_EQ(pic_->width, 400);
    // Every pixel is a check point, so coverage here is a share of 80000.
    EXPECT_EQ(pic_->checkPointsCount, 400 * 200);
    ASSERT_TRUE(pic_->Surface());
    EXPECT_EQ(pic_->Surface()->GetPixel(200, 100).a, RubSurface::kHiddenAlpha);
    // Compares the picture objects themselves, not their pixels: a rub on the surface has to show
    // in the image without being copied over.
    EXPECT_EQ(pic_->GetNode().GetComponent<sea::UiImage>()->GetSprite()->Source(), pic_->Surface()->Shown())
        << "the image shows the working picture";
    RubAt(200, 100);
    EXPECT_EQ(pic_->Surface()->GetPixel(200, 100).a, 255);
    // Slightly more than the 1 s delay, so the measurement falls inside whichever frame it lands
    // on.
    StepSeconds(1.05);
    ASSERT_EQ(reports_.size(), 1u) << "one measurement 1 s after rubbing";
    EXPECT_NEAR(reports_[0], pic_->Surface()->Coverage(), 1e-6f);
    // One dab of range 30 is small: even a full 60 x 60 square would be 3600 of 80000 pixels, or
    // 0.045.
    EXPECT_LT(reports_[0], 0.1f);

    // Ten columns by five rows make 50 rubs with no step between them, yet they lead to a single
    // measurement. The centres end at x 360 and y 160, so the far edges are not rubbed; passing 90
    // % is what completes the picture and makes the report 1.
    for (int y = 0; y < 200; y += 40)
        for (int x = 0; x < 400; x += 40) RubAt(x, y);
    StepSeconds(1.05);
    ASSERT_EQ(reports_.size(), 2u);
    EXPECT_EQ(reports_[1], 1.0f);
    EXPECT_EQ(pic_->completion, 1.0f);
    EXPECT_TRUE(pic_->IsFinished());
    EXPECT_EQ(pic_->Surface()->GetPixel(0, 0).a, 255) << "the whole picture completes";
    EXPECT_EQ(Finished(), 1);
    EXPECT_EQ(Sounds("xiaochenggong"), 1);

    // Rubbing on changes nothing and schedules nothing.
    RubAt(10, 10);
    // FinishCheck is the delayed measurement, looked up by its name. A finished picture must not
    // queue it again.
    EXPECT_FALSE(GetEngine().IsInvoking(*pic_, "FinishCheck"));
    pic_->FinishCheck();
    // Longer than both the 1 s and the 3 s delay, so a measurement queued by mistake would show
    // up.
    StepSeconds(3.5);
    EXPECT_EQ(reports_.size(), 2u);
    EXPECT_EQ(Finished(), 1);
    EXPECT_EQ(Sounds("xiaochenggong"), 1);
}

TEST_F(ImageChangeTest, NinetyPercentExactlyIsNotDoneAndAMeasurementWaitsItsTurn) {
    Load(100, 1, 1);  // a one-pixel brush covers two pixels of the row
    // x runs 1, 3, ... 89: 45 rubs of two pixels each reach 90 of 100 pixels, exactly on the
    // limit, which has to be passed and not just met.
    for (int x = 1; x < 90; x += 2) RubAt(x, 0);
    EXPECT_EQ(pic_->Surface()->ReachedCount(), 90);
    StepSeconds(3.05);  // few pixels per stroke: measured 3 s later
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_FLOAT_EQ(reports_[0], 0.9f);
    EXPECT_FALSE(pic_->IsFinished());

    // Within 0.2 s of a measurement another one is skipped.
    RubAt(91, 0);
    // The last measurement came about 0.05 s ago, so this call must leave reports_ alone.
    pic_->FinishCheck();
    EXPECT_EQ(reports_.size(), 1u);
    // Brings the gap to about 0.3 s, past the 0.2 s pause. The rub at 91 added two pixels, 92 of
    // 100. Its own delayed measurement is not due yet, so the report comes from the direct call.
    StepSeconds(0.25);
    pic_->FinishCheck();
    ASSERT_EQ(reports_.size(), 2u);
    EXPECT_EQ(reports_[1], 1.0f) << "0.92 is reported as 1";
    EXPECT_TRUE(pic_->IsFinished());
    EXPECT_EQ(Finished(), 1);
}

// With Hide2Display false the picture starts opaque and rubbing hides it, while coverage and
// completion work as before.
TEST_F(ImageChangeTest, WipingWorksTheOtherWayRound) {
    Load(300, 150, 40, false);
    EXPECT_EQ(pic_->Surface()->GetPixel(150, 75).a, 255);
    for (int y = 0; y < 150; y += 60)
        for (int x = 0; x < 300; x += 60) RubAt(x, y);
    StepSeconds(1.05);
    EXPECT_TRUE(pic_->IsFinished());
    // The nearest rub was at (240, 120), 59 pixels to the left and 29 below, beyond the range of
    // 40. This corner is hidden only because completion wipes the whole picture.
    EXPECT_EQ(pic_->Surface()->GetPixel(299, 149).a, RubSurface::kHiddenAlpha);
    EXPECT_EQ(Finished(), 1);
}

TEST_F(ImageChangeTest, ARubOutsideThePictureChangesNothing) {
    Load(200, 100, 30);
    // Both points lie at least 200 pixels outside the picture, far more than the range of 30, so
    // not even the edge of the brush touches it.
    RubAt(-200, 50);
    RubAt(400, 400);
    EXPECT_EQ(pic_->Surface()->ReachedCount(), 0);
    EXPECT_FALSE(GetEngine().IsInvoking(*pic_, "FinishCheck"));
}

// Two linked displays: Castle keeps its looks under a content node and passes changes on to
// Shadow, whose looks are its direct children. The looks are matched by name on both.
class ChangeDisplayTest : public seatest::HeadlessFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(LoadSceneJson(seatest::CanvasScene(R"(
          {"name": "Castle", "rect": {"size": [300, 300]},
           "components": [{"type": "TriggerActivation"}, {"type": "ChangeDisplayManager", "content": "Canvas/Castle/Looks",
                           "Association": "Canvas/Shadow", "defSelected": "Canvas/Castle/Plain"}],
           "children": [
             {"name": "Looks", "children": [{"name": "A", "rect": {"size": [10, 10]}}, {"name": "B", "rect": {"size": [10, 10]}}]},
             {"name": "Plain", "active": false}]},
          {"name": "Shadow", "rect": {"size": [300, 300]}, "components": [{"type": "ChangeDisplayManager"}],
           "children": [{"name": "A"}, {"name": "B"}]},
          {"name": "ItemA", "components": [{"type": "NodeInfo", "valueName": "A"}]},
          {"name": "ItemB", "components": [{"type": "NodeInfo", "valueName": "B"}]},
          {"name": "ItemC", "components": [{"type": "NodeInfo", "valueName": "C"}]})")));
        Step();
        castle_ = Get<ChangeDisplayManager>("Canvas/Castle");
        castle_->changeDisplayEvent.AddListener([this] { ++changes_; });
    }
    float Alpha(const std::string& path) { return sea::CanvasGroup::AlphaAt(*Find(path)); }
    // The item is known by the valueName in its NodeInfo, not by its node name: dropping ItemB
    // asks for look B.
    void Drop(const char* item) { Get<TriggerActivation>("Canvas/Castle")->Activation({0, 0, 0}, Find(item)); }
    ChangeDisplayManager* castle_ = nullptr;
    int changes_ = 0;
};

TEST_F(ChangeDisplayTest, ADroppedItemShowsItsLookHereAndOnTheAssociatedDisplay) {
    // A drop switches looks by alpha alone; only the calls with `true` further down also
    // deactivate the look that goes.
    Drop("Canvas/ItemB");
    EXPECT_EQ(Alpha("Canvas/Castle/Looks/B"), 1.0f);
    EXPECT_EQ(Alpha("Canvas/Castle/Looks/A"), 0.0f);
    EXPECT_TRUE(Find("Canvas/Castle/Looks/A")->ActiveSelf()) << "the other look stays active";
    EXPECT_EQ(Alpha("Canvas/Shadow/B"), 1.0f);
    EXPECT_EQ(castle_->GetActiveName(), "B");
    EXPECT_EQ(changes_, 1);

    // An item of another name is ignored.
    Drop("Canvas/ItemC");
    EXPECT_EQ(castle_->GetActiveName(), "B");
    EXPECT_EQ(Alpha("Canvas/Shadow/B"), 1.0f);
    EXPECT_EQ(changes_, 1);

    // By name with deactivation; the empty name shows the default.
    castle_->ChangeDisplayWithName("A", true);
    EXPECT_FALSE(Find("Canvas/Castle/Looks/B")->ActiveSelf());
    EXPECT_EQ(castle_->GetActiveName(), "A");
    EXPECT_FALSE(Find("Canvas/Shadow/B")->ActiveSelf());
    castle_->ChangeDisplayWithName("", true);
    // Plain is inactive in the scene, so it can only be active here because the change switched it
    // on.
    EXPECT_TRUE(Find("Canvas/Castle/Plain")->ActiveSelf());
    EXPECT_EQ(castle_->GetActiveName(), "");
}

TEST_F(ChangeDisplayTest, ADelayedChangeWaitsAndALoopOfAssociationsEnds) {
    castle_->animTime = 0.5f;
    sea::Node* announced = nullptr;
    castle_->animEvent.AddListener([&](sea::Node* n) { announced = n; });
    Drop("Canvas/ItemA");
    // animEvent names the item at once, while the change itself and its event wait for animTime.
    EXPECT_EQ(announced, Find("Canvas/ItemA"));
    EXPECT_EQ(changes_, 0);
    StepSeconds(0.6);
    EXPECT_EQ(castle_->GetActiveName(), "A");

    // Castle now leads to Shadow and Shadow back to Castle. The next call has to return and log
    // the loop instead of passing the change round without end.
    Get<ChangeDisplayManager>("Canvas/Shadow")->Association = castle_;
    castle_->ChangeDisplay("B", true);
    EXPECT_EQ(castle_->GetActiveName(), "B");
    EXPECT_TRUE(Logs().Contains("its associations loop back to it"));
}

}  // namespace
