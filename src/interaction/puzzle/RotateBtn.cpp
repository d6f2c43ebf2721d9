/*
 * Turns the finger's direction from Center into a knob position, a knob rotation and a reported
 * angle. A press only sets startMove; the work happens in each tick until release. The first frame
 * must measure distance before a drag or ResetPos, since with 0 the knob would land on the centre.
 */
#include "interaction/puzzle/RotateBtn.h"

#include <cmath>
#include <string>

#include "core/CoordinateConversion.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace seaside {

void RotateBtn::OnFirstFrame() {
    if (sea::Node* c = Center.Get()) {
        const sea::Vec3 d = GetNode().Position() - c->Position();
        distance = std::hypot(d.x, d.y);
    }
}

void RotateBtn::OnPointerDown(sea::PointerEventData&) {
    startMove = true;
}

void RotateBtn::OnPointerUp(sea::PointerEventData&) {
    startMove = false;
}

void RotateBtn::OnTick() {
    sea::Node* c = Center.Get();
    if (!startMove || !c) return;
    const sea::Vec2 finger = CoordinateConversion::Screen2World(sea::Input::PointerPosition());
    const sea::Vec3 centre = c->Position();
    const float dx = finger.x - centre.x, dy = finger.y - centre.y;
    if (dx == 0 && dy == 0) return;  // no direction on the centre itself
    const float phi = std::atan2(dy, dx) * sea::kRad2Deg;
    const float rad = phi * sea::kDeg2Rad;
    GetNode().SetPosition({centre.x + distance * std::cos(rad), centre.y + distance * std::sin(rad), 0});
    // A finger to the right gives phi 0, z -90, wrapped to 270, and angle 90; straight below, phi
    // -90 ends as z 180 and angle 0.
    float z = std::fmod(phi - 90, 360.0f);
    if (z < 0) z += 360;
    // A tiny negative z plus 360 can round to exactly 360 in float, which would report 180 instead
    // of -180.
    if (z >= 360) z -= 360;
    GetNode().SetLocalEuler({0, 0, z});
    angle = z - 180;
    onValueChanged.Invoke(angle);
    sea::Log::Info("RotateBtn " + std::to_string(angle));
}

void RotateBtn::ResetPos() {
    if (sea::Node* c = Center.Get()) GetNode().SetPosition(c->Position() - sea::Vec3{0, distance, 0});
    GetNode().SetLocalEuler({0, 0, 0});
}

}  // namespace seaside
