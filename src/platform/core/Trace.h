#pragma once
// The run trace: JSON lines with frame, game time and kind, written to a file when one is
// open and offered to observers (tests).
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sea {

class Trace {
public:
    Trace() = default;
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    /// Opens (truncates) a trace file; false with an error logged when it cannot.
    bool Open(const std::string& path);
    void Close();
    /// True while a trace file is open.
    bool IsOpen() const { return file_ != nullptr; }
    /// True when a line could not be written to the open file (a full disk); logged once.
    bool WriteFailed() const { return writeFailed_; }
    /// Records one event of `kind` with extra fields; frame and time are stamped here.
    void Record(const std::string& kind, nlohmann::json fields = nlohmann::json::object());
    void SetClock(std::function<long()> frame, std::function<double()> time);
    /// Every event recorded, for observers; cleared by ClearEvents.
    const std::vector<nlohmann::json>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    /// Keep events in memory (tests do; plain runs only write the file).
    void SetKeepEvents(bool keep) { keep_ = keep; }

private:
    std::FILE* file_ = nullptr;
    std::function<long()> frame_;
    std::function<double()> time_;
    std::vector<nlohmann::json> events_;
    bool keep_ = false;
    bool writeFailed_ = false;
    std::string path_;
};

}  // namespace sea
