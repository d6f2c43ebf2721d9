/*
 * Builds the common ground of the scroll-list tests: it registers a probe component, copies the
 * shipped proxy template into the test content and loads a canvas with the probe beside it.
 * Messages from the scene end up in one static record that the tests count, and SetUp empties it
 * before each test.
 */
#include "ListScene.h"

#include <fstream>
#include <sstream>

#include "helpers/CanvasScene.h"
#include "platform/core/Engine.h"
#include "platform/input/ScreenPoints.h"
#include "platform/reflect/TypeRegistry.h"

namespace listtest {

namespace {

// Stands at the receiving end of scene messages and turns each into a text line. A null node is
// recorded as "Tap:none".
class ListProbe : public sea::Component {
  public:
    void Tap(sea::Node* n) { ListTest::Record().push_back("Tap:" + (n ? n->Name() : std::string("none"))); }
    void Index() { ListTest::Record().push_back("Index"); }
    void Clicked() { ListTest::Record().push_back("Clicked"); }
};

}  // namespace

std::vector<std::string>& ListTest::Record() {
    static std::vector<std::string> lines;
    return lines;
}

void ListTest::SetUp() {
    sea::TypeRegistry& r = sea::TypeRegistry::Instance();
    // The registry outlives a single test, so the type is added just the first time.
    if (!r.Find("ListProbe"))
        r.Add<ListProbe, sea::Component>("ListProbe").Method("Tap", &ListProbe::Tap).Method("Index", &ListProbe::Index)
            .Method("Clicked", &ListProbe::Clicked);
    std::ifstream in(std::string(SEASIDE_SOURCE_DIR) + "/content/templates/双向拖动DragItem.json");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    WriteContent("templates/双向拖动DragItem.json", text.str());
    Record().clear();
}

bool ListTest::LoadCanvas(const std::string& canvasChildren) {
    const bool ok = LoadSceneJson(seatest::CanvasScene(
        canvasChildren, R"({"name": "Probe", "components": [{"type": "ListProbe"}]})", true));
    // Puts the scene's log lines into the failure text, since a bare false would not tell which
    // part of the JSON was refused.
    if (!ok) {
        std::string lines;
        for (const auto& e : TraceEvents("log")) lines += e.value("text", "") + "\n";
        ADD_FAILURE() << "the scene did not load:\n" << lines;
    }
    return ok;
}

sea::Vec2 ListTest::Px(sea::Vec3 world) {
    return sea::ScreenPoints::WorldToScreen(world);
}

int ListTest::Count(const std::string& what) {
    int n = 0;
    for (const auto& r : Record()) n += r == what;
    return n;
}

int ListTest::LogCount(const std::string& text) const {
    int n = 0;
    // Compares the whole line, so "Left" does not match a longer message containing it.
    for (const auto& e : TraceEvents("log")) n += e.value("text", "") == text;
    return n;
}

}  // namespace listtest
