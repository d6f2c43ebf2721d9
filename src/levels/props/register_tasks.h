#pragma once
// the prop controllers of the level tasks: scissors, splitting, pouring, flip-books, sweeping,
// smoke, bags and litter

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the task prop controllers with their scene-data fields and callable methods.
void RegisterTaskProps(sea::TypeRegistry& r);

}  // namespace seaside
