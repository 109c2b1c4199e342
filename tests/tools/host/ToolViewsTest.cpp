// The tools page and the tool windows: every tool opens, takes its numbers
// and shows its results when "确定" is pressed.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>
#include <fstream>
#include <memory>

#include "FractionToolViews.h"
#include "TempDir.h"
#include "ToolWindows.h"
#include "UntIniLanguage.h"
#include "UntXiaoXueTool.h"

using namespace lumadi::tools;

namespace {
// Warns by name before returning null, so a misnamed control shows up in the test log.
template <class T = QWidget>
T* Child(QWidget* parent, const char* name) {
  T* w = parent->findChild<T*>(name);
  if (!w) qWarning("no child %s", name);
  return w;
}

// Reads the shown text of a label, line edit or plain-text memo; any other widget, or a missing
// one, reads as an empty string.
QString Text(QWidget* parent, const char* name) {
  QWidget* w = Child(parent, name);
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return memo->toPlainText();
  return {};
}

// Integer spin boxes are tried first and get the value truncated toward zero; a double spin box
// gets it unchanged. setValue still clamps to the box's range.
void Set(QWidget* parent, const char* name, double value) {
  if (auto* spin = parent->findChild<QSpinBox*>(name)) spin->setValue(static_cast<int>(value));
  else if (auto* dspin = parent->findChild<QDoubleSpinBox*>(name)) dspin->setValue(value);
  else qWarning("no input %s", name);
}

// Goes through a mouse click rather than click(), so the press passes through the button's own
// event handling.
void PressOk(QWidget* tool, const char* name = "btnOK") { QTest::mouseClick(Child<QPushButton>(tool, name), Qt::LeftButton); }

// What one tool is given and what it then shows, by control name.
struct ToolCase {
  // Selects both the tool's page in kToolPages and its window in kToolWindows; a test that finds
  // neither skips the case.
  ToolKind kind;
  // Control names with the values given through Set, applied in the listed order before any button
  // is pressed.
  std::vector<std::pair<const char*, double>> inputs;
  // Pressed in order after all inputs are set; a tool with several parts lists one button per
  // part.
  std::vector<const char*> buttons;
  // Exact texts expected afterwards, read through Text; memo lines are joined by newlines, with "
  // " spacer lines between them.
  std::vector<std::pair<const char*, QString>> shows;
};

std::vector<ToolCase> Cases() {
  // Examples: 4 and 6 give product 24, greatest common factor 2 and least common multiple 24÷2 =
  // 12. 1/6 + 1/3 becomes 1/6 + 2/6 = 3/6, then 1/2. 12.5 becomes 125/1000, then 1/8. The TongFen
  // case sets nothing and uses the design values 3/5 and 2/3, whose common denominator is 15.
  return {
      {ToolKind::YinShuBeiShu,
       {{"edtXieYinShu", 6}, {"edtXieBeiShuX", 7}, {"edtXieBeiShuY", 3}, {"edtPanDunYinShuX", 3},
        {"edtPanDunYinShuY", 12}, {"edtPanDunBeiShuX", 12}, {"edtPanDunBeiShuY", 5}},
       {"btnXieYinShu", "btnXieBeiShu", "btnPanDunYinShu", "btnPanDunBeiShu"},
       {{"mmoXieYinShu", "1  2  3  6  "}, {"mmoXieBeiShu", "7  14  21  "}, {"lblPanDunYinShuResult", "是"},
        {"mmoPanDunYinShuWhy", "12÷3=4   能整除"}, {"lblPanDunBeiShuResult", "不是"},
        {"mmoPanDunBeiShuWhy", "12÷5=2.4   不能整除"}}},
      {ToolKind::ZhiShuHeHeShu, {{"edtNum", 1}}, {"btnOK"}, {{"lblResult", "既不是质数也不是合数"}}},
      {ToolKind::ZuiDaGongYinShu, {{"edtNum01", 12}, {"edtNum02", 18}}, {"btnOK"}, {{"lblResult", "6"}}},
      {ToolKind::YueFen, {{"edtNum01", 6}, {"edtNum02", 3}}, {"btnOK"}, {{"edtNum01R", "2"}, {"edtNum02R", "1"}}},
      {ToolKind::ZuiXiaoGongBeiShu, {{"edtNum01", 4}, {"edtNum02", 6}}, {"btnOK"},
       {{"lblHint", "4和6的最小公倍数是："}, {"lblResult", "12"},
        {"mmoQiuZuiXiaoGongBeiShuWhy",
         "4和6的积：4×6=24\n \n4和6的最大公因数：2\n \n4和6的最小公倍数 = 两数的积 ÷ 最大公因数：24÷2=12."}}},
      {ToolKind::TongFen, {}, {"btnOK"},
       {{"lblNum01R", "9"}, {"lblNum02R", "15"}, {"lblNum03R", "10"}, {"lblNum04R", "15"},
        {"mmoFenShiTongFenWhy", "分母5和3的最小公倍数是15，用它作公分母。\n \n3/5 = 9/15，2/3 = 10/15"}}},
      {ToolKind::FenShuHuaXiaoShu, {{"edtFenShuHuaXiaoShuNum01", 1}, {"edtFenShuHuaXiaoShuNum02", 3}}, {"btnOK"},
       {{"lblFenShuHuaXiaoShuNum03", "0.333333333333333"}}},
      {ToolKind::XiaoShuHuaFenShu, {{"edtXiaoShuHuaFenShuNum01", 2.25}}, {"btnOK"},
       {{"lblXiaoShuHuaFenShuNum02", "9"}, {"lblXiaoShuHuaFenShuNum03", "4"}}},
      {ToolKind::FenShuJiaJian, {{"edtNum01", 1}, {"edtNum02", 6}, {"edtNum03", 1}, {"edtNum04", 3}}, {"btnOK"},
       {{"lblNum03R", "1"}, {"lblNum04R", "2"},
        {"mmoFMXiangJia", "分母6和3的最小公倍数是6，先通分。\n \n通分后：1/6+2/6\n \n分母不变，分子相加得：3/6\n \n约分得：1/2"}}},
      {ToolKind::FenShuChengZhengShu, {{"edtNum01", 3}, {"edtNum02", 7}, {"edtNum03", 2}}, {"btnOK"},
       {{"edtNum04", "6"}, {"edtNum05", "7"}, {"mmoResult", "3/7 ×2 = 3×2/7;\n \n分子、分母分别相乘得：6/7."}}},
      {ToolKind::FenShuChengFenShu, {{"edtNum01", 4}, {"edtNum02", 9}, {"edtNum03", 3}, {"edtNum04", 8}}, {"btnOK"},
       {{"edtNum05", "1"}, {"edtNum06", "6"},
        {"mmoResult", "4/9×3/8=4×3/9×8;\n \n4和8的最大公因数是4, 约分后得：1×3/9×2;\n \n3和9的最大公因数是3, "
                      "约分后得：1×1/3×2;\n \n所以答案是：1/6"}}},
      {ToolKind::BaiFenShuHuaXiaoShu, {{"edtValue01", 12.3}}, {"btnOK"},
       {{"edtValue02", "12.3"}, {"edtValue03", "100"}, {"lblValue04", "0.123"}}},
      {ToolKind::XiaoShuHuaBaiFenShu, {{"edtValue01", 0.05}}, {"btnOK"},
       {{"edtValue02", "5"}, {"edtValue03", "100"}, {"lblValue04", "5"}}},
      {ToolKind::BaiFenShuHuaFenShu, {{"edtNum01", 12.5}}, {"btnOK"},
       {{"edtNum02", "125"}, {"edtNum03", "1000"}, {"edtNum04", "1"}, {"edtNum05", "8"}}},
  };
}

// QVERIFY and QCOMPARE return only from Work, so the calling loop goes on to its next case after a
// failure here.
void Work(QWidget* tool, const ToolCase& c) {
  QVERIFY(tool);
  for (auto [name, value] : c.inputs) Set(tool, name, value);
  for (const char* button : c.buttons) PressOk(tool, button);
  for (const auto& [name, want] : c.shows) QCOMPARE(Text(tool, name), want);
}

// The window that holds a tool kind, if there is one.
std::optional<ToolWindow> WindowFor(ToolKind kind) {
  for (const auto& def : kToolWindows)
    if (def.tool == kind) return def.window;
  return std::nullopt;
}
}  // namespace

// Drives the tools page host and the separate tool windows with the shipped Simplified Chinese
// texts and a German default locale.
class ToolViewsTest : public QObject {
  Q_OBJECT
  TempDir dir_;
  std::unique_ptr<lumadi::TMyIniLanguage> language_;

 private slots:
  void initTestCase() {
    // A German number format must not turn any decimal point into a comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Only LangID is written; the texts themselves come from the assets in the source tree.
    std::ofstream(dir_ / "ParamConfig.ini") << "[Language]\nLangID=2052\n";
    language_ = std::make_unique<lumadi::TMyIniLanguage>(dir_ / "ParamConfig.ini",
                                                         std::filesystem::path(LUMADI_SOURCE_DIR) / "assets");
    lumadi::SetLanguage(language_.get());
  }
  void cleanupTestCase() { lumadi::SetLanguage(nullptr); }

  // Tags 0 and 13 have no page, so the page shown by tag 5 (page 4) must stay shown.
  void showToolChoosesPages() {
    TframeXiaoXueTool host;
    host.resize(531, 346);
    host.show();
    host.ShowTool(5);
    QCOMPARE(host.currentPage(), 4);
    host.ShowTool(0);
    host.ShowTool(13);
    QCOMPARE(host.currentPage(), 4);
    host.ShowTool(1);
    QCOMPARE(host.currentPage(), 0);
    QCOMPARE(host.findChild<QStackedWidget*>("JvPageList1")->currentWidget()->objectName(), "Page00_JiSuanQi");
    QVERIFY(!host.tool(2));  // built only when first shown
  }

  void everyToolWorksOnThePage() {
    TframeXiaoXueTool host;
    host.resize(531, 346);
    host.show();
    for (const ToolCase& c : Cases()) {
      // A tool kind's page is its position in kToolPages, and the tag that shows it is page + 1.
      auto it = std::find_if(kToolPages.begin(), kToolPages.end(), [&](const ToolPage& p) { return p.tool == c.kind; });
      if (it == kToolPages.end()) continue;  // the percent tools live only in windows
      int page = static_cast<int>(it - kToolPages.begin());
      host.ShowTool(page + 1);
      QCOMPARE(host.currentPage(), page);
      Work(host.tool(page), c);
    }
  }

  // The name check relies on kToolWindows being indexed by the ToolWindow value.
  void everyToolWorksInItsWindow() {
    for (const ToolCase& c : Cases()) {
      auto window = WindowFor(c.kind);
      if (!window) continue;
      TToolWindow* w = ShowToolWindow(*window);
      QVERIFY(w->isVisible());
      QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
      QCOMPARE(w->objectName(), QString::fromUtf8(kToolWindows[static_cast<size_t>(*window)].name.data()));
      Work(w->tool(), c);
      w->close();
      // The slot is empty as soon as close() returns, even though the window is deleted only
      // later.
      QCOMPARE(ToolWindowSlot(*window), nullptr);
    }
  }

  // Tags 2 and 3 build panels 1 and 2. At 292x400 the wide panel is wider than the frame, so x
  // becomes 0 and y is 400/2 minus half its height. The small panel is centred on 292/2 = 146. At
  // 100x60 it fits in neither direction and sits at 0,0.
  void panelsStayInsideANarrowFrame() {
    TframeXiaoXueTool host;
    host.show();
    host.ShowTool(2);
    host.ShowTool(3);
    host.resize(292, 400);
    // Delivers the resize so the host lays its panels out again before positions are read.
    QCoreApplication::processEvents();
    QWidget* wide = host.panel(1);
    QCOMPARE(wide->x(), 0);
    QCOMPARE(wide->y(), 200 - wide->height() / 2);
    QWidget* small = host.panel(2);
    QCOMPARE(small->x(), 146 - small->width() / 2);
    host.resize(100, 60);
    QCoreApplication::processEvents();
    QCOMPARE(small->pos(), QPoint(0, 0));
  }

  // Tag 4 is the greatest common factor tool on page 3: 84 and 36 give 12. Changing an input while
  // another page is shown does not recompute, so 12 is still shown on return.
  void toolKeepsItsResultsBetweenVisits() {
    TframeXiaoXueTool host;
    host.show();
    host.ShowTool(4);
    Set(host.tool(3), "edtNum01", 84);
    Set(host.tool(3), "edtNum02", 36);
    PressOk(host.tool(3));
    host.ShowTool(9);
    Set(host.tool(3), "edtNum01", 5);  // a changed input leaves the result shown
    host.ShowTool(4);
    QCOMPARE(Text(host.tool(3), "lblResult"), "12");
  }

  void toolWindowSlotHoldsOneWindow() {
    TToolWindow* first = ShowToolWindow(ToolWindow::ZuiXiaoGongBeiShu);
    QCOMPARE(ShowToolWindow(ToolWindow::ZuiXiaoGongBeiShu), first);
    QCOMPARE(first->windowTitle(), "求两数的最小公倍数工具...");
    // The 5 set here must not carry over: the window shown after closing starts from the design
    // values.
    Set(first->tool(), "edtNum01", 5);
    QPointer<TToolWindow> closed = first;
    first->close();
    QCOMPARE(ToolWindowSlot(ToolWindow::ZuiXiaoGongBeiShu), nullptr);
    TToolWindow* second = ShowToolWindow(ToolWindow::ZuiXiaoGongBeiShu);
    // Runs the deletion queued when the first window closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());  // the closed one is freed ...
    QCOMPARE(ToolWindowSlot(ToolWindow::ZuiXiaoGongBeiShu), second);  // ... without emptying the new slot
    QCOMPARE(Child<QSpinBox>(second->tool(), "edtNum01")->value(), 12);  // design values again
    second->close();
  }

  // In the window each number is a label over a hidden spin box. Clicking the label opens the box
  // loaded with the label's number, and finishing the edit hides the box. Afterwards 1/4 and 1/6
  // share denominator 12, giving 3/12 and 2/12.
  void commonDenominatorLoadsTheSpinEditFromItsLabel() {
    TToolWindow* w = ShowToolWindow(ToolWindow::FenShiTongFen);
    QWidget* tool = w->tool();
    auto* edit = Child<QSpinBox>(tool, "edtNum02");
    QVERIFY(edit->isHidden());  // closed in the window
    QTest::mouseClick(Child(tool, "lblNum02"), Qt::LeftButton);
    QVERIFY(!edit->isHidden());
    QCOMPARE(edit->value(), 5);
    emit edit->editingFinished();  // leaving without a change keeps the number
    QVERIFY(edit->isHidden());
    QCOMPARE(Text(tool, "lblNum02"), "5");
    const std::pair<const char*, int> numbers[] = {{"lblNum01", 1}, {"lblNum02", 4}, {"lblNum03", 1}, {"lblNum04", 6}};
    for (auto [label, value] : numbers) {
      QTest::mouseClick(Child(tool, label), Qt::LeftButton);
      // Each label lblNumNN has its spin box edtNumNN.
      QString editName = QString(label).replace("lbl", "edt");
      tool->findChild<QSpinBox*>(editName)->setValue(value);
      // The label follows the box's value at once, before editing finishes.
      QCOMPARE(Text(tool, label), QString::number(value));
    }
    PressOk(tool);
    QCOMPARE(Text(tool, "lblNum01R") + "/" + Text(tool, "lblNum02R"), "3/12");
    QCOMPARE(Text(tool, "lblNum03R") + "/" + Text(tool, "lblNum04R"), "2/12");
    // Pressing OK leaves all four boxes hidden in the window.
    for (const char* name : {"edtNum01", "edtNum02", "edtNum03", "edtNum04"}) QVERIFY(Child(tool, name)->isHidden());
    w->close();
    TframeXiaoXueTool host;
    host.ShowTool(7);
    QVERIFY(!Child(host.tool(6), "edtNum01")->isHidden());  // open on the tools page
    QCOMPARE(Child<QSpinBox>(host.tool(6), "edtNum01")->value(), 3);
  }

  // The add and subtract tool has three result shapes. A whole result hides the denominator and
  // fraction bar: 1/2 + 1/2 = 2/2, reduced by 2 to 1. A proper fraction shows them: 1/3 + 1/4 =
  // 7/12. A difference below zero, 2/7 - 3/7, is refused with a message box that leaves the
  // previous result and memo in place. An equal difference gives 0.
  void addAndSubtractLayoutAndRefusal() {
    TframeXiaoXueTool host;
    host.show();
    host.ShowTool(10);
    QWidget* tool = host.tool(9);
    auto inputs = [&](int a, int b, int c, int d) {
      Set(tool, "edtNum01", a), Set(tool, "edtNum02", b), Set(tool, "edtNum03", c), Set(tool, "edtNum04", d);
    };
    inputs(1, 2, 1, 2);
    PressOk(tool);
    QCOMPARE(Text(tool, "lblNum03R"), "1");
    QVERIFY(Child(tool, "lblNum04R")->isHidden());
    QVERIFY(Child(tool, "FenHao02R")->isHidden());
    QCOMPARE(Text(tool, "mmoFMXiangJia"), "同分母分数相加，分母不变，分子相加：1/2+1/2=2/2\n \n得数的分子和分母可以同时除以2,  约分得：1");
    inputs(1, 3, 1, 4);
    PressOk(tool);
    QCOMPARE(Text(tool, "lblNum03R") + "/" + Text(tool, "lblNum04R"), "7/12");
    QVERIFY(!Child(tool, "lblNum04R")->isHidden());

    auto* menu = Child<QMenu>(tool, "pmYunSuanFuHao");
    QTest::keyClick(Child(tool, "lblYunSuanFuHao"), Qt::Key_Space);  // the sign works from the keyboard too
    QVERIFY(menu->isVisible());
    // The second menu entry switches the operation to subtraction.
    menu->actions().at(1)->trigger();
    menu->hide();
    QCOMPARE(Text(tool, "lblYunSuanFuHao"), "-");
    inputs(2, 7, 3, 7);
    const QString memo = Text(tool, "mmoFMXiangJia");
    PressOk(tool);
    // Found by object name among the tool's children, so the refusal box is parented to the tool
    // and still present here.
    auto* box = tool->findChild<QMessageBox*>("msgJianFaError");
    QVERIFY(box);
    QCOMPARE(box->text(), "第二个分数比第一个分数大，不够减，请重新输入！");
    QCOMPARE(box->windowTitle(), "分数加减法");
    box->close();
    QCOMPARE(Text(tool, "lblNum03R") + "/" + Text(tool, "lblNum04R"), "7/12");
    QCOMPARE(Text(tool, "mmoFMXiangJia"), memo);
    inputs(3, 7, 3, 7);
    PressOk(tool);
    QCOMPARE(Text(tool, "lblNum03R"), "0");
    QVERIFY(Child(tool, "lblNum04R")->isHidden());
    QVERIFY(Text(tool, "mmoFMXiangJia").endsWith("结果的分子是0，所以结果是0。"));
  }

  // A value typed outside its box's range becomes the nearest allowed one,
  // and the tool computes with what the pupil then sees.
  void typedValuesOutsideTheRangeAreClamped() {
    TframeXiaoXueTool host;
    host.show();
    // Replaces the box's text by typing and confirms with Return, so the value passes through the
    // box's own input handling instead of setValue.
    auto type = [](QWidget* tool, const char* name, const char* text) {
      auto* box = Child<QAbstractSpinBox>(tool, name);
      box->findChild<QLineEdit*>()->selectAll();
      QTest::keyClicks(box, text);
      QTest::keyClick(box, Qt::Key_Return);
    };
    host.ShowTool(5);  // reduce a fraction: denominator 2..999999
    QWidget* reduce = host.tool(4);
    Set(reduce, "edtNum01", 6);
    // 1 is below the minimum of 2 and becomes 2; 6/2 then reduces to 3/1.
    type(reduce, "edtNum02", "1");
    QCOMPARE(Child<QSpinBox>(reduce, "edtNum02")->value(), 2);
    PressOk(reduce);
    QCOMPARE(Text(reduce, "edtNum01R") + "/" + Text(reduce, "edtNum02R"), "3/1");
    host.ShowTool(2);  // factors: 1..99999
    QWidget* factors = host.tool(1);
    // 100000 is above 99999 and 0 is below 1; each becomes the nearest bound.
    type(factors, "edtXieYinShu", "100000");
    QCOMPARE(Child<QSpinBox>(factors, "edtXieYinShu")->value(), 99999);
    type(factors, "edtXieYinShu", "0");
    QCOMPARE(Child<QSpinBox>(factors, "edtXieYinShu")->value(), 1);
  }

  // 2/1 × 3 = 6 has denominator 1, so the denominator box and the bar hide. A zero numerator gives
  // 0. 3/4 × 2 stays a fraction, so the box shows again.
  void wholeProductHidesTheDenominator() {
    TToolWindow* w = ShowToolWindow(ToolWindow::FenShuChengZhengShu);
    QWidget* tool = w->tool();
    Set(tool, "edtNum01", 2), Set(tool, "edtNum02", 1), Set(tool, "edtNum03", 3);
    PressOk(tool);
    QCOMPARE(Text(tool, "edtNum04"), "6");
    QVERIFY(Child(tool, "edtNum05")->isHidden());
    QVERIFY(Child(tool, "FenHao02")->isHidden());
    // "\n6" means the memo's last line is just the whole result.
    QVERIFY(Text(tool, "mmoResult").endsWith("\n6"));
    QDir().mkpath("screenshots");
    QCoreApplication::processEvents();
    QVERIFY(w->grab().save("screenshots/whole-product.png"));
    Set(tool, "edtNum01", 0);
    PressOk(tool);
    QCOMPARE(Text(tool, "edtNum04"), "0");
    QVERIFY(Text(tool, "mmoResult").endsWith("结果的分子是0，所以结果是0。"));
    Set(tool, "edtNum01", 3), Set(tool, "edtNum02", 4), Set(tool, "edtNum03", 2);
    PressOk(tool);
    QVERIFY(!Child(tool, "edtNum05")->isHidden());
    w->close();
  }

  void decimalsAreWrittenWithAPoint() {
    TToolWindow* w = ShowToolWindow(ToolWindow::XiaoShuHuaFenShu);
    auto* edit = Child<QDoubleSpinBox>(w->tool(), "edtXiaoShuHuaFenShuNum01");
    // 0.6 is the design value; with the German default it would read 0,6 if the locale were used.
    QCOMPARE(edit->text(), "0.6");
    w->close();
  }

  // Pictures of every tool window after its "确定", and of the factors page,
  // under screenshots/ in the build folder.
  void screenshots() {
    QDir().mkpath("screenshots");
    for (const ToolCase& c : Cases()) {
      auto window = WindowFor(c.kind);
      if (!window) continue;
      TToolWindow* w = ShowToolWindow(*window);
      Work(w->tool(), c);
      // kToolWindows is indexed by the window value, and its name gives the picture's file name.
      const auto& name = kToolWindows[static_cast<size_t>(*window)].name;
      QCoreApplication::processEvents();  // let the window take its new size
      QVERIFY(w->grab().save("screenshots/" + QString::fromUtf8(name.data(), static_cast<int>(name.size())) + ".png"));
      w->close();
    }
    TframeXiaoXueTool host;
    host.resize(531, 346);
    host.show();
    host.ShowTool(2);
    // The first case is the factors and multiples tool, which tag 2 shows on page 1.
    Work(host.tool(1), Cases().front());
    QVERIFY(host.grab().save("screenshots/Page01_YinShuBeiShuTool.png"));
  }
};

QTEST_MAIN(ToolViewsTest)
#include "ToolViewsTest.moc"
