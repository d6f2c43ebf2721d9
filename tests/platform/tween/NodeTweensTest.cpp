/*
 * Runs the node tweens on a small parent and child tree and reads the results back from the child.
 * Giving the parent its own position, scale or rotation makes world and local values differ, so a
 * tween that writes in the wrong space fails. Time moves only through Step, and finished tweens
 * leave the node where the next one in the same test starts. The last tests check which tweens a
 * kill reaches and what happens once the node is gone.
 */
#include "TweenFixture.h"

#include "platform/core/Node.h"
#include "platform/tween/NodeTweens.h"

using namespace sea;

namespace {

class NodeTweensTest : public sea::testing::TweenFixture {
protected:
    // The parent owns the child, so node is a borrowed pointer that dangles once parent is reset.
    NodeTweensTest() : parent(std::make_unique<Node>("parent")) { node = parent->CreateChild("node"); }
    std::unique_ptr<Node> parent;
    Node* node = nullptr;
};

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST_F(NodeTweensTest, MovesInWorldAndLocalSpace) {
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 1});
    // The parent sits at x 10 with scale 2, so the world target (14, 4) is local (2, 2). Halfway,
    // local (1, 1) reads back as world (12, 2).
    NodeTweens::DoMove(*node, {14, 4, 0}, 1).SetEase(Ease::Linear);
    Step(0.5f);
    ExpectNear(node->Position(), {12, 2, 0});
    Step(0.5f);
    ExpectNear(node->LocalPosition(), {2, 2, 0});

    NodeTweens::DoLocalMove(*node, {0, 0, 0}, 1).SetEase(Ease::Linear);
    Step(1.0f);
    EXPECT_EQ(node->LocalPosition(), Vec3(0, 0, 0));
}

TEST_F(NodeTweensTest, SingleAxisMovesLeaveTheOtherAxesFree) {
    // Both tweens run at once on the same position. Y finishes at 0.5 s and must hold -3 while X
    // goes on from 2.5 to 5, so neither may write back the other's axis.
    NodeTweens::DoMoveX(*node, 5, 1).SetEase(Ease::Linear);
    NodeTweens::DoMoveY(*node, -3, 0.5f).SetEase(Ease::Linear);
    Step(0.5f);
    ExpectNear(node->Position(), {2.5f, -3, 0});
    Step(0.5f);
    ExpectNear(node->Position(), {5, -3, 0});
    NodeTweens::DoLocalMoveX(*node, 1, 1);
    NodeTweens::DoLocalMoveY(*node, 2, 1);
    Step(1.0f);
    EXPECT_EQ(node->LocalPosition(), Vec3(1, 2, 0));
}

TEST_F(NodeTweensTest, RectangleTweens) {
    parent->EnsureRect();
    node->EnsureRect();
    NodeTweens::DoAnchorPos(*node, {100, -50}, 1).SetEase(Ease::Linear);
    NodeTweens::DoSizeDelta(*node, {300, 20}, 1).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(node->AnchoredPosition(), Vec2(50, -25));
    Step(0.5f);
    EXPECT_EQ(node->AnchoredPosition(), Vec2(100, -50));
    EXPECT_EQ(node->SizeDelta(), Vec2(300, 20));
    // Relative single-axis anchored move, as the layout helpers use it.
    NodeTweens::DoAnchorPosX(*node, 20, 1).SetRelative();
    NodeTweens::DoAnchorPosY(*node, 0, 1);
    // X is relative and goes from 100 to 100 + 20 = 120, while Y goes from -50 to the absolute 0.
    Step(1.0f);
    EXPECT_EQ(node->AnchoredPosition(), Vec2(120, 0));
    NodeTweens::DoAnchorPos3D(*node, {0, 0, -5}, 1);
    Step(1.0f);
    EXPECT_EQ(node->AnchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(node->LocalPosition().z, -5.0f);
}

TEST_F(NodeTweensTest, Rotations) {
    struct Case {
        const char* name;
        bool world;
        RotateMode mode;
        Vec3 start, end;
        // The halfway rotation tells the modes apart, since they can share an end. From 300 to 0,
        // Fast turns forward 60 degrees and passes 330, while FastBeyond360 counts down through
        // 150.
        Quat half;
    };
    // Compared as rotations: Euler angles read back through quaternions are not unique.
    const Case cases[] = {
        {"local fast", false, RotateMode::Fast, {0, 0, 300}, {0, 0, 0}, Quat::Euler(0, 0, 330)},
        {"local beyond 360", false, RotateMode::FastBeyond360, {0, 0, 300}, {0, 0, 0}, Quat::Euler(0, 0, 150)},
        {"local axis add", false, RotateMode::LocalAxisAdd, {0, 0, 90}, {0, 180, 0},
         Quat::Euler(0, 0, 90) * Quat::Euler(0, 90, 0)},
        {"world fast", true, RotateMode::Fast, {0, 0, 10}, {0, 0, 350}, Quat::Euler(0, 0, 0)},
    };
    // With the parent turned by 30 degrees, local and world rotation differ, so mixing them up
    // fails the checks.
    parent->SetLocalRotation(Quat::Euler(0, 0, 30));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenManager::Instance().KillAll();
        if (c.world) {
            node->SetRotation(Quat::Euler(c.start));
        } else {
            node->SetLocalEuler(c.start);
        }
        TweenRef t = c.world ? NodeTweens::DoRotate(*node, c.end, 1, c.mode)
                             : NodeTweens::DoLocalRotate(*node, c.end, 1, c.mode);
        t.SetEase(Ease::Linear);
        Step(0.5f);
        const Quat now = c.world ? node->Rotation() : node->LocalRotation();
        EXPECT_LT(Quat::Angle(now, c.half), 0.1f);
        Step(0.5f);
        // LocalAxisAdd treats its argument as a turn added to the start, so its end is the product
        // of both. The other modes end at the given angles.
        const Quat end =
            c.mode == RotateMode::LocalAxisAdd ? Quat::Euler(c.start) * Quat::Euler(c.end) : Quat::Euler(c.end);
        EXPECT_LT(Quat::Angle(c.world ? node->Rotation() : node->LocalRotation(), end), 0.1f);
    }
}

TEST_F(NodeTweensTest, ScaleUniformAndPerAxis) {
    NodeTweens::DoScale(*node, 2.0f, 1).SetEase(Ease::Linear);
    Step(1.0f);
    EXPECT_EQ(node->LocalScale(), Vec3(2, 2, 2));
    NodeTweens::DoScale(*node, Vec3{1, 0.5f, 0}, 1);
    Step(1.0f);
    EXPECT_EQ(node->LocalScale(), Vec3(1, 0.5f, 0));
}

TEST_F(NodeTweensTest, PunchesEndAtRestEvenWhenCompletedEarly) {
    node->SetLocalEuler({0, 0, 10});
    node->SetLocalPosition({1, 2, 0});
    node->SetLocalScale({1, 1, 1});
    NodeTweens::DoPunchRotation(*node, {0, 0, 50}, 1.5f, 4, 5).SetEase(Ease::Linear);
    NodeTweens::DoPunchPosition(*node, {0, 15, 0}, 3, 4, 5);
    NodeTweens::DoPunchScale(*node, Vec3{1, 1, 1} * 0.2f, 0.5f, 4, 5);
    Step(0.1f);
    EXPECT_GT(Quat::Angle(node->LocalRotation(), Quat::Euler(0, 0, 10)), 5.0f);
    // Completing the three punches early puts the node back at rest instead of leaving it
    // mid-swing. Rotation is compared by angle because it passes through quaternions, while
    // position and scale must match exactly.
    EXPECT_EQ(NodeTweens::DoKill(*node, true), 3);
    EXPECT_LT(Quat::Angle(node->LocalRotation(), Quat::Euler(0, 0, 10)), 0.01f);
    EXPECT_EQ(node->LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(node->LocalScale(), Vec3(1, 1, 1));
}

TEST_F(NodeTweensTest, JumpsAndPaths) {
    node->SetLocalPosition({4, 0, 0});
    // Halfway, the straight move is at x 2 and the single arc is at its top of 2, which gives (2,
    // 2).
    NodeTweens::DoLocalJump(*node, {0, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
    Step(0.5f);
    ExpectNear(node->LocalPosition(), {2, 2, 0});
    Step(0.5f);
    EXPECT_EQ(node->LocalPosition(), Vec3(0, 0, 0));

    // Raising the parent by 10 puts the node at world (0, 10, 0), so the world jump runs level and
    // ends at local (3, 0, 0).
    parent->SetLocalPosition({0, 10, 0});
    NodeTweens::DoJump(*node, {3, 10, 0}, 1, 3, 0.6f);
    Step(1.0f);
    ExpectNear(node->Position(), {3, 10, 0});

    NodeTweens::DoLocalPath(*node, {{1, 0, 0}, {1, 1, 0}}, 1).SetEase(Ease::Linear);
    Step(1.0f);
    EXPECT_EQ(node->LocalPosition(), Vec3(1, 1, 0));
    NodeTweens::DoPath(*node, {{0, 10, 0}}, 1, PathType::CatmullRom);
    Step(1.0f);
    ExpectNear(node->Position(), {0, 10, 0});
}

TEST_F(NodeTweensTest, KillTouchesOnlyTheNodesOwnTweens) {
    sea::testing::Dummy canvasGroup;
    TweenX(1, 1, canvasGroup.GetHandle()).OnComplete(Mark("fade"));
    NodeTweens::DoScale(*node, 3.0f, 1).OnComplete(Mark("scale"));
    NodeTweens::DoMove(*node, {1, 1, 1}, 1).OnComplete(Mark("move"));
    // The count covers the scale and the move but not the fade, which has another target. No time
    // has passed yet, so the scale is still 1.
    EXPECT_EQ(NodeTweens::DoKill(*node), 2);
    Step(1.0f);
    EXPECT_EQ(trace, "fade;");
    EXPECT_EQ(node->LocalScale(), Vec3(1, 1, 1));
}

TEST_F(NodeTweensTest, InactiveNodesKeepTweeningAndDestroyedOnesStop) {
    node->SetActive(false);
    NodeTweens::DoLocalMoveX(*node, 10, 1).SetEase(Ease::Linear).OnComplete(Mark("done"));
    Step(0.5f);
    // Being inactive does not pause a tween: half of the second gives half of 10.
    EXPECT_FLOAT_EQ(node->LocalPosition().x, 5.0f);

    parent.reset();  // destroys the node too
    Step(1.0f);
    // The tween was half done when its node died, so it is dropped without running its completion.
    EXPECT_EQ(trace, "");
    EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}
