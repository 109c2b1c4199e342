// The slot widgets grades 4–6 add: decimal spin, fraction, keypad label,
// decimal-point toggle and point markers, and the text box's limit. Each is
// worked from the keyboard (typing, Enter, Tab, Escape) and by mouse, and
// tells a screen reader what it shows.
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QtTest>

#include "FormBuilder.h"
#include "FormView.h"
#include "CalcWindow.h"
#include "SlotWidgets.h"
#include "UntJianDanJiSuanQi.h"
#include "UntJianDanJianPan.h"
#include "UntJianDanJianPanForm.h"

using namespace lumadi::practice;

namespace {

SlotDef Def(Input input, const char* name, int maxLen = 0) {
  SlotDef d;
  d.input = input;
  d.name = name;
  d.maxLen = maxLen;
  if (input == Input::DecSpin) {
    d.editor = std::string(name) + "_Edit";
    d.lo = 0;
    d.hi = 100;
    d.decimals = 2;
  }
  if (input == Input::PointMarker) d.group = "points";
  return d;
}

// One slot of `input` followed by an ordinary number slot, so Enter and Tab
// have somewhere to go.
Form OneSlot(Input input, int maxLen = 0) {
  SlotDef after;
  after.name = "lblAfter";
  after.editor = "edtAfter";
  return FormBuilder(Form::Kind::Row, "pnlSlots")
      .text("lblQ", "题").slot(Def(input, "slotUnderTest", maxLen)).slot(after)
      .buttons("btnN", "btnOK", "btnR")
      .build();
}

struct Shown {
  std::unique_ptr<TFormView> view;
  TSlot* slot = nullptr;
  bool ok = false;
};

Shown Show(Input input, int maxLen = 0) {
  Shown s;
  s.view = std::make_unique<TFormView>(OneSlot(input, maxLen));
  s.view->show();
  QApplication::setActiveWindow(s.view.get());
  s.ok = QTest::qWaitForWindowActive(s.view.get());
  s.view->showInstance(Instance{});
  s.slot = s.view->slotsInOrder().at(0);
  s.view->focusFirstSlot();
  return s;
}

// Types `keys` into whatever has the focus: "\n" Enter, "\t" Tab, "\b"
// Backspace, "\x1b" Escape, "\x7f" Delete, "\x01" Shift+Tab.
void Type(const QString& keys) {
  for (QChar c : keys) {
    QWidget* w = QApplication::focusWidget();
    QVERIFY(w);
    if (c == '\n') QTest::keyClick(w, Qt::Key_Return);
    else if (c == '\t') QTest::keyClick(w, Qt::Key_Tab);
    else if (c == '\b') QTest::keyClick(w, Qt::Key_Backspace);
    else if (c == QChar(0x1b)) QTest::keyClick(w, Qt::Key_Escape);
    else if (c == QChar(0x7f)) QTest::keyClick(w, Qt::Key_Delete);
    else if (c == QChar(0x01)) QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier);
    else QTest::keyClicks(w, QString(c));
  }
}

}  // namespace

Q_DECLARE_METATYPE(lumadi::practice::Input)

class SlotWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  // Typed keys, then Enter: the slot reads the answer, the focus is on the
  // next slot, and the slot's accessible name says what it shows.
  void keyboardFillsEachInput_data() {
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("maxLen");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("reads");
    QTest::addColumn<QString>("named");
    QTest::newRow("decimal") << Input::DecSpin << 0 << "2.5" << "2.5" << "答案空格 1: 2.5";
    QTest::newRow("decimal whole") << Input::DecSpin << 0 << "30" << "30" << "答案空格 1: 30";
    QTest::newRow("decimal hundredths") << Input::DecSpin << 0 << "0.75" << "0.75" << "答案空格 1: 0.75";
    QTest::newRow("fraction by Enter") << Input::Fraction << 0 << "3\n4" << "3/4" << "分数空格 1: 3/4";
    QTest::newRow("fraction by slash") << Input::Fraction << 0 << "12/5" << "12/5" << "分数空格 1: 12/5";
    QTest::newRow("fraction limit") << Input::Fraction << 2 << "123\n456" << "12/45" << "分数空格 1: 12/45";
    QTest::newRow("fraction no letters") << Input::Fraction << 0 << "a7\nb" << "7/?" << "分数空格 1: 7/?";
    QTest::newRow("keypad") << Input::Keypad << 4 << "1.5" << "1.5" << "答案空格 1: 1.5";
    QTest::newRow("keypad limit") << Input::Keypad << 3 << "1234" << "123" << "答案空格 1: 123";
    QTest::newRow("keypad back") << Input::Keypad << 3 << "12\b" << "1" << "答案空格 1: 1";
    QTest::newRow("keypad signs") << Input::Keypad << 5 << "3*4" << "3×4" << "答案空格 1: 3×4";
    QTest::newRow("keypad delete") << Input::Keypad << 5 << "34\x7f" << "?" << "答案空格 1";
    QTest::newRow("point toggle") << Input::PointToggle << 0 << "." << "." << "小数点空格 1: .";
    QTest::newRow("point toggle space") << Input::PointToggle << 0 << " " << "." << "小数点空格 1: .";
    QTest::newRow("point toggle twice") << Input::PointToggle << 0 << "  " << "" << "小数点空格 1";
    QTest::newRow("point cleared") << Input::PointToggle << 0 << ".\b" << "" << "小数点空格 1";
    QTest::newRow("point marker") << Input::PointMarker << 0 << "." << "." << "小数点位置 1: .";
    QTest::newRow("text limit") << Input::Text << 3 << "abcd" << "abc" << "答案空格 1: abc";
  }

  void keyboardFillsEachInput() {
    QFETCH(Input, input);
    QFETCH(int, maxLen);
    QFETCH(QString, keys);
    QFETCH(QString, reads);
    QFETCH(QString, named);
    Shown s = Show(input, maxLen);
    QVERIFY(s.ok);
    // A point place has no unanswered state: like a borrow mark, it does
    // not take the focus from the first "?".
    bool point = input == Input::PointToggle || input == Input::PointMarker;
    QCOMPARE(SlotOf(QApplication::focusWidget()) == s.slot, !point);
    if (point) s.slot->focusTarget()->setFocus();
    Type(keys + "\n");
    QCOMPARE(s.slot->text(), reads);
    QCOMPARE(s.view->entry().text.at("slotUnderTest"), reads.toStdString());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lblAfter"));
    QCOMPARE(s.slot->focusTarget()->accessibleName(), named);
    // A new exercise makes it unanswered again.
    s.view->showInstance(Instance{});
    QVERIFY(s.slot->text() == QStringLiteral("?") || s.slot->text().isEmpty());
  }

  // Escape puts back what the slot held before this visit.
  void escapeKeepsTheSlotAsItWas_data() {
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("reads");
    QTest::newRow("decimal") << Input::DecSpin << "1.5" << "1.5";
    QTest::newRow("fraction") << Input::Fraction << "1\n2" << "1/2";
    QTest::newRow("keypad") << Input::Keypad << "42" << "42";
    QTest::newRow("text") << Input::Text << "ab" << "ab";
  }

  void escapeKeepsTheSlotAsItWas() {
    QFETCH(Input, input);
    QFETCH(QString, first);
    QFETCH(QString, reads);
    Shown s = Show(input, 4);
    QVERIFY(s.ok);
    Type(first + "\n");
    QCOMPARE(s.slot->text(), reads);
    // Back with Shift+Tab, type over it, then change one's mind.
    Type(QString(QChar(0x01)));
    QCOMPARE(SlotOf(QApplication::focusWidget()), s.slot);
    if (input == Input::Text || input == Input::Fraction) qobject_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
    Type("9");
    QVERIFY(s.slot->text() != reads);
    Type(QString(QChar(0x1b)));
    QCOMPARE(s.slot->text(), reads);
  }

  // Tab steps from the numerator to the denominator and on; Shift+Tab back.
  void fractionTabsThroughItsParts() {
    Shown s = Show(Input::Fraction);
    QVERIFY(s.ok);
    auto* fraction = qobject_cast<TFractionSlot*>(s.slot);
    QVERIFY(fraction);
    QCOMPARE(QApplication::focusWidget(), fraction->numerator());
    Type("\t");
    QCOMPARE(QApplication::focusWidget(), fraction->denominator());
    QCOMPARE(fraction->denominator()->objectName(), QStringLiteral("slotUnderTest_Den"));
    QCOMPARE(fraction->denominator()->accessibleName(), QStringLiteral("分数空格 1 分母"));
    Type(QString(QChar(0x01)));
    QCOMPARE(QApplication::focusWidget(), fraction->numerator());
    Type("\t\t");
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lblAfter"));
    // A tidied text comes back into both parts.
    fraction->setText(QStringLiteral("5/8"));
    QCOMPARE(fraction->numerator()->text(), QStringLiteral("5"));
    QCOMPARE(fraction->denominator()->text(), QStringLiteral("8"));
  }

  // The mouse opens the decimal spin edit; each change shows the shortest
  // text; a new exercise puts the editor back to its lowest value.
  void decimalSpinByMouse() {
    Shown s = Show(Input::DecSpin);
    QVERIFY(s.ok);
    auto* slot = qobject_cast<TNumberSlot*>(s.slot);
    QVERIFY(slot);
    auto* spin = qobject_cast<QDoubleSpinBox*>(slot->editor());
    QVERIFY(spin);
    QCOMPARE(spin->decimals(), 2);
    QCOMPARE(spin->singleStep(), 0.01);
    QTest::mouseClick(slot->label(), Qt::LeftButton);
    QVERIFY(spin->isVisible());
    spin->setValue(12.5);
    QCOMPARE(slot->label()->text(), QStringLiteral("12.5"));
    spin->setValue(12.0);
    QCOMPARE(slot->label()->text(), QStringLiteral("12"));
    s.view->showInstance(Instance{});
    QCOMPARE(slot->text(), QStringLiteral("?"));
    QCOMPARE(spin->value(), 0.0);
    // Limits of the draw cap the whole part.
    Instance limited;
    limited.maxLen["slotUnderTest"] = 1;
    s.view->showInstance(limited);
    QCOMPARE(spin->maximum(), 9.0);
  }

  // A click opens the keypad window under the label; its keys write into the
  // label within the slot's limit (per draw), and a new exercise closes it.
  void keypadWindowTypesIntoTheLabel() {
    Shown s = Show(Input::Keypad, 2);
    QVERIFY(s.ok);
    auto* slot = qobject_cast<TKeypadSlot*>(s.slot);
    QVERIFY(slot);
    Instance draw;
    draw.maxLen["slotUnderTest"] = 3;
    s.view->showInstance(draw);
    QTest::mouseClick(slot->label(), Qt::LeftButton);
    auto* pad = TfrmUntJianDanJianPan::Current();
    QVERIFY(pad);
    QCOMPARE(pad->keypad()->Target(), slot->label());
    QCOMPARE(pad->keypad()->MaxLength(), 3);
    QCOMPARE(pad->pos(), slot->label()->mapToGlobal(QPoint(0, slot->label()->height())));
    for (int tag : {1, 2, 3, 4}) pad->keypad()->key(tag)->click();
    QCOMPARE(slot->text(), QStringLiteral("123"));
    QCOMPARE(slot->label()->accessibleName(), QStringLiteral("答案空格 1: 123"));
    QCOMPARE(s.view->entry().text.at("slotUnderTest"), "123");
    s.view->showInstance(Instance{});
    QVERIFY(!TfrmUntJianDanJianPan::Current());
    QCOMPARE(slot->text(), QStringLiteral("?"));
  }

  // Point markers of one group in one exercise: choosing one clears the
  // others; another exercise's markers of the same group name stay; the
  // toggles switch on each click.
  void pointMarkersAreExclusivePerExercise() {
    auto form = [](const char* panel) {
      SlotDef a = Def(Input::PointMarker, "ptA"), b = Def(Input::PointMarker, "ptB"), t = Def(Input::PointToggle, "ptT");
      return FormBuilder(Form::Kind::Row, panel).slot(a).text("", "3").slot(b).text("", "5").slot(t).build();
    };
    QWidget host;
    auto* lay = new QVBoxLayout(&host);
    auto* one = new TFormView(form("pnlOne"));
    auto* two = new TFormView(form("pnlTwo"));
    lay->addWidget(one);
    lay->addWidget(two);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto label = [](TFormView* v, const char* name) { return v->findChild<QLabel*>(QString::fromLatin1(name)); };
    QTest::mouseClick(label(two, "ptA"), Qt::LeftButton);
    QTest::mouseClick(label(one, "ptA"), Qt::LeftButton);
    QCOMPARE(label(one, "ptA")->text(), QStringLiteral("."));
    QCOMPARE(label(one, "ptB")->text(), QStringLiteral("?"));
    QTest::mouseClick(label(one, "ptB"), Qt::LeftButton);
    QCOMPARE(one->entry().text.at("ptA"), "");
    QCOMPARE(one->entry().text.at("ptB"), ".");
    QCOMPARE(two->entry().text.at("ptA"), ".");
    // Clicking the chosen marker again takes the point away.
    QTest::mouseClick(label(one, "ptB"), Qt::LeftButton);
    QCOMPARE(one->entry().text.at("ptB"), "");
    // A toggle is independent of the markers and switches on each click.
    QTest::mouseClick(label(one, "ptT"), Qt::LeftButton);
    QCOMPARE(one->entry().text.at("ptT"), ".");
    QTest::mouseClick(label(one, "ptA"), Qt::LeftButton);
    QCOMPARE(one->entry().text.at("ptT"), ".");
    QTest::mouseClick(label(one, "ptT"), Qt::LeftButton);
    QCOMPARE(one->entry().text.at("ptT"), "");
    QCOMPARE(label(one, "ptT")->accessibleName(), QStringLiteral("小数点空格 3"));
    // Checked and tidied texts come back.
    Entry e;
    e.text = {{"ptA", ""}, {"ptB", "."}, {"ptT", "."}};
    one->setEntry(e);
    QCOMPARE(label(one, "ptB")->text(), QStringLiteral("."));
    QCOMPARE(label(one, "ptT")->text(), QStringLiteral("."));
  }

  // A calculator edit shows "0" for a new exercise; a typed digit replaces
  // it, the drop-down calculator's "=" writes its result; Enter moves on.
  // The pocket calculator reads "?" until its calculator gives a result,
  // which its button then shows; a new exercise brings the caption back.
  void calculatorSlots() {
    Form f = FormBuilder(Form::Kind::Row, "pnlCalc")
                 .slot(Def(Input::CalcEdit, "cxA"))
                 .slot(Def(Input::PocketCalc, "frmB"))
                 .buttons("btnNext", "btnOK", "btnRight")
                 .build();
    TFormView view(f);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    Instance inst;
    inst.text["frmB"] = "计算器";
    view.showInstance(inst);
    QCOMPARE(view.entry().text.at("cxA"), "0");
    QCOMPARE(view.entry().text.at("frmB"), "?");
    auto* edit = view.findChild<QLineEdit*>("cxA_Edit");
    edit->setFocus();
    QTest::keyClicks(edit, "2.5");
    QCOMPARE(view.entry().text.at("cxA"), "2.5");
    view.findChild<TCalcEdit*>("cxA")->openPanel();
    view.findChild<TCalcEdit*>("cxA")->pad()->typeText("0.3*0.2=");
    QCOMPARE(view.entry().text.at("cxA"), "0.06");

    auto* pocket = view.findChild<TfrmJianDanJiSuan*>("frmB");
    QCOMPARE(pocket->button()->text(), QStringLiteral("计算器"));
    QTest::mouseClick(pocket->button(), Qt::LeftButton);
    QVERIFY(pocket->calcEdit()->panelOpen());
    pocket->calcEdit()->pad()->typeText("1.5*4=");
    QCOMPARE(view.entry().text.at("frmB"), "6");
    QCOMPARE(pocket->button()->text(), QStringLiteral("6"));
    view.showInstance(inst);
    QCOMPARE(view.entry().text.at("cxA"), "0");
    QCOMPARE(view.entry().text.at("frmB"), "?");
    QCOMPARE(pocket->button()->text(), QStringLiteral("计算器"));
  }

  // Every input has a maker, and a maker can be replaced.
  void factoryMakesEveryInput() {
    QWidget parent;
    for (Input input : {Input::IntSpin, Input::Symbol, Input::BorrowMark, Input::Radio, Input::Text, Input::DecSpin,
                        Input::Fraction, Input::Keypad, Input::PointToggle, Input::PointMarker, Input::CalcEdit,
                        Input::PocketCalc}) {
      TSlot* slot = MakeSlot(Def(input, "x"), &parent);
      QVERIFY(slot);
      QCOMPARE(slot->property("slotInput").toInt(), static_cast<int>(input));
      QCOMPARE(slot->control()->objectName(), QStringLiteral("x"));
    }
    QCOMPARE(qobject_cast<TFractionSlot*>(MakeSlot(Def(Input::Fraction, "f"), &parent)) != nullptr, true);
    QCOMPARE(qobject_cast<TPointSlot*>(MakeSlot(Def(Input::PointMarker, "m"), &parent)) != nullptr, true);
  }
};

QTEST_MAIN(SlotWidgetsTest)
#include "SlotWidgetsTest.moc"
