#pragma once
#include <array>
#include <optional>
#include <string_view>

// The layout facts of the tools page and the tool windows.
namespace lumadi::tools {

// The tool components, one per kind of question.
enum class ToolKind {
  None,                  // the empty first page
  YinShuBeiShu,          // factors and multiples
  ZhiShuHeHeShu,         // prime or composite
  ZuiDaGongYinShu,       // greatest common divisor
  YueFen,                // reduce a fraction
  ZuiXiaoGongBeiShu,     // least common multiple
  TongFen,               // common denominator
  FenShuHuaXiaoShu,      // fraction to decimal
  XiaoShuHuaFenShu,      // decimal to fraction
  FenShuJiaJian,         // add and subtract fractions
  FenShuChengZhengShu,   // fraction times whole number
  FenShuChengFenShu,     // fraction times fraction
  BaiFenShuHuaXiaoShu,   // percent to decimal
  XiaoShuHuaBaiFenShu,   // decimal to percent
  BaiFenShuHuaFenShu,    // percent to fraction
};

struct ToolPage {
  std::string_view page;     // page object name
  std::string_view caption;
  ToolKind tool;
  int panelWidth, panelHeight;  // design size of the panel holding the tool
};
inline constexpr int kToolPageCount = 12;
inline constexpr int kToolPageWidth = 531, kToolPageHeight = 346;
extern const std::array<ToolPage, kToolPageCount> kToolPages;

// The page ShowTool(tag) activates: tag 1..12 → page tag − 1; else none.
std::optional<int> PageForTag(int tag);

struct PanelPos {
  int left, top;
  bool operator==(const PanelPos&) const = default;
};
// A page panel centred in the frame (halves truncated toward zero); a panel
// tagged −2 never goes above or left of the frame's corner. Panels with other
// tags stay where they are.
std::optional<PanelPos> CentredPanel(int frameWidth, int frameHeight, int panelWidth, int panelHeight, int tag);

// The stay-on-top windows practice pages open, one global slot each.
enum class ToolWindow {
  YinShuBeiShu, ZuiXiaoGongBeiShu, FenShiTongFen, FenShuHuaXiao, XiaoShuHuaFenShu, FenShuJiaJian,
  FenShuChengZhengShu, FenShuChengFenShu, BaiFenShuHuaXiaoShu, XiaoShuHuaBaiFenShu, BaiFenShuHuaFenShu,
};
inline constexpr int kToolWindowCount = 11;
struct ToolWindowDef {
  ToolWindow window;
  std::string_view name;     // object name of the window
  std::string_view caption;
  ToolKind tool;
};
extern const std::array<ToolWindowDef, kToolWindowCount> kToolWindows;

}  // namespace lumadi::tools
