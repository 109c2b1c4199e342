#pragma once
// The learning record on disk: every verdict in an SQLite database
// ("lumadi.sqlite" in the writable folder), written through Qt SQL in WAL
// mode, one transaction per verdict, so a crash or a power cut leaves it
// whole. A database that cannot be read as one is set aside and a new one
// started; a record that cannot be written stops recording, never practice.
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AnswerRecord.h"

namespace lumadi::practice {

// Answers of one day (local time).
struct DayCount {
  std::string day;  // "2026-12-13"
  long long done = 0;
  long long right = 0;
};

// An exercise of the mistakes notebook: its newest wrong verdict.
struct Mistake {
  long long id = 0;  // the verdict's row
  AnswerRecord answer;
};

class LearningRecord : public IAnswerRecorder {
 public:
  // The schema this program writes; older ones are brought up to it when
  // the record opens.
  static constexpr int kSchemaVersion = 2;

  enum class Opening {
    Opened,      // the record as it was (migrated if it was older)
    SetAside,    // the file was no database or a damaged one: kept as
                 // <file>.broken-<date>, a new record started
    Unavailable  // nothing could be opened or made: nothing is recorded
  };

  // Opens or makes the record in `file`; an empty path keeps it in memory.
  explicit LearningRecord(const std::filesystem::path& file);
  ~LearningRecord() override;
  LearningRecord(const LearningRecord&) = delete;
  LearningRecord& operator=(const LearningRecord&) = delete;

  Opening opening() const { return opening_; }
  // Where a broken file was put (Opening::SetAside).
  const std::filesystem::path& setAsidePath() const { return setAside_; }
  bool usable() const { return usable_; }
  int schemaVersion() const;

  // Called once when a verdict cannot be written; recording stops then.
  void setWriteFailureNotice(std::function<void()> notice) { writeFailed_ = std::move(notice); }

  // IAnswerRecorder: one transaction per verdict. A wrong verdict puts the
  // exercise into the mistakes notebook, a right one given without the
  // right answer shown takes it out.
  void record(const AnswerRecord& answer) override;
  // As record(); false when it was not written.
  bool write(const AnswerRecord& answer);

  // Per module: done, right, last time, typical time, mastered.
  std::vector<ModuleProgress> progress() const;
  // The `count` days up to and including the one holding `nowMs`, oldest
  // first, days without answers included.
  std::vector<DayCount> days(long long nowMs, int count) const;
  // The mistakes notebook, newest first.
  std::vector<Mistake> mistakes() const;
  // Every verdict in the order written.
  std::vector<AnswerRecord> verdicts() const;
  // Forgets every verdict and the notebook.
  bool clear();

  // The underlying connection (tests read pragmas through it).
  QSqlDatabase database() const;

 private:
  bool openAt(const QString& name);
  bool migrate();
  void close();

  QString connection_;
  mutable QSqlError lastError_;  // the last failure while opening
  Opening opening_ = Opening::Unavailable;
  std::filesystem::path setAside_;
  bool usable_ = false;
  bool told_ = false;
  std::function<void()> writeFailed_;
};

}  // namespace lumadi::practice
