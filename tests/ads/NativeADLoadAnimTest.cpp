// The native-ad loading view: the bar counts to 100 % in animTime while the native ad shows, then
// the load goes on by itself or on the continue button; the back key's AnimEnd ends it too.
#include <gtest/gtest.h>

#include "ads/AdFixture.h"
#include "ads/NativeADLoadAnim.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace {

using seaside::ADType;
using seaside::MyADManager;
using seaside::NativeADLoadAnim;

// No animTime is given, so the view's default applies; the tests rely on it being about 4 s. Go
// lies beside Pack, not inside it, so the button can show while Pack is hidden. Each theme gets a
// text colour but only one of the two pictures, which lets a test see that the other picture stays
// as it was.
const char* kView = R"({"nodes": [{"name": "Canvas", "components": [{"type": "Canvas"},
    {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080]},
    {"type": "GraphicRaycaster"}], "children": [
  {"name": "Native", "components": [{"type": "NativeADLoadAnim", "text": "Canvas/Native/Pack/Percent",
     "loadingTxt": "Canvas/Native/Pack/Caption", "di": "Canvas/Native/Pack/Bar", "fill": "Canvas/Native/Pack/Bar/Fill",
     "loading": "Canvas/Native/Pack/Fish", "displayPack": "Canvas/Native/Pack", "jiXuBtn": "Canvas/Native/Go",
     "text_Color_Pelloro": "#112233", "fill_Sprite_Pelloro": "art/pelloro_fill.png",
     "text_Color_Tovaly": "#445566", "di_Sprite_Tovaly": "art/tovaly_bar.png"}],
   "children": [
     {"name": "Pack", "children": [
        {"name": "Percent", "components": [{"type": "Text"}]},
        {"name": "Caption", "components": [{"type": "Text", "color": "#FFFFFF"}]},
        {"name": "Bar", "components": [{"type": "Image", "sprite": "art/bar.png"}],
         "children": [{"name": "Fill", "components": [{"type": "Image", "sprite": "art/fill.png", "imageType": "Filled"}]}]},
        {"name": "Fish", "components": [{"type": "Image", "sprite": "art/fish.png"}]}]},
     {"name": "Go", "rect": {"size": [300, 120]}, "components": [{"type": "Image"}, {"type": "Button"}]}]}]}]})";

// The helpers look their node up by path on each call, so they keep working after a test loads the
// scene again.
class NativeADLoadAnimTest : public adtest::AdFixture {
  protected:
    NativeADLoadAnim* View() { return Get<NativeADLoadAnim>("Canvas/Native"); }
    std::string Percent() { return Get<sea::Text>("Canvas/Native/Pack/Percent")->GetText(); }
    float Fill() { return Get<sea::UiImage>("Canvas/Native/Pack/Bar/Fill")->FillAmount(); }
    bool ContinueShown() { return Find("Canvas/Native/Go")->ActiveSelf(); }
    // Counts the end callbacks instead of setting a flag, so a load that ends twice is noticed.
    void Play() {
        View()->Play([this] { ++ends; });
    }
    int ends = 0;
};

// Two seconds are half of the count, so the bar stands near 0.5; the text may be a percent off
// because time moves in frames. Past 4 s the view closes the native ad and calls back without
// showing the continue button.
TEST_F(NativeADLoadAnimTest, TheBarCountsAndTheLoadGoesOnByItself) {
    ASSERT_TRUE(LoadSceneJson(kView, "Native"));
    MyADManager* ad = Make(ADType::Google);
    StepSeconds(1.5);  // past the start-up of its first frame
    // Start-up calls are dropped so that the two lists below hold only what the view causes.
    Plugin().ClearCalls();
    Play();
    EXPECT_EQ(Percent(), "0");
    EXPECT_TRUE(ad->isNativeADShowing);
    EXPECT_EQ(Calls(), std::vector<std::string>{"showNative"});
    StepSeconds(2);
    EXPECT_NEAR(Fill(), 0.5f, 0.02f);
    EXPECT_TRUE(Percent() == "49%" || Percent() == "50%" || Percent() == "51%") << Percent();
    EXPECT_EQ(ends, 0);
    StepSeconds(2.1);
    EXPECT_EQ(Percent(), "100%");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(ContinueShown());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"showNative", "closeNative"}));
    EXPECT_FALSE(ad->isNativeADShowing);
    // Runs on after the end to catch a second callback.
    StepSeconds(1);
    EXPECT_EQ(ends, 1);  // once
}

// With automatic passing off, a full bar does not end the load: Pack gives way to the continue
// button, and the callback waits for the tap.
TEST_F(NativeADLoadAnimTest, WithoutAutoPassTheContinueButtonEndsIt) {
    ASSERT_TRUE(LoadSceneJson(kView, "Native"));
    // Set through configure, so the manager has the setting before it is created.
    Make(ADType::Oppo, [](MyADManager& a) { a.IsAutoPassLoading = false; });
    Step();
    Plugin().ClearCalls();
    Play();
    StepSeconds(4.1);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(ContinueShown());
    EXPECT_FALSE(Find("Canvas/Native/Pack")->ActiveSelf());
    Tap("Canvas/Native/Go");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(ContinueShown());
    // Oppo shows no native ads on its loading screens, so only its own close reaches the plugin.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"showNative", "closeNative"}));
}

// Make is not called, so there is no manager to ask about automatic passing; the load must still
// end once and not hang.
TEST_F(NativeADLoadAnimTest, WithoutAnAdManagerItEndsByItself) {
    ASSERT_TRUE(LoadSceneJson(kView, "Native"));
    Step();
    Play();
    StepSeconds(4.1);
    EXPECT_EQ(ends, 1);
}

// The first two rows expect the hex colours of the scene divided by 255, such as 0x11 / 255, and
// one swapped picture each. The last has no theme fields in the scene and must keep white and both
// original pictures.
TEST_F(NativeADLoadAnimTest, TheCompanyThemeColoursTheTextsAndSwapsTheGivenPictures) {
    const struct {
        seaside::CompanyType company;
        sea::Color text;
        const char* bar;
        const char* fill;
    } cases[] = {{seaside::CompanyType::Pelloro, {0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1}, "art/bar.png",
                  "art/pelloro_fill.png"},
                 {seaside::CompanyType::Tovaly, {0x44 / 255.0f, 0x55 / 255.0f, 0x66 / 255.0f, 1}, "art/tovaly_bar.png",
                  "art/fill.png"},
                 {seaside::CompanyType::Brisolt, {1, 1, 1, 1}, "art/bar.png", "art/fill.png"}};
    for (const auto& c : cases) {
        seatest::ResetAdState();
        ASSERT_TRUE(LoadSceneJson(kView, "Native"));
        Make(ADType::Google, [&c](MyADManager& a) { a.companyType = c.company; });
        Step();
        const sea::Color got = Get<sea::Text>("Canvas/Native/Pack/Caption")->GetColor();
        // The tolerance is below one colour step of 1/255, about 0.004. Red and blue differ in the
        // themed rows, so swapped channels would fail too.
        EXPECT_NEAR(got.r, c.text.r, 1e-3);
        EXPECT_NEAR(got.b, c.text.b, 1e-3);
        EXPECT_EQ(Get<sea::UiImage>("Canvas/Native/Pack/Bar")->GetSprite().Path(), c.bar);
        EXPECT_EQ(Get<sea::UiImage>("Canvas/Native/Pack/Bar/Fill")->GetSprite().Path(), c.fill);
    }
}

}  // namespace
