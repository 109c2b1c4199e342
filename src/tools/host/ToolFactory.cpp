/*
 * Turns a ToolKind into a new tool widget created with the given parent. Only the
 * common-denominator tool reads the place argument.
 */
#include "ToolFactory.h"

#include "DivisibilityToolViews.h"
#include "FractionToolViews.h"
#include "PercentToolViews.h"
#include "ProductToolViews.h"

namespace lumadi::tools {

QWidget* CreateTool(ToolKind kind, QWidget* parent, ToolPlace place) {
  switch (kind) {
    // The empty first page has no component, so callers must handle nullptr.
    case ToolKind::None: return nullptr;
    case ToolKind::YinShuBeiShu: return new TframeFenShuBeiShu(parent);
    case ToolKind::ZhiShuHeHeShu: return new TframeZhiShuHeHeShu(parent);
    case ToolKind::ZuiDaGongYinShu: return new TframeZuiDaGongYinShuTool(parent);
    case ToolKind::YueFen: return new TframeFenShuYueFen(parent);
    case ToolKind::ZuiXiaoGongBeiShu: return new TfrmQiuZuiXiaoGongBeiShu(parent);
    // Only the tools page opens the spin edits; a window passes false.
    case ToolKind::TongFen: return new TfrmFenShuTongFen(parent, place == ToolPlace::Page);
    case ToolKind::FenShuHuaXiaoShu: return new TfrmFenShuHuaXiaoShuTool(parent);
    case ToolKind::XiaoShuHuaFenShu: return new TfrmXiaoShuHuaFenShuTool(parent);
    case ToolKind::FenShuJiaJian: return new TfrmFenShuJiaJianFaTool(parent);
    case ToolKind::FenShuChengZhengShu: return new TfrmFenShuChengZhengShuTool(parent);
    case ToolKind::FenShuChengFenShu: return new TframeFenShuChFenShuTool(parent);
    case ToolKind::BaiFenShuHuaXiaoShu: return new TframeBaiFenShuHuaXiaoShuFuZhuTool(parent);
    case ToolKind::XiaoShuHuaBaiFenShu: return new TframeXiaoShuHuaBaiFenShu(parent);
    case ToolKind::BaiFenShuHuaFenShu: return new TframeBaiFenShuHuaFenShu(parent);
  }
  // Reached only for a value outside the enumerators, for example one cast from an int.
  return nullptr;
}

}  // namespace lumadi::tools
