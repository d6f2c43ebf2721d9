/*
 * Prepares the shared ground for the fourth level's component tests. SetUp installs the call probe
 * and the sounds, then each test passes its own nodes to Load, which puts them on a canvas next to
 * a tutorial guide and steps one frame. The other helpers read the loaded scene or the trace.
 */
#include "Level4Fixture.h"

#include "helpers/BuiltSounds.h"
#include "helpers/CallProbe.h"
#include "helpers/CanvasScene.h"
#include "platform/core/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/ViewItemDisplay.h"

namespace level4test {

void Level4Test::SetUp() {
    seatest::CallProbe::Install();
    ASSERT_TRUE(seatest::UseBuiltSounds(*this, std::string(SEASIDE_BINARY_DIR) + "/content",
                                        {"xiaochenggong", "火烤", "引信燃烧", "咻", "嘣", "失败", "daojuchuxian",
                                         "dianji", "click_btn", "chuxian"}));
}

bool Level4Test::Load(const std::string& canvasChildren) {
    const std::string guide = R"({"name": "Guide", "rect": {"size": [1920, 1080]}, "components": [{"type": "Guide",
        "hand": "Canvas/Guide/Hand", "ClickPosition": "Canvas/Guide/Area", "arrow": "Canvas/Guide/Arrow"}],
        "children": [{"name": "Hand", "rect": {"size": [160, 160]}, "components": [{"type": "Image", "raycastTarget": false}]},
          {"name": "Arrow", "rect": {"size": [140, 140]}, "components": [{"type": "Image", "raycastTarget": false},
            {"type": "CanvasGroup"}]},
          {"name": "Area", "rect": {"size": [200, 200]}}]})";
    // The guide is joined on with a comma, so canvasChildren must hold at least one node and no
    // trailing comma.
    if (!LoadSceneJson(seatest::CanvasScene(canvasChildren + ", " + guide, "", true))) return false;
    Step();
    return true;
}

double Level4Test::Now() { return GetEngine().Time().Time(); }

// The node must exist, because the lookup is dereferenced unchecked.
float Level4Test::Alpha(const std::string& path) { return sea::CanvasGroup::AlphaAt(*Find(path)); }

bool Level4Test::Showing(const std::string& path) {
    // A missing node also counts as not showing, so a mistyped path passes an EXPECT_FALSE.
    sea::Node* n = Find(path);
    auto* d = n ? n->GetComponent<seaside::ViewItemDisplay>() : nullptr;
    return d && d->isShowing();
}

int Level4Test::LogLines(const std::string& text) {
    int n = 0;
    for (const auto& e : TraceEvents("log")) n += e.value("text", "") == text;
    return n;
}

}  // namespace level4test
