// The UI types in scene data: every field reads by name, copies keep them (run-time sprites
// included), and mistakes are located errors.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Node.h"
#include "platform/host/EngineHost.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

using namespace sea;
using seatest::UiFixture;

using UiSceneData = UiFixture;

TEST_F(UiSceneData, EveryFieldReadsByName) {
    // None of the art files named here is written. Reading a scene stores the paths, and the
    // checks below compare those paths without decoding a picture.
    ASSERT_TRUE(LoadSceneJson(R"({"nodes": [
        {"name": "Cam", "components": [{"type": "Camera", "orthographicSize": 3, "backgroundColor": "#102030FF"}]},
        {"name": "UI", "components": [
            {"type": "Canvas", "renderMode": "ScreenSpaceCamera", "sortingOrder": 7, "worldCamera": "Cam"},
            {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize", "scaleFactor": 2, "referenceResolution": [1080, 1920],
             "matchWidthOrHeight": 0.25},
            {"type": "GraphicRaycaster"}],
         "children": [
            {"name": "Group", "components": [{"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false,
                "interactable": false, "ignoreParentGroups": true}, {"type": "RectMask2D"}]},
            {"name": "Dial", "components": [{"type": "Image", "sprite": "art/dial.png", "color": [1, 0, 0, 0.5],
                "raycastTarget": false, "imageType": "Filled", "fillMethod": "Radial90", "fillAmount": 0.3,
                "fillOrigin": 2, "fillClockwise": false, "preserveAspect": true, "fillCenter": false}]},
            {"name": "Photo", "components": [{"type": "RawImage", "texture": "art/photo.png",
                "uvRect": {"x": 0.5, "y": 0.25, "w": 0.5, "h": 0.5}}]},
            {"name": "Label", "components": [{"type": "Text", "text": "你好", "fontSize": 48, "alignment": "LowerRight",
                "wrap": false, "lineSpacing": 1.5, "bestFit": true, "bestFitMinSize": 12}]}]},
        {"name": "Fish", "components": [{"type": "SpriteRenderer", "sprite": "art/fish.png", "color": "#00FF0080",
            "flipX": true, "flipY": true, "sortingOrder": -2}]}
    ]})"));
    auto* cam = Find("Cam")->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(cam->OrthographicSize(), 3);
    // The hex form is red, green, blue and then alpha, the same order as in the scene's
    // "#102030FF".
    EXPECT_EQ(cam->BackgroundColor(), Color::Hex(0x102030FF));
    auto* canvas = Find("UI")->GetComponent<Canvas>();
    EXPECT_EQ(canvas->GetRenderMode(), RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->SortingOrder(), 7);
    // The scene gives the camera as a node path, and the field holds the Camera component found on
    // that node.
    EXPECT_EQ(canvas->WorldCamera(), cam);
    auto* scaler = Find("UI")->GetComponent<CanvasScaler>();
    EXPECT_EQ(scaler->GetScaleMode(), ScaleMode::ConstantPixelSize);
    EXPECT_FLOAT_EQ(scaler->ConstantScaleFactor(), 2);
    EXPECT_EQ(scaler->ReferenceResolution(), (Vec2{1080, 1920}));
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 0.25f);
    // In constant pixel size mode the reference resolution and the match value are stored but do
    // not affect the layout, otherwise the size would not be exactly half the screen.
    EXPECT_EQ(Find("UI")->RectSize(), (Vec2{640, 360}));             // 1280 x 720 pixels at 2 per UI unit
    // The orthographic size is half the view's height, so 6 world units span 720 pixels. At 2
    // pixels per UI unit the scale is 2 x 6 / 720, about 0.0167, and the canvas's 360 units fill
    // the view's 6.
    EXPECT_NEAR(Find("UI")->LossyScale().x, 2 * 6.0f / 720, 1e-6f);  // the 3-unit camera
    EXPECT_NE(Find("UI")->GetComponent<GraphicRaycaster>(), nullptr);
    auto* group = Find("UI/Group")->GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_FALSE(group->Interactable());
    EXPECT_TRUE(group->IgnoreParentGroups());
    EXPECT_NE(Find("UI/Group")->GetComponent<RectMask2D>(), nullptr);
    auto* dial = Find("UI/Dial")->GetComponent<UiImage>();
    EXPECT_EQ(dial->GetSprite().Path(), "art/dial.png");
    EXPECT_EQ(dial->GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_FALSE(dial->RaycastTarget());
    EXPECT_EQ(dial->Type(), ImageType::Filled);
    EXPECT_EQ(dial->GetFillMethod(), FillMethod::Radial90);
    EXPECT_FLOAT_EQ(dial->FillAmount(), 0.3f);
    EXPECT_EQ(dial->FillOrigin(), 2);
    EXPECT_FALSE(dial->FillClockwise());
    EXPECT_TRUE(dial->PreserveAspect());
    EXPECT_FALSE(dial->FillCenter());
    // Dial has no "rect" key in the scene, so the rectangle can come from its Image component
    // alone.
    EXPECT_TRUE(Find("UI/Dial")->HasRect()) << "graphics give their node a rectangle";
    auto* photo = Find("UI/Photo")->GetComponent<RawImage>();
    EXPECT_EQ(photo->GetTexture().Path(), "art/photo.png");
    EXPECT_EQ(photo->UvRect(), (Rect{0.5f, 0.25f, 0.5f, 0.5f}));
    auto* label = Find("UI/Label")->GetComponent<Text>();
    EXPECT_EQ(label->GetText(), "你好");
    EXPECT_EQ(label->FontSize(), 48);
    EXPECT_EQ(label->Alignment(), TextAlign::LowerRight);
    EXPECT_FALSE(label->Wrap());
    EXPECT_FLOAT_EQ(label->LineSpacing(), 1.5f);
    EXPECT_TRUE(label->BestFit());
    EXPECT_EQ(label->BestFitMinSize(), 12);
    auto* fish = Find("Fish")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(fish->GetSprite().Path(), "art/fish.png");
    // Both colours are made from the same hex digits, so exact equality holds although alpha 0x80
    // is 128 / 255, about 0.502.
    EXPECT_EQ(fish->GetColor(), Color::Hex(0x00FF0080));
    EXPECT_TRUE(fish->FlipX());
    EXPECT_TRUE(fish->FlipY());
    EXPECT_EQ(fish->sortingOrder, -2);
}

TEST_F(UiSceneData, CopiesKeepPicturesIncludingRunTimeOnes) {
    // A names its picture by path. B starts without one and receives a sprite that exists in
    // memory alone, so a copy made by reading scene data again would lose it.
    ASSERT_TRUE(LoadCanvasScene(
        R"({"name": "A", "components": [{"type": "Image", "sprite": "art/a.png", "fillAmount": 0.5}]},
                                   {"name": "B", "components": [{"type": "Image"}]})"));
    auto sprite = Sprite::FromImage(Image(2, 2, {1, 2, 3, 255}));
    Find("Canvas/B")->GetComponent<UiImage>()->SetSprite(sprite);
    // The copies join their originals under the canvas, so the tests keep the returned pointers
    // instead of looking the nodes up by path.
    Node* a2 = Instantiate(*Find("Canvas/A"), Find("Canvas"));
    Node* b2 = Instantiate(*Find("Canvas/B"), Find("Canvas"));
    // Both copies must exist before either is dereferenced below.
    ASSERT_TRUE(a2 && b2);
    EXPECT_EQ(a2->GetComponent<UiImage>()->GetSprite().Path(), "art/a.png");
    // An ordinary field is checked next to the picture, since the copy must carry both.
    EXPECT_FLOAT_EQ(a2->GetComponent<UiImage>()->FillAmount(), 0.5f);
    // Comparing pointers shows that the copy shares the very same sprite and does not hold an
    // equal one. No file stands behind it, so sharing is what keeps the picture.
    EXPECT_EQ(b2->GetComponent<UiImage>()->GetSprite().Get(), sprite.get());
}

TEST_F(UiSceneData, MistakesAreLocatedErrors) {
    struct Row {
        const char* component;
        const char* field;
        const char* reasonPart;
    };
    // The rows cover different kinds of mistake: an unknown enum name, a fraction where an
    // alignment belongs, a number in place of a path, and an unknown key inside a nested object.
    // For the last, the error names the outer field "uvRect", and the stray key 'z' appears in the
    // reason.
    const Row rows[] = {
        {R"({"type": "Image", "fillMethod": "Radial45"})", "fillMethod", "unknown value 'Radial45'"},
        {R"({"type": "Canvas", "renderMode": "Everywhere"})", "renderMode", "unknown value 'Everywhere'"},
        {R"({"type": "Text", "alignment": 4.5})", "alignment", ""},
        {R"({"type": "Image", "sprite": 7})", "sprite", "expected a picture path"},
        {R"({"type": "RawImage", "uvRect": {"x": 0, "z": 1}})", "uvRect", "unknown field 'z'"},
    };
    for (const Row& r : rows) {
        // Each row replaces the previous scene under the same name, so the errors read below must
        // come from this load.
        EXPECT_FALSE(LoadCanvasScene(std::string(R"({"name": "Oops", "components": [)") + r.component + "]}"))
            << r.component;
        const auto& errors = Host().Scenes().LastErrors();
        // At least one error is required before the first is read. Further errors are allowed, and
        // the first must be the one about this field.
        ASSERT_FALSE(errors.empty()) << r.component;
        // The path includes the canvas that LoadCanvasScene wraps around the node, so it leads
        // from the scene's root to the faulty node.
        EXPECT_EQ(errors[0].nodePath, "Canvas/Oops");
        EXPECT_EQ(errors[0].field, r.field);
        EXPECT_NE(errors[0].reason.find(r.reasonPart), std::string::npos) << errors[0].reason;
    }
}
