/*
 * Loads each shipped language file from the source tree and checks that it holds a non-empty text
 * for every key in a fixed table. The table pairs a section name with its keys written as one
 * space-separated string, split word by word at check time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "IniFile.h"

// Every text the program composes must be present in every shipped language;
// a missing one would show "Lang Not Found!" to a pupil.
TEST(LanguageFiles, EveryLanguageHoldsEveryKey) {
  // Keys are separated by single spaces and split with operator>>, so a key itself must not
  // contain a space.
  const std::pair<const char*, const char*> keys[] = {
      {"XiaoXue02", "FenMi Ke LiMi Mi QianKe"},
      {"XiaoXue03", "Dun FenMi FenZhong GongQing HaoMi LiMi Mi Miao PFFenMi PFLiMi PFMi PFQianMi QianKe QianMi XiaoShi"},
      {"XiaoXue04",
       "BaoLiuLiangWeiXiaoShu BaoLiuYiWeiXiaoShu BaoLiuZhengShu Dun DunJiao FenMi HaoMi Ke LiMi Mi PingJiao QianKe "
       "RuiJiao ZhiJiao ZhouJiao"},
      {"XiaoXue05",
       "BaoLiuLiangWeiXiaoShu BaoLiuLiuWeiXiaoShu BaoLiuSanWeiXiaoShu BaoLiuSiWeiXiaoShu BaoLiuWuWeiXiaoShu "
       "BaoLiuYiWeiXiaoShu BaoLiuZhengShu BuKeYiZhengChu BuShiStr ChuLeMeiYinShu ChuLeYouYinShu DeShuFongYueShu FenMi "
       "FenMuGongBeiShu FenShiTongFen FenShiTongFenWei FenShiZuiJian FenZiFenMuZDGY FenZiWeiLing GeWeiShi GeWeiXiangJia "
       "GongYinShuShi GongYinShuShi02 GongYinShuShi03 HaoSheng HaoShengBZ HuoZhe IsFangCheng JiSuanQi JianFaError "
       "KeYiZhengChu LiMi LiangFenShuFenMuGB LiangShuChengJi Mi NotIsFangCheng QianMi Sheng ShengBZ ShiFouShiFangCheng "
       "ShiFouShiXunHuanXiaoShu ShiStr SuoYi TongFenMuXiangJia TongFenMuXiangJia1 TongFenMuXiangJian "
       "TongFenMuXiangJian1 XiaoShuBuFen XiaoShuHuaFenShu YinShuShi YinShuYou YueFenDe YueFenDeDao ZXGongBeiShuShi "
       "ZXGongBeiShuShi01 ZhengShuBuFen ZuiDaGongYinShi"},
      {"XiaoXue06",
       "FenZiLiangShuXiangChengDe JiDaAn LiangShuYueFenDe NeiWaiXiangJiBuDeng NeiWaiXiangJiXiangDeng NeiXiangJi "
       "WaiXiangJi YouBianHuaJian ZheKou ZuiDaGongYueShu ZuoBianHuaJian ZuoYouBuDeng ZuoYouXiangDeng"},
      {"frameZhiShuHeHeShu", "isHeShu isZhiShu"},
      {"frameCaoGaoZhi", "BaoCunShiBai"},
      {"LearningRecord",
       "Title Mistakes PracticeAgain Export Grade Module Done ShareRight TypicalTime LastPractised Mastered "
       "MasteredYes MasteredRule Seconds Chart ChartDone ChartShare Weakest NoRecord NoMistakes WhenWrong YourAnswer "
       "Back Grade1 Grade2 Grade3 Grade4 Grade5 Grade6 CsvFilter ExportFailed SetAside Unavailable WriteFailed "
       "RecordPractice ClearRecord ClearQuestion"}};
  // Each id names a folder under assets/Language whose Language.ini is checked against the whole
  // table.
  for (const char* id : {"2052", "1028", "1033"}) {
    auto file = std::filesystem::path(LUMADI_SOURCE_DIR) / "assets/Language" / id / "Language.ini";
    auto ini = lumadi::IniFile::load(file);
    for (auto [section, list] : keys) {
      std::istringstream words(list);
      for (std::string key; words >> key;) {
        auto text = ini.value(section, key);
        // An empty text fails as much as an absent one; EXPECT rather than ASSERT lets every
        // missing key be reported, each with its folder, section and key.
        EXPECT_TRUE(text && !text->empty()) << id << " [" << section << "] " << key;
      }
    }
  }
}
