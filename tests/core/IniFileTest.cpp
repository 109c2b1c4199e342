/*
 * Exercises the INI reader and writer. parse and load build an in-memory file, read* look values
 * up with case-insensitive names, write* change them, and serialize, save and update put them
 * back. update loads the file, runs a callback on it and saves. When the writable copy does not
 * exist yet, it can start from a shipped file, and failures go to a notice set by setFailureNotice
 * instead of being thrown. Tests cover GBK and BOM input, the keeping of unknown content, odd
 * values, and files that are unreadable, read-only, linked or oversized.
 */
#include "IniFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <set>

#include "TempDir.h"

using lumadi::IniFile;

namespace {
// Binary mode and the std::string length carry embedded NUL and CR bytes into the file as given.
void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}
// Reads every byte so a test can compare the file with exactly what was written.
std::string ReadFileBytesForTest(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST(IniFile, NamesCompareWithoutCaseAndLastDuplicateWins) {
  // The second header differs only in case, so it merges into the first section and its 9 replaces
  // 3. The "; note" line is a comment, and the spaces around "0" are trimmed.
  auto ini = IniFile::parse("[SystemSet]\nPiFuStyle=3\n[systemset]\npifustyle=9\n ; note\nNextVoice = 0 \n");
  EXPECT_EQ(ini.readInteger("SYSTEMSET", "PIFUSTYLE", -1), 9);
  EXPECT_FALSE(ini.readBool("SystemSet", "nextvoice", true));
  EXPECT_EQ(ini.sections().size(), 1u);
}

TEST(IniFile, IntegersAndBooleansFollowTheWindowsRules) {
  // "$1F" reads as hex 31 and "0x10" as 16. "12abc" with trailing letters and the empty "f" both
  // give the default 99 rather than a partial number.
  auto ini = IniFile::parse("[s]\na=12\nb=-7\nc=$1F\nd=0x10\ne=12abc\nf=\ng=2\nh=0\n");
  struct Case { const char* key; long long want; } cases[] = {
      {"a", 12}, {"b", -7}, {"c", 31}, {"d", 16}, {"e", 99}, {"f", 99}, {"missing", 99}};
  for (auto c : cases) EXPECT_EQ(ini.readInteger("s", c.key, 99), c.want) << c.key;
  EXPECT_TRUE(ini.readBool("s", "g", false));   // any non-zero is true
  EXPECT_FALSE(ini.readBool("s", "h", true));
  EXPECT_TRUE(ini.readBool("s", "missing", true));
}

TEST(IniFile, ReadsGbkAndUtf8WithBom) {
  // The fixture is stored in GBK, and readString must return the same characters as these UTF-8
  // literals.
  auto gbk = IniFile::load(std::filesystem::path(LUMADI_SOURCE_DIR) / "tests/fixtures/gbk.ini");
  EXPECT_EQ(gbk.readString("XiaoXue02", "Mi", ""), "米");
  EXPECT_EQ(gbk.readString("XiaoXue02", "LiMi", ""), "厘米");
  EXPECT_EQ(gbk.readString("Other", "Key", ""), "值");
  // The BOM and the CRLF line ends are dropped, so section "a" and key "K" still match "[A]" and
  // "k".
  auto bom = IniFile::parse("\xEF\xBB\xBF[A]\r\nk=千克\r\n");
  EXPECT_EQ(bom.readString("a", "K", ""), "千克");
}

TEST(IniFile, SaveKeepsUnknownSectionsKeysAndComments) {
  TempDir dir;
  auto file = dir / "ParamConfig.ini";
  // Language, SaoLei and the comment are content the update callback never touches, yet all of it
  // must survive the save.
  writeBytes(file, "[Language]\nLangID=2052\n\n; mine records\n[SaoLei]\nBest=99\nName=小明\n\n[SystemSet]\nUnknown=x\n");
  ASSERT_TRUE(IniFile::update(file, [](IniFile& ini) {
    ini.writeInteger("SystemSet", "PiFuStyle", 5);
    ini.writeBool("SystemSet", "NextVoice", false);
  }));
  auto back = IniFile::load(file);
  EXPECT_EQ(back.readInteger("Language", "LangID", 0), 2052);
  EXPECT_EQ(back.readString("SaoLei", "Name", ""), "小明");
  EXPECT_EQ(back.readString("SystemSet", "Unknown", ""), "x");
  EXPECT_EQ(back.readInteger("SystemSet", "PiFuStyle", 0), 5);
  // writeBool stores false as the text "0".
  EXPECT_EQ(back.readString("SystemSet", "NextVoice", ""), "0");
  EXPECT_NE(back.serialize().find("; mine records"), std::string::npos);
}

TEST(IniFile, ValuesCannotInjectKeys) {
  IniFile ini;
  // The value holds newlines and a header; it must not turn into new lines of the file, so only
  // one key under "s" reads back.
  ini.writeString("s", "name", "Tom\n[SystemSet]\nPiFuStyle=1");
  auto back = IniFile::parse(ini.serialize());
  EXPECT_FALSE(back.hasSection("SystemSet"));
  EXPECT_EQ(back.keys("s").size(), 1u);
}

TEST(IniFile, BadFilesReadAsEmptyOrPartial) {
  TempDir dir;
  // A missing file, an empty one, a directory and a binary one all load as empty or partial
  // without throwing.
  EXPECT_TRUE(IniFile::load(dir / "missing.ini").sections().empty());
  writeBytes(dir / "empty.ini", "");
  EXPECT_TRUE(IniFile::load(dir / "empty.ini").sections().empty());
  // The explicit length 20 keeps the embedded NUL bytes that a C string literal would stop at.
  std::string binary("\x00\x01\xff\xfe[Sys\x00tem]\n\x89PNG\r\n", 20);
  binary += "[ok]\nk=1\n[trunc";
  writeBytes(dir / "binary.ini", binary);
  auto ini = IniFile::load(dir / "binary.ini");
  // The junk before it and the unfinished header after it do not stop the valid [ok] section from
  // reading.
  EXPECT_EQ(ini.readInteger("ok", "k", 0), 1);
  std::filesystem::create_directory(dir / "folder.ini");
  EXPECT_TRUE(IniFile::load(dir / "folder.ini").sections().empty());
}

TEST(IniFile, AtomicSaveLeavesNoTemporaryAndFailsWithoutDamage) {
  TempDir dir;
  auto file = dir / "a.ini";
  writeBytes(file, "[s]\nk=old\n");
  IniFile ini;
  ini.writeString("s", "k", "new");
  ASSERT_TRUE(ini.save(file));
  EXPECT_EQ(IniFile::load(file).readString("s", "k", ""), "new");
  size_t count = 0;
  // Exactly one entry in the folder shows the save left no temporary beside a.ini.
  for (auto& e : std::filesystem::directory_iterator(dir.path())) (void)e, ++count;
  EXPECT_EQ(count, 1u);

  // A save that cannot complete (folder not writable) leaves the old file whole.
  if (::geteuid() != 0) {
    ::chmod(dir.path().c_str(), 0500);
    IniFile other;
    other.writeString("s", "k", "lost");
    // With the folder at 0500 the save must return false; 0700 is restored before the old content
    // is checked.
    EXPECT_FALSE(other.save(file));
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(IniFile::load(file).readString("s", "k", ""), "new");
  }
  // Saving over a path that is a folder fails and the folder stays.
  std::filesystem::create_directory(dir / "sub");
  // Saving onto a directory path fails, and the directory must not be replaced.
  EXPECT_FALSE(ini.save(dir / "sub"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "sub"));
}

TEST(IniFile, FirstUpdateOfAWritableCopyStartsFromTheShippedOne) {
  TempDir shipped, data;
  writeBytes(shipped / "ParamConfig.ini", "[Language]\nLangID=2052\n");
  auto write = data / "ParamConfig.ini";
  // The first update finds no writable copy and starts from the shipped file. The second starts
  // from the writable copy, so all three keys end up there while the shipped file keeps its single
  // section.
  ASSERT_TRUE(IniFile::update(write, [](IniFile& ini) { ini.writeInteger("SaoLei", "Level", 1); },
                              shipped / "ParamConfig.ini"));
  ASSERT_TRUE(IniFile::update(write, [](IniFile& ini) { ini.writeInteger("SystemSet", "PiFuStyle", 3); },
                              shipped / "ParamConfig.ini"));
  auto back = IniFile::load(write);
  EXPECT_EQ(back.readInteger("Language", "LangID", 0), 2052);
  EXPECT_EQ(back.readInteger("SaoLei", "Level", 0), 1);
  EXPECT_EQ(back.readInteger("SystemSet", "PiFuStyle", 0), 3);
  EXPECT_EQ(IniFile::load(shipped / "ParamConfig.ini").sections().size(), 1u);  // the shipped copy is untouched
}

// Files that start with a blank line (plain, CRLF, after a BOM) once crashed
// every save; whatever the reader accepts must save and read back.
TEST(IniFile, FilesStartingWithABlankLineSaveAndReadBack) {
  // Fixtures without a Language section only check that the new key was written.
  const char* fixtures[] = {"\n", "\r\n[Language]\r\nLangID=2052\r\n", "\xEF\xBB\xBF\n[Language]\nLangID=2052\n",
                            "\n\n\n", " \n[Language]\nLangID=2052\n"};
  for (const char* bytes : fixtures) {
    TempDir dir;
    auto file = dir / "ParamConfig.ini";
    writeBytes(file, bytes);
    ASSERT_TRUE(IniFile::update(file, [](IniFile& ini) { ini.writeInteger("SystemSet", "PiFuStyle", 5); }))
        << testing::PrintToString(std::string(bytes));
    auto back = IniFile::load(file);
    EXPECT_EQ(back.readInteger("SystemSet", "PiFuStyle", 0), 5);
    if (std::string(bytes).find("Language") != std::string::npos) {
      EXPECT_EQ(back.readInteger("Language", "LangID", 0), 2052);
    }
    // A second save changes nothing: blank lines do not pile up.
    std::string once = back.serialize();
    // Parse then serialize must give identical bytes, so one save is already a fixed point.
    EXPECT_EQ(IniFile::parse(once).serialize(), once);
  }
}

// A settings file that is there but cannot be read whole, or may not be
// written, is left exactly as it is; the failure is reported, not thrown.
TEST(IniFile, UnreadableOrReadOnlyFilesAreNeverReplaced) {
  struct Case {
    const char* name;
    mode_t mode;
    size_t padding;  // bytes appended to go over the size limit
  } cases[] = {{"mode 000", 0000, 0}, {"read-only", 0444, 0}, {"over 16 MB", 0644, (16u << 20) + 1}};
  for (const Case& c : cases) {
    // Root ignores permission bits, so only the size case can fail there.
    if (::geteuid() == 0 && c.padding == 0) continue;  // root reads and writes anything
    TempDir dir;
    auto file = dir / "ParamConfig.ini";
    std::string bytes = "[Language]\nLangID=2052\n[SystemSet]\nPiFuStyle=3\n";
    bytes += "; " + std::string(c.padding, 'x') + "\n";
    writeBytes(file, bytes);
    ::chmod(file.c_str(), c.mode);
    std::vector<std::filesystem::path> told;
    // Captures each reported path. After both updatable and update, told must hold the file
    // exactly once.
    IniFile::setFailureNotice([&](const std::filesystem::path& p) { told.push_back(p); });
    EXPECT_FALSE(IniFile::updatable(file)) << c.name;
    EXPECT_FALSE(IniFile::update(file, [](IniFile& ini) { ini.writeInteger("SystemSet", "PiFuStyle", 5); }))
        << c.name;
    // Cleared before told goes out of scope, because the callback holds it by reference.
    IniFile::setFailureNotice(nullptr);
    EXPECT_EQ(told, std::vector<std::filesystem::path>{file}) << c.name;
    // Unchanged permissions show the failed update neither chmod-ed nor replaced the file.
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(c.mode)) << c.name;
    ::chmod(file.c_str(), 0644);
    // Mode 0644 is restored first so the mode 000 file can be read for the byte comparison.
    EXPECT_EQ(ReadFileBytesForTest(file), bytes) << c.name;
  }
}

TEST(IniFile, ALinkedFileIsWrittenThroughAndModesAreKept) {
  TempDir dir;
  auto target = dir / "real.ini";
  writeBytes(target, "[Language]\nLangID=2052\n");
  ::chmod(target.c_str(), 0600);
  auto link = dir / "ParamConfig.ini";
  std::filesystem::create_symlink(target, link);
  // Updating through the link must write into real.ini. The link stays a link, and the target
  // keeps LangID and its 0600 mode.
  ASSERT_TRUE(IniFile::update(link, [](IniFile& ini) { ini.writeInteger("SystemSet", "PiFuStyle", 5); }));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  auto back = IniFile::load(target);
  EXPECT_EQ(back.readInteger("Language", "LangID", 0), 2052);
  EXPECT_EQ(back.readInteger("SystemSet", "PiFuStyle", 0), 5);
  EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0600));
  // A link to nothing is not replaced by a file.
  auto dangling = dir / "dangling.ini";
  std::filesystem::create_symlink(dir / "nowhere.ini", dangling);
  // With the target missing, update fails rather than creating a regular file where the link is.
  EXPECT_FALSE(IniFile::update(dangling, [](IniFile& ini) { ini.writeInteger("s", "k", 1); }));
  EXPECT_TRUE(std::filesystem::is_symlink(dangling));
}

// "[]" or a lone "[" once moved the keys below it into the section before.
TEST(IniFile, AHeaderWithoutANameNeverMergesKeys) {
  // None of these headers yields a usable name. The A=2 under it must not override Keep's A=1, and
  // after a save the header line and A=2 stay in the text as they were.
  for (const char* header : {"[]", "[", "[  ]", "[ ] x"}) {
    TempDir dir;
    auto file = dir / "ParamConfig.ini";
    writeBytes(file, std::string("[Keep]\nA=1\n") + header + "\nA=2\n[Next]\nB=3\n");
    EXPECT_EQ(IniFile::load(file).readInteger("Keep", "A", 0), 1) << header;
    ASSERT_TRUE(IniFile::update(file, [](IniFile& ini) { ini.writeInteger("Keep", "C", 4); }));
    auto back = IniFile::load(file);
    EXPECT_EQ(back.readInteger("Keep", "A", 0), 1) << header;
    EXPECT_EQ(back.readInteger("Next", "B", 0), 3) << header;
    EXPECT_NE(back.serialize().find(std::string(header) + "\nA=2\n"), std::string::npos) << back.serialize();
  }
}

TEST(IniFile, ADoubledByteOrderMarkStillReadsTheSections) {
  // Two BOMs in a row are both skipped before the first header.
  auto ini = IniFile::parse("\xEF\xBB\xBF\xEF\xBB\xBF[Language]\nLangID=2052\n");
  EXPECT_EQ(ini.readInteger("Language", "LangID", 0), 2052);
}

TEST(IniFile, StaleTemporariesOfInterruptedSavesAreRemoved) {
  TempDir dir;
  auto file = dir / "ParamConfig.ini";
  writeBytes(file, "[s]\nk=1\n");
  // A six-character suffix after ".ParamConfig.ini." marks a temporary. "toolong7" has eight
  // characters and ".Other.ini." names another file, so both are kept however old. fresh1 keeps
  // its current time.
  for (const char* name : {".ParamConfig.ini.Ab12Cd", ".ParamConfig.ini.zzzzzz", ".ParamConfig.ini.fresh1",
                           ".ParamConfig.ini.toolong7", ".Other.ini.Ab12Cd"})
    writeBytes(dir / name, "[s]\nk=");
  auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
  for (const char* name : {".ParamConfig.ini.Ab12Cd", ".ParamConfig.ini.zzzzzz", ".ParamConfig.ini.toolong7",
                           ".Other.ini.Ab12Cd"})
    std::filesystem::last_write_time(dir / name, old);
  // With a 60-second limit, the temporaries dated five minutes back are removed and the fresh one
  // is kept.
  lumadi::RemoveStaleTemporaries(file, std::chrono::seconds(60));
  std::set<std::string> left;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) left.insert(e.path().filename().string());
  // A fresh one may belong to a save under way; other names are not ours.
  EXPECT_EQ(left, (std::set<std::string>{"ParamConfig.ini", ".ParamConfig.ini.fresh1", ".ParamConfig.ini.toolong7",
                                         ".Other.ini.Ab12Cd"}));
}

// Whatever the writer accepts reads back unchanged; what it cannot store it refuses.
TEST(IniFile, WrittenValuesReadBackOrAreRefused) {
  // Each value holds something a plain key=value line would lose or misread: surrounding spaces,
  // quotes, comment markers, a BOM, "=", a tab or nothing at all.
  const std::string values[] = {"[ u $'FD  ; c   ", "  lead", "trail  ", "\xEF\xBB\xBFwith bom", "\"quoted\"",
                                "\"", "a\"b", "; not a comment", "#x", "=x=", "", " ", "小明  ", "\t"};
  IniFile ini;
  for (size_t i = 0; i < std::size(values); ++i)
    ASSERT_TRUE(ini.writeString("s", "k" + std::to_string(i), values[i])) << i;
  auto back = IniFile::parse(ini.serialize());
  for (size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(back.readString("s", "k" + std::to_string(i), "?"), values[i]) << testing::PrintToString(values[i]);
  // Names the file cannot hold, and values that are not text.
  struct Bad { std::string section, key, value; } bad[] = {
      {"s", "", "v"}, {"s", " k", "v"}, {"s", "k=1", "v"}, {"s", "[k", "v"}, {"s", ";k", "v"}, {"s", "k\n", "v"},
      {"", "k", "v"}, {"a]b", "k", "v"}, {"s ", "k", "v"}, {"s", "k", "\xff\xfe"}};
  for (const Bad& b : bad) {
    IniFile empty;
    EXPECT_FALSE(empty.writeString(b.section, b.key, b.value)) << b.section << "/" << b.key;
    EXPECT_TRUE(empty.sections().empty());
  }
}

// Found by fuzzing: a line starting with a byte-order mark inside the file
// became the first line after a save and then read as a header.
TEST(IniFile, ByteOrderMarksStartingLinesAreNoText) {
  // "\x01\n" puts the BOM at the start of the second line. "[s]" must still head a section, and
  // serializing must be stable.
  auto ini = IniFile::parse("\x01\n\xEF\xBB\xBF[s]\nLeg=1\n");
  EXPECT_EQ(ini.readInteger("s", "Leg", 0), 1);
  std::string once = ini.serialize();
  EXPECT_EQ(IniFile::parse(once).serialize(), once);
  // Likewise a comment line ending in two carriage returns.
  once = IniFile::parse("; note\r\r\n[s]\r\r\nk=1\r\r\n").serialize();
  EXPECT_EQ(IniFile::parse(once).serialize(), once);
  EXPECT_EQ(IniFile::parse(once).readInteger("s", "k", 0), 1);
}
