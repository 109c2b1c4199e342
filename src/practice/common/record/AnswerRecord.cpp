/*
 * Implements the learning record's rules that need no database: a process-wide pointer to the
 * current recorder, and a JSON codec for instances and entries. It also holds the mastered and
 * median-time rules over a module's newest answers and the ranking of weak modules. CSV export
 * text comes from here too. Summarise joins the two answer rules into one ModuleProgress, which
 * Weakest then filters and orders.
 */
#include "AnswerRecord.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace lumadi::practice {

namespace {

using Json = nlohmann::json;

// Not owned: the pointer is kept as given, so the recorder must stay alive while it is set.
IAnswerRecorder* g_recorder = nullptr;

template <typename Set>
Json FromSet(const Set& set) {
  Json out = Json::array();
  for (const auto& v : set) out.push_back(v);
  return out;
}

}  // namespace

IAnswerRecorder* AnswerRecorder() { return g_recorder; }
void SetAnswerRecorder(IAnswerRecorder* recorder) { g_recorder = recorder; }

std::string InstanceToJson(const Instance& i) {
  Json exact = Json::object();
  // Exact values travel as text, which InstanceFromJson splits at the slash.
  for (const auto& [name, value] : i.exact) exact[name] = value.fractionText();
  Json j = {{"variant", i.variant}, {"num", i.num},           {"text", i.text},
            {"expect", i.expect},   {"hidden", FromSet(i.hidden)}, {"fig", i.fig},
            {"exact", exact},       {"optional", FromSet(i.optional)}, {"units", i.units},
            {"maxLen", i.maxLen}};
  // Indent -1 gives compact text, and ensure_ascii false keeps Chinese as UTF-8. The replace
  // handler substitutes invalid UTF-8 instead of throwing.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Instance> InstanceFromJson(std::string_view text) {
  // With exceptions off, bad text yields a discarded value instead of throwing.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  try {
    Instance i;
    // Missing fields take their defaults, so a row without one still reads; a field of the wrong
    // type throws in value() and is caught below.
    i.variant = j.value("variant", 0);
    i.num = j.value("num", decltype(i.num){});
    i.text = j.value("text", decltype(i.text){});
    i.expect = j.value("expect", decltype(i.expect){});
    i.hidden = j.value("hidden", decltype(i.hidden){});
    i.fig = j.value("fig", decltype(i.fig){});
    i.optional = j.value("optional", decltype(i.optional){});
    i.units = j.value("units", decltype(i.units){});
    i.maxLen = j.value("maxLen", decltype(i.maxLen){});
    for (const auto& [name, value] : j.value("exact", std::map<std::string, std::string>{})) {
      // "n/d" or "n"
      auto slash = value.find('/');
      long long num = std::stoll(value.substr(0, slash));
      long long den = slash == std::string::npos ? 1 : std::stoll(value.substr(slash + 1));
      auto r = Rational::make(num, den);
      // One rejected fraction makes the whole instance unreadable rather than dropping just that
      // value.
      if (!r) return std::nullopt;
      i.exact[name] = *r;
    }
    return i;
  } catch (const std::exception&) {
    return std::nullopt;  // a field of the wrong type or a number out of range
  }
}

std::string EntryToJson(const Entry& e) {
  return Json(e.text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Entry> EntryFromJson(std::string_view text) {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  try {
    // get throws when any value is not a string, so the entry is refused as a whole.
    return Entry{j.get<std::map<std::string, std::string>>()};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool IsMastered(long long done, const std::vector<RecentAnswer>& newestFirst) {
  // Example: done 25 with the ten newest answers all right and none revealed is mastered; fewer
  // than ten kept answers never is.
  if (done < kMasteredDone || newestFirst.size() < kMasteredRun) return false;
  return std::all_of(newestFirst.begin(), newestFirst.begin() + kMasteredRun,
                     [](const RecentAnswer& a) { return a.right && !a.revealed; });
}

double TypicalSeconds(const std::vector<RecentAnswer>& recent) {
  if (recent.empty()) return 0;
  std::vector<double> times;
  for (const auto& a : recent) times.push_back(a.seconds);
  std::sort(times.begin(), times.end());
  size_t mid = times.size() / 2;
  // Median: for 3, 5, 9, 20 mid is 2, giving (5 + 9) / 2 = 7; an odd count takes the middle time.
  return times.size() % 2 ? times[mid] : (times[mid - 1] + times[mid]) / 2;
}

ModuleProgress Summarise(int grade, int tag, long long done, long long right, long long lastAt,
                         const std::vector<RecentAnswer>& newestFirst) {
  ModuleProgress p{grade, tag, done, right, lastAt, TypicalSeconds(newestFirst), IsMastered(done, newestFirst)};
  return p;
}

std::vector<ModuleProgress> Weakest(const std::vector<ModuleProgress>& modules, size_t count) {
  std::vector<ModuleProgress> weak;
  for (const auto& m : modules)
    if (!m.mastered && m.done >= kWeakAfter) weak.push_back(m);
  // stable_sort keeps the input order of modules that tie on both share and done.
  std::stable_sort(weak.begin(), weak.end(), [](const ModuleProgress& a, const ModuleProgress& b) {
    // right/done compared without rounding: a.right * b.done < b.right * a.done
    if (a.right * b.done != b.right * a.done) return a.right * b.done < b.right * a.done;
    return a.done > b.done;
  });
  if (weak.size() > count) weak.resize(count);
  return weak;
}

std::string CsvText(const std::vector<std::vector<std::string>>& rows) {
  std::string out = "\xEF\xBB\xBF";
  for (const auto& row : rows) {
    for (size_t c = 0; c < row.size(); ++c) {
      if (c) out += ',';
      const std::string& field = row[c];
      // A field without a comma, quote, CR or LF goes out unquoted; otherwise it is wrapped in
      // quotes with each quote doubled, so a"b becomes "a""b".
      if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        continue;
      }
      out += '"';
      for (char ch : field) {
        if (ch == '"') out += '"';
        out += ch;
      }
      out += '"';
    }
    // Every row ends with CRLF, the last one too, and an empty row yields just a line end.
    out += "\r\n";
  }
  return out;
}

}  // namespace lumadi::practice
