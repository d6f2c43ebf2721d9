#pragma once
// The developer scene's components: small demonstrations of nodes, ticks, tweens and routines.
namespace sea {
class TypeRegistry;
}

namespace devscene {
void Register(sea::TypeRegistry& r);
}
