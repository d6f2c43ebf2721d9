#pragma once
// Reads a whole file that must be a regular file no larger than a cap: the size is taken from the
// opened file before anything is read, and a folder, a device, a pipe or a socket is refused
// without blocking on it.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace sea {

/// The file's bytes, or nullopt with `why` set ("not found", "not a regular file", "larger than N
/// bytes", ...).
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, size_t maxBytes, std::string& why);

}  // namespace sea
