#pragma once
// A headless engine with the UI layer and nothing of the game: the host booted on fresh
// temporary content and data folders, the UI types registered, pointer input dispatched through
// the UI raycaster, and a scene renderer on the engine's draw step (the host's own, when it
// makes one). Scenes are built around one
// camera and one root canvas laid out at the 1920 x 1080 reference (match height).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Image.h"

namespace sea {
class Engine;
class EngineHost;
class InputModule;
class Node;
class SceneRenderer;
}  // namespace sea

namespace seatest {

class UiRun {
  public:
    UiRun(int width, int height);
    ~UiRun();
    UiRun(const UiRun&) = delete;
    UiRun& operator=(const UiRun&) = delete;

    sea::EngineHost& Host() { return *host_; }
    sea::Engine& GetEngine();
    const std::filesystem::path& ContentRoot() const { return content_; }

    /// Writes a text file under the content root (making folders).
    void WriteContent(const std::string& relative, const std::string& text);
    /// Writes a PNG under the content root.
    void WritePicture(const std::string& path, const sea::Image& picture);
    /// Writes a one-colour PNG under the content root.
    void WriteSolid(const std::string& path, int w, int h, sea::Rgba8 colour);
    /// Writes scenes/<name>.json and loads it now; false (errors logged) when it does not load.
    bool LoadSceneJson(const std::string& json, const std::string& name = "Test");
    /// Loads a scene of a camera, a root canvas "Canvas" (overlay, scaler 1920 x 1080, match
    /// height) with `canvasChildren` (a JSON list body) under it, and `otherRoots` after it.
    bool LoadCanvasScene(const std::string& canvasChildren, const std::string& otherRoots = "");
    /// A node by path in the live scenes, or nullptr.
    sea::Node* Find(const std::string& path) const;

    void Step(int frames = 1);
    /// A press and, a frame later, a release of the left mouse button at a pixel.
    void Tap(sea::Vec2 pixel);

    /// The scene drawn offscreen at the screen size.
    sea::Image Render();
    /// The screen pixel of a canvas point (UI units from the canvas centre, y up).
    sea::Vec2 UiToPixel(sea::Vec2 ui) const;
    /// The name of the topmost UI node at a pixel, or "" when none is hit.
    std::string TopAt(sea::Vec2 pixel) const;

  private:
    std::filesystem::path content_, data_;
    std::unique_ptr<sea::EngineHost> host_;
    std::unique_ptr<sea::InputModule> input_;
    std::unique_ptr<sea::SceneRenderer> renderer_;
};

/// A UI test with a 1280 x 720 screen.
class UiFixture : public ::testing::Test, public UiRun {
  public:
    UiFixture() : UiRun(1280, 720) {}
};

/// A UI drawing test with a small 384 x 216 screen (one UI unit is 0.2 pixels).
class UiDrawFixture : public ::testing::Test, public UiRun {
  public:
    UiDrawFixture() : UiRun(384, 216) {}
};

/// A readable colour check: every channel within a tolerance.
::testing::AssertionResult Near(sea::Rgba8 actual, sea::Rgba8 expected, int tolerance = 3);

}  // namespace seatest
