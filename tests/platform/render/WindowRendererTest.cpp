/*
 * Opens a hidden 160 x 90 window and checks what its renderer draws and lets the caller read back,
 * and how the window passes on events. Each test skips itself when no window can be opened. A
 * frame can be captured freely while it is being drawn; once EndFrame has presented it, a capture
 * works only if it was requested beforehand or every frame is kept.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/render/TestQuads.h"
#include "platform/render/WindowRenderer.h"

using namespace sea;

namespace {

// Under SDL_VIDEODRIVER=dummy there is a window without a GPU: the software fallback draws.
// Without the variable SDL would pick whatever the machine offers (an EGL driver leaks under
// the sanitizers), so the tests ask for the dummy driver unless told otherwise.
std::shared_ptr<Window> OpenWindow() {
    // The final 0 leaves a value already set in the environment alone.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    WindowOptions options;
    options.hidden = true;
    options.width = 160;
    options.height = 90;
    // Lives until the function returns, so it also covers what Create logs.
    LogCapture quiet;
    return Window::Create(options);
}

}  // namespace

TEST(WindowRenderer, DrawsAndCapturesOnlyWhenAsked) {
    auto window = OpenWindow();
    if (!window) GTEST_SKIP() << "no video driver (run under ctest, which sets SDL_VIDEODRIVER=dummy)";
    EXPECT_EQ(window->Title(), "Seaside");
    auto r = WindowRenderer::Create(window);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Name().rfind("window:", 0), 0u) << r->Name();
    EXPECT_EQ(r->OutputSize(), window->SizeInPixels());

    auto tex = r->CreateTexture(Image(2, 2, {0, 0, 255, 255}));
    r->BeginFrame(Color::Black());
    test::DrawQuad(*r, nullptr, {10, 10, 20, 20}, {1, 0, 0, 1});
    test::DrawQuad(*r, tex.get(), {40, 10, 20, 20});
    // Taken inside the frame, so it needs no request; the request that follows is for the capture
    // after EndFrame.
    Image during = r->Capture();
    r->RequestCapture();
    r->EndFrame();
    Image after = r->Capture();
    for (const Image* img : {&during, &after}) {
        ASSERT_EQ(img->Size(), r->OutputSize());
        EXPECT_EQ(img->GetPixel(15, 15).r, 255);
        EXPECT_EQ(img->GetPixel(45, 15).b, 255);
        EXPECT_EQ(img->GetPixel(80, 60).r, 0);
    }
    EXPECT_EQ(r->Stats().batches, 2);

    // The texture is still held here after its renderer is gone, and must report that it can no
    // longer be drawn.
    r.reset();
    EXPECT_FALSE(tex->Drawable());
}

TEST(WindowRenderer, CaptureAfterPresentWithoutARequestIsRefusedClearly) {
    auto window = OpenWindow();
    if (!window) GTEST_SKIP() << "no video driver";
    auto r = WindowRenderer::Create(window, {.driver = "software", .vsync = false});
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->IsSoftware());
    EXPECT_EQ(r->Name(), "window:software");
    r->BeginFrame(Color::White());
    r->EndFrame();
    // Starts after the frame, so the message found below comes from Capture.
    LogCapture log;
    // Empty, so that saving it fails instead of writing a blank picture.
    EXPECT_TRUE(r->Capture().Empty());
    EXPECT_TRUE(log.Contains("call RequestCapture before EndFrame"));
    // The hint is global to the process and would otherwise carry the software driver over to
    // later tests.
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

TEST(WindowRenderer, KeepingEveryFrameHoldsTheLastOnePresented) {
    auto window = OpenWindow();
    if (!window) GTEST_SKIP() << "no video driver";
    auto r = WindowRenderer::Create(window);
    ASSERT_TRUE(r);
    r->KeepEveryFrame(true);
    // Red first, then blue: finding blue proves that the second frame replaced the first.
    for (Color clear : {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}}) {
        r->BeginFrame(clear);
        r->EndFrame();
    }
    const Image last = r->Capture();
    ASSERT_EQ(last.Size(), r->OutputSize());
    EXPECT_EQ(last.GetPixel(5, 5), (Rgba8{0, 0, 255, 255}));
}

TEST(Window, HandsOutItsEventsAndNotesResizes) {
    auto window = OpenWindow();
    if (!window) GTEST_SKIP() << "no video driver";
    std::vector<SDL_Event> events;
    // Opening the window may already have queued events or noted a resize. Both are cleared first,
    // so that the counts below cover just the two events pushed here.
    window->PollEvents(events);
    window->TakeResized();
    events.clear();

    SDL_Event user{};
    user.type = SDL_USEREVENT;
    user.user.code = 42;
    SDL_PushEvent(&user);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // Names this window as the one resized.
    resized.window.windowID = SDL_GetWindowID(window->Native());
    SDL_PushEvent(&resized);
    EXPECT_EQ(window->PollEvents(events), 2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].user.code, 42);
    EXPECT_TRUE(window->TakeResized());
    // Reading the flag also clears it, so one resize is reported once.
    EXPECT_FALSE(window->TakeResized());

    window->SetTitle("Seaside test");
    EXPECT_EQ(window->Title(), "Seaside test");
}
