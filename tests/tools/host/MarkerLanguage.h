/*
 * Writes a US English (1033) Language.ini into a temporary folder and installs it as the global
 * language while the object lives. Every text is a bracketed marker with the same %d placeholders
 * as the real text. Construct it before any tool text is composed and keep it alive until the last
 * one. The destructor clears the global language.
 */
#pragma once
// A language file whose texts name their key and show their arguments, so a
// test reads exactly how a line was composed.
#include <fstream>
#include <memory>

#include "TempDir.h"
#include "UntIniLanguage.h"

class MarkerLanguage {
 public:
  MarkerLanguage() {
    auto folder = dir_.path() / "Language" / "1033";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Language.ini", std::ios::binary) << R"([XiaoXue05]
ShiStr=<yes>
BuShiStr=<no>
KeYiZhengChu=<divides>
BuKeYiZhengChu=<not-divides>
ZXGongBeiShuShi01=<lcm-of %d %d>
LiangShuChengJi=<product %d %d>
GongYinShuShi03=<gcd %d %d>
ZXGongBeiShuShi=<lcm-rule %d %d>
LiangFenShuFenMuGB=<dens %d %d lcm %d>
FenShiTongFen=<%d/%d=%d/%d, %d/%d=%d/%d>
TongFenMuXiangJia=<same+>
TongFenMuXiangJian=<same->
FenZiWeiLing=<zero>
DeShuFongYueShu=<reduce-by>
YueFenDe=<reduced>
FenMuGongBeiShu=<common %d %d is %d>
FenShiTongFenWei=<rewritten>
TongFenMuXiangJia1=<add>
TongFenMuXiangJian1=<sub>
JianFaError=<too-large>
[XiaoXue06]
ZuiDaGongYueShu=<gcd %d %d is %d>
LiangShuYueFenDe=<cancel>
FenZiLiangShuXiangChengDe=<multiply>
JiDaAn=<answer>
[frameZhiShuHeHeShu]
isZhiShu=<prime>
isHeShu=<composite>
isFeiZhiFeiHe=<neither>
)";
    // ParamConfig.ini is never written by this class; the second argument is the root that holds
    // Language/1033.
    language_ = std::make_unique<lumadi::TMyIniLanguage>(dir_ / "ParamConfig.ini", dir_.path());
    lumadi::SetLanguage(language_.get());
  }
  // The global pointer is cleared before language_ is destroyed, so nothing can read through it
  // afterwards.
  ~MarkerLanguage() { lumadi::SetLanguage(nullptr); }

 private:
  // Declared before language_, so it is destroyed after it: the folder outlives the language
  // object read from it.
  TempDir dir_;
  std::unique_ptr<lumadi::TMyIniLanguage> language_;
};
