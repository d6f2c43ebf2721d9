/*
 * Builds one shell command, reads the child's merged output to its end, and only then collects the
 * exit status.
 */
#include "e2e/RunSeaside.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace seatest {

BinaryRun RunSeaside(const std::string& args, const std::string& env) {
    const std::string cmd = (env.empty() ? "" : env + " ") + std::string(SEASIDE_BINARY_DIR) + "/seaside " + args + " 2>&1";
    BinaryRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
    // pclose waits for the command to end, so the status is final here.
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace seatest
