#pragma once
// Runs the built seaside binary as a person or CI would, for the end-to-end tests.
#include <string>

namespace seatest {

struct BinaryRun {
    /// The exit code (-1 when the binary did not run or end normally).
    int code = -1;
    /// Standard output and error together.
    std::string output;
};

/// Runs build/<preset>/seaside with `args` (a shell word list), `env` set before it ("LANG=C ...").
BinaryRun RunSeaside(const std::string& args, const std::string& env = "");

}  // namespace seatest
