/*
 * Checks LearningRecord on its SQLite database. It covers verdicts read back unchanged, the rules
 * by which the mistake notebook gains and loses entries, per-module and per-day progress,
 * migration of a schema-1 fixture, and recovery when the file is not a database. It also covers a
 * path that cannot be created and durability when a writing process is killed. Tests that need no
 * file pass an empty path, which still opens a usable record. Answer and Exercise build verdicts
 * for a simple sum, and the notebook is read through mistakes(), newest first.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <set>

#include "LearningRecord.h"
#include "TempDir.h"

using namespace lumadi::practice;
namespace fs = std::filesystem;

namespace {

// A sum a + b whose one expected answer sits in lblSum.
Instance Exercise(long long a, long long b) {
  Instance i;
  i.num = {{"a", a}, {"b", b}};
  i.text = {{"lblA", std::to_string(a)}, {"lblB", std::to_string(b)}};
  i.expect = {{"lblSum", std::to_string(a + b)}};
  return i;
}

// A wrong answer enters "?" in lblSum. Every answer takes 4.5 seconds, which the progress test
// relies on.
AnswerRecord Answer(long long at, const Instance& inst, bool right, bool revealed = false, int tag = 3) {
  return {at, 1, tag, "g1.add", inst, Entry{{{"lblSum", right ? inst.expect.at("lblSum") : "?"}}}, right, 4.5, revealed};
}

// Reads the whole file as bytes; a missing file gives an empty string.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The times of the notebook entries in the order mistakes() returns them.
std::vector<long long> MistakeTimes(const LearningRecord& record) {
  std::vector<long long> out;
  for (const auto& m : record.mistakes()) out.push_back(m.answer.at);
  return out;
}

}  // namespace

TEST(LearningRecord, AVerdictReadsBackUnchanged) {
  LearningRecord record({});
  ASSERT_EQ(record.opening(), LearningRecord::Opening::Opened);
  EXPECT_EQ(record.schemaVersion(), LearningRecord::kSchemaVersion);
  Instance rich = Exercise(3, 4);
  rich.variant = 1;
  rich.fig = {{"angle", 0.1}};
  rich.exact = {{"x", *lumadi::Rational::make(7, 8)}};
  rich.hidden = {"lblHint"};
  rich.units = {{"lblUnit", "XiaoXue02/cm"}};
  rich.text["lblUnit"] = "厘米";
  // The times are milliseconds. 12.375 and 0.25 are exact in binary, so plain equality holds, and
  // the empty lblCarry text and revealed = true must survive as well.
  const std::vector<AnswerRecord> written = {
      {1765600000123, 2, 13, "g2.written", rich, Entry{{{"lblSum", "7"}, {"lblCarry", ""}}}, true, 12.375, false},
      {1765600001000, 1, 3, "g1.add", Exercise(1, 1), Entry{{{"lblSum", "?"}}}, false, 0.25, true},
  };
  for (const auto& a : written) ASSERT_TRUE(record.write(a));
  // Verdicts come back in the order they were written.
  EXPECT_EQ(record.verdicts(), written);
}

TEST(LearningRecord, TheNotebookKeepsWhatWasWrongUntilItIsAnsweredRight) {
  LearningRecord record({});
  const Instance a = Exercise(3, 2), b = Exercise(1, 4);
  // Each step: the answer, then the notebook (times of its entries, newest first).
  const struct {
    AnswerRecord answer;
    std::vector<long long> notebook;
  } steps[] = {
      {Answer(1000, a, false), {1000}},
      {Answer(2000, b, false), {2000, 1000}},
      {Answer(3000, a, false), {3000, 2000}},        // wrong again: one entry, the newest
      {Answer(4000, a, true, true), {3000, 2000}},   // right with the answer shown: stays
      {Answer(5000, b, true), {3000}},               // right: leaves
      {Answer(6000, a, true), {}},
      {Answer(7000, b, true), {}},                   // right while not in it: nothing changes
  };
  // The notebook keeps one entry per exercise: a and b are different instances, so they never
  // replace each other.
  for (const auto& s : steps) {
    ASSERT_TRUE(record.write(s.answer));
    EXPECT_EQ(MistakeTimes(record), s.notebook) << "after the answer at " << s.answer.at;
  }
  // The notebook entry brings back the exercise exactly; the record keeps every verdict.
  record.write(Answer(8000, b, false));
  // The notebook was empty after 7000, so this wrong answer is its only entry.
  ASSERT_EQ(record.mistakes().size(), 1u);
  EXPECT_EQ(record.mistakes()[0].answer.instance, b);
  // All eight writes stay as verdicts, whatever the notebook did.
  EXPECT_EQ(record.verdicts().size(), 8u);
  EXPECT_TRUE(record.clear());
  EXPECT_TRUE(record.verdicts().empty());
  EXPECT_TRUE(record.mistakes().empty());
}

TEST(LearningRecord, ProgressPerModuleAndPerDay) {
  LearningRecord record({});
  // One day in milliseconds.
  const long long day = 86400000;
  // Local time 18:00 keeps now - i * 1000 for module 4 inside the same day.
  const long long now = QDateTime(QDate(2026, 12, 13), QTime(18, 0)).toMSecsSinceEpoch();
  // Module 3: 20 done, the last 10 right -> mastered. Module 4: 6 done, 2 right.
  for (int i = 0; i < 20; ++i) record.write(Answer(now - 20 * day + i * day, Exercise(i, 1), i >= 10, false, 3));
  // Six answers in the last six seconds, the first two right.
  for (int i = 0; i < 6; ++i) record.write(Answer(now - i * 1000, Exercise(i, 2), i < 2, false, 4));
  const auto modules = record.progress();
  ASSERT_EQ(modules.size(), 2u);
  EXPECT_EQ(modules[0].tag, 3);
  EXPECT_EQ(modules[0].done, 20);
  EXPECT_EQ(modules[0].right, 10);
  EXPECT_TRUE(modules[0].mastered);
  // The newest is i = 19: now - 20 days + 19 days = now - day.
  EXPECT_EQ(modules[0].lastAt, now - day);
  // Every answer took 4.5 seconds, so the median is 4.5.
  EXPECT_EQ(modules[0].typicalSeconds, 4.5);
  EXPECT_EQ(modules[1].tag, 4);
  EXPECT_EQ(modules[1].done, 6);
  EXPECT_EQ(modules[1].right, 2);
  EXPECT_FALSE(modules[1].mastered);
  EXPECT_EQ(modules[1].lastAt, now);

  // Thirty days, oldest first, ending on the day of now: 2026-12-13 back to 29 days earlier,
  // 2026-11-14.
  const auto days = record.days(now, 30);
  ASSERT_EQ(days.size(), 30u);
  EXPECT_EQ(days.back().day, "2026-12-13");
  EXPECT_EQ(days.front().day, "2026-11-14");
  EXPECT_EQ(days.back().done, 6);
  EXPECT_EQ(days.back().right, 2);
  // Index 28 is 2026-12-12, holding module 3's i = 19, which was right.
  EXPECT_EQ(days[28].done, 1);  // yesterday: module 3's last
  EXPECT_EQ(days[28].right, 1);
  long long total = 0;
  for (const auto& d : days) total += d.done;
  // Every verdict written falls inside the window, so the days together hold all 26.
  EXPECT_EQ(total, 6 + 20);  // 2026-11-23 .. 12-12 hold module 3's twenty
}

TEST(LearningRecord, SchemaOneIsBroughtUpToDate) {
  TempDir dir;
  const fs::path file = dir / "lumadi.sqlite";
  // The fixture is copied so that the migration changes only the copy.
  fs::copy_file(fs::path(LUMADI_SOURCE_DIR) / "tests/fixtures/record/lumadi-schema1.sqlite", file);
  {
    LearningRecord record(file);
    ASSERT_EQ(record.opening(), LearningRecord::Opening::Opened);
    EXPECT_EQ(record.schemaVersion(), 2);
    const auto all = record.verdicts();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[1].entry.text.at("lblSum"), "5");
    EXPECT_EQ(all[1].seconds, 9.25);
    // Schema-1 rows have nothing that says they were revealed, and each reads back as not
    // revealed.
    for (const auto& a : all) EXPECT_FALSE(a.revealed);
    // 3 + 2 was put right; 42 − 17 went wrong after being right; 1 + 4 stayed wrong.
    const auto notebook = record.mistakes();
    ASSERT_EQ(notebook.size(), 2u);
    // Newest first: the g2.sub mistake is newer than the 1 + 4 one.
    EXPECT_EQ(notebook[0].answer.kind, "g2.sub");
    EXPECT_EQ(notebook[0].answer.entry.text.at("lblDiff"), "26");
    EXPECT_EQ(notebook[1].answer.instance.num.at("a"), 1);
    // The same exercise answered right later removes its notebook entry.
    AnswerRecord putRight = notebook[1].answer;
    putRight.at = 1765600060000;
    putRight.right = true;
    ASSERT_TRUE(record.write(putRight));
    EXPECT_EQ(record.mistakes().size(), 1u);
  }
  // Opening it again migrates nothing twice.
  LearningRecord again(file);
  EXPECT_EQ(again.opening(), LearningRecord::Opening::Opened);
  EXPECT_EQ(again.verdicts().size(), 7u);
  EXPECT_EQ(again.mistakes().size(), 1u);
}

TEST(LearningRecord, AFileThatIsNoDatabaseIsSetAsideAndANewOneMade) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"text", "these are not the pages of a database\n"},
      {"zeros", std::string(8192, '\0')},
      {"a damaged header", std::string("SQLite format 3\0", 16) + std::string(4080, '\x5a')},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const fs::path file = dir / "lumadi.sqlite";
    std::ofstream(file, std::ios::binary) << c.bytes;
    // A stale write-ahead log beside the file must move with it, under the set-aside name plus
    // "-wal".
    std::ofstream(dir / "lumadi.sqlite-wal", std::ios::binary) << "stale log";
    LearningRecord record(file);
    ASSERT_EQ(record.opening(), LearningRecord::Opening::SetAside) << c.name;
    EXPECT_EQ(record.setAsidePath().parent_path(), dir.path());
    // rfind(prefix, 0) == 0 checks that the name starts with the prefix.
    EXPECT_EQ(record.setAsidePath().filename().string().rfind("lumadi.sqlite.broken-", 0), 0u)
        << record.setAsidePath();
    EXPECT_EQ(Bytes(record.setAsidePath()), c.bytes) << c.name;
    fs::path wal = record.setAsidePath();
    wal += "-wal";
    EXPECT_EQ(Bytes(wal), "stale log") << c.name;
    // After setting the file aside, a new database is made in its place and takes writes.
    ASSERT_TRUE(record.usable());
    EXPECT_TRUE(record.write(Answer(1000, Exercise(1, 2), false)));
    EXPECT_EQ(record.mistakes().size(), 1u) << c.name;
  }
}

TEST(LearningRecord, ARecordThatCannotBeMadeRecordsNothing) {
  TempDir dir;
  // A plain file stands where the folder must be, so the database cannot be created.
  std::ofstream(dir / "data") << "a file where the folder should be";
  LearningRecord record(dir / "data" / "lumadi.sqlite");
  EXPECT_EQ(record.opening(), LearningRecord::Opening::Unavailable);
  EXPECT_FALSE(record.usable());
  EXPECT_FALSE(record.write(Answer(1000, Exercise(1, 2), false)));
  EXPECT_TRUE(record.progress().empty());
  // The file in the way is left untouched.
  EXPECT_EQ(Bytes(dir / "data"), "a file where the folder should be");
}

// A child writes 1,000 verdicts, telling the parent after each commit, and
// is killed mid-way: the database passes its integrity check and holds
// every verdict the child reported.
TEST(LearningRecord, AKillLeavesEveryCommittedVerdict) {
  // A fixed seed repeats the same kill points on every run.
  std::mt19937 rng(20261213);
  for (int round = 0; round < 5; ++round) {
    TempDir dir;
    const fs::path file = dir / "lumadi.sqlite";
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child uses _exit so that it skips the test framework and the destructors it shares with
    // the parent. Code 3 means a write failed and code 4 means the report failed.
    if (child == 0) {
      ::close(pipeEnds[0]);
      LearningRecord record(file);
      for (int i = 0; i < 1000; ++i) {
        if (!record.write(Answer(1000 + i, Exercise(i, i), i % 3 != 0))) ::_exit(3);
        // An index is reported only after write returned true.
        if (::write(pipeEnds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(4);
      }
      ::_exit(0);
    }
    ::close(pipeEnds[1]);
    // The kill comes after report 20 to 900, well before the child can finish its 1000.
    const int killAt = std::uniform_int_distribution<int>(20, 900)(rng);
    // last is the newest index the child reported; the parent reads until it reaches killAt.
    int last = -1, got = 0;
    while (last < killAt && ::read(pipeEnds[0], &got, sizeof got) == static_cast<ssize_t>(sizeof got)) last = got;
    ::kill(child, SIGKILL);
    // After reaping, the pipe is drained of reports sent before the kill, so last is the newest
    // index the child confirmed.
    int status = 0;
    ::waitpid(child, &status, 0);
    // A normal exit would mean the kill came too late to test anything.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before the kill, status " << status;
    while (::read(pipeEnds[0], &got, sizeof got) == static_cast<ssize_t>(sizeof got)) last = got;
    ::close(pipeEnds[0]);

    LearningRecord record(file);
    ASSERT_EQ(record.opening(), LearningRecord::Opening::Opened) << "round " << round;
    QSqlQuery check(record.database());
    ASSERT_TRUE(check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next());
    EXPECT_EQ(check.value(0).toString(), QStringLiteral("ok"));
    const auto kept = record.verdicts();
    // More may be kept than reported, since a commit can land before its report is sent.
    ASSERT_GE(kept.size(), static_cast<size_t>(last + 1)) << "round " << round;
    // Wrong answers are i = 0, 3, 6, …: for n kept that is (n + 2) / 3, e.g. n = 7 gives 0, 3, 6 =
    // 3. Each Exercise(i, i) differs, so none share an entry.
    for (int i = 0; i <= last; ++i) ASSERT_EQ(kept[static_cast<size_t>(i)].at, 1000 + i);
    // The notebook agrees with the verdicts kept: every third one was wrong.
    EXPECT_EQ(record.mistakes().size(), (kept.size() + 2) / 3) << "round " << round;
  }
}
