#pragma once
// A timeline of tweens, intervals and callbacks. Each item has a start time in the sequence;
// a frame is played in slices between item boundaries, so one long frame still runs the
// skipped items' ends and callbacks in time order. Incremental loops repeat like Restart.
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace sea {

class Sequence final : public Tween {
public:
    /// An empty sequence; it completes on its first update unless something is added.
    Sequence() : Tween(0.0f) {}

    /// Adds a tween at the current end. The tween must be new (not started, not nested); the
    /// sequence then owns and drives it. False, with an error logged, when refused.
    bool Append(Tween& tween);
    /// Adds a tween at the start time of the item added last.
    bool Join(Tween& tween);
    /// Adds a tween at a time (seconds from the sequence start).
    bool Insert(float time, Tween& tween);
    /// Extends the end by an empty stretch.
    bool AppendInterval(float seconds);
    /// Shifts every item later by an empty stretch at the start.
    bool PrependInterval(float seconds);
    /// A callback at the current end.
    bool AppendCallback(TweenCallback callback);
    /// A callback at a time; it runs when playing crosses that time.
    bool InsertCallback(float time, TweenCallback callback);

    /// Refused with an error: a sequence has no value of its own to swap.
    void From(bool relative) override;

protected:
    void Begin() override;
    void Render(float position, bool atEnd) override;
    void Rewind() override;
    void ReleaseChildren() override;
    void CollectByTarget(Handle target, std::vector<Tween*>& out) override;

private:
    struct Item {
        float at = 0;
        std::unique_ptr<Tween> tween;  // or a callback
        TweenCallback callback;
    };

    bool CanEdit(const char* what) const;
    bool Place(float at, Tween& tween, const char* what);
    /// Lays the items out again from their current settings and collects the slice boundaries.
    void Layout();
    /// Plays from the cursor to a local time, slice by slice.
    void SeekLocal(float to);
    /// Moves every item touched by [from, to] to `to`; stops if a callback re-entered.
    void Slice(float from, float to, unsigned epoch);
    void RewindChildren();

    std::vector<Item> items_;
    std::vector<float> marks_;
    float lastStart_ = 0;
    float cursor_ = -1;  // local time last played; below 0 before the first slice
    int cursorLoop_ = 0;
    unsigned epoch_ = 0;  // counts seeks, so a re-entered seek stops the outer one
};

}  // namespace sea
