/*
 * Runs the frame animation over three child nodes and checks which frame is shown, in what order
 * and for how long. The tests follow two signs of the current frame: the component's index, read
 * after every step, and the alpha of each frame's canvas group, read once the change has settled.
 * They cover one-time and looping runs, stepping backwards, the time between changes, empty or
 * destroyed frames, and filling the list from the children.
 */
#include <string>

#include "AnimFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UIFrameAnim.h"

namespace animtest {
namespace {

using seaside::UIFrameAnim;

// F2 carries a nested child so that the EditorInit test can tell direct children from deeper ones.
const char* kFrames = R"({"name": "F0"}, {"name": "F1"}, {"name": "F2", "children": [{"name": "Inner"}]})";

class FrameAnimTest : public AnimFixture {
  protected:
    // Extra fields are joined with a leading comma, which must be left out when there are none or
    // the JSON would not parse.
    bool LoadFrames(const std::string& fields) {
        return LoadNode(R"({"type": "UIFrameAnim", "imgs": ["Canvas/N/F0", "Canvas/N/F1", "Canvas/N/F2"])" +
                            (fields.empty() ? "" : ", " + fields) + "}",
                        0, 0, kFrames);
    }
    UIFrameAnim* Anim() { return Get<UIFrameAnim>("Canvas/N"); }
    float Alpha(int i) {
        auto* g = Find("Canvas/N/F" + std::to_string(i))->GetComponent<sea::CanvasGroup>();
        // A frame without a group reads as -1, which keeps it distinct from a hidden frame at 0.
        return g ? g->Alpha() : -1;
    }
    // The cast truncates, so a digit is 1 only when that frame is fully opaque; 0.99 still reads
    // as 0. "100" therefore means F0 is fully shown and the others are not.
    std::string Alphas() { return std::to_string(int(Alpha(0))) + std::to_string(int(Alpha(1))) +
                                  std::to_string(int(Alpha(2))); }
    // The frame indices shown over `seconds` (or until `count` changes), each change once.
    std::string IndicesOver(double seconds, size_t count = 100) {
        std::string out;
        // The starting index is only the baseline and is not written out: a run from 0 through 1
        // and 2 back to 0 gives "120".
        int last = Anim()->index;
        const double end = Now() + seconds;
        while (Now() < end && out.size() < count) {
            Step();
            if (Anim()->index != last) out += std::to_string(last = Anim()->index);
        }
        return out;
    }
};

TEST_F(FrameAnimTest, OneTimeRunShowsEachFrameAndEndsOnTheFirst) {
    ASSERT_TRUE(LoadFrames(R"("autoStart": false)"));
    Step();
    EXPECT_EQ(Alphas(), "100");
    EXPECT_FALSE(Anim()->isPlaying);
    Anim()->Play1Time();
    EXPECT_EQ(IndicesOver(0.5), "120");
    EXPECT_FALSE(Anim()->isPlaying);
    EXPECT_FALSE(Anim()->isPlaying1Time);
    Step();
    EXPECT_EQ(Alphas(), "100");
    EXPECT_EQ(IndicesOver(1), "") << "stopped on frame 0";

    Anim()->Play();
    // The count of 5 ends the sampling on the fifth change, at index 2, which is why F2 is the
    // opaque frame after Stop.
    EXPECT_EQ(IndicesOver(5, 5), "12012") << "a plain run loops";
    Anim()->Stop();
    EXPECT_EQ(IndicesOver(1), "");
    Step();
    EXPECT_EQ(Alphas(), "001");
}

TEST_F(FrameAnimTest, ShowLastWrapsBackwardsToTheLastFrame) {
    ASSERT_TRUE(LoadFrames(R"("autoStart": false)"));
    Step();
    std::string seen;
    for (int i = 0; i < 4; ++i) {
        Anim()->ShowLast();
        seen += std::to_string(Anim()->index);
    }
    // From index 0 the four calls go to 2, 1, 0 and, wrapping again, 2.
    EXPECT_EQ(seen, "2102");
    Step();
    EXPECT_EQ(Alphas(), "001");
}

TEST_F(FrameAnimTest, ChangesFrameOnlyAfterItsTimeHasPassed) {
    ASSERT_TRUE(LoadFrames(R"("time": 0.5)"));
    Step();
    auto* a = Anim();
    ASSERT_TRUE(a->isPlaying) << "auto start with frames";
    double last = -1;
    int changes = 0;
    int index = a->index;
    const float step = host->GetEngine().Time().FixedStepSeconds();
    while (changes < 5) {
        Step();
        if (a->index == index) continue;
        index = a->index;
        // The first change only sets the reference time, so five changes give four measured gaps.
        if (last >= 0) {
            EXPECT_GT(Now() - last, 0.5);
            // A change can only fall on a frame, so a gap may run past 0.5 s, but by less than two
            // frames.
            EXPECT_LT(Now() - last, 0.5 + 2 * step);
        }
        last = Now();
        ++changes;
    }
}

TEST_F(FrameAnimTest, NoFramesOrADestroyedFrameDoNotBreakIt) {
    ASSERT_TRUE(LoadNode(R"({"type": "UIFrameAnim"})"));
    Step();
    auto* a = Anim();
    a->Play();
    a->Play1Time();
    // With no frames, neither play call may leave the component marked as playing, and stepping
    // either way keeps the index at 0.
    EXPECT_FALSE(a->isPlaying);
    a->ShowNext();
    a->ShowLast();
    StepSeconds(0.5);
    EXPECT_EQ(a->index, 0);

    ASSERT_TRUE(LoadFrames(""));
    Step();
    host->GetEngine().Destroy(*Find("Canvas/N/F1"));
    Step();
    // The clock ran on from the first scene, so the first change comes at once; from wherever it
    // starts, the index keeps cycling through the gap.
    const std::string seen = IndicesOver(5, 4);
    ASSERT_EQ(seen.size(), 4u);
    // Each digit must be its predecessor plus one, modulo 3, so 2 is followed by 0. The destroyed
    // F1 keeps its slot and index 1 still appears.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ((seen[i - 1] - '0' + 1) % 3, seen[i] - '0') << seen;
}

TEST_F(FrameAnimTest, EditorInitTakesTheDirectChildrenInOrder) {
    ASSERT_TRUE(LoadNode(R"({"type": "UIFrameAnim", "autoStart": false})", 0, 0, kFrames));
    auto* a = Anim();
    // Seeding the list with a nested node shows that EditorInit replaces the old entries:
    // appending would give four.
    a->imgs.emplace_back(*Find("Canvas/N/F2/Inner"));
    a->EditorInit();
    ASSERT_EQ(a->imgs.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a->imgs[size_t(i)].Get(), Find("Canvas/N/F" + std::to_string(i)));
}

}  // namespace
}  // namespace animtest
