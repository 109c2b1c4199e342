#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace lumadi {

bool IsValidUtf8(std::string_view bytes);
// GBK (code page 936) bytes to UTF-8; undecodable bytes become U+FFFD.
std::string GbkToUtf8(std::string_view bytes);
// UTF-8 to GBK; each character GBK lacks (and each invalid byte) becomes one
// "?", counted in *replaced when given, so the text keeps its length in characters.
std::string Utf8ToGbk(std::string_view text, std::size_t* replaced = nullptr);
// UTF-8 as is (without a byte-order mark) when valid, else read as GBK.
std::string DecodeTextFile(std::string_view bytes);
// Number of characters (code points) in UTF-8 text.
size_t Utf8Length(std::string_view text);

}  // namespace lumadi
