#include "LearningRecord.h"

#include <QDateTime>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

namespace lumadi::practice {

namespace {

// SQLite's primary result codes for a file that is not a database, or a
// damaged one; only these set a file aside (a busy or read-only one is left
// alone).
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADb = 26;

// Schema steps: step n brings version n to n + 1. Each runs in one
// transaction with the version update.
const std::vector<std::vector<const char*>> kSteps = {
    // 0 -> 1: the verdicts.
    {"CREATE TABLE schema_version (version INTEGER NOT NULL)",
     "INSERT INTO schema_version (version) VALUES (0)",
     "CREATE TABLE verdicts (id INTEGER PRIMARY KEY AUTOINCREMENT, at INTEGER NOT NULL, "
     "grade INTEGER NOT NULL, tag INTEGER NOT NULL, kind TEXT NOT NULL, instance TEXT NOT NULL, "
     "entry TEXT NOT NULL, correct INTEGER NOT NULL, seconds REAL NOT NULL)"},
    // 1 -> 2: whether the right answer was shown first, the mistakes
    // notebook (built from the verdicts kept so far) and the indexes the
    // progress page reads.
    {"ALTER TABLE verdicts ADD COLUMN revealed INTEGER NOT NULL DEFAULT 0",
     "CREATE TABLE mistakes (kind TEXT NOT NULL, instance TEXT NOT NULL, "
     "verdict INTEGER NOT NULL REFERENCES verdicts(id), PRIMARY KEY (kind, instance))",
     "INSERT INTO mistakes (kind, instance, verdict) "
     "SELECT kind, instance, last_wrong FROM ("
     " SELECT kind, instance, MAX(CASE WHEN correct = 0 THEN id END) AS last_wrong,"
     " MAX(CASE WHEN correct = 1 THEN id END) AS last_right FROM verdicts GROUP BY kind, instance)"
     " WHERE last_wrong IS NOT NULL AND (last_right IS NULL OR last_right < last_wrong)",
     "CREATE INDEX verdicts_by_module ON verdicts (grade, tag, at, correct, revealed, seconds)",
     "CREATE INDEX verdicts_by_time ON verdicts (at, correct)"},
};

int SqliteCode(const QSqlError& e) { return e.nativeErrorCode().toInt() & 0xff; }

bool IsBroken(const QSqlError& e) {
  int code = SqliteCode(e);
  return code == kSqliteCorrupt || code == kSqliteNotADb;
}

QString NewConnectionName() {
  static std::atomic<int> next{0};
  return QStringLiteral("lumadi_record_%1").arg(next++);
}

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QVariant& v) { return v.toString().toStdString(); }

// The file and its write-ahead log and shared-memory index, which belong to
// it: a stale log must never meet a new database of the same name.
std::vector<std::string> Companions() { return {"", "-wal", "-shm"}; }

}  // namespace

LearningRecord::LearningRecord(const std::filesystem::path& file) : connection_(NewConnectionName()) {
  if (file.empty()) {
    usable_ = openAt(QStringLiteral(":memory:")) && migrate();
    opening_ = usable_ ? Opening::Opened : Opening::Unavailable;
    return;
  }
  const QString name = QString::fromStdString(file.string());
  if (openAt(name)) {
    if (migrate()) {
      usable_ = true;
      opening_ = Opening::Opened;
      return;
    }
  }
  if (!IsBroken(lastError_)) {
    close();
    return;  // busy, read-only, no room: left as it is, nothing recorded
  }
  // The files are moved while the connection still holds them: closing it
  // first would let SQLite tidy (truncate or delete) their write-ahead log.
  const std::string stamp =
      QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
  std::filesystem::path aside = file;
  aside += ".broken-" + stamp;
  for (int n = 2; std::filesystem::exists(aside) && n < 100; ++n) {
    aside = file;
    aside += ".broken-" + stamp + "-" + std::to_string(n);
  }
  std::error_code ec;
  for (const std::string& suffix : Companions()) {
    std::filesystem::path from = file, to = aside;
    from += suffix;
    to += suffix;
    if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
    if (ec) {
      close();
      return;  // cannot move it: leave everything, record nothing
    }
  }
  close();
  setAside_ = aside;
  if (openAt(name) && migrate()) {
    usable_ = true;
    opening_ = Opening::SetAside;
  } else {
    close();
  }
}

LearningRecord::~LearningRecord() { close(); }

QSqlDatabase LearningRecord::database() const { return QSqlDatabase::database(connection_, false); }

bool LearningRecord::openAt(const QString& name) {
  close();
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
  db.setDatabaseName(name);
  if (!db.open()) return false;
  QSqlQuery q(db);
  // The first statement reads the file: a file that is no database fails
  // here. WAL keeps every committed verdict across a kill; NORMAL syncing is
  // its usual partner (a power cut may lose the newest verdicts, never the
  // database).
  for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA foreign_keys=ON"}) {
    if (!q.exec(QString::fromLatin1(pragma))) {
      lastError_ = q.lastError();
      return false;
    }
  }
  return true;
}

void LearningRecord::close() {
  if (QSqlDatabase::contains(connection_)) {
    {
      QSqlDatabase db = QSqlDatabase::database(connection_, false);
      db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
  }
}

int LearningRecord::schemaVersion() const {
  QSqlQuery q(database());
  if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'schema_version'"))) {
    lastError_ = q.lastError();
    return -1;
  }
  if (!q.next()) return 0;
  if (!q.exec(QStringLiteral("SELECT version FROM schema_version")) || !q.next()) {
    lastError_ = q.lastError();
    return -1;
  }
  return q.value(0).toInt();
}

bool LearningRecord::migrate() {
  int version = schemaVersion();
  // A record from a newer program is left as it is.
  if (version < 0 || version > kSchemaVersion) return false;
  QSqlDatabase db = database();
  for (; version < kSchemaVersion; ++version) {
    if (!db.transaction()) {
      lastError_ = db.lastError();
      return false;
    }
    QSqlQuery q(db);
    bool ok = true;
    for (const char* statement : kSteps[static_cast<size_t>(version)])
      if (!(ok = q.exec(QString::fromLatin1(statement)))) break;
    ok = ok && q.exec(QStringLiteral("UPDATE schema_version SET version = %1").arg(version + 1));
    if (!ok || !db.commit()) {
      lastError_ = q.lastError();
      db.rollback();
      return false;
    }
  }
  return true;
}

void LearningRecord::record(const AnswerRecord& answer) {
  if (write(answer) || told_) return;
  told_ = true;
  usable_ = false;
  if (writeFailed_) writeFailed_();
}

bool LearningRecord::write(const AnswerRecord& a) {
  if (!usable_) return false;
  QSqlDatabase db = database();
  if (!db.transaction()) return false;
  const QString instance = Q(InstanceToJson(a.instance));
  QSqlQuery q(db);
  q.prepare(QStringLiteral(
      "INSERT INTO verdicts (at, grade, tag, kind, instance, entry, correct, seconds, revealed) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  for (const QVariant& v : {QVariant(a.at), QVariant(a.grade), QVariant(a.tag), QVariant(Q(a.kind)), QVariant(instance),
                            QVariant(Q(EntryToJson(a.entry))), QVariant(a.right ? 1 : 0), QVariant(a.seconds),
                            QVariant(a.revealed ? 1 : 0)})
    q.addBindValue(v);
  bool ok = q.exec();
  const QVariant id = q.lastInsertId();
  if (ok && !a.right) {
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO mistakes (kind, instance, verdict) VALUES (?, ?, ?)"));
    q.addBindValue(Q(a.kind));
    q.addBindValue(instance);
    q.addBindValue(id);
    ok = q.exec();
  } else if (ok && !a.revealed) {
    q.prepare(QStringLiteral("DELETE FROM mistakes WHERE kind = ? AND instance = ?"));
    q.addBindValue(Q(a.kind));
    q.addBindValue(instance);
    ok = q.exec();
  }
  if (ok && db.commit()) return true;
  db.rollback();
  return false;
}

std::vector<ModuleProgress> LearningRecord::progress() const {
  std::vector<ModuleProgress> out;
  if (!usable_) return out;
  QSqlQuery totals(database());
  totals.setForwardOnly(true);
  if (!totals.exec(QStringLiteral(
          "SELECT grade, tag, COUNT(*), SUM(correct), MAX(at) FROM verdicts GROUP BY grade, tag ORDER BY grade, tag")))
    return out;
  QSqlQuery recent(database());
  recent.setForwardOnly(true);
  recent.prepare(QStringLiteral(
      "SELECT correct, revealed, seconds FROM verdicts WHERE grade = ? AND tag = ? ORDER BY at DESC, id DESC LIMIT ?"));
  while (totals.next()) {
    const int grade = totals.value(0).toInt(), tag = totals.value(1).toInt();
    std::vector<RecentAnswer> newest;
    recent.addBindValue(grade);
    recent.addBindValue(tag);
    recent.addBindValue(static_cast<int>(kRecentAnswers));
    if (recent.exec())
      while (recent.next())
        newest.push_back({recent.value(0).toInt() != 0, recent.value(1).toInt() != 0, recent.value(2).toDouble()});
    out.push_back(Summarise(grade, tag, totals.value(2).toLongLong(), totals.value(3).toLongLong(),
                            totals.value(4).toLongLong(), newest));
  }
  return out;
}

std::vector<DayCount> LearningRecord::days(long long nowMs, int count) const {
  std::vector<DayCount> out;
  if (count <= 0) return out;
  const QDate last = QDateTime::fromMSecsSinceEpoch(nowMs).date();
  QSqlQuery q(database());
  q.setForwardOnly(true);
  // One range of the time index per local day: no per-row date arithmetic,
  // and days that are shorter or longer (a clock change) count right.
  q.prepare(QStringLiteral("SELECT COUNT(*), SUM(correct) FROM verdicts WHERE at >= ? AND at < ?"));
  for (QDate d = last.addDays(-(count - 1)); d <= last; d = d.addDays(1)) {
    DayCount day{d.toString(Qt::ISODate).toStdString(), 0, 0};
    if (usable_) {
      q.addBindValue(d.startOfDay().toMSecsSinceEpoch());
      q.addBindValue(d.addDays(1).startOfDay().toMSecsSinceEpoch());
      if (q.exec() && q.next()) {
        day.done = q.value(0).toLongLong();
        day.right = q.value(1).toLongLong();
      }
    }
    out.push_back(day);
  }
  return out;
}

namespace {
constexpr const char* kAnswerColumns = "v.id, v.at, v.grade, v.tag, v.kind, v.instance, v.entry, v.correct, v.seconds, v.revealed";

// A row of kAnswerColumns; nullopt for a row whose instance or entry no
// longer reads.
std::optional<Mistake> ReadAnswer(const QSqlQuery& q) {
  auto instance = InstanceFromJson(S(q.value(5)));
  auto entry = EntryFromJson(S(q.value(6)));
  if (!instance || !entry) return std::nullopt;
  return Mistake{q.value(0).toLongLong(),
                 {q.value(1).toLongLong(), q.value(2).toInt(), q.value(3).toInt(), S(q.value(4)), *instance, *entry,
                  q.value(7).toInt() != 0, q.value(8).toDouble(), q.value(9).toInt() != 0}};
}
}  // namespace

std::vector<Mistake> LearningRecord::mistakes() const {
  std::vector<Mistake> out;
  if (!usable_) return out;
  QSqlQuery q(database());
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("SELECT %1 FROM mistakes m JOIN verdicts v ON v.id = m.verdict "
                             "ORDER BY v.at DESC, v.id DESC").arg(QLatin1String(kAnswerColumns))))
    return out;
  while (q.next())
    if (auto m = ReadAnswer(q)) out.push_back(std::move(*m));
  return out;
}

std::vector<AnswerRecord> LearningRecord::verdicts() const {
  std::vector<AnswerRecord> out;
  if (!usable_) return out;
  QSqlQuery q(database());
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("SELECT %1 FROM verdicts v ORDER BY v.id").arg(QLatin1String(kAnswerColumns))))
    return out;
  while (q.next())
    if (auto m = ReadAnswer(q)) out.push_back(std::move(m->answer));
  return out;
}

bool LearningRecord::clear() {
  if (!usable_) return false;
  QSqlDatabase db = database();
  if (!db.transaction()) return false;
  QSqlQuery q(db);
  if (q.exec(QStringLiteral("DELETE FROM mistakes")) && q.exec(QStringLiteral("DELETE FROM verdicts")) && db.commit())
    return true;
  db.rollback();
  return false;
}

}  // namespace lumadi::practice
