#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace lumadi::tools {

// Fills a language template the way the language files write them:
// "%d", "%s" and "%u" take the next integer argument, "%N:d" takes argument N
// (0-based) and moves on from there, "%%" is a percent sign; a width
// ("%3d", "%-3d") pads with blanks. A placeholder without an argument, or one
// of an unknown kind, is copied as it stands so a translator sees it.
std::string FormatTemplate(std::string_view templ, std::initializer_list<long long> args);

// LangText(section, key) filled with args.
std::string LangFormat(std::string_view section, std::string_view key, std::initializer_list<long long> args);

// num ÷ den worked out exactly and written with at most 15 significant
// digits (halves away from zero), "." as the point, no trailing zeros:
// 1 ÷ 3 gives "0." and fifteen 3s. den must not be 0 (gives "0").
std::string QuotientText(long long num, long long den);

}  // namespace lumadi::tools
