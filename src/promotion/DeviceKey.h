#pragma once
// The device key sent to the international server as "mac_ip": a text of digits made once and
// kept in the settings store under "TSAD_MacIp".
#include <chrono>
#include <string>

namespace seaside {

class DeviceKey {
  public:
    /// The settings-store key.
    static constexpr const char* kKey = "TSAD_MacIp";

    /// The stored key; when there is none (or it is not a text of digits), one is made, stored
    /// and returned.
    static std::string Get();
    /// The key for a moment: the milliseconds from 1 January 1900 00:00 local time to `now` (the
    /// local time being `utcOffsetSeconds` ahead of UTC), written as a decimal number with its
    /// fraction and without the decimal point. Written digit by digit, whatever the locale.
    static std::string Make(std::chrono::system_clock::time_point now, long utcOffsetSeconds);
    /// Make for the present moment and the system's time zone.
    static std::string MakeNow();
};

}  // namespace seaside
