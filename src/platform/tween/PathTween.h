#pragma once
// A move of a Vec3 position along a path from where it starts through the waypoints, at
// constant speed; the easing applies to the distance travelled. Ends exactly on the last point.
#include <utility>
#include <vector>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenPath.h"

namespace sea {

template <class Getter, class Setter>
class PathTween final : public Tween {
public:
    /// Waypoints after the start (offsets from it when relative).
    PathTween(Getter getter, Setter setter, std::vector<Vec3> waypoints, float duration, PathType type)
        : Tween(duration), get_(std::move(getter)), set_(std::move(setter)), waypoints_(std::move(waypoints)),
          type_(type) {}

protected:
    void Begin() override {
        const Vec3 start = static_cast<Vec3>(get_());
        std::vector<Vec3> points;
        points.reserve(waypoints_.size() + 1);
        points.push_back(start);
        for (const Vec3& w : waypoints_) points.push_back(relative_ ? start + w : w);
        path_.Build(std::move(points), type_);
    }
    void Render(float position, bool atEnd) override {
        const Phase p = PhaseAt(position, atEnd);
        set_(path_.At(Eased(p.t)));
    }
    void Rewind() override { set_(path_.At(0.0f)); }

private:
    Getter get_;
    Setter set_;
    std::vector<Vec3> waypoints_;
    PathType type_;
    TweenPath path_;
};

}  // namespace sea
