/*
 * Writes each line to standard error when echo is on, then hands it to the registered sinks;
 * LogCapture is one such sink, registered for its own lifetime.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace sea {

namespace {
bool g_echo = true;
int g_nextId = 1;
bool g_inWrite = false;
}  // namespace

// Built on first use, so sinks can be added during static initialization.
std::vector<Log::Entry>& Log::Sinks() {
    static std::vector<Entry> sinks;
    return sinks;
}

void Log::Write(LogLevel level, std::string_view text) {
    if (g_echo) {
        const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        // The length is passed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", prefix, int(text.size()), text.data());
    }
    // The nested line has still been echoed above.
    if (g_inWrite) return;  // a sink that logs must not recurse
    g_inWrite = true;
    std::string line(text);
    auto sinks = Sinks();  // a sink may add or remove sinks
    for (auto& e : sinks) e.sink(level, line);
    g_inWrite = false;
}

int Log::AddSink(Sink sink) {
    int id = g_nextId++;
    Sinks().push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = Sinks();
    for (auto it = s.begin(); it != s.end(); ++it)
        if (it->id == id) {
            s.erase(it);
            return;
        }
}

void Log::SetEcho(bool echo) { g_echo = echo; }

// The sink holds this object's address, so the destructor must remove it.
LogCapture::LogCapture() : id_(Log::AddSink([this](LogLevel, const std::string& l) { lines_.push_back(l); })) {}
LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace sea
