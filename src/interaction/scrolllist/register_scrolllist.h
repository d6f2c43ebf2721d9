#pragma once
// The scroll lists registration list.

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the scroll-or-pull proxy and its creator, the list of copy-spawning entries, the
/// paged table with its pages, and the simple lists.
void RegisterScrollLists(sea::TypeRegistry& r);

}  // namespace seaside
