/*
 * Boots a headless engine on throwaway folders and gives tests the means to write content, load
 * scenes, step frames, press the pointer and read back pixels. A scene travels as JSON text:
 * LoadCanvasScene wraps the caller's nodes in a camera and a canvas, LoadSceneJson writes the
 * result to the content folder, and the host loads it from there by name. The sprite cache is
 * shared by the whole process, so it is emptied when a run starts and again when it ends. Content
 * has to be written before the load or draw that uses it.
 */
#include "UiFixture.h"

#include <stdlib.h>

#include <cstdlib>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/host/EngineHost.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/SpriteCache.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/ui/register.h"

namespace seatest {

namespace {
std::filesystem::path TempFolder(const char* tag) {
    // mkdtemp replaces the six X characters in place and creates the folder, so it needs a
    // writable buffer ending in them. Each run gets its own name, which keeps parallel test
    // processes apart.
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string("seaside-ui-") + tag + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
    return pattern;
}
}  // namespace

// Both folders are made in the initializer list, before the body hands their paths to the host.
// The build list is written ahead of Boot and names a scene that a test supplies later.
UiRun::UiRun(int width, int height) : content_(TempFolder("content")), data_(TempFolder("data")) {
    WriteContent("scenes/build.json", R"({"scenes": ["Test"]})");
    sea::HostOptions h;
    h.contentRoot = content_.string();
    h.dataDir = data_.string();
    h.width = width;
    h.height = height;
    h.echoLog = false;
    host_ = std::make_unique<sea::EngineHost>(h);
    sea::RegisterUi(sea::TypeRegistry::Instance());
    if (!host_->Boot()) ADD_FAILURE() << "the headless host did not boot on " << content_;
    // Tests reuse paths, and a sprite left from an earlier one would be returned in place of the
    // new file and upset the entry counts.
    sea::SpriteCache::Instance().Clear();
    sea::SpriteCache::Instance().SetContentRoot(std::nullopt);
    input_ = std::make_unique<sea::InputModule>(GetEngine(), nullptr);
    // The lambda asks the host for its renderer on each call and holds a pointer to this object,
    // which stays valid because a run cannot be copied.
    if (!sea::SceneRenderer::Current())  // the host may have made one already
        renderer_ =
            std::make_unique<sea::SceneRenderer>(GetEngine(), [this] { return host_->GetRenderer(); });
}

UiRun::~UiRun() {
    // The scene renderer and the input module were built on the host's engine, so both go before
    // the host. The folders are removed last, when the engine is gone.
    renderer_.reset();
    input_.reset();
    host_.reset();
    sea::SpriteCache::Instance().Clear();
    // The overloads taking an error code do not throw, and an exception leaving a destructor would
    // end the whole test process.
    std::error_code ec;
    std::filesystem::remove_all(content_, ec);
    std::filesystem::remove_all(data_, ec);
}

sea::Engine& UiRun::GetEngine() {
    return host_->GetEngine();
}

void UiRun::WriteContent(const std::string& relative, const std::string& text) {
    const std::filesystem::path file = content_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // when the caller goes on to load it.
    std::ofstream(file, std::ios::binary) << text;
}

void UiRun::WritePicture(const std::string& path, const sea::Image& picture) {
    std::filesystem::create_directories((content_ / path).parent_path());
    // ASSERT returns from this helper alone; the test that called it is marked as failed but
    // carries on.
    ASSERT_TRUE(picture.SavePng((content_ / path).string())) << path;
}

void UiRun::WriteSolid(const std::string& path, int w, int h, sea::Rgba8 colour) {
    WritePicture(path, sea::Image(w, h, colour));
}

bool UiRun::LoadSceneJson(const std::string& json, const std::string& name) {
    WriteContent("scenes/" + name + ".json", json);
    host_->Scenes().SetBuildList({name});
    // Scenes are mostly loaded under the same name, "Test". Without clearing, a second load in one
    // test could be served from the first document.
    host_->Scenes().Loader().ClearCache();
    return host_->Scenes().LoadNow(name);
}

bool UiRun::LoadCanvasScene(const std::string& canvasChildren, const std::string& otherRoots) {
    // The canvas children are a list body: nodes separated by commas, without the brackets. The
    // black background is what the ink measurement of the text tests relies on.
    std::string doc = R"({"nodes": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#000000FF"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"},
            {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1}],
         "children": [)" +
                      canvasChildren + "]}";
    // The comma is added together with the extra roots, since JSON allows none before the closing
    // bracket.
    if (!otherRoots.empty()) doc += ",\n" + otherRoots;
    doc += "]}";
    return LoadSceneJson(doc);
}

sea::Node* UiRun::Find(const std::string& path) const {
    return host_->GetEngine().FindNode(path);
}

void UiRun::Step(int frames) {
    for (int i = 0; i < frames; ++i) host_->Step();
}

void UiRun::Tap(sea::Vec2 pixel) {
    sea::Input::InjectMouseButton(0, true, pixel);
    Step();
    sea::Input::InjectMouseButton(0, false, pixel);
    Step();
}

sea::Image UiRun::Render() {
    return sea::Screenshot::Render();
}

sea::Vec2 UiRun::UiToPixel(sea::Vec2 ui) const {
    const sea::Vec2 s = sea::Screen::Size();
    // With the scaler matching height, the width plays no part in the scale, and 1080 must agree
    // with the reference resolution in LoadCanvasScene. At 1280 x 720 the scale is 2/3, so UI
    // (300, 0) is pixel (840, 360).
    const float k = s.y / 1080.0f;
    return {s.x * 0.5f + ui.x * k, s.y * 0.5f - ui.y * k};
}

std::string UiRun::TopAt(sea::Vec2 pixel) const {
    // Hits come topmost first. A hit that has no node gives the same empty name as no hit at all.
    auto hits = sea::UiRaycaster::RaycastAll(pixel);
    return hits.empty() || !hits.front().node ? "" : hits.front().node->Name();
}

::testing::AssertionResult Near(sea::Rgba8 a, sea::Rgba8 e, int tolerance) {
    auto d = [](int x, int y) { return std::abs(x - y); };
    // The tolerance is inclusive and applies to each channel by itself, alpha included: with the
    // default of 3, 10 against 13 passes and 10 against 14 does not.
    if (d(a.r, e.r) <= tolerance && d(a.g, e.g) <= tolerance && d(a.b, e.b) <= tolerance &&
        d(a.a, e.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(a.r) << ", " << int(a.g) << ", " << int(a.b)
                                         << ", " << int(a.a) << ") is not near (" << int(e.r) << ", "
                                         << int(e.g) << ", " << int(e.b) << ", " << int(e.a) << ")";
}

}  // namespace seatest
