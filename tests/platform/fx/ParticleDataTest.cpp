/*
 * Feeds JSON values to single particle system fields through the type registry and checks the
 * stored setting or the reason for refusal. The reads go through the registered field readers, so
 * the tests cover the written forms that scenes may use, such as one number or a pair for a range.
 * The particle system stands alone, without a node, and is never played. The last test builds a
 * colour gradient directly and samples it.
 */
#include <gtest/gtest.h>

#include "platform/fx/FxFixture.h"
#include "platform/fx/ParticleSystem.h"

using namespace sea;
using namespace sea::testing;

namespace {

class ParticleDataTest : public FxFixture {
  protected:
    /// Sets one field of a fresh particle system from scene data; `why` holds the failure.
    bool Set(ParticleSystem& ps, const std::string& field, const json& value) {
        // The type lookup relies on the fixture's constructor having registered the effects. An
        // unknown field name gives a failure with its own reason, so a typing slip in a test is
        // not mistaken for a rejected value.
        const FieldInfo* f = TypeRegistry::Instance().Find("ParticleSystem")->FindField(field);
        if (!f) {
            why = "no field";
            return false;
        }
        NoRefs refs;
        // Cleared before each read, so a reason left by an earlier failure cannot satisfy a later
        // check.
        why.clear();
        return f->read(ps, value, refs, why);
    }
    ParticleSystem ps;
    std::string why;
};

TEST_F(ParticleDataTest, ReadsEverySettingFromSceneData) {
    ASSERT_TRUE(Set(ps, "startSize", json::array({1, 2})));
    EXPECT_EQ(ps.startSize, MinMaxFloat(1, 2));
    ASSERT_TRUE(Set(ps, "startLifetime", json{{"min", 0.5}, {"max", 1.5}}));
    EXPECT_EQ(ps.startLifetime, MinMaxFloat(0.5f, 1.5f));
    ASSERT_TRUE(Set(ps, "startSpeed", 3));
    EXPECT_TRUE(ps.startSpeed.IsConstant());
    // Two entries that are themselves colours make a range, and a colour without alpha becomes
    // opaque. The four plain numbers in the next case are one constant colour, so a list's
    // contents decide how it is read.
    ASSERT_TRUE(Set(ps, "startColor", json::array({"#ff0000", json::array({0, 0, 1})})));
    EXPECT_EQ(ps.startColor, MinMaxColor(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}));
    ASSERT_TRUE(Set(ps, "startColor", json::array({0, 1, 0, 0.5})));
    EXPECT_EQ(ps.startColor, MinMaxColor(Color{0, 1, 0, 0.5f}));
    ASSERT_TRUE(Set(ps, "bursts", json::parse(R"([{"time": 0.5, "count": 3}, {"count": 2, "cycles": 4}])")));
    ASSERT_EQ(ps.bursts.size(), 2u);
    EXPECT_EQ(ps.bursts[0].count, 3);
    EXPECT_EQ(ps.bursts[1].cycles, 4);
    ASSERT_TRUE(Set(ps, "shape", json::parse(R"({"type": "Circle", "radius": 2, "radiusThickness": 0})")));
    EXPECT_EQ(ps.shape.type, ParticleShapeType::Circle);
    ASSERT_TRUE(Set(ps, "simulationSpace", "World"));
    ASSERT_TRUE(Set(ps, "look", "Sparkle"));
    ASSERT_TRUE(
        Set(ps, "colorOverLifetime",
            json::parse(R"({"colors": [[1, "#000000"], [0, "#ffffff"]], "alphas": [[0, 1], [1, 0]]})")));
    // Once sorted, the colour runs from white at 0 to black at 1 and alpha from 1 to 0, so both
    // are 0.5 in the middle.
    const Color mid = ps.colorOverLifetime.Evaluate(0.5f);  // keys were out of order
    EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
    ASSERT_TRUE(Set(ps, "sizeOverLifetime", json::parse("[[0, 0], [0.5, 1], [1, 0]]")));
    // 0.25 is halfway up the first line, from 0 to 1, and 0.75 is halfway down the second.
    EXPECT_NEAR(ps.sizeOverLifetime.Evaluate(0.25f), 0.5f, 1e-5f);  // points read as straight lines
    EXPECT_NEAR(ps.sizeOverLifetime.Evaluate(0.75f), 0.5f, 1e-5f);
}

TEST_F(ParticleDataTest, BadSettingsFailWithAReason) {
    struct Case {
        const char* field;
        const char* value;
        const char* reason;
    };
    // Misspelt names such as radus and tme must be refused, since ignoring them would silently
    // leave the default in place. Key times are fractions of the lifetime, which is why a colour
    // key at 2 is out of range.
    const Case cases[] = {
        {"startSize", R"("big")", "expected a number, [min, max]"},
        {"startSize", "[1, 2, 3]", "expected a number or [min, max]"},
        {"startColor", R"(["#ff0000", "#00ff00", "#0000ff"])", "a pair of colours"},
        {"startColor", R"("#ff00")", "bad colour"},
        {"shape", R"({"type": "Sphere"})", "unknown value 'Sphere'"},
        {"shape", R"({"radus": 1})", "unknown field 'radus'"},
        {"bursts", R"([{"tme": 1}])", "unknown field 'tme'"},
        {"colorOverLifetime", R"({"colors": [[2, "#ffffff"]]})", "outside 0..1"},
        {"colorOverLifetime", R"({"alphas": [[0, "opaque"]]})", "alphas key 0: expected a number"},
        {"colorOverLifetime", R"({"colours": []})", "unknown field 'colours'"},
        {"sizeOverLifetime", "[[0, 1, 2]]", "key 0: expected [t, v]"},
        {"sizeOverLifetime", R"({"curve": 1})", "expected a number or a list of keys"},
        {"simulationSpace", R"("Screen")", "unknown value 'Screen'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value);
        EXPECT_FALSE(Set(ps, c.field, json::parse(c.value)));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

TEST_F(ParticleDataTest, GradientHoldsItsEndsAndDefaultsToOpaqueWhite) {
    EXPECT_EQ(ColorGradient().Evaluate(0.3f), Color::White());
    const ColorGradient g({{0.25f, Color{1, 0, 0, 1}}, {0.75f, Color{0, 0, 1, 1}}}, {{0.5f, 0.2f}});
    // Before the first colour key at 0.25 the gradient stays red, and after the last at 0.75 it
    // stays blue. The single alpha key applies throughout, so alpha is 0.2 at both ends.
    EXPECT_EQ(g.Evaluate(0), (Color{1, 0, 0, 0.2f}));
    EXPECT_EQ(g.Evaluate(1), (Color{0, 0, 1, 0.2f}));
    // 0.5 is halfway between the colour keys: (0.5 - 0.25) / (0.75 - 0.25) = 0.5, an even mix of
    // red and blue.
    const Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-6f);
    EXPECT_NEAR(mid.b, 0.5f, 1e-6f);
}

}  // namespace
