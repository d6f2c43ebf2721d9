#pragma once
// A touching pair of proxies, the one created first in `a`. The owners are copied so that an
// ended contact still says whose it was after a proxy has been removed.
#include "platform/core/Object.h"
#include "platform/physics/ProxyId.h"

namespace sea {

struct Contact {
    ProxyId a, b;  // a < b
    Handle ownerA, ownerB;

    /// Contacts order by (a, b), i.e. by the creation order of their proxies.
    constexpr bool operator<(const Contact& o) const { return a != o.a ? a < o.a : b < o.b; }
    constexpr bool SamePair(const Contact& o) const { return a == o.a && b == o.b; }
};

}  // namespace sea
