#include "platform/render/SystemLibraries.h"

#if defined(__SANITIZE_ADDRESS__)
#define SEA_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SEA_LEAK_CHECKED 1
#endif
#endif

#ifdef SEA_LEAK_CHECKED
#include <dlfcn.h>
#include <link.h>

// The desktop bus library keeps a connection buffer for the life of the process by design.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

namespace sea {

void KeepSystemLibrariesLoaded() {
#ifdef SEA_LEAK_CHECKED
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // Opening a loaded library again with no-delete pins it; nothing new is loaded.
            if (info->dlpi_name && info->dlpi_name[0] != '\0')
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace sea
