#pragma once
// the story components: dialogue panels and step lists

namespace sea {
class TypeRegistry;
}

namespace seaside {

/// Registers the story components with their scene-data fields and callable methods.
void RegisterStory(sea::TypeRegistry& r);

}  // namespace seaside
