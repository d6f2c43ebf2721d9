#pragma once
// The content check's picture pass: every picture a scene or template names must exist under the
// content root (a missing one would only show as a magenta placeholder at run time).
#include <string>

#include "platform/scene/LoadError.h"
#include "platform/services/ResourceLocator.h"

namespace seaside {

/// Adds an error, located by node path, for every "art/..." picture the file names that the
/// content root does not have. Unreadable or malformed files are left to the scene check.
void CheckPictures(const sea::ResourceLocator& content, const std::string& file, sea::LoadErrors& errors);

}  // namespace seaside
