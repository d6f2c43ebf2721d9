/*
 * Makes a device key from the clock once and afterwards returns the stored one. Get reads the
 * settings store first; when that yields nothing usable, MakeNow supplies the moment and zone
 * offset, Make turns them into digits, and Get stores the result.
 */
#include "promotion/DeviceKey.h"

#include <ctime>

#include "platform/core/Log.h"
#include "platform/services/SettingsStore.h"

namespace seaside {

namespace {

// Days from 1900-01-01 to 1970-01-01.
constexpr long long kDays1900To1970 = 25567;

// Empty text is refused too, so an empty stored value leads to a new key.
bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::string DeviceKey::Make(std::chrono::system_clock::time_point now, long utcOffsetSeconds) {
    using namespace std::chrono;
    const long long micros = duration_cast<microseconds>(now.time_since_epoch()).count() +
                             (kDays1900To1970 * 86400LL + utcOffsetSeconds) * 1'000'000LL;
    const long long ms = micros / 1000;
    int fraction = int(micros % 1000);
    // Integer arithmetic only: a locale whose decimal separator is "," changes nothing.
    std::string text = std::to_string(ms);
    // The fraction is padded to three digits, then loses its trailing zeros: 5 gives "005", 120
    // gives "12", and 0 adds nothing. At the Unix epoch plus 120 microseconds with offset 0, the
    // text is "2208988800000" followed by "12". A fraction above zero has a nonzero digit, so the
    // trimming loop stops.
    if (fraction > 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 3 - digits.size(), '0');
        while (digits.back() == '0') digits.pop_back();
        text += digits;
    }
    return text;
}

std::string DeviceKey::MakeNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    return Make(now, local.tm_gmtoff);
}

std::string DeviceKey::Get() {
    sea::SettingsStore& store = sea::SettingsStore::Instance();
    if (store.HasKey(kKey)) {
        std::string stored = store.GetString(kKey);
        if (AllDigits(stored)) return stored;
        sea::Log::Warning(std::string("ADS the stored ") + kKey + " is not a text of digits; a new one is made");
    }
    std::string made = MakeNow();
    store.SetString(kKey, made);
    return made;
}

}  // namespace seaside
