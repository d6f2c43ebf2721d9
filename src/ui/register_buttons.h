#pragma once
// The buttons and click feedback registration list.

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the click-feedback components, the message-sending button, the settings menu with
/// its entries, and the button group registry.
void RegisterButtons(sea::TypeRegistry& r);

}  // namespace seaside
