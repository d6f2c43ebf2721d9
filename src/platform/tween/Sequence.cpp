/*
 * Edits build a list of timed items before the sequence starts; playing then turns one position
 * into moves of the child tweens and calls of the callbacks. Begin collects the sorted time
 * boundaries, Render finishes the loops passed since the last frame, SeekLocal cuts the way to the
 * target time at those boundaries, and Slice applies each piece. cursor_ and cursorLoop_ hold
 * where playing stands, and epoch_ lets a callback that seeks the sequence stop the seek that
 * called it.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"

namespace sea {

namespace {
constexpr int kMaxLoopsPerFrame = 1000;
}  // namespace

// Time already spent in the start delay blocks edits too, even though Begin has not run yet.
bool Sequence::CanEdit(const char* what) const {
    if (started_ || delayElapsed_ > 0.0f) {
        Log::Error(std::string("Sequence: ") + what + " refused: the sequence already started");
        return false;
    }
    return true;
}

bool Sequence::Place(float at, Tween& tween, const char* what) {
    if (!CanEdit(what)) return false;
    std::string refusal;
    if (&tween == this) refusal = "a sequence cannot contain itself";
    else if (tween.killed_) refusal = "the tween is gone";
    else if (tween.Parent()) refusal = "the tween is already in a sequence";
    else if (tween.started_ || tween.delayElapsed_ > 0.0f || tween.position_ > 0.0f) refusal = "the tween already started";
    else if (!std::isfinite(at) || at < 0.0f) refusal = "the time must be a finite number >= 0";
    if (!refusal.empty()) {
        Log::Error(std::string("Sequence: ") + what + " refused: " + refusal);
        return false;
    }
    // Ownership moves here. The tests above run first, so a tween they refuse stays with the
    // manager.
    std::unique_ptr<Tween> owned = TweenManager::Instance().TakeRoot(tween);
    if (!owned) {
        Log::Error(std::string("Sequence: ") + what + " refused: the tween is not a running root tween");
        return false;
    }
    // Must come before Span is read: endless loops would make the end, and with it duration_,
    // infinite.
    if (owned->loops_ < 0) {
        Log::Error("Sequence: a tween inside a sequence cannot loop forever; it plays once");
        owned->loops_ = 1;
    }
    owned->EnsureExtras().parent = this;
    // Span covers the child's delay and all its loops: placed at 2 with a delay of 0.5 and two
    // loops of 1 second, it ends at 4.5.
    const float end = at + owned->Span();
    items_.push_back({at, std::move(owned), {}});
    lastStart_ = at;
    duration_ = std::max(duration_, end);
    return true;
}

bool Sequence::Append(Tween& tween) { return Place(duration_, tween, "Append"); }
bool Sequence::Join(Tween& tween) { return Place(lastStart_, tween, "Join"); }
bool Sequence::Insert(float time, Tween& tween) { return Place(time, tween, "Insert"); }

bool Sequence::AppendInterval(float seconds) {
    if (!CanEdit("AppendInterval")) return false;
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
        Log::Error("Sequence: AppendInterval refused: the interval must be a finite number >= 0");
        return false;
    }
    // The gap counts as the last item: with an end of 2 and an interval of 1, a following Join
    // starts at 2 and an Append at 3.
    lastStart_ = duration_;
    duration_ += seconds;
    return true;
}

bool Sequence::PrependInterval(float seconds) {
    if (!CanEdit("PrependInterval")) return false;
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
        Log::Error("Sequence: PrependInterval refused: the interval must be a finite number >= 0");
        return false;
    }
    for (Item& item : items_) item.at += seconds;
    lastStart_ += seconds;
    duration_ += seconds;
    return true;
}

bool Sequence::AppendCallback(TweenCallback callback) { return InsertCallback(duration_, std::move(callback)); }

bool Sequence::InsertCallback(float time, TweenCallback callback) {
    if (!CanEdit("InsertCallback")) return false;
    if (!(time >= 0.0f) || !std::isfinite(time)) {
        Log::Error("Sequence: InsertCallback refused: the time must be a finite number >= 0");
        return false;
    }
    // The null tween marks a callback item. It has no length, so it extends the sequence to its
    // own time at most.
    items_.push_back({time, nullptr, std::move(callback)});
    lastStart_ = time;
    duration_ = std::max(duration_, time);
    return true;
}

void Sequence::From(bool) { Log::Error("Sequence: a sequence has no From form; ignored"); }

// Children may change their delay or loops after being added, so spans are read afresh. duration_
// is only raised, never rebuilt from the items, because a trailing interval leaves no item behind.
void Sequence::Layout() {
    marks_.clear();
    for (Item& item : items_) {
        marks_.push_back(item.at);
        if (!item.tween) continue;
        // Inner sequences go first, since their Span depends on the duration_ that their own
        // Layout may raise.
        if (auto* inner = dynamic_cast<Sequence*>(item.tween.get())) inner->Layout();
        const float end = item.at + item.tween->Span();
        marks_.push_back(item.at + item.tween->delay_);
        marks_.push_back(end);
        duration_ = std::max(duration_, end);
    }
    // SeekLocal does binary searches on marks_, so they must be sorted.
    std::sort(marks_.begin(), marks_.end());
    marks_.erase(std::unique(marks_.begin(), marks_.end()), marks_.end());
}

void Sequence::Begin() { Layout(); }

void Sequence::Render(float position, bool atEnd) {
    const Phase phase = PhaseAt(position, atEnd);
    // With yoyo, t is already mirrored: for a duration of 2, position 2.5 is loop 1 with t 0.75,
    // so local is 1.5 on the way back.
    const float local = phase.t * duration_;
    const bool yoyo = loopType_ == LoopType::Yoyo;
    if (phase.loop < cursorLoop_) {
        // Moved back into an earlier loop (Goto): replay that loop from its start.
        RewindChildren();
        cursor_ = -1.0f;
        cursorLoop_ = phase.loop;
    }
    if (phase.loop - cursorLoop_ > kMaxLoopsPerFrame) {
        // An endless sequence moved absurdly far in one go: skip to the last few loops.
        RewindChildren();
        cursor_ = -1.0f;
        cursorLoop_ = phase.loop - kMaxLoopsPerFrame;
        // The reset cursor stands at the start, where even yoyo loops begin: a target loop of 5001
        // gives 4001, lowered to 4000.
        if (yoyo && (cursorLoop_ & 1)) --cursorLoop_;  // keep the direction of the loop it resumes in
    }
    while (cursorLoop_ < phase.loop) {
        // Finish the loop in its own direction, then turn (yoyo) or start over.
        const bool backward = yoyo && (cursorLoop_ & 1);
        // SeekLocal raises epoch_ by exactly one; a larger step means a callback started another
        // seek, whose cursor must not be overwritten here.
        const unsigned before = epoch_;
        SeekLocal(backward ? 0.0f : duration_);
        if (killed_ || epoch_ != before + 1) return;  // a callback ended or moved the sequence
        ++cursorLoop_;
        // Yoyo keeps the cursor at the turning point and plays back from there. Other loop types
        // rewind, and the cursor of -1 lets items at time 0 be crossed again.
        if (!yoyo) {
            RewindChildren();
            cursor_ = -1.0f;
        }
    }
    SeekLocal(local);
}

void Sequence::SeekLocal(float to) {
    const unsigned epoch = ++epoch_;
    float from = cursor_;
    if (to >= from) {
        // Starts at the first mark after the cursor. With marks 0, 1, 3, going from 0.5 to 3.5
        // plays 0.5 to 1, 1 to 3 and 3 to 3.5.
        for (auto it = std::upper_bound(marks_.begin(), marks_.end(), from); it != marks_.end() && *it < to; ++it) {
            Slice(from, *it, epoch);
            if (epoch_ != epoch || killed_) return;
            from = *it;
        }
    } else {
        // The mirror case: from 3.5 to 0.5 the slices end at 3, 1 and 0.5.
        auto it = std::lower_bound(marks_.begin(), marks_.end(), from);
        while (it != marks_.begin()) {
            --it;
            if (*it <= to) break;
            Slice(from, *it, epoch);
            if (epoch_ != epoch || killed_) return;
            from = *it;
        }
    }
    Slice(from, to, epoch);
}

void Sequence::Slice(float from, float to, unsigned epoch) {
    // The cursor moves first: a callback that seeks this sequence again starts from here.
    cursor_ = to;
    const bool forward = to >= from;
    const float lo = forward ? from : to;
    const float hi = forward ? to : from;
    auto visit = [&](Item& item) {
        if (item.tween) {
            Tween& child = *item.tween;
            if (child.killed_) return;
            // Touching an edge counts as overlap, so a child is still moved exactly onto its end,
            // or back onto its start.
            if (item.at > hi || item.at + child.Span() < lo) return;
            child.SeekNested(to - item.at);
        } else if (item.callback) {
            // The departure time is excluded and the arrival time included, so a callback at 2
            // runs once across the slices 1 to 2 and 2 to 3, and once at a yoyo turn.
            const bool crossed = forward ? (from < item.at && item.at <= to) : (to <= item.at && item.at < from);
            if (!crossed) return;
            item.callback();  // items are fixed once started, so the callback stays put
        }
    };
    const size_t n = items_.size();
    for (size_t k = 0; k < n; ++k) {
        // Backward play visits items in reverse, so where several write the same property the one
        // added first writes last.
        visit(items_[forward ? k : n - 1 - k]);
        if (epoch_ != epoch || killed_) return;
    }
}

// Runs from last to first, so the start value of the earliest added item is the one left on a
// shared property.
void Sequence::RewindChildren() {
    for (size_t k = items_.size(); k-- > 0;)
        if (items_[k].tween && !items_[k].tween->killed_) items_[k].tween->RewindState();
}

void Sequence::Rewind() {
    RewindChildren();
    cursor_ = -1.0f;
    cursorLoop_ = 0;
}

void Sequence::ReleaseChildren() {
    TweenManager& m = TweenManager::Instance();
    for (Item& item : items_)
        if (item.tween) m.Release(*item.tween, false);
}

// A match on the sequence itself ends the search, as its children are killed along with it.
void Sequence::CollectByTarget(Handle target, std::vector<Tween*>& out) {
    if (killed_) return;
    if (target_ == target) {
        out.push_back(this);
        return;
    }
    for (Item& item : items_)
        if (item.tween) item.tween->CollectByTarget(target, out);
}

}  // namespace sea
