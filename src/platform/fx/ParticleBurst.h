#pragma once
// A burst of particles at a time of the emission cycle, optionally repeated.
// Scene data: {"time": 0.5, "count": 12, "cycles": 3, "interval": 0.2}.

namespace sea {

struct ParticleBurst {
    /// Seconds from the start of each emission cycle (bursts past the duration never fire).
    float time = 0;
    int count = 10;
    /// How many times it fires per cycle, `interval` seconds apart.
    int cycles = 1;
    float interval = 0.1f;

    template <class V>
    void Reflect(V& v) {
        v("time", time);
        v("count", count);
        v("cycles", cycles);
        v("interval", interval);
    }
};

}  // namespace sea
