// The per-frame input state: button and key edges, touch phases, the pointer as the first touch
// else the mouse, and the window's events turned into input.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/input/WindowInput.h"

namespace inputtest {
namespace {

using sea::Input;
using sea::TouchPhase;

class InputTest : public ::testing::Test {
protected:
    void Frame() { engine.Step(); }
    sea::Engine engine;
    sea::InputModule input{engine, nullptr};
};

TEST_F(InputTest, MouseButtonEdgesLastOneFrame) {
    Input::InjectMouseButton(0, true, {10, 20});
    EXPECT_FALSE(Input::GetMouseButton(0));  // queued events wait for the next input step
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::PressedThisFrame());
    EXPECT_TRUE(Input::Held());
    EXPECT_EQ(Input::MousePosition(), sea::Vec2(10, 20));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::InjectMouseButton(0, false, {30, 20});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::ReleasedThisFrame());
    EXPECT_FALSE(Input::Held());
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(7));  // out of range reads as up
}

TEST_F(InputTest, TouchPhasesAndTheMouseMirroringThem) {
    Input::InjectMousePosition({5, 5});
    Frame();
    Input::InjectTouch(3, TouchPhase::Began, {100, 100});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), sea::Vec2(100, 100));
    EXPECT_TRUE(Input::MouseMirrorsTouch());
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::InjectTouch(3, TouchPhase::Moved, {110, 104});
    Input::InjectTouch(4, TouchPhase::Began, {300, 300});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, sea::Vec2(10, 4));
    EXPECT_EQ(Input::PointerPosition(), sea::Vec2(110, 104));  // the first touch leads
    EXPECT_FALSE(Input::GetMouseButtonDown(0));                // still the same press
    Input::InjectTouch(3, TouchPhase::Ended, {110, 104});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 2);  // an ended finger is reported for its last frame
    EXPECT_TRUE(Input::Held());         // the other finger is still down
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    Input::InjectTouch(4, TouchPhase::Ended, {320, 300});
    Frame();
    EXPECT_TRUE(Input::ReleasedThisFrame());
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::Held());
    EXPECT_EQ(Input::PointerPosition(), sea::Vec2(320, 300));  // the mouse keeps the last place
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);                // logged, a blank touch
}

TEST_F(InputTest, KeysByNameAndATapWithinOneFrame) {
    Input::InjectKey("Escape", true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    EXPECT_TRUE(Input::GetKey("Escape"));
    EXPECT_TRUE(Input::AnyKeyDown());
    EXPECT_FALSE(Input::GetKey("Return"));
    Input::InjectKey("Escape", false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp("Escape"));
    EXPECT_FALSE(Input::GetKey("Escape"));
    // A finger down and up between two frames is both pressed and released, and not held.
    Input::InjectTouch(0, TouchPhase::Began, {1, 1});
    Input::InjectTouch(0, TouchPhase::Ended, {1, 1});
    Frame();
    EXPECT_TRUE(Input::PressedThisFrame());
    EXPECT_TRUE(Input::ReleasedThisFrame());
    EXPECT_FALSE(Input::Held());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST(WindowInputTest, EventsBecomeInputInPixels) {
    sea::WindowInput::Scale scale;
    scale.windowToPixels = {2, 2};
    scale.pixelSize = {1280, 720};
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 7;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    auto ev = sea::WindowInput::Translate(e, scale);
    ASSERT_TRUE(ev);
    EXPECT_EQ(ev->kind, sea::InputEventKind::TouchBegin);
    EXPECT_EQ(ev->id, 7);
    EXPECT_EQ(ev->position, sea::Vec2(640, 180));
    e.tfinger.touchId = SDL_MOUSE_TOUCHID;  // made up by SDL from the mouse: the mouse counts instead
    EXPECT_FALSE(sea::WindowInput::Translate(e, scale));

    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    ev = sea::WindowInput::Translate(e, scale);
    ASSERT_TRUE(ev);
    EXPECT_EQ(ev->position, sea::Vec2(20, 40));
    EXPECT_TRUE(ev->down);
    e.button.which = SDL_TOUCH_MOUSEID;  // made up by SDL from a finger: the finger counts instead
    EXPECT_FALSE(sea::WindowInput::Translate(e, scale));

    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_AC_BACK;
    ev = sea::WindowInput::Translate(e, scale);
    ASSERT_TRUE(ev);
    EXPECT_EQ(ev->key, "Escape");
    e.key.repeat = 1;
    EXPECT_FALSE(sea::WindowInput::Translate(e, scale));
    EXPECT_EQ(sea::WindowInput::KeyName(SDLK_ESCAPE), "Escape");
}

}  // namespace
}  // namespace inputtest
