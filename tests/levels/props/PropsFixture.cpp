/*
 * Runs a prop scene headlessly and turns its nodes' rotation, alpha and drag timing into plain
 * numbers for the tests. Load comes first, since the other helpers look up nodes by path in the
 * loaded scene and expect each path to exist. Times are game time, so they advance with stepped
 * frames.
 */
#include "PropsFixture.h"

#include <cmath>

#include "helpers/BuiltSounds.h"
#include "helpers/CallProbe.h"
#include "helpers/CanvasScene.h"
#include "platform/core/Engine.h"
#include "platform/input/ScreenPoints.h"
#include "platform/ui/CanvasGroup.h"

namespace propstest {

namespace {
// Folds an angle into (-180, 180]. fmod keeps the sign of its input, so both ends need a
// correction: 346 becomes -14, -190 becomes 170, and -180 itself becomes 180.
float Wrap(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
}  // namespace

void PropsTest::SetUp() {
    seatest::CallProbe::Install();
    ASSERT_TRUE(seatest::UseBuiltSounds(*this, std::string(SEASIDE_BINARY_DIR) + "/content",
                                        {"shua", "倒面粉", "xiaochenggong", "拿物品", "doudou"}));
}

bool PropsTest::Load(const std::string& canvasChildren) {
    if (!LoadSceneJson(seatest::CanvasScene(canvasChildren, "", true))) return false;
    Step();
    return true;
}

double PropsTest::Now() { return GetEngine().Time().Time(); }

float PropsTest::LocalZ(const std::string& path) { return Wrap(Find(path)->LocalEuler().z); }

float PropsTest::WorldZ(const std::string& path) { return Wrap(Find(path)->Euler().z); }

float PropsTest::Alpha(const std::string& path) { return sea::CanvasGroup::AlphaAt(*Find(path)); }

double PropsTest::DragUntil(const std::string& from, const std::string& to, const std::function<bool()>& hit,
                            bool release) {
    const sea::Vec2 a = Aim(from), b = Aim(to);
    Press(a);
    // A negative time means "no hit yet" and also keeps the loop running, so the first hit ends
    // the movement.
    double at = -1;
    // Starts at 1 because the press already happened at `a`; step 20 lands exactly on `b`.
    for (int k = 1; k <= 20 && at < 0; ++k) {
        Move(sea::Vec2::Lerp(a, b, float(k) / 20.0f));
        if (hit()) at = Now();
    }
    // Releases at `b` even if the hit came earlier on the way.
    if (release) Release(b);
    return at;
}

}  // namespace propstest
