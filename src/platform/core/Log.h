#pragma once
// Logging: every line goes to standard error and to the registered sinks (the trace
// writer, tests). Texts quoted by the game are passed through unchanged.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sea {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    /// Adds a sink; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// Standard error output on or off (tests turn it off to keep their output short).
    static void SetEcho(bool echo);

private:
    struct Entry {
        int id;
        Sink sink;
    };
    static std::vector<Entry>& Sinks();
};

/// Collects log lines while alive; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    int id_;
    std::vector<std::string> lines_;
};

}  // namespace sea
