/*
 * Sends a node named Boat along way-points on the x axis and checks how leg times are shared out,
 * how many passes are made, when the finish event fires and which way the node faces. PathScene
 * writes the scene as JSON and Count attaches a listener that adds to a shared counter. A listener
 * must be attached before the move starts, since an empty path finishes inside the call itself.
 */
#include <cmath>
#include <string>

#include "SequenceFixture.h"
#include "platform/core/Node.h"
#include "ui/UIMovePath.h"

namespace seqtest {
namespace {

using seaside::UIMovePath;

// Way-points as root nodes at the given x positions; the mover "Boat" starts at x = 0.
std::string PathScene(const std::vector<float>& xs, const std::string& fields) {
    // The node text ends each entry with a comma because Boat follows, while the references put
    // commas between names. An empty xs gives "posArray": [], which is still valid; fields must
    // not be empty, as a comma precedes it.
    std::string nodes, refs;
    for (size_t i = 0; i < xs.size(); ++i) {
        const std::string name = "P" + std::to_string(i);
        nodes += R"({"name": ")" + name + R"(", "position": [)" + std::to_string(xs[i]) + ", 0, 0]},";
        refs += std::string(i ? ", " : "") + "\"" + name + "\"";
    }
    return nodes + R"({"name": "Boat", "components": [{"type": "UIMovePath", "posArray": [)" + refs + "], " +
           fields + "}]}";
}

class MovePathTest : public SequenceFixture {
  protected:
    UIMovePath* Path() { return Get<UIMovePath>("Boat"); }
    sea::Node* Boat() { return Find("Boat"); }
    // Adds to the fixture's counter, which loading a new scene does not clear, so a test that
    // loads in a loop has to set it to 0 itself.
    void Count(UIMovePath* p) {
        p->finEvent.AddListener([this] { ++finished; });
    }
    int finished = 0;
};

// The times are summed and shared by length. In the first case 0+2+2 = 4 s over 1+3 units gives 1
// s and 3 s. Closing the path adds a leg of 4 units, so 8 units in 4 s gives 0.5, 1.5 and 2 s and
// one more entry. Points that coincide have no length to divide by and get zeros.
TEST_F(MovePathTest, UniformSpeedSpreadsTheTotalTimeByLength) {
    struct Case {
        const char* name;
        std::vector<float> xs;
        std::string fields;
        std::vector<float> times;
    } cases[] = {
        {"lengths 1 and 3", {0, 1, 4}, R"("timeArray": [0, 2, 2])", {0, 1, 3}},
        {"closed path",
         {0, 1, 4},
         R"("timeArray": [0, 2, 2], "isEndWithStartPos": true)",
         {0, 0.5f, 1.5f, 2}},
        {"coincident points", {3, 3, 3}, R"("timeArray": [1, 1, 1])", {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Load("", PathScene(c.xs, c.fields)));
        UIMovePath* p = Path();
        // The shared-out times are already there after loading, without a call to Move.
        ASSERT_EQ(p->timeArray.size(), c.times.size());
        for (size_t i = 0; i < c.times.size(); ++i) EXPECT_NEAR(p->timeArray[i], c.times[i], 1e-5) << i;
    }
}

TEST_F(MovePathTest, MoveToStartPosTimesTheFirstLegFromTheMover) {
    // Boat starts at 0, so the legs are 0 to 2 and 2 to 4. The first leg depends on where the
    // mover stands.
    ASSERT_TRUE(Load("", PathScene({2, 4}, R"("timeArray": [0, 2], "isMoveToStartPos": true)")));
    UIMovePath* p = Path();
    p->Move();
    EXPECT_NEAR(p->timeArray[0], 1.0f, 1e-5);  // 2 of 4 units
    EXPECT_NEAR(p->timeArray[1], 1.0f, 1e-5);
    StepSeconds(1.02);
    EXPECT_NEAR(Boat()->Position().x, 2, 0.1);
}

TEST_F(MovePathTest, PassesAreLoopRoundPlusOne) {
    for (int rounds : {0, 2}) {
        SCOPED_TRACE(rounds);
        finished = 0;
        ASSERT_TRUE(Load("", PathScene({0, 1}, R"("timeArray": [0, 1])")));
        UIMovePath* p = Path();
        Count(p);
        p->Move(rounds);
        // A pass takes 1 s, so 0 rounds ends at 1 s and 2 rounds at 3 s. The checks fall 0.1 s
        // before and 0.2 s after that end, and the last two seconds show that the event does not
        // repeat.
        const double passes = rounds + 1;
        StepSeconds(passes - 0.1);
        EXPECT_EQ(finished, 0);
        StepSeconds(0.3);
        EXPECT_EQ(finished, 1);
        StepSeconds(2);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(MovePathTest, EndlessOnAnEmptyPathReturns) {
    ASSERT_TRUE(Load("", PathScene({}, R"("timeArray": [])")));
    UIMovePath* p = Path();
    Count(p);
    // Endless passes that take no time would otherwise spin inside this call. It must return and
    // report one finish, with no frame stepped.
    p->LoopMoveTest();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(p->GetFirstPos().x, 0);
}

TEST_F(MovePathTest, FacesItsWayAndEndsWithItsStartFacing) {
    ASSERT_TRUE(Load("", PathScene({1, -1, 1}, R"("timeArray": [0, 1, 2, 2], "isMoveToStartPos": true,
                                                 "UniformSpeed": false, "changeLookAt": true)")));
    UIMovePath* p = Path();
    Count(p);
    // Replaces the four loaded times with one per leg, and with UniformSpeed off they are used as
    // given: right to 1 in 1 s, left to -1 in 2 s, right to 1 in 2 s. The checks at 0.5, 1.3 and
    // 3.3 s each fall inside a different leg, and 5.3 s is past the end.
    p->timeArray = {1, 2, 2};
    p->Move();
    StepSeconds(0.5);
    EXPECT_TRUE(p->isLookAtRight);
    EXPECT_GT(Boat()->Right().x, 0.9f);
    StepSeconds(0.8);  // heading left
    EXPECT_FALSE(p->isLookAtRight);
    EXPECT_LT(Boat()->Right().x, -0.9f);
    StepSeconds(2);  // heading right again
    EXPECT_TRUE(p->isLookAtRight);
    EXPECT_GT(Boat()->Right().x, 0.9f);
    StepSeconds(2);
    EXPECT_EQ(finished, 1);
    EXPECT_GT(Boat()->Right().x, 0.9f);
    EXPECT_NEAR(Boat()->Position().x, 1, 1e-3);
}

}  // namespace
}  // namespace seqtest
