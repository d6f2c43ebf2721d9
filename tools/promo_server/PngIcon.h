#pragma once
// Small app icons drawn by the promotion server itself: a rounded square in a colour picked from
// the icon's name, with a light disc and a darker ring, encoded as PNG (zlib, no filter).
#include <cstdint>
#include <string>
#include <vector>

namespace promo {

/// The PNG bytes of a `size` x `size` icon whose colours follow from `name`.
std::vector<uint8_t> MakeIconPng(const std::string& name, int size = 128);

}  // namespace promo
