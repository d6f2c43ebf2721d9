/*
 * Plays keyframe clips on nodes of a headless scene and compares the resulting pose, colour,
 * sprite or active state with values worked out from the frame count. Clips are parsed from JSON,
 * attached to a node through a component, started by activation or by an explicit Play, and then
 * advanced by stepping the engine at 60 frames a second. End events are gathered in a string
 * shared by the test's listeners, so a missing or repeated event shows up. The last tests cover
 * what cannot be played: unknown clips, missing targets and malformed tracks.
 */
#include <gtest/gtest.h>

#include "platform/fx/FxFixture.h"
#include "platform/fx/KeyframeAnimation.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/UiImage.h"

using namespace sea;
using namespace sea::testing;

namespace {

/// A clip read from scene data, so the tests also cover the written form.
AnimationClip Clip(const char* text) {
    // A failed read is recorded with its reason but does not stop the test, since a fatal
    // assertion cannot be used in a function that returns a value. The caller then goes on with
    // whatever was read.
    AnimationClip c;
    NoRefs refs;
    std::string why;
    const bool ok = FieldTraits<AnimationClip>::Read(json::parse(text), c, refs, why);
    EXPECT_TRUE(ok) << why;
    return c;
}

class KeyframeAnimationTest : public FxFixture {
  protected:
    KeyframeAnimation* Make(std::vector<AnimationClip> clips, bool playOnEnable = true) {
        Node* n = scene->CreateRoot("Fish");
        auto anim = std::make_unique<KeyframeAnimation>();
        // The component is set up before it joins the node, so that its clips and playOnEnable are
        // in place when it is enabled.
        anim->clips = std::move(clips);
        anim->playOnEnable = playOnEnable;
        // Each name is closed with a semicolon, so one event reads "Move;" and two read
        // "Move;Move;".
        anim->onClipEnd.AddListener([this](const std::string& name) { ended += name + ";"; });
        return static_cast<KeyframeAnimation*>(n->AddComponent(std::move(anim)));
    }
    std::string ended;
};

// One unit to the right over a second, as a single pass, looping or going back and forth.
constexpr const char* kMoveOnce = R"({"name": "Move", "tracks": [
    {"property": "position", "keys": [[0, [0, 0]], [1, [1, 0]]]}]})";
constexpr const char* kMoveLoop = R"({"name": "Move", "wrap": "Loop", "tracks": [
    {"property": "position", "keys": [[0, [0, 0]], [1, [1, 0]]]}]})";
// The repeat counts single passes, not round trips: forward, back and forward again take 3 s and
// finish at x = 1.
constexpr const char* kMovePingPong = R"({"name": "Move", "wrap": "PingPong", "repeat": 3, "tracks": [
    {"property": "position", "keys": [[0, [0, 0]], [1, [1, 0]]]}]})";

TEST_F(KeyframeAnimationTest, SamplesTheClipAtChosenTimes) {
    struct Case {
        const char* clip;
        std::vector<std::pair<int, float>> xAtFrame;  // frames since play, expected x
    };
    // Frame 75 is 1.25 s. The loop is then 0.25 into its second pass, while the back-and-forth
    // clip is returning and stands at 1 - 0.25 = 0.75. Frame 300 lies beyond that clip's three
    // passes, so it holds its last pose.
    const Case cases[] = {
        {kMoveOnce, {{15, 0.25f}, {30, 0.5f}, {90, 1.0f}, {200, 1.0f}}},
        {kMoveLoop, {{30, 0.5f}, {75, 0.25f}, {135, 0.25f}}},
        {kMovePingPong, {{30, 0.5f}, {75, 0.75f}, {150, 0.5f}, {300, 1.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        KeyframeAnimation* anim = Make({Clip(c.clip)});
        int frame = 0;
        for (auto [at, x] : c.xAtFrame) {
            // The table counts frames from the start of play, so only the difference is stepped:
            // 15, then 30 - 15 = 15, then 90 - 30 = 60.
            Steps(at - frame);
            frame = at;
            EXPECT_NEAR(anim->GetNode().LocalPosition().x, x, 1e-4f) << "frame " << at;
        }
        engine.DestroyImmediate(anim->GetNode());
    }
}

TEST_F(KeyframeAnimationTest, TheEndEventFiresOnceWhenAFiniteClipEnds) {
    struct Case {
        const char* clip;
        int passes;     // -1: the clip's own
        int endsAfter;  // frames
        float finalX;
    };
    // A pass takes 60 frames, so two passes end after 120 and three after 180. The loop must
    // finish on its last key at x = 1 and not wrap to the first key at 0.
    const Case cases[] = {
        {kMoveOnce, -1, 60, 1.0f},
        {kMoveLoop, 2, 120, 1.0f},
        {kMovePingPong, -1, 180, 1.0f},
        {kMovePingPong, 2, 120, 0.0f},  // back at the start after an even number of passes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " x" + std::to_string(c.passes));
        ended.clear();
        KeyframeAnimation* anim = Make({Clip(c.clip)}, false);
        anim->Play("Move", c.passes);
        // Checks two frames before the expected end and two frames after it, which pins the end
        // down without depending on how the summed frame times round.
        Steps(c.endsAfter - 2);
        EXPECT_TRUE(anim->IsPlaying("Move"));
        EXPECT_EQ(ended, "");
        Steps(4);
        EXPECT_FALSE(anim->IsPlaying());
        EXPECT_EQ(ended, "Move;");
        EXPECT_FLOAT_EQ(anim->GetNode().LocalPosition().x, c.finalX);  // the last pose, exactly
        Steps(120);
        EXPECT_EQ(ended, "Move;");
        engine.DestroyImmediate(anim->GetNode());
    }
}

TEST_F(KeyframeAnimationTest, StopHoldsThePoseWithoutTheEndEvent) {
    KeyframeAnimation* anim = Make({Clip(kMoveOnce)});
    Steps(30);
    anim->Stop();
    const float x = anim->GetNode().LocalPosition().x;
    // Together with the first 30 frames this goes past the clip's one second, so a clip still
    // running would have moved the node and fired its event.
    Steps(60);
    EXPECT_EQ(anim->GetNode().LocalPosition().x, x);
    EXPECT_EQ(ended, "");
}

TEST_F(KeyframeAnimationTest, TheDefaultClipPlaysOnEachActivationWithItsOwnRepetitions) {
    AnimationClip idle = Clip(R"({"name": "Idle", "wrap": "Loop", "repeat": 2, "tracks": [
        {"property": "scale", "keys": [[0, 1], [0.5, 2]]}]})");
    AnimationClip struggle = Clip(R"({"name": "Struggle", "tracks": [
        {"property": "rotation", "keys": [[0, 0], [0.5, 30]]}]})");
    Node* holder = scene->CreateRoot("Holder");
    holder->SetActive(false);
    auto anim = std::make_unique<KeyframeAnimation>();
    // Idle is second in the list, so it can start only because defaultClip names it, not because
    // it comes first.
    anim->clips = {struggle, idle};
    anim->defaultClip = "Idle";
    KeyframeAnimation* a = static_cast<KeyframeAnimation*>(holder->AddComponent(std::move(anim)));
    a->onClipEnd.AddListener([this](const std::string& name) { ended += name + ";"; });
    EXPECT_FALSE(a->IsPlaying());
    holder->SetActive(true);
    EXPECT_TRUE(a->IsPlaying("Idle"));
    // Without a given length the clip lasts until its last key at 0.5 s. At 0.75 s it is 0.25 s
    // into the second pass, halfway from scale 1 to 2.
    Seconds(0.75);
    EXPECT_NEAR(holder->LocalScale().x, 1.5f, 0.02f);  // half into the second pass
    EXPECT_FLOAT_EQ(holder->LocalScale().z, 1);        // a single number scales x and y only
    // At 1.25 s both 0.5 s passes are over, so the event has fired once.
    Seconds(0.5);
    EXPECT_EQ(ended, "Idle;");
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_TRUE(a->IsPlaying("Idle"));
    // Idle has just been restarted by the activation; the new clip takes over from it, and halfway
    // through its 0.5 s the rotation is half of 30.
    a->PlayClip("Struggle");
    Seconds(0.25);
    EXPECT_NEAR(holder->LocalEuler().z, 15, 0.5f);
}

TEST_F(KeyframeAnimationTest, RotationKeepsAMirroredNodeMirrored) {
    KeyframeAnimation* anim = Make({Clip(R"({"name": "Tilt", "tracks": [
        {"property": "rotation", "keys": [[0, 0], [1, -40]]}]})")},
                                   false);
    Node& fish = anim->GetNode();
    // A half turn about y mirrors the node. The rotation track has single numbers, which drive z
    // and must leave this y angle as it is.
    fish.SetLocalEuler({0, 180, 0});
    anim->Play("Tilt");
    Steps(90);
    const Vec3 e = fish.LocalEuler();
    EXPECT_NEAR(e.y, 180, 1e-3f);
    // The final key of -40 degrees reads back as 360 - 40 = 320.
    EXPECT_NEAR(e.z, 320, 1e-3f);
}

TEST_F(KeyframeAnimationTest, FrameFlipsSwitchChildrenOnAndOff) {
    // The explicit length of 0.5 s runs past the last key at 0.25 s, which gives the second
    // picture a quarter second of its own before the loop starts over.
    KeyframeAnimation* anim = Make({Clip(R"({"name": "Flip", "wrap": "Loop", "tracks": [
        {"property": "active", "path": "A", "keys": [[0, true], [0.25, false]]},
        {"property": "active", "path": "B", "keys": [[0, false], [0.25, true]]}], "length": 0.5})")},
                                   false);
    // The children must exist before Play, because the tracks find them by path.
    Node* a = anim->GetNode().CreateChild("A");
    Node* b = anim->GetNode().CreateChild("B");
    anim->Play("Flip");
    // No frame has run yet: Play itself applies the pose at time 0.
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    // 20 frames are about 0.33 s, past the switch at 0.25 s. On/off keys hold their value until
    // the next key and do not blend.
    Steps(20);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    Steps(15);  // into the second pass
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
}

TEST_F(KeyframeAnimationTest, PicturesFadeTintAndSwapSprites) {
    KeyframeAnimation* anim = Make({Clip(R"({"name": "Blink", "wrap": "Loop", "length": 1, "tracks": [
        {"property": "color", "path": "Eye", "keys": [[0, "#ffffff"], [1, "#000000"]]},
        {"property": "sprite", "path": "Eye", "keys": [[0, "art/eye_open.png"], [0.5, "art/eye_shut.png"]]},
        {"property": "alpha", "path": "Glow", "keys": [[0, 1], [1, 0]]}]})")},
                                   false);
    UiImage* eye = anim->GetNode().CreateChild("Eye")->AddComponent<UiImage>();
    SpriteRenderer* glow = anim->GetNode().CreateChild("Glow")->AddComponent<SpriteRenderer>();
    glow->SetColor({1, 0, 0, 1});
    anim->Play("Blink");
    EXPECT_EQ(eye->GetSprite().Path(), "art/eye_open.png");
    // Colour and alpha blend between keys, so a quarter of the way from 1 to 0 gives 0.75. The
    // sprite changes only on reaching its key at 0.5 s. The tolerance leaves room for one extra
    // frame, about 0.017.
    Seconds(0.25);
    EXPECT_NEAR(eye->GetColor().r, 0.75f, 0.02f);
    EXPECT_EQ(eye->GetSprite().Path(), "art/eye_open.png");
    EXPECT_NEAR(glow->GetColor().a, 0.75f, 0.02f);
    EXPECT_EQ(glow->GetColor().r, 1);  // alpha keys leave the colour alone
    Seconds(0.5);
    EXPECT_EQ(eye->GetSprite().Path(), "art/eye_shut.png");
    Seconds(0.5);  // the next pass opens the eye again
    EXPECT_EQ(eye->GetSprite().Path(), "art/eye_open.png");
}

TEST_F(KeyframeAnimationTest, MissingClipsAndNodesAreLogged) {
    KeyframeAnimation* anim = Make({Clip(R"({"name": "Swim", "tracks": [
        {"property": "position", "path": "Tail", "keys": [[0, [0, 0]], [1, [0, 5]]]},
        {"property": "scale", "keys": [[0, 1], [1, 3]]},
        {"property": "sprite", "keys": [[0, "art/a.png"]]}]})")},
                                   false);
    EXPECT_FALSE(anim->Play("Jump"));
    EXPECT_TRUE(log.Contains("KeyframeAnimation on 'Fish' has no clip 'Jump'"));
    EXPECT_FALSE(anim->IsPlaying());
    // Play succeeds although two of the three tracks have no target; each such track is logged
    // here, before a frame has run, and left out.
    EXPECT_TRUE(anim->Play("Swim"));
    EXPECT_TRUE(log.Contains(
        "KeyframeAnimation on 'Fish', clip 'Swim', track 0: no node at 'Tail'; the track is skipped"));
    EXPECT_TRUE(log.Contains("track 2: 'Fish' has no image or sprite renderer; the track is skipped"));
    Steps(90);
    EXPECT_FLOAT_EQ(anim->GetNode().LocalScale().x, 3);  // the other tracks still run
}

TEST_F(KeyframeAnimationTest, BadTracksFailWithAReason) {
    struct Case {
        const char* track;
        const char* reason;
    };
    // Each track has one fault. The cases cover the property name, the key list, the number and
    // type of values, the times, unknown fields and picture paths that climb out of their folder.
    const Case cases[] = {
        {R"({"property": "wobble", "keys": [[0, 1]]})", "property: unknown value 'wobble'"},
        {R"({"property": "position", "keys": []})", "keys: expected a list of at least one key"},
        {R"({"property": "position", "keys": [[0, 1]]})", "keys: item 0: expected a list of 2 to 3 numbers"},
        {R"({"property": "position", "keys": [[0, [0, 0]], [1, [0, 0, 0]]]})", "the same number of values"},
        {R"({"property": "rotation", "keys": [[-1, 0]]})", "expected a time of 0 or more"},
        {R"({"property": "active", "keys": [[0, 1]]})", "expected true or false"},
        {R"({"property": "alpha", "keys": [[0, 1]], "ease": "Linear"})", "unknown field 'ease'"},
        {R"({"keys": [[0, 1]]})", "property: missing"},
        {R"({"property": "sprite", "keys": [[0, "../outside.png"]]})", "picture path '../outside.png'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.track);
        AnimationTrack t;
        NoRefs refs;
        std::string why;
        EXPECT_FALSE(FieldTraits<AnimationTrack>::Read(json::parse(c.track), t, refs, why));
        // The expected text is matched as a part of the message, so wording around it may change
        // without breaking the case.
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

}  // namespace
