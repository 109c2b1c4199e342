#pragma once
// Whole numbers typed on a command line.
#include <charconv>
#include <optional>
#include <string_view>

namespace lumadi {

// The whole decimal number `s` spells, all of it, in type T; nullopt when it
// is not one or does not fit T (a value is refused, never cut).
template <typename T>
std::optional<T> ParseWhole(std::string_view s) {
  T v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace lumadi
