/*
 * Checks ViewItemDisplay, which shows and hides a single item, along with the helpers that work
 * out its slide targets and play its tweens. Load builds the item on a canvas and counts finish
 * callbacks; tests then compare position, scale, alpha, colliders and sounds at chosen game times.
 * The first group covers presets, custom descriptions, queued requests and sound choice. A second
 * covers cases in which a display could lock up or a delayed step could act too late, and the last
 * calls the position and tween helpers directly.
 */
#include <cmath>

#include "UiFixture.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/DefaultUIAnim.h"
#include "ui/UIAnimatorSample.h"
#include "ui/ViewItemDisplay.h"

namespace uitest {
namespace {

using sea::Vec2;
using sea::Vec3;
using seaside::DisplayAnimType;
using seaside::ViewItemDisplay;

// The item sits at (100, 50), 200 x 100, pivot in the middle, on a 1920 x 1080 canvas: a slide
// off the left or right ends at x = -/+(1920 + 100), off the top or bottom at y = +/-(1080 + 50).
std::string ItemScene(const std::string& displayFields) {
    // displayFields must not be empty, because it follows a comma in the JSON. The numbers here
    // fix the expected positions in the preset table: half the item's size is added to the canvas
    // size.
    return R"({"name": "Item", "rect": {"pos": [100, 50], "size": [200, 100]},
               "components": [{"type": "ViewItemDisplay", )" +
           displayFields + R"(}, {"type": "BoxCollider2D"}]})";
}

class ViewItemDisplayTest : public UiFixture {
  protected:
    ViewItemDisplay* Load(const std::string& fields) {
        if (!LoadCanvas(ItemScene(fields))) return nullptr;
        auto* d = Get<ViewItemDisplay>("Canvas/Item");
        // The count belongs to the fixture and is not reset by loading another scene, so a test
        // that loads in a loop has to zero it.
        if (d) d->finishDelegate.AddListener([this] { ++finished; });
        return d;
    }
    sea::Node* Item() { return Find("Canvas/Item"); }
    sea::CanvasGroup* Group() { return Item()->GetComponent<sea::CanvasGroup>(); }
    // Joins the anchored x and y with the local z, so one distance check covers the three axes.
    Vec3 Pos() { return {Item()->AnchoredPosition(), Item()->LocalPosition().z}; }
    int finished = 0;
};

struct PresetCase {
    const char* type;
    // Counted from the call. Move2 takes 1.4 s because its flip outlasts the 0.7 s slide.
    double endsAt;    // when the show (and the hide) ends
    Vec3 firstFrame;  // anchored position right after Show
    Vec3 hiddenPos;   // where the hide leaves the item
    Vec3 hiddenScale;
    Vec3 hiddenEuler;
    float hiddenItemAlpha;  // the item's own group after a hide (before HideEnd sets it to 0)
    const char* sound;      // the default show sound, "" for none
};

TEST_F(ViewItemDisplayTest, EveryPresetShowsAndHidesIntoItsEndState) {
    // The item's place in ItemScene. The off-screen points follow from it: x = 1920 + 100 = 2020
    // with y kept at 50, or y = 1080 + 50 = 1130 with x kept at 100.
    const Vec3 home{100, 50, 0};
    const PresetCase cases[] = {
        {"Move", 0.7, {-2020, 50, 0}, {-2020, 50, 0}, {1, 1, 1}, {0, 0, 0}, 0, "daojuchuxian"},
        {"Move2", 1.4, {-2020, 50, 0}, {-2020, 50, 0}, {1, 1, 1}, {180, 0, 0}, 0, "daojuchuxian"},
        {"MoveUp", 0.7, {100, 1130, 0}, {100, 1130, 0}, {1, 1, 1}, {0, 0, 0}, 0, "daojuchuxian"},
        {"MoveDown", 0.7, {100, -1130, 0}, {100, -1130, 0}, {1, 1, 1}, {0, 0, 0}, 0, "daojuchuxian"},
        {"MoveRight", 0.7, {2020, 50, 0}, {2020, 50, 0}, {1, 1, 1}, {0, 0, 0}, 0, "daojuchuxian"},
        {"Fade", 0.7, home, home, {1, 1, 1}, {0, 0, 0}, 0, ""},
        {"FadeFast", 0.0, home, home, {1, 1, 1}, {0, 0, 0}, 0, ""},
        {"Scale", 0.7, home, home, {0, 0, 0}, {0, 0, 0}, 0, "按钮弹出"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ViewItemDisplay* d = Load(std::string("\"displayAnimType\": \"") + c.type + "\"");
        ASSERT_NE(d, nullptr);
        auto* collider = Item()->GetComponent<sea::BoxCollider2D>();
        // Hidden at start: transparent, not blocking, colliders off.
        EXPECT_FALSE(d->isShowing());
        EXPECT_EQ(Group()->Alpha(), 0);
        EXPECT_FALSE(Group()->BlocksRaycasts());
        EXPECT_FALSE(collider->Enabled());

        ClearSounds();
        const double shownAt = Now();
        d->Show();
        EXPECT_TRUE(d->isShowing());
        EXPECT_TRUE(Group()->BlocksRaycasts());
        // No frame has run yet: Show itself must put the item at its starting point, or it would
        // be seen at home for a moment before sliding in.
        EXPECT_NEAR(Vec3::Distance(Pos(), c.firstFrame), 0, 0.01f);
        // FadeFast has no duration, so there is no time before its end to look at.
        if (c.endsAt > 0.1) {
            StepSeconds(c.endsAt - 0.05);
            EXPECT_EQ(finished, 0) << "ended early";
        }
        // Steps what is left up to 0.1 s past the end. For Move about 0.65 s has passed, so 0.7 +
        // 0.1 - 0.65 leaves 0.15 s.
        StepSeconds(c.endsAt + 0.1 - (Now() - shownAt));
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(d->isAnimPlaying);
        EXPECT_NEAR(Vec3::Distance(Pos(), home), 0, 0.01f);
        EXPECT_NEAR(Vec3::Distance(Item()->LocalScale(), {1, 1, 1}), 0, 1e-4f);
        // A quaternion and its negative are the same rotation, so w may be 1 or -1; squaring
        // accepts both.
        EXPECT_NEAR(Item()->LocalRotation().w * Item()->LocalRotation().w, 1, 1e-4f);  // no rotation left
        EXPECT_EQ(Group()->Alpha(), 1);
        EXPECT_TRUE(collider->Enabled());
        const auto sounds = Sounds();
        if (*c.sound) {
            ASSERT_EQ(sounds.size(), 1u);
            EXPECT_EQ(sounds[0].name, c.sound);
            EXPECT_NEAR(sounds[0].t - shownAt, 0.1, 0.02);
        } else {
            EXPECT_TRUE(sounds.empty());
        }

        // Called without the check flag, right after the show has ended, so it starts at once
        // instead of queuing.
        d->Hide();
        EXPECT_FALSE(d->isShowing());
        StepSeconds(c.endsAt + 0.1);
        EXPECT_EQ(finished, 2);
        EXPECT_NEAR(Vec3::Distance(Pos(), c.hiddenPos), 0, 0.01f);
        EXPECT_NEAR(Vec3::Distance(Item()->LocalScale(), c.hiddenScale), 0, 1e-4f);
        // Rotations are compared by the angle between them, since one rotation can be written as
        // several sets of Euler angles: a half turn about x equals half turns about y and z
        // together.
        const Vec3 e = Item()->LocalEuler();
        const Vec3 flipped = sea::Quat::Euler(c.hiddenEuler).ToEuler();
        EXPECT_NEAR(sea::Quat::Angle(sea::Quat::Euler(e), sea::Quat::Euler(flipped)), 0, 0.01f);
        EXPECT_EQ(Group()->Alpha(), 0);
        EXPECT_FALSE(Group()->BlocksRaycasts());
        EXPECT_FALSE(collider->Enabled());
        // The next case loads a new item but counts on the same field.
        finished = 0;
    }
}

TEST_F(ViewItemDisplayTest, DiyDescriptionsComeFromSceneData) {
    // The two halves use different kinds of animation, so the item leaves by another way than it
    // came: it scales in from (2, 2, 1) and slides out to a custom point. The ease is given by
    // name in one and as a curve in the other.
    ViewItemDisplay* d = Load(R"("displayAnimType": "DIY", "viewItem": {
        "inAnim": {"animType": "In", "scale": {"enabled": true, "scale": [2, 2, 1], "duration": 0.3, "ease": "OutBack"}},
        "outAnim": {"animType": "Out", "move": {"enabled": true, "moveDirection": "CustomPosition",
                    "customPosition": [7, 8, 0], "duration": 0.2, "easeType": 1, "customCurve": [[0, 0], [1, 1]]}}})");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->viewItem.inAnim.scale.ease.value, sea::Ease::OutBack);
    d->Show();
    // On the way in, the described scale is where the item starts, not where it ends.
    EXPECT_EQ(Item()->LocalScale(), Vec3(2, 2, 1));
    StepSeconds(0.4);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Sounds().empty());  // DIY has no default sound
    d->Hide();
    StepSeconds(0.3);
    EXPECT_EQ(finished, 2);
    // A custom position is taken as it stands, without adding the canvas or item size.
    EXPECT_NEAR(Vec3::Distance(Pos(), {7, 8, 0}), 0, 0.01f);
}

TEST_F(ViewItemDisplayTest, UnknownEasingNameIsALoadError) {
    const std::string scene = R"({"nodes": [{"name": "Item", "components": [{"type": "ViewItemDisplay",
        "displayAnimType": "DIY", "viewItem": {"inAnim": {"fade": {"ease": "Wobbly"}}}}]}]})";
    // The load is expected to fail, so its errors must not count as test failures.
    EXPECT_FALSE(LoadSceneJson(scene, "Test", false));
    // The message gives the whole path down to the bad value: component, field, animation, part
    // and key. An unknown name stops the load rather than falling back to a default ease.
    EXPECT_NE(LastErrors().find("ViewItemDisplay.viewItem: inAnim: fade: ease: unknown easing 'Wobbly'"),
              std::string::npos)
        << LastErrors();
}

TEST_F(ViewItemDisplayTest, OnlyTheLastQueuedRequestRunsAfterTheRunningOne) {
    ViewItemDisplay* d = Load(R"("displayAnimType": "Scale")");
    ASSERT_NE(d, nullptr);
    d->Show();
    StepSeconds(0.2);
    d->Hide();
    d->Show();
    // The running show is not in the list; just the two waiting requests are.
    EXPECT_EQ(d->actions.size(), 2u);
    EXPECT_TRUE(d->isShowing());  // the queued hide has not started
    // The first show ends 0.7 s after its call and this wait reaches 0.8. The queued hide is
    // dropped, the last show starts and the queue is emptied, which the next checks see while that
    // show is still playing.
    StepSeconds(0.6);             // the first show ends; the last request (show) starts
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(d->isAnimPlaying);
    EXPECT_TRUE(d->actions.empty());
    // The second show started at about 0.7 s and ends at about 1.4; this wait reaches 1.6.
    StepSeconds(0.8);
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(d->isShowing());
    EXPECT_EQ(Group()->Alpha(), 1);
}

TEST_F(ViewItemDisplayTest, CheckedRequestsSkipWhenAlreadyThere) {
    ViewItemDisplay* d = Load(R"("displayAnimType": "FadeFast")");
    ASSERT_NE(d, nullptr);
    // With the flag set, a request for the state the display is already in does nothing: no queue
    // entry, no tween and no finish. Without it a repeated show plays again, as the queue test
    // above relies on.
    d->Hide(true);  // hidden already
    EXPECT_TRUE(d->actions.empty());
    EXPECT_FALSE(d->isAnimPlaying);
    d->Show();
    StepSeconds(0.1);
    ASSERT_EQ(finished, 1);
    d->Show(true);  // showing already
    EXPECT_FALSE(d->isAnimPlaying);
    StepSeconds(0.1);
    EXPECT_EQ(finished, 1);
}

// A sound named in the scene replaces the preset's own and plays at once, a negative delay
// silences even a preset that has a sound, and a positive delay moves the default one. A preset
// without a sound stays silent.
TEST_F(ViewItemDisplayTest, SoundChoice) {
    struct Case {
        const char* fields;
        const char* expected;  // "" for silence
        double at;
    } cases[] = {
        {R"("displayAnimType": "Move", "SoundName": "chuxian")", "chuxian", 0},
        {R"("displayAnimType": "Scale", "SoundDelayTime": -1)", "", 0},
        {R"("displayAnimType": "MoveDown", "SoundDelayTime": 0.3)", "daojuchuxian", 0.3},
        {R"("displayAnimType": "Fade")", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        ViewItemDisplay* d = Load(c.fields);
        ASSERT_NE(d, nullptr);
        ClearSounds();
        const double t0 = Now();
        d->Show();
        // Long enough to catch the latest case, due at 0.3 s, and short enough that nothing but
        // the show is involved.
        StepSeconds(0.5);
        const auto sounds = Sounds();
        if (*c.expected) {
            ASSERT_EQ(sounds.size(), 1u);
            EXPECT_EQ(sounds[0].name, c.expected);
            EXPECT_NEAR(sounds[0].t - t0, c.at, 0.02);
        } else {
            EXPECT_TRUE(sounds.empty());
        }
    }
}

TEST_F(ViewItemDisplayTest, InAnimTimeChangesOnlyThisDisplaysCopy) {
    ViewItemDisplay* d = Load(R"("displayAnimType": "Move", "inAnimTime": 0.2, "outAnimTime": 0.3)");
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(d->viewItem.inAnim.move.duration, 0.2f);
    EXPECT_FLOAT_EQ(d->viewItem.outAnim.move.duration, 0.3f);
    // The shared preset must keep its 0.7 s. If the scene's times were written into it, later
    // displays using the same preset would inherit them.
    EXPECT_FLOAT_EQ(seaside::DefaultUIAnim::MoveInAnim2().move.duration, 0.7f);
    d->Show();
    StepSeconds(0.3);
    EXPECT_EQ(finished, 1);
    // A scale preset has no move: the times change nothing.
    ViewItemDisplay* s = Load(R"("displayAnimType": "Scale", "inAnimTime": 0.2)");
    // inAnimTime applies to the move part alone, so the scale keeps its own duration.
    EXPECT_FLOAT_EQ(s->viewItem.inAnim.scale.duration, 0.7f);
}

// ---- the lock-ups ----

TEST_F(ViewItemDisplayTest, ARequestThatAnimatesNothingStillEnds) {
    // DIY with nothing enabled: no tween at all.
    ViewItemDisplay* d = Load(R"("displayAnimType": "DIY")");
    ASSERT_NE(d, nullptr);
    // The finish must come inside the call. Were the display to wait for a tween that does not
    // exist, it would count as playing for good and later requests would just pile up in the
    // queue.
    d->Show();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(d->isAnimPlaying);
    EXPECT_EQ(Group()->Alpha(), 1);
    d->Hide();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Group()->Alpha(), 0);
    EXPECT_FALSE(Group()->BlocksRaycasts());
}

TEST_F(ViewItemDisplayTest, ImmediateFormsReleaseTheQueue) {
    ViewItemDisplay* d = Load(R"("displayAnimType": "Scale")");
    ASSERT_NE(d, nullptr);
    d->Show();
    // Lets the 0.7 s show end first, so that the hide below starts straight away instead of
    // queuing.
    StepSeconds(0.9);
    d->Hide();
    StepSeconds(0.2);
    d->Show();             // queued behind the running hide
    d->ShowImmediately();  // kills the hide's tweens: its end never comes
    EXPECT_FALSE(d->isAnimPlaying);
    EXPECT_TRUE(d->actions.empty());
    // The animated hide had shrunk the item: showing at once puts it back.
    EXPECT_EQ(Item()->LocalScale(), Vec3(1, 1, 1));
    EXPECT_EQ(Group()->Alpha(), 1);
    // This is the proof that the queue was released: with the playing flag still set, the hide
    // would only be queued and the alpha would stay at 1.
    d->Hide();
    StepSeconds(0.9);
    EXPECT_EQ(Group()->Alpha(), 0);
    EXPECT_FALSE(d->isShowing());
}

TEST_F(ViewItemDisplayTest, StaleDeactivationDoesNotHideANewerShow) {
    ViewItemDisplay* d = Load(R"("displayAnimType": "Fade", "ChangeGOActive": true)");
    ASSERT_NE(d, nullptr);
    // With ChangeGOActive the node itself is switched off while hidden, and Show has to switch it
    // on again.
    EXPECT_FALSE(Item()->ActiveSelf());
    d->Show();
    EXPECT_TRUE(Item()->ActiveSelf());
    StepSeconds(0.8);
    d->Hide();
    // The hide is finished by now, but its node is not yet switched off: that comes 1.5 s after
    // the call. The next show falls into this gap, and the pending switch must not take effect on
    // it.
    StepSeconds(1.0);
    d->Show();
    StepSeconds(2.0);  // past both 1.5 s deactivations of the hide
    EXPECT_TRUE(Item()->ActiveSelf());
    EXPECT_TRUE(d->isShowing());
    EXPECT_EQ(Group()->Alpha(), 1);
    d->Hide();
    // Without a new show in between, the same delay does switch the node off: 1.6 s is just past
    // 1.5.
    StepSeconds(1.6);
    EXPECT_FALSE(Item()->ActiveSelf());
}

TEST_F(ViewItemDisplayTest, ParticlesDoNotStartOnADisplayHiddenWithinTheSecond) {
    ASSERT_TRUE(LoadCanvas(R"({"name": "Item", "rect": {"size": [200, 100]},
        "components": [{"type": "ViewItemDisplay", "displayAnimType": "FadeFast"}],
        "children": [{"name": "Sparkle", "components": [{"type": "ParticleSystem"}]}]})"));
    auto* d = Get<ViewItemDisplay>("Canvas/Item");
    auto* ps = Get<sea::ParticleSystem>("Canvas/Item/Sparkle");
    ASSERT_EQ(d->particles.size(), 1u);
    // The particle node is kept inactive until its display has been showing for a while, so
    // loading alone must not start it.
    EXPECT_FALSE(ps->GetNode().ActiveSelf());
    d->Show();
    StepSeconds(0.5);
    d->Hide();
    // The first show was 1.5 s ago, so its delayed start would have come by now; the hide at 0.5 s
    // has to cancel it. The second show below is left alone and does start the particles.
    StepSeconds(1.0);
    EXPECT_FALSE(ps->GetNode().ActiveSelf());
    EXPECT_FALSE(ps->IsPlaying());
    d->Show();
    StepSeconds(1.1);
    EXPECT_TRUE(ps->GetNode().ActiveSelf());
    EXPECT_TRUE(ps->IsPlaying());
}

TEST_F(ViewItemDisplayTest, SetUpRunsBeforeTheFirstCallOnAnInactiveNode) {
    // The node is inactive in the scene, so Show has to do the set-up itself before animating, and
    // must also activate the node. If the set-up ran later instead, its hiding at start could undo
    // the show.
    ASSERT_TRUE(LoadCanvas(R"({"name": "Item", "active": false, "rect": {"size": [200, 100]},
        "components": [{"type": "ViewItemDisplay", "displayAnimType": "Scale", "ChangeGOActive": true}]})"));
    auto* d = Find("Canvas/Item")->GetComponent<ViewItemDisplay>();
    ASSERT_NE(d, nullptr);
    d->finishDelegate.AddListener([this] { ++finished; });
    d->Show();
    EXPECT_TRUE(Item()->ActiveInHierarchy());
    StepSeconds(0.8);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Item()->ActiveSelf());
    EXPECT_EQ(Group()->Alpha(), 1);
    EXPECT_EQ(Item()->LocalScale(), Vec3(1, 1, 1));
}

TEST_F(ViewItemDisplayTest, BackgroundDisplayFollows) {
    // bgView names the other display by its path. The background uses a different preset, which
    // shows that it follows the request and not the animation.
    ASSERT_TRUE(LoadCanvas(R"({"name": "Bg", "rect": {"size": [1920, 1080]},
            "components": [{"type": "ViewItemDisplay", "displayAnimType": "FadeFast"}]},
        {"name": "Item", "rect": {"size": [200, 100]},
            "components": [{"type": "ViewItemDisplay", "displayAnimType": "Scale", "bgView": "Canvas/Bg"}]})"));
    auto* d = Get<ViewItemDisplay>("Canvas/Item");
    auto* bg = Get<ViewItemDisplay>("Canvas/Bg");
    d->Show();
    // Checked without stepping: the background is told in the same call as the item, and likewise
    // on the hide.
    EXPECT_TRUE(bg->isShowing());
    StepSeconds(0.8);
    d->Hide();
    EXPECT_FALSE(bg->isShowing());
    StepSeconds(0.8);
    EXPECT_EQ(Find("Canvas/Bg")->GetComponent<sea::CanvasGroup>()->Alpha(), 0);
}

// ---- the off-screen point ----

TEST_F(ViewItemDisplayTest, TargetPositionForEveryDirection) {
    // The pivot is off centre and differs per axis, so mixing up width with height or one pivot
    // value with the other would give a wrong number.
    ASSERT_TRUE(LoadCanvas(R"({"name": "Item", "rect": {"pivot": [0.25, 0.75], "size": [200, 100]}})"));
    sea::Node* item = Item();
    const Vec3 start{30, 40, 5};
    // Here a = 1920 + 50 = 1970 and b = 1080 + 75 = 1155. The one-word sides keep the start's
    // other coordinate, while the two-word anchors put 0 on a centred axis. The z stays that of
    // the start, except for a custom position, which supplies its own.
    const float a = 1920 + 200 * 0.25f, b = 1080 + 100 * 0.75f;
    using D = seaside::MoveDirection;
    const std::pair<D, Vec3> cases[] = {
        {D::Left, {-a, 40, 5}},       {D::Right, {a, 40, 5}},         {D::Top, {30, b, 5}},
        {D::Bottom, {30, -b, 5}},     {D::TopLeft, {-a, b, 5}},       {D::TopCenter, {0, b, 5}},
        {D::TopRight, {a, b, 5}},     {D::MiddleLeft, {-a, 0, 5}},    {D::MiddleCenter, {0, 0, 5}},
        {D::MiddleRight, {a, 0, 5}},  {D::BottomLeft, {-a, -b, 5}},   {D::BottomCenter, {0, -b, 5}},
        {D::BottomRight, {a, -b, 5}}, {D::CustomPosition, {1, 2, 3}},
    };
    for (const auto& [dir, expected] : cases) {
        seaside::ViewMoveAnim m;
        m.moveDirection = dir;
        m.customPosition = {1, 2, 3};
        // The enum is printed as a number so that a failure tells which direction broke.
        EXPECT_EQ(seaside::UIAnimatorSample::GetTargetPosition(*item, m, start), expected) << int(dir);
    }
}

TEST_F(ViewItemDisplayTest, PlayAnimationReturnsTheTweenThatEndsLast) {
    ASSERT_TRUE(LoadCanvas(R"({"name": "Item", "rect": {"size": [200, 100]}})"));
    seaside::ItemInfo info(*Item());
    // Both parts share the 0.25 s delay, so the move ends at 0.95 s and the flip at 1.65. The flip
    // must be returned: a caller waiting on the move would go on too early.
    const auto& flip = seaside::DefaultUIAnim::MoveInAnim();  // move 0.7 s, flip 1.4 s
    sea::TweenRef last = seaside::UIAnimatorSample::PlayAnimation(info, flip, 0.25f, false);
    ASSERT_TRUE(last);
    EXPECT_FLOAT_EQ(last.Delay(), 0.25f);
    EXPECT_FLOAT_EQ(last.Duration(), 1.4f);
    // A description with nothing enabled gives an empty reference, which callers have to handle as
    // having nothing to wait for.
    EXPECT_FALSE(seaside::UIAnimatorSample::PlayAnimation(info, seaside::ViewAnim(), 0, false));
    // Instant: every sub-animation writes its end at once and gives no tween.
    EXPECT_FALSE(
        seaside::UIAnimatorSample::PlayAnimation(info, seaside::DefaultUIAnim::ScaleOutAnim(), 0, true));
    EXPECT_EQ(Item()->LocalScale(), Vec3(0, 0, 0));
}

TEST_F(ViewItemDisplayTest, CollidersSwitchDownToNestedPanels) {
    // Child belongs to the item, so its collider is switched along with it. Panel has a display of
    // its own and is where the switching must stop. HideAtStart is off there, so that Panel hiding
    // itself does not blur the check.
    ASSERT_TRUE(LoadCanvas(R"({"name": "Item", "rect": {"size": [200, 100]},
        "components": [{"type": "ViewItemDisplay", "displayAnimType": "FadeFast"}, {"type": "BoxCollider2D"}],
        "children": [{"name": "Child", "components": [{"type": "CircleCollider2D"}]},
                     {"name": "Panel", "components": [{"type": "ViewDisplay", "HideAtStart": false},
                                                      {"type": "BoxCollider2D"}]}]})"));
    auto* d = Get<ViewItemDisplay>("Canvas/Item");
    // Asking for the base type finds a circle as well as a box collider.
    EXPECT_FALSE(Find("Canvas/Item/Child")->GetComponent<sea::Collider2D>()->Enabled());
    EXPECT_TRUE(Find("Canvas/Item/Panel")->GetComponent<sea::Collider2D>()->Enabled());
    d->Show();
    StepSeconds(0.1);
    EXPECT_TRUE(Find("Canvas/Item/Child")->GetComponent<sea::Collider2D>()->Enabled());
}

}  // namespace
}  // namespace uitest
