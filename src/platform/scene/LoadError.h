#pragma once
// One located error found while reading scene data.
#include <string>
#include <vector>

namespace sea {

struct LoadError {
    std::string file;
    std::string nodePath;
    std::string component;
    std::string field;
    std::string reason;
    /// "file: node 'A/B', Image.color: reason"
    std::string ToString() const;
};

using LoadErrors = std::vector<LoadError>;

}  // namespace sea
