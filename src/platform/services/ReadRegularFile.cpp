/*
 * Opens a file, checks its kind and size on the open descriptor, then reads exactly that many
 * bytes. Each failure returns nullopt with a reason in why, which success leaves untouched.
 */
#include "platform/services/ReadRegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sea {

namespace {

// Closes the descriptor on every way out of the function.
struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, size_t maxBytes, std::string& why) {
    // Non-blocking so that opening a FIFO does not wait for a writer; it is refused below.
    FileDescriptor f;
    f.fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (f.fd < 0) {
        why = errno == ENOENT ? "not found" : std::string("cannot be opened: ") + std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
    // Asks about the descriptor, not the path, so the checks and the read concern the same file
    // even if the path is replaced meanwhile.
    if (::fstat(f.fd, &st) != 0) {
        why = std::string("cannot be examined: ") + std::strerror(errno);
        return std::nullopt;
    }
    if (S_ISDIR(st.st_mode)) {
        why = "is a folder, not a file";
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "is not a regular file (a device, pipe or socket)";
        return std::nullopt;
    }
    // The sign is tested before the cast, which would turn a negative size into a huge one. A file
    // of exactly maxBytes passes.
    if (st.st_size < 0 || uint64_t(st.st_size) > maxBytes) {
        why = "is larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    const size_t size = size_t(st.st_size);
    std::string bytes(size, '\0');
    size_t got = 0;
    // One read may return fewer bytes than asked. An empty file skips the loop and yields an empty
    // string, not nullopt.
    while (got < size) {
        const ssize_t n = ::read(f.fd, bytes.data() + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = n < 0 ? std::string("could not be read: ") + std::strerror(errno) : "shrank while it was read";
            return std::nullopt;
        }
        got += size_t(n);
    }
    // A file that grew since its size was taken is refused rather than cut short.
    char extra = 0;
    ssize_t more = 0;
    do more = ::read(f.fd, &extra, 1);
    while (more < 0 && errno == EINTR);
    // Catches both a further byte (1) and a read error (-1); only end of file gives 0.
    if (more != 0) {
        why = "changed while it was read";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace sea
