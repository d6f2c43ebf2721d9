// --screenshot from the command line: in a window it holds the last frame presented; when there
// is no frame to save, or the file cannot be written, the run says so and exits non-zero
// instead of leaving a blank picture behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "e2e/RunSeaside.h"
#include "platform/render/Image.h"

namespace fs = std::filesystem;

TEST(ScreenshotRun, WritesTheLastFrameOrFailsClearly) {
    const fs::path dir = fs::temp_directory_path() / ("seaside-shotrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    struct Case {
        const char* what;
        const char* mode;  // "--headless", or empty for a window
        const char* frames;
        fs::path shot;
        const char* fails;  // what the output says when it fails; null when it is written
    };
    const Case cases[] = {
        {"a window", "", "20", dir / "window.png", nullptr},
        {"a window that presented nothing", "", "0", dir / "none.png", "no frame was kept"},
        {"headless, into a missing folder", "--headless", "5", dir / "missing" / "a.png", "cannot save"},
        {"a window, into a missing folder", "", "5", dir / "missing" / "b.png", "cannot save"},
    };
    for (const Case& c : cases) {
        const seatest::BinaryRun run =
            seatest::RunSeaside(std::string(c.mode) + " --scene DevScene --size 320x200 --frames " + c.frames +
                                    " --screenshot " + c.shot.string() + " --data-dir " + (dir / "data").string(),
                                "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
        if (c.fails) {
            EXPECT_GT(run.code, 0) << c.what << "\n" << run.output;
            EXPECT_FALSE(fs::exists(c.shot)) << c.what;
            EXPECT_NE(run.output.find(c.fails), std::string::npos) << c.what << "\n" << run.output;
            continue;
        }
        EXPECT_EQ(run.code, 0) << c.what << "\n" << run.output;
        const sea::Image shot = sea::Image::Load(c.shot.string());
        ASSERT_EQ(shot.Width(), 320) << c.what;
        ASSERT_EQ(shot.Height(), 200) << c.what;
        // The scene, not a cleared output: more than one colour.
        bool varied = false;
        for (int y = 0; y < shot.Height() && !varied; y += 4)
            for (int x = 0; x < shot.Width() && !varied; x += 4) varied = shot.GetPixel(x, y) != shot.GetPixel(0, 0);
        EXPECT_TRUE(varied) << c.what << ": one colour all over";
    }
    fs::remove_all(dir);
}
