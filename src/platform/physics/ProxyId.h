#pragma once
// Names a proxy of a CollisionWorld. Ids grow with every creation and are never reused, so
// ordering by id is ordering by creation.
#include <compare>
#include <cstdint>

namespace sea {

struct ProxyId {
    uint32_t value = 0;  // 0 names no proxy

    constexpr auto operator<=>(const ProxyId&) const = default;
    /// True when the id names a proxy (which may have been removed since).
    constexpr explicit operator bool() const { return value != 0; }
};

}  // namespace sea
