// The generic practice views on a small made-up grade: number and symbol
// slots, the check cycle and its marks, the resize rules and backgrounds.
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "Dice.h"
#include "ExerciseController.h"
#include "FormBuilder.h"
#include "FormView.h"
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

struct Sample {
  Registry registry;
  GradeDef grade;
  Sample(ResizeRule rule = ResizeRule::CentreTagZero) {
    registry.add(std::make_unique<SampleKind>("t.one", "pnlOne"));
    registry.add(std::make_unique<SampleKind>("t.two", "pnlTwo"));
    registry.add(std::make_unique<StuckKind>());
    grade.grade = 9;
    grade.resize = rule;
    grade.pages = {{"PageOne", {"t.one"}, true}, {"PageTwo", {"t.two"}, false}, {"PageStuck", {"t.stuck"}, true}};
    grade.modules = {{9, 1, 0, "one", {"t.one"}, false}, {9, 2, 1, "two", {"t.two"}, false},
                     {9, 3, 2, "stuck", {"t.stuck"}, false}};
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
    QTest::newRow("smaller frame, negative") << int(ResizeRule::CentreTagZero) << QSize(120, 80);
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
    int x = frameSize.width() / 2 - one->width() / 2, y = frameSize.height() / 2 - one->height() / 2;
    if (rule == int(ResizeRule::CentreAllClamped)) {
      QCOMPARE(one->pos(), QPoint(std::max(0, x), std::max(0, y)));
      QCOMPARE(two->pos().x(), std::max(0, frameSize.width() / 2 - two->width() / 2));
    } else {
      QCOMPARE(one->pos(), QPoint(x, y));
      QCOMPARE(two->pos(), QPoint(7, 9));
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
