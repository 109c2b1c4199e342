/*
 * Holds the fixed tables of tool pages and tool windows, together with the rules that map a tag to
 * a page and centre a page's panel. kToolPages is indexed by page number, and kToolWindows lists
 * the windows in ToolWindow order. Each entry carries the ToolKind that CreateTool turns into a
 * widget.
 */
#include "ToolCatalog.h"

namespace lumadi::tools {

// Pages are in tag order, so tag t maps to kToolPages[t − 1]. All the panel sizes fit the 531 ×
// 346 page, and the three percent kinds appear only as windows.
const std::array<ToolPage, kToolPageCount> kToolPages = {{
    {"Page00_JiSuanQi", "Page00_JiSuanQi", ToolKind::None, 0, 0},
    {"Page01_YinShuBeiShuTool", "因数倍数工具", ToolKind::YinShuBeiShu, 489, 217},
    {"Page02_ZhiShuHeHeShu", "判断是质数还是合数", ToolKind::ZhiShuHeHeShu, 177, 140},
    {"Page03_ZuiDaGongYinShu", "求两个数的最大公因数", ToolKind::ZuiDaGongYinShu, 217, 209},
    {"Page04_YueFenTool", "分数约分", ToolKind::YueFen, 233, 217},
    {"Page05_ZuiXiaoGongBeiShu", "最小公倍数", ToolKind::ZuiXiaoGongBeiShu, 288, 201},
    {"Page06_TongFenTool", "通分", ToolKind::TongFen, 268, 321},
    {"Page07_FenShuHuaXiaoShu", "分数化小数", ToolKind::FenShuHuaXiaoShu, 337, 113},
    {"Page08_XiaoShuHuaFenShu", "小数化分数", ToolKind::XiaoShuHuaFenShu, 289, 137},
    {"Page09_FenShuJiaJianFaTool", "分数加减法", ToolKind::FenShuJiaJian, 393, 217},
    {"Page10_FenShuChZhengShu", "分数乘整数", ToolKind::FenShuChengZhengShu, 433, 214},
    {"Page11_FenShuChFenShu", "分数乘分数", ToolKind::FenShuChengFenShu, 441, 225},
}};

// The entries follow the ToolWindow enum order, so kToolWindows[static_cast<int>(w)].window equals
// w.
const std::array<ToolWindowDef, kToolWindowCount> kToolWindows = {{
    {ToolWindow::YinShuBeiShu, "frmYinShuBeiShuTool", "因数倍数计算、判断工具", ToolKind::YinShuBeiShu},
    {ToolWindow::ZuiXiaoGongBeiShu, "frmZuiXiaoGongBeiShuTool", "求两数的最小公倍数工具...",
     ToolKind::ZuiXiaoGongBeiShu},
    {ToolWindow::FenShiTongFen, "frmFenShiTongFenTool", "分式通分工具...", ToolKind::TongFen},
    {ToolWindow::FenShuHuaXiao, "frmFenShuHuaXiaoFuZhuTool", "分数化小数工具...", ToolKind::FenShuHuaXiaoShu},
    {ToolWindow::XiaoShuHuaFenShu, "frmXiaoShuHuaFenShuFuZhuTool", "小数化分数工具...", ToolKind::XiaoShuHuaFenShu},
    {ToolWindow::FenShuJiaJian, "frmFenShuJiaJianFuZhuTool", "分数加减计算工具", ToolKind::FenShuJiaJian},
    {ToolWindow::FenShuChengZhengShu, "frmFenShuChengZhengShuFuZhuTool", "分数乘整数辅助工具",
     ToolKind::FenShuChengZhengShu},
    {ToolWindow::FenShuChengFenShu, "frmFenShuChengFenShuTool", "分数乘分数辅助工具", ToolKind::FenShuChengFenShu},
    {ToolWindow::BaiFenShuHuaXiaoShu, "frmBaiFenShuHuaXiaoShuFuZhuTool", "百分数化小数辅助工具",
     ToolKind::BaiFenShuHuaXiaoShu},
    {ToolWindow::XiaoShuHuaBaiFenShu, "frmXiaoShuHuaBaiFenShuFuZhuTool", "小数化百分数辅助工具",
     ToolKind::XiaoShuHuaBaiFenShu},
    {ToolWindow::BaiFenShuHuaFenShu, "frmBaiFenShuHuaFenShuFuZhuToolFrm", "百分数化分数辅助工具",
     ToolKind::BaiFenShuHuaFenShu},
}};

std::optional<int> PageForTag(int tag) {
  // Tag 0, negative tags and tags above 12 select no page.
  if (tag < 1 || tag > kToolPageCount) return std::nullopt;
  return tag - 1;
}

std::optional<PanelPos> CentredPanel(int frameWidth, int frameHeight, int panelWidth, int panelHeight, int tag) {
  if (tag != 0 && tag != -2) return std::nullopt;
  // Each half is truncated on its own: in a 531 × 346 frame a 489 × 217 panel goes to 265 − 244 =
  // 21 and 173 − 108 = 65.
  PanelPos p{frameWidth / 2 - panelWidth / 2, frameHeight / 2 - panelHeight / 2};
  // Only tag −2 is pulled back to 0; with tag 0, a 600-wide panel in that frame gets left = −35.
  if (tag == -2) {
    if (p.left < 0) p.left = 0;
    if (p.top < 0) p.top = 0;
  }
  return p;
}

}  // namespace lumadi::tools
