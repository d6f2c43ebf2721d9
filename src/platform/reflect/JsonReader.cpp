/*
 * Parses JSON text into a document under size, depth and number limits, and gives errors a line
 * and column. Parse checks the size, skips leading byte order marks and runs the library's event
 * parser over CountingIterator, which publishes its progress in a counter that LimitedBuilder
 * reads. The builder receives the events in text order, grows the tree and keeps the first refusal
 * as a reason and a byte offset. Locate turns offsets into places once parsing has ended. The
 * caller's document is filled only on success.
 */
#include "platform/reflect/JsonReader.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace sea {

using nlohmann::json;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kNumberOverflow = 406;  // the library's out_of_range.406: a number beyond a double

// A character iterator that tells how far the library's reader has got, so that refusals made
// in the handler below (which the library gives no position) still have one.
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* at, const char* base, size_t* consumed) : at_(at), base_(base), consumed_(consumed) {}
    reference operator*() const { return *at_; }
    CountingIterator& operator++() {
        ++at_;
        *consumed_ = size_t(at_ - base_);
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& o) const { return at_ == o.at_; }
    bool operator!=(const CountingIterator& o) const { return at_ != o.at_; }

private:
    const char* at_;
    const char* base_;
    // Points to a counter owned by Parse: the library works on its own copies of the iterator, so
    // a count stored inside one would not reach the builder.
    size_t* consumed_;
};

// Builds the document like the library's own reader, with the limits checked as it goes.
class LimitedBuilder {
public:
    LimitedBuilder(json& root, int maxDepth, size_t start, const size_t& consumed, std::vector<size_t>* repeatAt,
                   std::vector<JsonRepeatedKey>* repeats)
        : root_(root), maxDepth_(maxDepth), start_(start), consumed_(consumed), repeatAt_(repeatAt), repeats_(repeats) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(json::number_integer_t v) { return Put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return Put(v); }
    bool number_float(json::number_float_t v, const json::string_t& text) {
        if (!std::isfinite(v)) return Refuse("the number " + text + " is out of range");
        return Put(v);
    }
    bool string(json::string_t& v) { return Put(std::move(v)); }
    bool binary(json::binary_t&) { return Refuse("binary values are not JSON text"); }
    bool start_object(std::size_t) { return Open(json::object()); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(json::string_t& k) {
        // Inside a dropped value stack_.back() is still the outer object, so an inner key would be
        // compared with the wrong members.
        if (skipDepth_ > 0) return true;
        if (repeats_ && stack_.back()->contains(k)) {
            // Listed, and its value dropped: the first value stays.
            repeatAt_->push_back(consumed_ >= k.size() + 2 ? consumed_ - k.size() - 2 : 0);
            // Line and column stay 0 until Parse fills them in from the matching repeatAt_ entry.
            // The depth is 1 for a key of the root object.
            repeats_->push_back({0, 0, k, int(stack_.size())});
            skipNext_ = true;
            return true;
        }
        key_ = std::move(k);  // without a list of repeats the last value counts, as the library has it
        return true;
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        // The library counts from after the marks; `position` is just past the last character read.
        if (e.id == kNumberOverflow) {
            // Steps back over the number to its first character: in "[1e999]" position 6 minus 5
            // characters gives offset 1, shown as column 2.
            at_ = start_ + (position >= token.size() ? position - token.size() : 0);
            reason_ = "the number " + token + " is out of range";
        } else {
            // Points at the last character read: "[1,]" fails at position 4, so offset 3, the
            // closing bracket.
            at_ = start_ + (position > 0 ? position - 1 : 0);
            reason_ = "malformed JSON: " + Plain(e.what());
        }
        return false;
    }

    const std::string& Reason() const { return reason_; }
    size_t At() const { return at_; }

private:
    template <class V>
    json* Emplace(V&& v) {
        if (stack_.empty()) {
            root_ = json(std::forward<V>(v));
            return &root_;
        }
        json* top = stack_.back();
        if (top->is_array()) {
            top->push_back(json(std::forward<V>(v)));
            return &top->back();
        }
        json& slot = (*top)[key_];
        slot = json(std::forward<V>(v));
        return &slot;
    }
    template <class V>
    bool Put(V&& v) {
        if (skipDepth_ > 0) return true;
        if (skipNext_) {
            skipNext_ = false;
            return true;
        }
        Emplace(std::forward<V>(v));
        return true;
    }
    bool Open(json&& container) {
        // Checked before the skip test so that dropped containers count towards the limit too.
        // With a limit of 2, the third bracket of "[[[" is refused; with 0, only a bare scalar is
        // accepted.
        if (int(stack_.size()) + skipDepth_ >= maxDepth_)
            return Refuse("nested deeper than " + std::to_string(maxDepth_) + " levels");
        // A dropped container is counted, never put on stack_. For {"a":1,"a":[2,{"b":3}],"c":4}
        // skipDepth_ goes 1, 2, 1, 0, after which "c" is stored normally and "a" is still 1.
        if (skipDepth_ > 0 || skipNext_) {
            skipNext_ = false;
            ++skipDepth_;
            return true;
        }
        stack_.push_back(Emplace(std::move(container)));
        return true;
    }
    bool Close() {
        if (skipDepth_ > 0) --skipDepth_;
        else stack_.pop_back();
        return true;
    }
    bool Refuse(std::string why) {
        // consumed_ is just past the last character read, so a container that is too deep is
        // reported at its opening bracket.
        at_ = consumed_ > 0 ? consumed_ - 1 : 0;
        reason_ = std::move(why);
        return false;
    }
    // "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error ..." without
    // the library's prefix and place (ours is given separately).
    static std::string Plain(const std::string& what) {
        std::string s = what;
        if (size_t close = s.find("] "); s.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
            s = s.substr(close + 2);
        if (size_t column = s.find(", column "); column != std::string::npos)
            if (size_t colon = s.find(": ", column); colon != std::string::npos) s = s.substr(colon + 2);
        return s;
    }

    json& root_;
    int maxDepth_;
    size_t start_;
    // Must stay a reference: it follows the iterator's progress, where a copy would keep the
    // starting value.
    const size_t& consumed_;
    std::vector<size_t>* repeatAt_;
    std::vector<JsonRepeatedKey>* repeats_;
    // Open containers, outermost first, pointing into the tree under root_. Only the top one gains
    // elements, and its finished children have been popped by then, so a reallocation in it leaves
    // no dangling entry here.
    std::vector<json*> stack_;
    bool skipNext_ = false;  // the value after a repeated key is dropped
    int skipDepth_ = 0;      // containers open inside a dropped value
    std::string key_;
    std::string reason_;
    size_t at_ = 0;
};

void Locate(std::string_view text, size_t offset, JsonError& error) {
    offset = std::min(offset, text.size());
    error.line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++error.line;
            lineStart = i + 1;
        }
    error.column = int(offset - lineStart) + 1;
}

}  // namespace

std::string JsonError::ToString() const {
    // Some errors have no place, such as text over the size limit, and print the reason alone.
    if (line <= 0) return reason;
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason;
}

bool JsonReader::Parse(std::string_view text, const JsonLimits& limits, json& out, JsonError& error) {
    return Parse(text, limits, out, error, nullptr);
}

bool JsonReader::Parse(std::string_view text, const JsonLimits& limits, json& out, JsonError& error,
                       std::vector<JsonRepeatedKey>* repeatedKeys) {
    // Reset first, so every failure below leaves JSON null instead of the caller's old value.
    out = nullptr;
    error = {};
    if (repeatedKeys) repeatedKeys->clear();
    if (text.size() > limits.maxBytes) {
        error.reason = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        return false;
    }
    // Offsets still count from the start of `text`, marks included; the builder adds `start` to
    // the library's positions to match.
    size_t start = 0;
    while (text.substr(start, kByteOrderMark.size()) == kByteOrderMark) start += kByteOrderMark.size();
    size_t consumed = start;
    json doc;
    std::vector<size_t> repeatAt;
    LimitedBuilder builder(doc, limits.maxDepth, start, consumed, &repeatAt, repeatedKeys);
    bool ok = false;
    try {
        const char* base = text.data();
        // The last two flags reject anything but whitespace or comments after the document, and
        // let comments be skipped throughout.
        ok = json::sax_parse(CountingIterator(base + start, base, &consumed),
                             CountingIterator(base + text.size(), base, &consumed), &builder,
                             json::input_format_t::json, true, true);
    } catch (const std::exception& e) {
        // The handler stops the library at every error; this is the last guard.
        Locate(text, consumed, error);
        error.reason = std::string("unreadable JSON: ") + e.what();
        return false;
    }
    if (!ok) {
        Locate(text, builder.Reason().empty() ? consumed : builder.At(), error);
        error.reason = builder.Reason().empty() ? "malformed JSON" : builder.Reason();
        return false;
    }
    // key() appends to both lists together, so index i pairs them; this relies on the caller's
    // list being cleared above. After a failed parse the entries found so far keep line and column
    // 0.
    if (repeatedKeys)
        for (size_t i = 0; i < repeatedKeys->size(); ++i) {
            JsonError place;
            Locate(text, repeatAt[i], place);
            (*repeatedKeys)[i].line = place.line;
            (*repeatedKeys)[i].column = place.column;
        }
    out = std::move(doc);
    return true;
}

// An empty optional means failure, which keeps it distinct from the valid document `null`.
std::optional<json> JsonReader::Parse(std::string_view text, const JsonLimits& limits, JsonError& error) {
    json doc;
    if (!Parse(text, limits, doc, error)) return std::nullopt;
    return doc;
}

}  // namespace sea
