#include "IniFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "TempDir.h"

using lumadi::IniFile;

namespace {
void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}
}  // namespace

TEST(IniFile, NamesCompareWithoutCaseAndLastDuplicateWins) {
  auto ini = IniFile::parse("[SystemSet]\nPiFuStyle=3\n[systemset]\npifustyle=9\n ; note\nNextVoice = 0 \n");
  EXPECT_EQ(ini.readInteger("SYSTEMSET", "PIFUSTYLE", -1), 9);
  EXPECT_FALSE(ini.readBool("SystemSet", "nextvoice", true));
  EXPECT_EQ(ini.sections().size(), 1u);
}

TEST(IniFile, IntegersAndBooleansFollowTheWindowsRules) {
  auto ini = IniFile::parse("[s]\na=12\nb=-7\nc=$1F\nd=0x10\ne=12abc\nf=\ng=2\nh=0\n");
  struct Case { const char* key; long long want; } cases[] = {
      {"a", 12}, {"b", -7}, {"c", 31}, {"d", 16}, {"e", 99}, {"f", 99}, {"missing", 99}};
  for (auto c : cases) EXPECT_EQ(ini.readInteger("s", c.key, 99), c.want) << c.key;
  EXPECT_TRUE(ini.readBool("s", "g", false));   // any non-zero is true
  EXPECT_FALSE(ini.readBool("s", "h", true));
  EXPECT_TRUE(ini.readBool("s", "missing", true));
}

TEST(IniFile, ReadsGbkAndUtf8WithBom) {
  auto gbk = IniFile::load(std::filesystem::path(LUMADI_SOURCE_DIR) / "tests/fixtures/gbk.ini");
  EXPECT_EQ(gbk.readString("XiaoXue02", "Mi", ""), "米");
  EXPECT_EQ(gbk.readString("XiaoXue02", "LiMi", ""), "厘米");
  EXPECT_EQ(gbk.readString("Other", "Key", ""), "值");
  auto bom = IniFile::parse("\xEF\xBB\xBF[A]\r\nk=千克\r\n");
  EXPECT_EQ(bom.readString("a", "K", ""), "千克");
}

TEST(IniFile, SaveKeepsUnknownSectionsKeysAndComments) {
  TempDir dir;
  auto file = dir / "ParamConfig.ini";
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
  EXPECT_EQ(back.readString("SystemSet", "NextVoice", ""), "0");
  EXPECT_NE(back.serialize().find("; mine records"), std::string::npos);
}

TEST(IniFile, ValuesCannotInjectKeys) {
  IniFile ini;
  ini.writeString("s", "name", "Tom\n[SystemSet]\nPiFuStyle=1");
  auto back = IniFile::parse(ini.serialize());
  EXPECT_FALSE(back.hasSection("SystemSet"));
  EXPECT_EQ(back.keys("s").size(), 1u);
}

TEST(IniFile, BadFilesReadAsEmptyOrPartial) {
  TempDir dir;
  EXPECT_TRUE(IniFile::load(dir / "missing.ini").sections().empty());
  writeBytes(dir / "empty.ini", "");
  EXPECT_TRUE(IniFile::load(dir / "empty.ini").sections().empty());
  std::string binary("\x00\x01\xff\xfe[Sys\x00tem]\n\x89PNG\r\n", 20);
  binary += "[ok]\nk=1\n[trunc";
  writeBytes(dir / "binary.ini", binary);
  auto ini = IniFile::load(dir / "binary.ini");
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
  for (auto& e : std::filesystem::directory_iterator(dir.path())) (void)e, ++count;
  EXPECT_EQ(count, 1u);

  // A save that cannot complete (folder not writable) leaves the old file whole.
  if (::geteuid() != 0) {
    ::chmod(dir.path().c_str(), 0500);
    IniFile other;
    other.writeString("s", "k", "lost");
    EXPECT_FALSE(other.save(file));
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(IniFile::load(file).readString("s", "k", ""), "new");
  }
  // Saving over a path that is a folder fails and the folder stays.
  std::filesystem::create_directory(dir / "sub");
  EXPECT_FALSE(ini.save(dir / "sub"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "sub"));
}

TEST(IniFile, FirstUpdateOfAWritableCopyStartsFromTheShippedOne) {
  TempDir shipped, data;
  writeBytes(shipped / "ParamConfig.ini", "[Language]\nLangID=2052\n");
  auto write = data / "ParamConfig.ini";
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
