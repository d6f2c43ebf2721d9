#pragma once
// Where input comes from: the window's events or a replay. A source is polled at frame step 1,
// just before the queued events are applied to the input state.
namespace sea {

class InputSource {
public:
    virtual ~InputSource() = default;
    /// Queues this frame's events with Input::Queue.
    virtual void Poll() = 0;
};

}  // namespace sea
