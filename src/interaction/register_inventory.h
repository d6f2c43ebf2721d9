#pragma once
// carrying goods into an inventory, the sequence relay and the selection highlights

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the carrying step, the inventory and its watcher, the vanish reaction, the relay and
/// the selection highlights with their scene-data fields and callable methods.
void RegisterInventory(sea::TypeRegistry& r);

}  // namespace seaside
