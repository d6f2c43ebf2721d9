/*
 * Sets up the scene the story tests run in: the sounds come first in SetUp, then Load puts a
 * click-counting level button ahead of the test's own nodes and steps a frame before returning.
 */
#include "StoryFixture.h"

#include "helpers/BuiltSounds.h"
#include "helpers/CanvasScene.h"
#include "platform/core/Engine.h"
#include "platform/widgets/Button.h"

namespace storytest {

void StoryTest::SetUp() {
    ASSERT_TRUE(seatest::UseBuiltSounds(*this, std::string(SEASIDE_BINARY_DIR) + "/content",
                                        {"daojuchuxian", "dianji", "click_btn"}));
}

bool StoryTest::Load(const std::string& canvasChildren) {
    const std::string level = R"({"name": "Level", "rect": {"size": [1920, 1080]},
        "components": [{"type": "Image"}, {"type": "Button"}]})";
    if (!LoadSceneJson(seatest::CanvasScene(level + ", " + canvasChildren, "", true))) return false;
    // levelClicks is not reset here, so a second Load in one test keeps the earlier count.
    if (auto* b = Get<sea::Button>("Canvas/Level")) b->onClick.AddListener([this] { ++levelClicks; });
    Step();
    return true;
}

double StoryTest::Now() { return GetEngine().Time().Time(); }

bool StoryTest::Showing(const std::string& path) {
    sea::Node* n = Find(path);
    return n && n->GetOrAddComponent<seaside::ViewItemDisplay>()->isShowing();
}

}  // namespace storytest
