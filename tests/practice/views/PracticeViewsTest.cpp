// The generic practice views on a small made-up grade: number and symbol
// slots, the check cycle and its marks, the resize rules and backgrounds.
#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>
#include <set>

#include "Dice.h"
#include "ExerciseController.h"
#include "FigureView.h"
#include "FormBuilder.h"
#include "FormView.h"
#include "PageDriver.h"
#include "PracticeFrame.h"
#include "RecordingFeedback.h"
#include "UntParamConfig.h"

using namespace lumadi::practice;

namespace {

// "a ? b   n + ? = s" with a late-writing slot: one symbol and two number slots.
class SampleKind : public ExerciseKind {
 public:
  explicit SampleKind(std::string id, std::string panel) : ExerciseKind(id, MakeForm(panel)) {}
  Instance generate(Dice& dice) const override {
    Instance i;
    int a = dice.between(1, 9), b = dice.between(1, 9);
    i.text = {{"lblA", std::to_string(a)}, {"lblB", std::to_string(b)}, {"lblN", "3"}, {"lblS", "8"}};
    i.expect = {{"lblSym", a > b ? ">" : a < b ? "<" : "="}, {"lblAns", "5"}, {"lblLate", "2"}};
    return i;
  }

 private:
  static Form MakeForm(const std::string& panel) {
    SlotDef sym, ans, late;
    sym.name = "lblSym";
    sym.input = Input::Symbol;
    sym.menu = "pmSample";
    ans.name = "lblAns";
    ans.editor = "edtAns";
    ans.hi = 20;
    late.name = "lblLate";
    late.editor = "edtLate";
    late.writeOnLeave = true;
    return FormBuilder(Form::Kind::Row, panel)
        .text("lblA").slot(sym).text("lblB").br()
        .text("lblN").text("lblPlus", "+").slot(ans).text("lblEq", "=").text("lblS").br()
        .slot(late)
        .picture("imgSample")
        .buttons("btnNext", "btnOK", "btnRight")
        .build();
  }
};

// Never finds an exercise: its retry loop cannot succeed.
class StuckKind : public ExerciseKind {
 public:
  StuckKind() : ExerciseKind("t.stuck", FormBuilder(Form::Kind::Row, "pnlStuck").text("lblX").build()) {}
  Instance generate(Dice& dice) const override {
    while (dice.upTo(1) >= 0) {
    }
    return {};
  }
};

// "Is 7 even?" with a radio pair: 是 / 不是; the second is right.
class ChoiceKind : public ExerciseKind {
 public:
  ChoiceKind() : ExerciseKind("t.choice", MakeForm()) {}
  Instance generate(Dice&) const override {
    Instance i;
    i.text = {{"lblQ", "7 是偶数吗？"}};
    i.expect = {{"rbYes", ""}, {"rbNo", "1"}};
    return i;
  }

 private:
  static Form MakeForm() {
    SlotDef yes, no;
    yes.name = "rbYes";
    yes.input = no.input = Input::Radio;
    yes.group = no.group = "even";
    yes.text = "是";
    no.name = "rbNo";
    no.text = "不是";
    return FormBuilder(Form::Kind::Choice, "pnlChoice")
        .title("判断")
        .text("lblQ").br().slot(yes).slot(no)
        .picture("imgChoice")
        .buttons("btnChoiceNext", "btnChoiceOK", "btnChoiceRight")
        .build();
  }
};

// A word of at most as many letters as this draw allows.
class WordKind : public ExerciseKind {
 public:
  WordKind() : ExerciseKind("t.word", MakeForm()) {}
  Instance generate(Dice& dice) const override {
    Instance i;
    i.maxLen["edWord"] = dice.between(3, 3);
    i.text = {{"lblW", "三个字母"}};
    i.expect = {{"edWord", "abc"}};
    return i;
  }

 private:
  static Form MakeForm() {
    SlotDef word;
    word.name = "edWord";
    word.input = Input::Text;
    word.maxLen = 8;
    return FormBuilder(Form::Kind::Row, "pnlWord")
        .text("lblW").slot(word)
        .picture("imgWord")
        .buttons("btnWordNext", "btnWordOK", "btnWordRight")
        .build();
  }
};

// Drawn in one of two layouts with different slots; both share one row of
// buttons' names and one result picture's name.
class LayoutsKind : public ExerciseKind {
 public:
  LayoutsKind() : ExerciseKind("t.layouts", {MakeForm(0, "+"), MakeForm(1, "×")}) {}
  Instance generate(Dice& dice) const override {
    Instance i;
    i.variant = dice.between(0, 1);
    std::string n = std::to_string(i.variant);
    i.text = {{"lblLayA" + n, "2"}, {"lblLayS" + n, i.variant ? "12" : "7"}};
    i.expect = {{"lblLay" + n, i.variant ? "6" : "5"}};
    return i;
  }

 private:
  static Form MakeForm(int v, const std::string& sign) {
    std::string n = std::to_string(v);
    SlotDef slot;
    slot.name = "lblLay" + n;
    slot.editor = "edtLay" + n;
    slot.hi = 20;
    return FormBuilder(Form::Kind::Row, "pnlLayout" + n)
        .title("简便计算")
        .text("lblLayA" + n).text("", sign).slot(slot).text("", "=").text("lblLayS" + n)
        .picture("imgLay")
        .buttons("btnLayNext", "btnLayOK", "btnLayRight")
        .build();
  }
};

struct Sample {
  Registry registry;
  GradeDef grade;
  Sample(ResizeRule rule = ResizeRule::CentreTagZero) {
    registry.add(std::make_unique<SampleKind>("t.one", "pnlOne"));
    registry.add(std::make_unique<SampleKind>("t.two", "pnlTwo"));
    registry.add(std::make_unique<StuckKind>());
    registry.add(std::make_unique<ChoiceKind>());
    registry.add(std::make_unique<WordKind>());
    registry.add(std::make_unique<SampleKind>("t.three", "pnlThree"));
    registry.add(std::make_unique<LayoutsKind>());
    grade.grade = 9;
    grade.resize = rule;
    grade.pages = {{"PageOne", {"t.one"}, true}, {"PageTwo", {"t.two"}, false}, {"PageStuck", {"t.stuck"}, true},
                   {"PageTabs", {"t.choice", "t.word"}, true, {"判断", "填写"}}, {"PageSoon", {}, true},
                   {"PageLayouts", {"t.three", "t.layouts"}, true, {"交换律", "简便计算"}}};
    grade.modules = {{9, 1, 0, "one", {"t.one"}, false}, {9, 2, 1, "two", {"t.two"}, false},
                     {9, 3, 2, "stuck", {"t.stuck"}, false}};
    grade.modules.push_back({9, 4, 3, "choice", {"t.choice"}, false, {}, 0});
    grade.modules.push_back({9, 5, 3, "word", {"t.word"}, false, {}, 1});
    grade.modules.push_back({9, 6, 4, "soon", {}, false});
    grade.modules.push_back({9, 7, 5, "layouts", {"t.layouts"}, false, {}, 1});
    grade.menus = {{"pmSample", {{">", 1, ">"}, {"=", 2, "="}, {"<", 3, "<"}}}};
  }
};

template <class W>
W* Find(QWidget* in, const char* name) {
  return in->findChild<W*>(QString::fromLatin1(name));
}

void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

}  // namespace

class PracticeViewsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    auto& cfg = lumadi::ParamConfig();
    cfg.RightVoice = cfg.WrongVoice = cfg.RightAnmt = cfg.WrongAnmt = true;
  }

  void numberSlotWritesOnEveryChangeAndOnLeaving() {
    Sample s;
    TPracticeFrame frame(s.grade, s.registry);
    frame.show();
    frame.ShowModule(1, true);
    auto* label = Find<QLabel>(&frame, "lblAns");
    auto* spin = Find<QSpinBox>(&frame, "edtAns");
    QVERIFY(label && spin);
    QVERIFY(!spin->isVisible());
    QCOMPARE(spin->maximum(), 20);
    Click(label);
    QVERIFY(spin->isVisible());
    spin->setValue(7);
    QCOMPARE(label->text(), QStringLiteral("7"));
    spin->setValue(8);
    QCOMPARE(label->text(), QStringLiteral("8"));
    label->setText(QStringLiteral("?"));
    frame.controller("t.one")->view()->closeEditors();
    QVERIFY(!spin->isVisible());
    QCOMPARE(label->text(), QStringLiteral("8"));
  }

  void lateSlotWritesOnlyOnLeaving() {
    Sample s;
    TPracticeFrame frame(s.grade, s.registry);
    frame.show();
    frame.ShowModule(1, true);
    auto* label = Find<QLabel>(&frame, "lblLate");
    auto* spin = Find<QSpinBox>(&frame, "edtLate");
    Click(label);
    spin->setValue(4);
    QCOMPARE(label->text(), QStringLiteral("?"));
    // Pressing 确定 leaves the spin edit first, so its value counts.
    Click(Find<QPushButton>(&frame, "btnOK"));
    QCOMPARE(label->text(), QStringLiteral("4"));
    QVERIFY(!spin->isVisible());
  }

  void symbolMenuWritesIntoTheSlotLastClicked() {
    Sample s;
    TPracticeFrame frame(s.grade, s.registry);
    frame.show();
    frame.ShowModule(1, true);
    frame.ShowModule(2, true);
    QMenu* menu = frame.symbolMenu(QStringLiteral("pmSample"));
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 3);
    // No slot clicked yet: choosing an item changes nothing.
    menu->actions()[0]->trigger();
    auto* two = Find<QLabel>(frame.pageList()->widget(1), "lblSym");
    auto* one = Find<QLabel>(frame.pageList()->widget(0), "lblSym");
    QCOMPARE(two->text(), QStringLiteral("?"));
    Click(two);
    menu->close();
    QCOMPARE(frame.symbolTarget(QStringLiteral("pmSample")), two);
    menu->actions()[2]->trigger();
    QCOMPARE(two->text(), QStringLiteral("<"));
    QCOMPARE(one->text(), QStringLiteral("?"));
  }

  void checkShowsTheLastVerdictAndRevealKeepsTheAnswer() {
    lumadi::RecordingFeedback feedback;
    Sample s;
    TPracticeFrame frame(s.grade, s.registry);
    frame.show();
    frame.ShowModule(1, true);
    auto* pic = Find<QLabel>(&frame, "imgSample");
    QVERIFY(pic->pixmap().isNull());
    Click(Find<QPushButton>(&frame, "btnOK"));
    QCOMPARE(pic->accessibleName(), QStringLiteral("错误"));
    QCOMPARE(feedback.animation.shown.back().first, 2);
    QCOMPARE(feedback.sound.played.back().filename().string(), std::string("Wrong.mp3"));

    TExerciseController* ctl = frame.controller("t.one");
    Find<QLabel>(&frame, "lblSym")->setText(QString::fromStdString(ctl->instance().expect.at("lblSym")));
    Find<QLabel>(&frame, "lblAns")->setText(QStringLiteral("5"));
    Find<QLabel>(&frame, "lblLate")->setText(QStringLiteral("2"));
    Click(Find<QPushButton>(&frame, "btnOK"));
    QCOMPARE(pic->accessibleName(), QStringLiteral("正确"));
    QCOMPARE(feedback.animation.shown.back().first, 1);

    Click(Find<QPushButton>(&frame, "btnRight"));
    QVERIFY(Find<QWidget>(&frame, "pnlOne_R")->isVisible());
    QCOMPARE(Find<QLabel>(&frame, "lblAnsR")->text(), QStringLiteral("5"));
    QCOMPARE(Find<QLabel>(&frame, "lblAR")->text(), Find<QLabel>(&frame, "lblA")->text());
    QCOMPARE(Find<QLabel>(&frame, "lblPlusR")->text(), QStringLiteral("+"));
    QCOMPARE(Find<QLabel>(&frame, "lblAns")->text(), QStringLiteral("5"));
    QCOMPARE(pic->accessibleName(), QStringLiteral("正确"));
  }

  void resizeCentresTagZeroPanels_data() {
    QTest::addColumn<int>("rule");
    QTest::addColumn<QSize>("frameSize");
    QTest::newRow("centred") << int(ResizeRule::CentreTagZero) << QSize(1200, 900);
    QTest::newRow("smaller frame, scrolls") << int(ResizeRule::CentreTagZero) << QSize(120, 80);
    QTest::newRow("clamped") << int(ResizeRule::CentreAllClamped) << QSize(120, 80);
  }

  void resizeCentresTagZeroPanels() {
    QFETCH(int, rule);
    QFETCH(QSize, frameSize);
    Sample s(static_cast<ResizeRule>(rule));
    TPracticeFrame frame(s.grade, s.registry);
    frame.show();
    frame.ShowModule(1, true);
    frame.ShowModule(2, true);
    auto* one = Find<QWidget>(&frame, "pnlOne");
    auto* two = Find<QWidget>(&frame, "pnlTwo");
    two->setProperty("Tag", 5);
    two->move(7, 9);
    frame.resize(frameSize);
    QTest::qWait(1);
    // A panel larger than its page starts at the page's margin (8 pixels),
    // and the page scrolls to the rest: nothing is cut off out of reach.
    auto centred = [](int room, int size) { return size + 16 <= room ? room / 2 - size / 2 : 8; };
    QPoint oneAt(centred(frameSize.width(), one->width()), centred(frameSize.height(), one->height()));
    QCOMPARE(one->pos(), oneAt);
    QScrollArea* area = frame.scrollAreas(0).at(0);
    QVERIFY(area->widget()->width() >= one->x() + one->width());
    QVERIFY(area->widget()->height() >= one->y() + one->height());
    if (rule == int(ResizeRule::CentreAllClamped)) {
      QCOMPARE(two->pos().x(), centred(frameSize.width(), two->width()));
    } else {
      QCOMPARE(two->pos(), QPoint(7, 9));
      QScrollArea* shown = frame.scrollAreas(1).at(0);
      // The page that shows has scroll bars when its panels need them.
      QCOMPARE(shown->horizontalScrollBar()->isVisible(), two->x() + two->width() > shown->viewport()->width());
    }
  }

  void backgroundsWithATagAreWhite() {
    Sample s;
    TPracticeFrame frame(s.grade, s.registry);
    frame.ShowModule(1, true);
    frame.ShowModule(2, true);
    frame.InitFrame();
    auto* back = Find<QWidget>(frame.pageList()->widget(0), "Back00");
    QVERIFY(back);
    QCOMPARE(back->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(!Find<QWidget>(frame.pageList()->widget(1), "Back01"));
  }

  // Keyboard: the first "?" has the focus; a digit opens the editor with it;
  // a symbol the menu offers fills a symbol slot, others do nothing; Escape
  // leaves the editor and the slot as they were; Enter moves on and, on the
  // last slot, presses 确定; Tab follows the reading order to the buttons.
  void keyboardAnswering() {
    lumadi::RecordingFeedback feedback;
    Sample s;
    TPracticeFrame frame(s.grade, s.registry);
    frame.show();
    QApplication::setActiveWindow(&frame);
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    frame.ShowModule(1, true);
    auto* sym = Find<QLabel>(&frame, "lblSym");
    auto* ans = Find<QLabel>(&frame, "lblAns");
    auto* spin = Find<QSpinBox>(&frame, "edtAns");
    QCOMPARE(QApplication::focusWidget(), sym);
    QTest::keyClick(sym, Qt::Key_Plus);  // not in this menu
    QCOMPARE(sym->text(), QStringLiteral("?"));
    QTest::keyClicks(sym, QStringLiteral(">"));
    QCOMPARE(sym->text(), QStringLiteral(">"));
    QCOMPARE(frame.symbolTarget(QStringLiteral("pmSample")), sym);
    QTest::keyClick(sym, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), ans);
    QTest::keyClicks(ans, QStringLiteral("1"));
    QVERIFY(spin->isVisible());
    QCOMPARE(QApplication::focusWidget(), spin);
    QTest::keyClicks(spin, QStringLiteral("2"));
    QCOMPARE(spin->value(), 12);
    QCOMPARE(ans->text(), QStringLiteral("12"));
    QTest::keyClick(spin, Qt::Key_Escape);
    QVERIFY(!spin->isVisible());
    QCOMPARE(ans->text(), QStringLiteral("?"));
    QCOMPARE(QApplication::focusWidget(), ans);
    QTest::keyClicks(ans, QStringLiteral("5"));
    QTest::keyClick(spin, Qt::Key_Return);
    QCOMPARE(ans->text(), QStringLiteral("5"));
    QCOMPARE(ans->accessibleName(), QStringLiteral("答案空格 2: 5"));
    auto* late = Find<QLabel>(&frame, "lblLate");
    QCOMPARE(QApplication::focusWidget(), late);
    QTest::keyClick(late, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(&frame, "btnNext"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), late);
    QTest::keyClicks(late, QStringLiteral("2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the last slot: 确定
    auto* pic = Find<QLabel>(&frame, "imgSample");
    QCOMPARE(pic->accessibleName(),
             QString::fromStdString(frame.controller("t.one")->instance().expect.at("lblSym")) == ">"
                 ? QStringLiteral("正确")
                 : QStringLiteral("错误"));
    // Space opens the menu under the slot, not at the mouse pointer.
    sym->setFocus();
    QTest::keyClick(sym, Qt::Key_Space);
    QMenu* menu = frame.symbolMenu(QStringLiteral("pmSample"));
    QTRY_VERIFY(menu->isVisible());
    QPoint under = sym->mapToGlobal(QPoint(0, sym->height()));
    QVERIFY2((menu->pos() - under).manhattanLength() < 40, qPrintable(QStringLiteral("menu at %1,%2, slot at %3,%4")
        .arg(menu->x()).arg(menu->y()).arg(under.x()).arg(under.y())));
    // The menu is known to a screen reader.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::PopupMenu);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("选择符号"));
    menu->close();
    // Ctrl+N is 下一题 and Ctrl+R 正确答案; the buttons say so.
    QVERIFY(Find<QPushButton>(&frame, "btnNext")->toolTip().contains(QStringLiteral("Ctrl+N")));
    QVERIFY(Find<QPushButton>(&frame, "btnRight")->toolTip().contains(QStringLiteral("Ctrl+R")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(Find<QWidget>(&frame, "pnlOne_R")->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QVERIFY(!Find<QWidget>(&frame, "pnlOne_R")->isVisible());
    QCOMPARE(QApplication::focusWidget(), sym);
    QCOMPARE(ans->text(), QStringLiteral("?"));
    QCOMPARE(ans->accessibleName(), QStringLiteral("答案空格 2"));
  }

  // Opening a spin edit keeps it within its slot: nothing beside it moves.
  void editorOpensWithinItsSlot() {
    Sample s;
    TPracticeFrame frame(s.grade, s.registry);
    frame.show();
    frame.ShowModule(1, true);
    auto* ans = Find<QLabel>(&frame, "lblAns");
    auto* slot = ans->parentWidget();
    auto* after = Find<QLabel>(&frame, "lblEq");
    QRect slotBefore = slot->geometry(), afterBefore = after->geometry();
    Click(ans);
    auto* spin = Find<QSpinBox>(&frame, "edtAns");
    QVERIFY(spin->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(slot->geometry(), slotBefore);
    QCOMPARE(after->geometry(), afterBefore);
    QVERIFY(slot->rect().contains(spin->geometry()));
  }

  // A Choice form: a radio pair, one checked at a time; the right one
  // checked is right, and the right-answer copy shows it checked.
  // Pages with tabs: the module picks its tab. A text slot takes at most
  // as many characters as this draw allows.
  void choiceFormTabsAndLimits() {
    lumadi::RecordingFeedback feedback;
    Sample s;
    TPracticeFrame frame(s.grade, s.registry);
    frame.show();
    frame.ShowModule(4, true);
    QTabWidget* tabs = frame.tabs(3);
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("判断"));
    QCOMPARE(tabs->currentIndex(), 0);
    auto* yes = Find<QRadioButton>(&frame, "rbYes");
    auto* no = Find<QRadioButton>(&frame, "rbNo");
    QCOMPARE(yes->text(), QStringLiteral("是"));
    Click(yes);
    Click(no);
    QVERIFY(no->isChecked() && !yes->isChecked());
    Click(Find<QPushButton>(&frame, "btnChoiceOK"));
    QCOMPARE(Find<QLabel>(&frame, "imgChoice")->accessibleName(), QStringLiteral("正确"));
    Click(Find<QPushButton>(&frame, "btnChoiceRight"));
    QVERIFY(Find<QRadioButton>(&frame, "rbNoR")->isChecked());
    QVERIFY(!Find<QRadioButton>(&frame, "rbYesR")->isChecked());
    Click(Find<QPushButton>(&frame, "btnChoiceNext"));
    QVERIFY(!no->isChecked() && !yes->isChecked());
    Click(yes);
    Click(Find<QPushButton>(&frame, "btnChoiceOK"));
    QCOMPARE(Find<QLabel>(&frame, "imgChoice")->accessibleName(), QStringLiteral("错误"));
    QCOMPARE(Find<QWidget>(&frame, "pnlChoice")->accessibleName(), QStringLiteral("判断"));

    frame.ShowModule(5, true);
    QCOMPARE(tabs->currentIndex(), 1);
    auto* word = Find<QLineEdit>(&frame, "edWord");
    QCOMPARE(word->maxLength(), 3);
    QTest::keyClicks(word, QStringLiteral("abcd"));
    QCOMPARE(word->text(), QStringLiteral("abc"));
    Click(Find<QPushButton>(&frame, "btnWordOK"));
    QCOMPARE(Find<QLabel>(&frame, "imgWord")->accessibleName(), QStringLiteral("正确"));
  }

  // An exercise of several layouts shows the drawn one, on a stack inside
  // its tab that the pupil cannot turn; a new exercise may turn it, and the
  // page is worked on whichever layout shows.
  void theExercisePicksItsLayout() {
    lumadi::RecordingFeedback feedback;
    Sample s;
    TPracticeFrame frame(s.grade, s.registry);
    QVERIFY(testing::ShowActive(frame));
    frame.ShowModule(7, true);
    QTabWidget* tabs = frame.tabs(5);
    QVERIFY(tabs);
    QCOMPARE(tabs->currentIndex(), 1);
    auto* stack = Find<QStackedWidget>(&frame, "pnlLayout0_Layouts");
    QVERIFY(stack && stack->isVisible());
    QCOMPARE(stack->accessibleName(), QStringLiteral("简便计算"));
    TExerciseController* ctl = frame.controller("t.layouts");
    QCOMPARE(ctl->views().size(), size_t(2));
    testing::PageDriver page(frame);
    std::set<int> seen;
    for (int tries = 0; tries < 60 && seen.size() < 2; ++tries) {
      if (tries) page.press(*ctl, 0);
      int v = ctl->instance().variant;
      seen.insert(v);
      QCOMPARE(stack->currentIndex(), v);
      QCOMPARE(stack->currentWidget(), ctl->view());
      QVERIFY(!ctl->views()[static_cast<size_t>(1 - v)]->isVisible());
      QVERIFY(ctl->view()->isAncestorOf(QApplication::focusWidget()));
      QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lblLay%1").arg(v));
      page.answerByKeyboard(*ctl, ctl->kind().answers(ctl->instance()));
      QCOMPARE(page.mark(*ctl), QStringLiteral("正确"));
      page.press(*ctl, 2);
      QVERIFY(ctl->view()->rightShown());
      QCOMPARE(Find<QLabel>(ctl->view(), qPrintable(QStringLiteral("lblLay%1R").arg(v)))->text(),
               QString::fromStdString(ctl->instance().expect.begin()->second));
    }
    QCOMPARE(seen.size(), size_t(2));
  }

  // Pictures and panels a screen reader would meet without a name get a
  // short one: the panel, the result picture before any check, the
  // right-answer row, a figure by what it shows.
  void anonymousPartsHaveShortNames() {
    SlotDef ans;
    ans.name = "lblBranchAns";
    ans.editor = "edtBranchAns";
    TFormView view(FormBuilder(Form::Kind::Row, "pnlBranch")
                       .figure("branch").br().text("lblBranchTop").slot(ans)
                       .picture("imgBranch")
                       .buttons("btnBranchNext", "btnBranchOK", "btnBranchRight")
                       .build());
    Instance inst;
    inst.text = {{"lblBranchTop", "7"}};
    inst.expect = {{"lblBranchAns", "3"}};
    view.showInstance(inst);
    QCOMPARE(view.accessibleName(), QStringLiteral("练习"));
    QCOMPARE(Find<QLabel>(&view, "imgBranch")->accessibleName(), QStringLiteral("判断结果"));
    QCOMPARE(Find<QWidget>(&view, "pnlBranch_R")->accessibleName(), QStringLiteral("正确答案"));
    auto* figure = view.findChild<TFigureView*>();
    QVERIFY(figure);
    QCOMPARE(figure->accessibleName(), QStringLiteral("分解图：一个数分成两个数"));
  }

  // Short of width, a long line breaks before its last "=": the answer part
  // goes below the expression, and the width the form asks for stays at
  // least that of the unbroken line (so the page never flips between the two).
  void aLongLineBreaksBeforeItsLastEquals() {
    SlotDef a, b;
    a.name = "lblF1";
    a.editor = "edtF1";
    b.name = "lblF2";
    b.editor = "edtF2";
    TFormView view(FormBuilder(Form::Kind::Row, "pnlLong")
                       .text("lblS1", "66").text("", "+").text("", "66").text("", "+").text("", "66").text("", "+")
                       .text("", "66").text("", "=").text("lblS3", "264")
                       .text("lblEq", "=").slot(a).text("", "×").slot(b)
                       .buttons("btnLongNext", "btnLongOK", "btnLongRight")
                       .build());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* first = Find<QLabel>(&view, "lblS1");
    auto* eq = Find<QLabel>(&view, "lblEq");
    auto* last = Find<QLabel>(&view, "lblF2");
    int wide = view.wideWidth();
    auto rowOf = [&](QWidget* w) { return w->mapTo(&view, QPoint(0, w->height() / 2)).y(); };
    QCOMPARE(rowOf(eq), rowOf(first));
    view.setNarrow(true);
    view.adjustSize();
    QTRY_VERIFY(rowOf(eq) > rowOf(first) + first->height() / 2);
    QCOMPARE(rowOf(last), rowOf(eq));
    QVERIFY(view.width() < wide);
    // Broken, it still asks for at least the unbroken width: the page keeps
    // it broken until there is room for the whole line.
    QVERIFY(view.wideWidth() >= wide);
    view.setNarrow(false);
    view.adjustSize();
    QTRY_COMPARE(rowOf(eq), rowOf(first));
    QCOMPARE(view.width(), wide);
  }

  // A comparison of two long numbers has no "=": short of width it breaks
  // before its sign, in the question and in the right-answer row, and gives
  // up the room that balanced its result picture.
  void aLongComparisonBreaksBeforeItsSign() {
    const std::string kBig1 = "999 999 999 999 999 999 999 999 999", kBig2 = "999 999 999 999 999 999 999 999 998";
    SlotDef sym;
    sym.name = "lblCmp";
    sym.input = Input::Symbol;
    sym.menu = "pmSample";
    TFormView view(FormBuilder(Form::Kind::Row, "pnlCompare")
                       .text("lblBig1", kBig1).slot(sym).text("lblBig2", kBig2)
                       .picture("imgCompare")
                       .buttons("btnCmpNext", "btnCmpOK", "btnCmpRight")
                       .build());
    Instance inst;
    inst.text = {{"lblBig1", kBig1}, {"lblBig2", kBig2}};
    view.showInstance(inst);
    Instance revealed = inst;
    revealed.text = {{"lblBig1R", kBig1}, {"lblCmpR", ">"}, {"lblBig2R", kBig2}};
    view.showRight(revealed);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto rowOf = [&](const char* name) {
      auto* w = Find<QWidget>(&view, name);
      return w->mapTo(&view, QPoint(0, w->height() / 2)).y();
    };
    // How far the question's middle lies left of the form's.
    auto offCentre = [&] {
      QWidget* question = Find<QWidget>(&view, "lblBig1")->parentWidget();
      return view.width() / 2 - question->geometry().center().x();
    };
    int wide = view.wideWidth();
    for (const char* name : {"lblCmp", "lblBig2"}) QCOMPARE(rowOf(name), rowOf("lblBig1"));
    int centred = offCentre();
    view.setNarrow(true);
    view.adjustSize();
    QTRY_VERIFY(rowOf("lblCmp") > rowOf("lblBig1"));
    QCOMPARE(rowOf("lblBig2"), rowOf("lblCmp"));
    QVERIFY(rowOf("lblCmpR") > rowOf("lblBig1R"));
    QCOMPARE(rowOf("lblBig2R"), rowOf("lblCmpR"));
    QVERIFY(view.width() < wide);
    QVERIFY(offCentre() > centred + 15);  // no room kept left of it against the picture
    QVERIFY(view.wideWidth() >= wide);
    view.setNarrow(false);
    view.adjustSize();
    QTRY_COMPARE(rowOf("lblCmp"), rowOf("lblBig1"));
    QCOMPARE(view.width(), wide);
    QCOMPARE(offCentre(), centred);
  }

  // A lesson without exercises says they are coming.
  void unbuiltModuleShowsItsCard() {
    Sample s;
    TPracticeFrame frame(s.grade, s.registry);
    frame.show();
    QVERIFY(frame.HasModule(1));
    QVERIFY(!frame.HasModule(6));
    QVERIFY(!frame.HasModule(99));
    frame.ShowModule(6, true);
    QCOMPARE(frame.pageList()->currentIndex(), 4);
    auto* card = Find<QLabel>(&frame, "lblComingSoon");
    QVERIFY(card && card->isVisible());
    QCOMPARE(card->text(), QStringLiteral("这一课的练习即将推出"));
  }

  void aGeneratorThatCannotFinishLeavesThePageAlone() {
    Sample s;
    TPracticeFrame frame(s.grade, s.registry);
    frame.ShowModule(3, true);
    QCOMPARE(frame.pageList()->currentIndex(), 2);
    QVERIFY(!frame.controller("t.stuck")->hasExercise());
  }
};

QTEST_MAIN(PracticeViewsTest)
#include "PracticeViewsTest.moc"
