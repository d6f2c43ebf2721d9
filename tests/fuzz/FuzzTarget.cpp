/*
 * Function-local statics hold the shared set-up, so however many inputs one process runs, the
 * environment is read and the types are registered on first use alone.
 */
#include "FuzzTarget.h"

#include <cstdlib>

#include "app/Registration.h"
#include "platform/core/Log.h"

namespace fuzz {

const std::string& ContentRoot() {
    static const std::string root = [] {
        const char* env = std::getenv("SEASIDE_FUZZ_CONTENT");
        return std::string(env && *env ? env : SEASIDE_FUZZ_CONTENT_DIR);
    }();
    return root;
}

void Prepare() {
    static const bool once = [] {
        sea::Log::SetEcho(false);
        seaside::RegisterAllTypes();
        return true;
    }();
    (void)once;
}

}  // namespace fuzz
