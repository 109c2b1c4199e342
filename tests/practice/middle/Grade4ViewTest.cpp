// The grade-4 frame: every built module answered by control name, judged and
// revealed; the division tabs; the protractor worked by mouse events and kept
// across exercises; the resize rule; screenshots on request.
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>

#include "AllGrades.h"
#include "ExerciseController.h"
#include "FormView.h"
#include "PageDriver.h"
#include "ProtractorView.h"
#include "RecordingFeedback.h"
#include "TempDir.h"
#include "UntIniLanguage.h"
#include "UntXiaoXue04.h"

using namespace lumadi::practice;
using lumadi::practice::grade4::TLiangJiaoQi;
using lumadi::practice::grade4::TLiangJiaoQiBox;
using lumadi::practice::testing::PageDriver;

namespace {

// Returns the grade-4 definition from AllExercises; the page and module lookups below index into
// it.
const GradeDef& Grade4Def() { return *AllExercises().grade(4); }

void Mouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  // The global point is mapped from the widget point, so handlers that read either see the same
  // spot.
  QMouseEvent e(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
  // sendEvent delivers synchronously, so the widget has handled the event by the time this
  // returns.
  QApplication::sendEvent(w, &e);
}
void Move(QWidget* w, QPointF at, bool pressed) {
  // The buttons field holds the left button only during a drag, which is how a move is told apart
  // from a hover.
  Mouse(w, QEvent::MouseMove, at, Qt::NoButton, pressed ? Qt::LeftButton : Qt::NoButton);
}
void Press(QWidget* w, QPointF at) { Mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
// After a release no button is held, so buttons is empty.
void Release(QWidget* w, QPointF at) { Mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }

// The screen point (dx, dy) from the protractor's centre in its own frame.
QPointF FromCentre(const TLiangJiaoQi& t, double dx, double dy) {
  // Rotates (dx, dy) by the protractor's turn and adds the centre: at a turn of 90, (0, −230) maps
  // to (c.X + 230, c.Y).
  double a = t.Angle() * std::numbers::pi / 180;
  lumadi::TPointF c = t.CentrePoint();
  return {c.X + dx * std::cos(a) - dy * std::sin(a), c.Y + dx * std::sin(a) + dy * std::cos(a)};
}

}  // namespace

// QtTest runs the private slots in order, with initTestCase before all of them and cleanupTestCase
// after.
class Grade4ViewTest : public QObject {
  Q_OBJECT
  TempDir dir_;
  // Owned here; SetLanguage gets only its raw pointer, which cleanupTestCase clears before this
  // object goes away.
  std::unique_ptr<lumadi::TMyIniLanguage> language_;

  // Shows the tab holding `kind` when its page has tabs.
  static void ShowTabOf(TfrmXiaoXue04& frame, int page, const std::string& kind) {
    QTabWidget* tabs = frame.tabs(page);
    if (!tabs) return;
    // The tab index is the kind's position in its page's kinds list, so the tabs must follow that
    // order.
    const auto& kinds = Grade4Def().pages[static_cast<size_t>(page)].kinds;
    tabs->setCurrentIndex(static_cast<int>(std::find(kinds.begin(), kinds.end(), kind) - kinds.begin()));
  }

 private slots:
  void initTestCase() {
    // The file is written before the language object reads it, and it selects LangID 2052.
    std::ofstream(dir_ / "ParamConfig.ini") << "[Language]\nLangID=2052\n";
    language_ = std::make_unique<lumadi::TMyIniLanguage>(dir_ / "ParamConfig.ini",
                                                         std::filesystem::path(LUMADI_SOURCE_DIR) / "assets");
    lumadi::SetLanguage(language_.get());
    lumadi::practice::testing::AllFeedbackOn();
  }

  void cleanupTestCase() { lumadi::SetLanguage(nullptr); }

  void everyBuiltModule_data() {
    QTest::addColumn<int>("tag");
    // Each module that has kinds gets one row; modules without kinds get none.
    for (const ModuleDef& m : Grade4Def().modules)
      if (!m.kinds.empty()) QTest::newRow(qPrintable(QStringLiteral("tag %1").arg(m.tag))) << m.tag;
  }

  void everyBuiltModule() {
    QFETCH(int, tag);
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue04 frame;
    frame.resize(1100, 760);
    frame.show();
    frame.InitFrame();
    frame.ShowModule(tag, true);
    const ModuleDef& module = *Grade4Def().module(tag);
    // For each built tag the page shown is tag − 1, and its object name is that page's name in the
    // definition.
    QCOMPARE(frame.pageList()->currentIndex(), tag - 1);
    QWidget* page = frame.pageList()->currentWidget();
    QCOMPARE(page->objectName().toStdString(), Grade4Def().pages[static_cast<size_t>(tag - 1)].name);

    for (const std::string& id : module.kinds) {
      ShowTabOf(frame, module.page, id);
      TExerciseController* ctl = frame.controller(id);
      QVERIFY(ctl && ctl->hasExercise());
      const Form& form = ctl->kind().form(0);
      // The expected answers are taken before any click, so they describe the instance being
      // judged.
      auto answers = ctl->kind().answers(ctl->instance());

      // As used here, buttons[1] judges, buttons[2] reveals and buttons[0] starts a new exercise;
      // judging untouched slots must show the 错误 picture.
      PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[1]));
      auto* picture = PageDriver::findIn<QLabel>(page, form.pictures[0]);
      QCOMPARE(picture->accessibleName(), QStringLiteral("错误"));

      PageDriver(frame).fillRight(*ctl);
      PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[1]));
      QCOMPARE(picture->accessibleName(), QStringLiteral("正确"));
      // After a right answer, the last animation shown records 1.
      QCOMPARE(feedback.animation.shown.back().first, 1);

      PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[2]));
      for (const SlotDef& s : form.answerSlots) {
        auto* r = PageDriver::findIn<QLabel>(page, s.name + "R");
        QVERIFY(r);
        // Each R label is shown exactly when its slot is not hidden; the text of symbol slots is
        // left unchecked.
        QCOMPARE(r->isVisible(), !ctl->instance().hidden.count(s.name));
        if (r->isVisible() && s.input != Input::Symbol) QCOMPARE(r->text().toStdString(), answers[s.name]);
      }

      PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[0]));
      // A new exercise clears the mark picture and resets every answer slot to "?".
      QVERIFY(picture->pixmap().isNull());
      for (const SlotDef& s : form.answerSlots)
        QCOMPARE(PageDriver::findIn<QLabel>(page, s.name)->text(), QStringLiteral("?"));
    }
  }

  // The class's name in the answer row comes from the language file; the
  // popup writes its caption.
  void angleClassNames() {
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue04 frame;
    frame.resize(1100, 760);
    frame.show();
    frame.ShowModule(3, true);
    PageDriver driver(frame);
    TExerciseController* ctl = frame.controller("g4.angle_class");
    const std::map<long long, QString> names = {{90, "直角"}, {180, "平角"}, {360, "周角"}};
    // Sixty exercises run in a row, each answered, judged, revealed and replaced.
    for (int tries = 0; tries < 60; ++tries) {
      long long angle = ctl->instance().num.at("angle");
      // Under 90 is 锐角 and 91 to 179 is 钝角; any other angle must be 90, 180 or 360, and names.at
      // throws for anything else.
      QString want = angle < 90 ? "锐角" : angle < 180 && angle > 90 ? "钝角" : names.at(angle);
      driver.fill(ctl->kind().form(0).answerSlots[0], want.toStdString());
      driver.click("btnJiaoFenLei_OK");
      QCOMPARE(driver.mark(*ctl), QStringLiteral("正确"));
      driver.click("btnJiaoFenLei_RightAnswer");
      QCOMPARE(driver.find<QLabel>("lblJiaoFenLeiR")->text(), want);
      driver.click("btnJiaoFenLei_Next");
    }
    // The paint box keeps a fixed size of 478 × 256.
    QCOMPARE(driver.find<QWidget>("pbJiaoFenLei")->size(), QSize(478, 256));
  }

  void divisionTabs() {
    TfrmXiaoXue04 frame;
    frame.resize(1100, 760);
    frame.show();
    frame.ShowModule(7, true);
    QWidget* page = frame.pageList()->currentWidget();
    // Tag 7's page holds both long-division kinds in one tab control.
    auto* tabs = page->findChild<QTabWidget*>("JvPageControl1");
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("商是一位数的除法"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("商是两位数的除法"));
    QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("TabSheet1"));
    QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("TabSheet2"));
    // Each tab has its bracket and buttons under the given names.
    for (const char* name : {"imgBiSuanChuFa1ChuHao", "RzBiSuanChuFa1DengHao", "btnBiSuanChuFa1_Next",
                             "btnBiSuanChuFa1_OK", "BtnBiSuanChuFa1_RightAnswer", "imgBiSuanChuFa1ChuHaoR"})
      QVERIFY2(tabs->widget(0)->findChild<QWidget*>(name), name);
    for (const char* name : {"imgBiSuanChuFa2ChuHao", "RzBiSuanChuFa2DengHao01", "RzBiSuanChuFa2DengHao02",
                             "BtnBiSuanChuFa2_Next", "BtnBiSuanChuFa2_OK", "BtnBiSuanChuFa2_RightAnswer"})
      QVERIFY2(tabs->widget(1)->findChild<QWidget*>(name), name);
    // Tag 7 renews both; the tab shown stays as the pupil left it.
    tabs->setCurrentIndex(1);
    Instance one = frame.controller("g4.long_division_one_digit")->instance();
    Instance two = frame.controller("g4.long_division_two_digit")->instance();
    // ShowModule is repeated up to five times until the one-digit instance changes, since a new
    // draw may repeat the old one.
    for (int i = 0; i < 5 && one == frame.controller("g4.long_division_one_digit")->instance(); ++i)
      frame.ShowModule(7, true);
    QVERIFY(!(one == frame.controller("g4.long_division_one_digit")->instance()));
    // The renewal must leave the second tab current.
    QCOMPARE(tabs->currentIndex(), 1);
    Q_UNUSED(two);
  }

  void protractorByMouse() {
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue04 frame;
    frame.resize(1100, 800);
    frame.show();
    frame.ShowModule(2, true);
    PageDriver driver(frame);
    auto* box = driver.find<TLiangJiaoQiBox>("pbLiangJiaoQi");
    auto* show = driver.find<QCheckBox>("rzchckbxShowLiangJiaoQi");
    QVERIFY(box && show);
    // The box has a fixed size of 577 × 465, and the protractor starts hidden because the check
    // box is unchecked.
    QCOMPARE(box->size(), QSize(577, 465));
    QVERIFY(!show->isChecked());
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // The repaint makes the first paint happen now, which creates the protractor.
    box->repaint();
    TLiangJiaoQi* tool = box->protractor();
    QVERIFY(tool);  // made at the first paint, its centre 105 px below the vertex
    QCOMPARE(tool->CentrePoint().X, 288.0f);
    // The vertex sits at (288, 232), so the centre starts at y = 232 + 105 = 337.
    QCOMPARE(tool->CentrePoint().Y, 232.0f + 105);
    // Only the paint box is painted: the row of the check box below it keeps
    // the panel's colour, not the picture's background.
    {
      QWidget* view = box->parentWidget();
      QImage shot = view->grab().toImage();
      const auto& fig = frame.controller("g4.angle_measure")->instance().fig;
      QColor back(static_cast<int>(fig.at("backRed")), static_cast<int>(fig.at("backGreen")),
                  static_cast<int>(fig.at("backBlue")));
      // The parent is more than 4 px taller than the box, so its bottom-right pixel lies outside
      // the box, in the check box row.
      QVERIFY(shot.height() > box->height() + 4);
      QVERIFY(QColor(shot.pixel(view->width() - 3, view->height() - 3)) != back);
      // The box's own corner pixel has the exercise's background colour.
      QCOMPARE(QColor(shot.pixel(box->width() - 3, box->height() - 3)), back);
    }

    // Hidden: a drag over its body moves nothing.
    QPointF body = FromCentre(*tool, 0, -100);
    Press(box, body);
    Move(box, body + QPointF(30, 20), true);
    Release(box, body + QPointF(30, 20));
    // While the check box is unchecked the drag is ignored, and the centre stays at 288.
    QCOMPARE(tool->CentrePoint().X, 288.0f);

    show->click();
    // Hovering: a hand over the body, a cross over the handle.
    Move(box, body, false);
    QCOMPARE(box->cursor().shape(), Qt::PointingHandCursor);
    // The handle lies 230 px above the centre in the tool's own frame.
    QPointF handle = FromCentre(*tool, 0, -230);
    Move(box, handle, false);
    QCOMPARE(box->cursor().shape(), Qt::CrossCursor);
    // The body dragged by (30, 20); a press with no move before it grabs.
    Press(box, body);
    Move(box, body + QPointF(10, 5), true);
    Move(box, body + QPointF(30, 20), true);
    Release(box, body + QPointF(30, 20));
    // 288 + 30 = 318 and 337 + 20 = 357: the body moves by the whole pointer travel, first step
    // included.
    QCOMPARE(tool->CentrePoint().X, 318.0f);
    QCOMPARE(tool->CentrePoint().Y, 357.0f);
    // A drag that starts outside it moves nothing.
    Press(box, QPointF(5, 5));
    Move(box, QPointF(60, 60), true);
    Release(box, QPointF(60, 60));
    // A press outside the tool starts no drag, so the centre stays at 318.
    QCOMPARE(tool->CentrePoint().X, 318.0f);
    // The handle dragged a quarter turn clockwise about the centre.
    lumadi::TPointF c = tool->CentrePoint();
    handle = FromCentre(*tool, 0, -230);
    Press(box, handle);
    // The pointer walks a 230 px circle about the centre in 5° steps, from straight up (−90° on
    // screen) to the right (0°), a quarter turn clockwise on screen.
    for (int deg = 5; deg <= 90; deg += 5) {
      double a = (-90 + deg) * std::numbers::pi / 180;
      Move(box, QPointF(c.X + 230 * std::cos(a), c.Y + 230 * std::sin(a)), true);
    }
    Release(box, QPointF(c.X + 230, c.Y));
    // The tool ends turned 90, with its centre within 0.05 px of where it was.
    QVERIFY2(std::abs(tool->Angle() - 90) < 0.01, qPrintable(QString::number(tool->Angle())));
    QVERIFY(std::abs(tool->CentrePoint().X - c.X) < 0.05 && std::abs(tool->CentrePoint().Y - c.Y) < 0.05);

    // A new exercise leaves its place and turn, and gives it its new colour.
    driver.click("btnJiaoDuLiang_Next");
    const Instance& inst = frame.controller("g4.angle_measure")->instance();
    // The same protractor object is kept across exercises, along with its turn and place.
    QCOMPARE(box->protractor(), tool);
    QVERIFY(std::abs(tool->Angle() - 90) < 0.01);
    QCOMPARE(tool->CentrePoint().X, c.X);
    // The tool's colour is the instance's tool colour at alpha 160.
    QCOMPARE(QColor::fromRgba(tool->Colour()),
             QColor(int(inst.fig.at("toolRed")), int(inst.fig.at("toolGreen")), int(inst.fig.at("toolBlue")), 160));
    // The frame's end releases it.
    frame.DoneFrame();
    // After DoneFrame the box holds no protractor.
    QCOMPARE(box->protractor(), nullptr);
  }

  // Every content panel is centred, never left of or above the frame's corner.
  void panelsCentredAndClamped() {
    TfrmXiaoXue04 frame;
    // One frame is reused, first large and then smaller than its panel.
    for (QSize size : {QSize(1200, 900), QSize(420, 300)}) {
      frame.resize(size);
      frame.show();
      frame.ShowModule(2, true);
      // Processing events lets the resize lay out the widgets before positions are read.
      QApplication::processEvents();
      auto* panel = frame.pageList()->currentWidget()->findChild<TFormView*>("JvPanel2");
      QVERIFY(panel);
      QVERIFY(panel->x() >= 0 && panel->y() >= 0);
      QWidget* content = panel->parentWidget();
      // Centring is checked only when the frame is wider than the panel by more than 16 px;
      // otherwise only the clamp at 0 is checked.
      if (size.width() > panel->width() + 16)
        QVERIFY(std::abs(panel->x() + panel->width() / 2 - content->width() / 2) <= 1);
    }
  }

  void unknownTagDoesNothing() {
    TfrmXiaoXue04 frame;
    frame.ShowModule(3, true);
    // Tags 21 and 0 have no module, so the page from tag 3, index 2, stays shown.
    frame.ShowModule(21, true);
    frame.ShowModule(0, true);
    QCOMPARE(frame.pageList()->currentIndex(), 2);
    // 19 pages serve 20 tags because tags 11 and 12 share one.
    QCOMPARE(frame.pageList()->count(), 19);
    QCOMPARE(frame.objectName(), QStringLiteral("frmXiaoXue04"));
    // Tags 11 and 12 share a page; 13 to 20 sit one page lower.
    QCOMPARE(Grade4Def().module(12)->page, 10);
    QCOMPARE(Grade4Def().module(13)->page, 11);
    QCOMPARE(Grade4Def().module(20)->page, 18);
  }

  // Set LUMADI_SCREENSHOTS to a folder to save pictures of the pages.
  void screenshots() {
    QString dir = qEnvironmentVariable("LUMADI_SCREENSHOTS");
    // Without the variable the slot is skipped rather than failed.
    if (dir.isEmpty()) QSKIP("LUMADI_SCREENSHOTS not set");
    lumadi::RecordingFeedback feedback;
    for (QSize size : {QSize(1024, 768), QSize(1600, 1000)}) {
      // Each size gets a new frame, so each starts from InitFrame.
      TfrmXiaoXue04 frame;
      frame.resize(size);
      frame.show();
      frame.InitFrame();
      QString suffix = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
      for (int tag : {1, 2, 3, 4, 5, 6, 7}) {
        frame.ShowModule(tag, true);
        const ModuleDef& m = *Grade4Def().module(tag);
        QWidget* page = frame.pageList()->currentWidget();
        for (size_t k = 0; k < m.kinds.size(); ++k) {
          ShowTabOf(frame, m.page, m.kinds[k]);
          TExerciseController* ctl = frame.controller(m.kinds[k]);
          const Form& form = ctl->kind().form(0);
          PageDriver(frame).fillRight(*ctl);
          PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[1]));
          PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[2]));
          // On tag 2 the protractor is shown and a level picture is saved first; it is then turned
          // by −40 and moved by (−30, −60), so the next picture shows it turned and moved.
          if (tag == 2) {
            PageDriver::findIn<QCheckBox>(page, "rzchckbxShowLiangJiaoQi")->setChecked(true);
            auto* box = PageDriver::findIn<TLiangJiaoQiBox>(page, "pbLiangJiaoQi");
            QApplication::processEvents();
            box->repaint();
            QVERIFY(frame.grab().save(QStringLiteral("%1/grade4-tag2-level-%2.png").arg(dir, suffix)));
            box->protractor()->RotateBy(-40);
            box->protractor()->MoveBy(-30, -60);
            box->update();
          }
          QApplication::processEvents();
          // File names carry the tag, the kind's index within the module and the size, e.g.
          // grade4-tag7-1-1024x768.png.
          QVERIFY(frame.grab().save(QStringLiteral("%1/grade4-tag%2-%3-%4.png").arg(dir).arg(tag).arg(k).arg(suffix)));
        }
      }
    }
  }
};

// QTEST_MAIN creates the application object and runs the slots of one Grade4ViewTest.
QTEST_MAIN(Grade4ViewTest)
#include "Grade4ViewTest.moc"
