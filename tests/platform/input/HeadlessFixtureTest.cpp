// The shared headless fixture itself: scenes from JSON text, paths, time and the trace.
#include "helpers/HeadlessFixture.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace inputtest {
namespace {

class HeadlessFixtureTest : public seatest::HeadlessFixture {};

TEST_F(HeadlessFixtureTest, LoadsScenesStepsTimeAndKeepsTheTrace) {
    ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "Root", "children": [{"name": "Leaf"}]}]})", "First"));
    ASSERT_NE(Find("Root/Leaf"), nullptr);
    EXPECT_TRUE(TraceHas("scene", "First"));
    StepSeconds(0.5);
    EXPECT_NEAR(GetEngine().Time().Time(), 0.5, 1e-6);
    Key("Escape");
    EXPECT_TRUE(sea::Input::GetKeyUp("Escape"));
    // A second scene replaces the first; a broken one does not load and says why.
    ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "Other"}]})", "Second"));
    EXPECT_EQ(Find("Root"), nullptr);
    EXPECT_FALSE(LoadSceneJson(R"({"nodes": [{"name": "X", "components": [{"type": "NoSuchType"}]}]})", "Broken"));
    EXPECT_TRUE(Logs().Contains("NoSuchType"));
}

}  // namespace
}  // namespace inputtest
