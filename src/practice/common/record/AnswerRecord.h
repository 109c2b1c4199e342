#pragma once
// The learning record's pure side: one answer as it is kept, the recorder
// interface the practice controller writes through, the instance codec, and
// the rules that turn kept answers into progress (mastered, typical time,
// weakest modules) and into a spreadsheet file. No Qt here: the database
// behind the interface lives in LearningRecord.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Exercise.h"

namespace lumadi::practice {

// One verdict: what the pupil had in front of them, what they entered, and
// how it went.
struct AnswerRecord {
  long long at = 0;  // when 确定 was pressed, milliseconds since 1970 (UTC)
  int grade = 0;
  int tag = 0;  // the module of the catalog
  std::string kind;
  Instance instance;  // the drawn exercise, enough to show it again exactly
  Entry entry;        // what the slots showed
  bool right = false;
  double seconds = 0;     // from the exercise appearing to 确定
  bool revealed = false;  // 正确答案 was pressed before this 确定
  bool operator==(const AnswerRecord& o) const {
    return at == o.at && grade == o.grade && tag == o.tag && kind == o.kind && instance == o.instance &&
           entry.text == o.entry.text && right == o.right && seconds == o.seconds && revealed == o.revealed;
  }
};

// Where the practice pages send their verdicts. A recorder never throws and
// never blocks practice: a failure is its own business.
class IAnswerRecorder {
 public:
  virtual ~IAnswerRecorder() = default;
  virtual void record(const AnswerRecord& answer) = 0;
};

// The program's recorder, or nullptr while nothing is recorded (the setting
// is off, or no database could be opened).
IAnswerRecorder* AnswerRecorder();
void SetAnswerRecorder(IAnswerRecorder* recorder);

// The instance and the entry as compact JSON and back; nullopt for text that
// is not one (a damaged row).
std::string InstanceToJson(const Instance& instance);
std::optional<Instance> InstanceFromJson(std::string_view json);
std::string EntryToJson(const Entry& entry);
std::optional<Entry> EntryFromJson(std::string_view json);

// The newest answers of a module, newest first.
struct RecentAnswer {
  bool right = false;
  bool revealed = false;
  double seconds = 0;
};

// A module counts as mastered once it has been done at least kMasteredDone
// times and its last kMasteredRun answers were all right without the right
// answer shown first.
inline constexpr long long kMasteredDone = 20;
inline constexpr size_t kMasteredRun = 10;
// How many of the newest answers the typical time and the mastered rule read.
inline constexpr size_t kRecentAnswers = 20;
// A module needs this many answers before it can be called weak.
inline constexpr long long kWeakAfter = 5;

bool IsMastered(long long done, const std::vector<RecentAnswer>& newestFirst);
// The median time of the recent answers (0 when there are none).
double TypicalSeconds(const std::vector<RecentAnswer>& recent);

struct ModuleProgress {
  int grade = 0;
  int tag = 0;
  long long done = 0;
  long long right = 0;
  long long lastAt = 0;  // milliseconds since 1970 (UTC)
  double typicalSeconds = 0;
  bool mastered = false;
  double share() const { return done > 0 ? static_cast<double>(right) / static_cast<double>(done) : 0.0; }
};

ModuleProgress Summarise(int grade, int tag, long long done, long long right, long long lastAt,
                         const std::vector<RecentAnswer>& newestFirst);

// The weakest modules first: not mastered, done at least kWeakAfter times,
// by share right (lowest first), then the most practised; at most `count`.
std::vector<ModuleProgress> Weakest(const std::vector<ModuleProgress>& modules, size_t count);

// Rows as a CSV file a spreadsheet on any system opens with its Chinese
// intact: UTF-8 with a byte-order mark, CRLF line ends, fields quoted when
// they hold a comma, a quote or a line break.
std::string CsvText(const std::vector<std::vector<std::string>>& rows);

}  // namespace lumadi::practice
