/*
 * Turns events into JSON objects stamped with frame and time. Each goes to the open file, to
 * memory, or to both. Without SetClock the stamps are 0.
 */
#include "platform/core/Trace.h"

#include "platform/core/Log.h"

namespace sea {

Trace::~Trace() { Close(); }

bool Trace::Open(const std::string& path) {
    Close();
    file_ = std::fopen(path.c_str(), "w");
    path_ = path;
    writeFailed_ = false;
    if (!file_) {
        Log::Error("Cannot write the trace file '" + path + "'");
        return false;
    }
    return true;
}

void Trace::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void Trace::SetClock(std::function<long()> frame, std::function<double()> time) {
    frame_ = std::move(frame);
    time_ = std::move(time);
}

void Trace::Record(const std::string& kind, nlohmann::json fields) {
    if (!file_ && !keep_) return;
    nlohmann::json line = nlohmann::json::object();
    line["frame"] = frame_ ? frame_() : 0;
    // Rounds to milliseconds: 1.23456 becomes 1235 / 1000 = 1.235.
    line["t"] = time_ ? std::round(time_() * 1000.0) / 1000.0 : 0.0;
    line["kind"] = kind;
    // Copied last, so a field named frame, t or kind replaces the stamp.
    for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    if (file_) {
        // Invalid UTF-8 is replaced; the default handler would throw.
        std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        // The flush surfaces a full disk now, not at close.
        const bool written = std::fprintf(file_, "%s\n", text.c_str()) >= 0 && std::fflush(file_) == 0;
        if (!written && !writeFailed_) {
            writeFailed_ = true;
            Log::Error("Cannot write the trace file '" + path_ + "' any more");
        }
    }
    if (keep_) events_.push_back(std::move(line));
}

}  // namespace sea
