// Every grade-5 module with exercises opened in its frame and worked by
// control name (each tab), judged and revealed; the point markers, the
// comparison menu, the pocket calculator's caption, the keypad's limit, the
// calculator edits and page 6's hidden tabs; screenshots on request.
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <fstream>
#include <functional>
#include <memory>

#include "AllGrades.h"
#include "CalcWindow.h"
#include "Dice.h"
#include "FigureView.h"
#include "PageDriver.h"
#include "RecordingFeedback.h"
#include "TempDir.h"
#include "UntIniLanguage.h"
#include "UntJianDanJiSuanQi.h"
#include "UntXiaoXue05.h"

using namespace lumadi::practice;
using lumadi::practice::testing::DrawWhere;
using lumadi::practice::testing::PageDriver;

namespace {

// Every test here reads pages, modules and exercise kinds from this grade-5 definition instead of
// hard-coding them, so adding a module to the definition adds it to everyModule and to the
// page-name check.
const GradeDef& Grade5Def() { return *AllExercises().grade(5); }

// Shows the tab of the page that holds exercise `id` (pages with tabs).
void ShowTabOf(TPracticeFrame& frame, int page, const std::string& id) {
  // The page index is zero-based, and callers pass tag - 1, so tag 2's tabs belong to page 1.
  const PageDef& def = Grade5Def().pages[static_cast<size_t>(page)];
  QTabWidget* tabs = frame.tabs(page);
  // A page without a tab widget has all its exercises on one view, so there is nothing to switch
  // and the current view is left as it is.
  if (!tabs) return;
  // Walks the page's kinds. Where one equals id, it selects the tab that tabOfKind maps that
  // kind's index to. If id is listed twice, the last match wins. An id the page does not list
  // leaves the tab unchanged.
  for (size_t k = 0; k < def.kinds.size(); ++k)
    if (def.kinds[k] == id) tabs->setCurrentIndex(def.tabOfKind(k));
}

}  // namespace

// Each private slot runs as one Qt Test case, with initTestCase before all of them and
// cleanupTestCase after. Every case builds and shows its own TfrmXiaoXue05, so no widget state
// carries over between cases.
class Grade5ViewTest : public QObject {
  Q_OBJECT
  TempDir dir_;
  // Owned here so that the pointer handed to SetLanguage stays valid for the whole run.
  // cleanupTestCase clears the global pointer before this member is destroyed.
  std::unique_ptr<lumadi::TMyIniLanguage> language_;

 private slots:
  // Order matters. The ini must exist before TMyIniLanguage reads it, and the language must be set
  // before any frame is built, so that captions come out as the Chinese strings compared below.
  void initTestCase() {
    // Instructions and captions from the shipped Simplified Chinese file.
    std::ofstream(dir_ / "ParamConfig.ini") << "[Language]\nLangID=2052\n";
    // Reads the assets folder of the source tree, not a copy, so a change to the shipped language
    // file shows up in these tests.
    language_ = std::make_unique<lumadi::TMyIniLanguage>(dir_ / "ParamConfig.ini",
                                                         std::filesystem::path(LUMADI_SOURCE_DIR) / "assets");
    lumadi::SetLanguage(language_.get());
    // This runs once for the whole run; everyModule then expects feedback.animation.shown to gain
    // an entry after each judgement.
    lumadi::practice::testing::AllFeedbackOn();
  }

  // Leaves no global pointer to language_, which is destroyed with the test object.
  void cleanupTestCase() { lumadi::SetLanguage(nullptr); }

  // Checks the frame without InitFrame: its name, 33 pages, and page 24 at index 23 (tags are
  // one-based, indices zero-based). It also checks the comparison menu and the card for an
  // unfinished lesson.
  void frameShell() {
    TfrmXiaoXue05 frame;
    QCOMPARE(frame.objectName(), QStringLiteral("frmXiaoXue05"));
    QCOMPARE(frame.pageList()->count(), 33);
    QCOMPARE(frame.pageList()->widget(23)->objectName(), QStringLiteral("Page24_KanTuXieFenShu"));
    QMenu* menu = frame.symbolMenu("pmBiJiaoDaXiao");
    QVERIFY(menu);
    QStringList items;
    // Appending each action's data integer to its text pins both the symbol and the value it
    // stands for, so a reordered or renumbered menu fails.
    for (QAction* a : menu->actions()) items << a->text() + QString::number(a->data().toInt());
    QCOMPARE(items, QStringList({">0", "=1", "<2"}));
    // A lesson still to come shows its card.
    frame.resize(1024, 700);
    // The frame is shown before the visibility check on lblComingSoon, which would otherwise be
    // false.
    frame.show();
    // Tag 7 has no exercises, so HasModule is false and its page shows the lblComingSoon card
    // instead.
    frame.ShowModule(7, true);
    QVERIFY(!frame.HasModule(7));
    QVERIFY(PageDriver(frame).find<QLabel>("lblComingSoon")->isVisible());
    frame.ShowModule(34, true);  // not a module: nothing happens
    // Index 6 is tag 7's page selected above. It is unchanged, so the call with tag 34, beyond the
    // 33 pages, did not move the list.
    QCOMPARE(frame.pageList()->currentIndex(), 6);
  }

  // Adds one row per module that has exercise kinds. Modules with an empty kinds list, such as tag
  // 7, get no row.
  void everyModule_data() {
    QTest::addColumn<int>("tag");
    for (const ModuleDef& m : Grade5Def().modules)
      if (!m.kinds.empty()) QTest::newRow(qPrintable(QStringLiteral("tag %1").arg(m.tag))) << m.tag;
  }

  // For each kind of the module, runs through judging an empty answer, filling the right one and
  // judging again, revealing, and then the next exercise. Button 0 gives the next exercise, 1
  // judges and 2 reveals.
  void everyModule() {
    QFETCH(int, tag);
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue05 frame;
    QVERIFY(lumadi::practice::testing::ShowActive(frame, {1100, 760}));
    frame.InitFrame();
    frame.ShowModule(tag, true);
    const ModuleDef& module = *Grade5Def().module(tag);
    // The page shown for a tag is at index tag - 1, and its object name must equal the
    // definition's page name at that index, so the frame and the definition agree on page order.
    QCOMPARE(frame.pageList()->currentIndex(), tag - 1);
    QWidget* page = frame.pageList()->currentWidget();
    QCOMPARE(page->objectName().toStdString(), Grade5Def().pages[static_cast<size_t>(tag - 1)].name);
    PageDriver driver(frame);

    for (const std::string& id : module.kinds) {
      // On a tabbed page, controllers on other tabs are hidden. The tab is switched first so that
      // the isVisible check below can pass.
      ShowTabOf(frame, tag - 1, id);
      TExerciseController* ctl = frame.controller(id);
      QVERIFY(ctl && ctl->hasExercise());
      QVERIFY(ctl->view()->isVisible());
      const Form& form = PageDriver::form(*ctl);
      // Maps each slot name to its expected text; the reveal labels are compared against it below.
      auto answers = ctl->kind().answers(ctl->instance());

      // Unanswered: wrong.
      driver.press(*ctl, 1);
      // Judging an unanswered exercise marks it wrong. The first value of the last animation entry
      // is 2 after a wrong mark and 1 after a right one, as the check after the right answer
      // shows.
      QCOMPARE(driver.mark(*ctl), QStringLiteral("错误"));
      QCOMPARE(feedback.animation.shown.back().first, 2);

      // The same exercise is filled with its right answers and judged again, so the mark changes
      // without a new draw.
      driver.fillRight(*ctl);
      driver.press(*ctl, 1);
      QCOMPARE(driver.mark(*ctl), QStringLiteral("正确"));
      QCOMPARE(feedback.animation.shown.back().first, 1);

      // Button 2 reveals the answers.
      driver.press(*ctl, 2);
      QVERIFY(ctl->view()->rightShown());
      // Each answer slot's expected text is shown in a label named after the slot plus "R". Slots
      // hidden in this instance and radio slots are skipped.
      for (const SlotDef& s : form.answerSlots) {
        if (ctl->instance().hidden.count(s.name) || s.input == Input::Radio) continue;
        auto* r = driver.find<QLabel>(s.name + "R");
        QVERIFY2(r && r->isVisible(), s.name.c_str());
        QCOMPARE(r->text().toStdString(), answers[s.name]);
      }

      // 下一题 clears the mark and puts every slot back.
      driver.press(*ctl, 0);
      // After the next exercise, the mark is empty and the reveal is off again.
      QCOMPARE(driver.mark(*ctl), QString());
      QVERIFY(!ctl->view()->rightShown());
    }
  }

  // A marker becomes "." and clears the others of its row; a new exercise
  // puts them all back to "?".
  void pointMarkers() {
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue05 frame;
    QVERIFY(lumadi::practice::testing::ShowActive(frame, {1100, 760}));
    frame.ShowModule(2, true);
    PageDriver driver(frame);
    TExerciseController* ctl = frame.controller("g5.tenths_times_tenths");
    // Only instances whose factors a and b multiply to at least 1000 are accepted, for example 25
    // × 40 = 1000. This keeps the four-plus-digit case that puts the Num11 and Num12 digit cells
    // in use below. The check fails if DrawWhere returns false.
    QVERIFY(DrawWhere(frame, "g5.tenths_times_tenths", [](const Instance& i) { return i.num.at("a") * i.num.at("b") >= 1000; }));
    auto* first = driver.find<QLabel>("lblXShChXSh01_Point01");
    auto* second = driver.find<QLabel>("lblXShChXSh01_Point02");
    QCOMPARE(first->text(), QStringLiteral("?"));
    // Starting from "?", a click sets the marker to ".".
    PageDriver::click(first);
    QCOMPARE(first->text(), QStringLiteral("."));
    PageDriver::click(second);
    QCOMPARE(second->text(), QStringLiteral("."));
    // The second marker's click cleared the first marker, checked through the slot widget that
    // holds it.
    QCOMPARE(SlotOf(first)->text(), QString());
    // The marker lies between the first two digits of the sum.
    auto* d1 = driver.find<QWidget>("lblXShChXSh01_Num11");
    auto* d2 = driver.find<QWidget>("lblXShChXSh01_Num12");
    // Only horizontal centres are compared. The marker's centre must fall strictly between the
    // centres of the first two digit cells.
    QPoint centre = SlotOf(first)->geometry().center();
    QVERIFY(centre.x() > SlotOf(d1)->geometry().center().x());
    QVERIFY(centre.x() < SlotOf(d2)->geometry().center().x());
    // A new exercise puts the second marker, and with it the row, back to "?".
    driver.press(*ctl, 0);
    QCOMPARE(second->text(), QStringLiteral("?"));
  }

  // The comparison label pops up pmBiJiaoDaXiao and becomes the frame's one
  // SymbolTarget; the pocket calculator shows its result, and a new
  // exercise gives it back its caption.
  void compareAndPocketCalculator() {
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue05 frame;
    QVERIFY(lumadi::practice::testing::ShowActive(frame, {1100, 760}));
    frame.ShowModule(3, true);
    PageDriver driver(frame);
    TExerciseController* ctl = frame.controller("g5.compare_product");
    auto* sign = driver.find<QLabel>("lblXSCXSBiJiaoDaXiaoBiJiaoHao");
    // The click pops up pmBiJiaoDaXiao and records the sign label as that menu's target.
    PageDriver::click(sign);
    QCOMPARE(frame.symbolTarget("pmBiJiaoDaXiao"), sign);
    // Asking with an empty name gives the same label, so the frame keeps one target shared by its
    // menus.
    QCOMPARE(frame.symbolTarget(QString()), sign);
    // The menu is closed so that it does not stay open over the calculator steps that follow.
    frame.symbolMenu("pmBiJiaoDaXiao")->close();

    auto* pocket = driver.find<TfrmJianDanJiSuan>("frmXSCXSBiJiaoDaXiaoJiSuanQi");
    QVERIFY(pocket);
    // The caption before any use, which the next exercise must restore.
    QCOMPARE(pocket->button()->text(), QStringLiteral("计算器"));
    PageDriver::click(pocket->button());
    QVERIFY(pocket->calcEdit()->panelOpen());
    // An expression ending in "=" is evaluated, and its result becomes the button's caption: 1.5 ×
    // 4 gives "6".
    pocket->calcEdit()->pad()->typeText(QStringLiteral("1.5*4="));
    QCOMPARE(pocket->button()->text(), QStringLiteral("6"));
    // The next exercise resets the caption to the calculator's name.
    driver.press(*ctl, 0);
    QCOMPARE(pocket->button()->text(), QStringLiteral("计算器"));
  }

  // The product's label takes at most ten characters from the keypad.
  void keypadLimit() {
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue05 frame;
    QVERIFY(lumadi::practice::testing::ShowActive(frame, {1100, 760}));
    frame.ShowModule(4, true);
    PageDriver driver(frame);
    auto* label = driver.find<QLabel>("lblXShChXShuJinSiZhiNum03");
    // The label's "Tag" property holds the character limit, here 10.
    QCOMPARE(label->property("Tag").toInt(), 10);
    PageDriver::click(label);
    // Current returns the keypad that the label click opened; it must not be null.
    auto* pad = TfrmUntJianDanJianPan::Current();
    QVERIFY(pad);
    // Twelve presses of key 1 leave exactly ten 1s, so the last two are dropped at the limit.
    for (int k = 0; k < 12; ++k) pad->keypad()->key(1)->click();
    QCOMPARE(label->text(), QStringLiteral("1111111111"));
    pad->close();
    QVERIFY(!driver.find<QLabel>("lblXShChXShuJinSiZhiBaoLiuXiaoShu")->text().startsWith("Lang"));
  }

  // A calculator edit takes a typed value or the drop-down calculator's
  // result, and a new exercise puts "0" back.
  void calculatorEdits() {
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue05 frame;
    QVERIFY(lumadi::practice::testing::ShowActive(frame, {1100, 760}));
    frame.ShowModule(5, true);
    // Tag 5 is page index 4, whose tab widget has three tabs; the third is checked by its caption.
    QTabWidget* tabs = frame.tabs(4);
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(2), QStringLiteral("乘减"));
    // Index 1 is the second tab, where chain_plus is fetched next.
    tabs->setCurrentIndex(1);
    PageDriver driver(frame);
    TExerciseController* ctl = frame.controller("g5.chain_plus");
    auto* a = driver.find<TCalcEdit>("cxXSChengJiaA");
    QVERIFY(a);
    QCOMPARE(a->text(), QStringLiteral("0"));
    a->openPanel();
    a->pad()->typeText(QStringLiteral("0.3*0.2="));
    // The drop-down result 0.3 × 0.2 is stored in the view's entry under the edit's own name as
    // "0.06".
    QCOMPARE(ctl->view()->entry().text["cxXSChengJiaA"], std::string("0.06"));
    // The line edit inside the calculator edit carries the "_Edit" suffix, while the entry key
    // below is the base name without it.
    auto* b = driver.find<QLineEdit>("cxXSChengJiaB_Edit");
    PageDriver::click(b);
    QTest::keyClicks(b, QStringLiteral("12.5"));
    QCOMPARE(ctl->view()->entry().text["cxXSChengJiaB"], std::string("12.5"));
    // The next exercise puts both edits back to "0".
    driver.press(*ctl, 0);
    QCOMPARE(a->text(), QStringLiteral("0"));
    QCOMPARE(b->text(), QStringLiteral("0"));
  }

  // Page 6 shows the drawn type's layout; the pupil cannot pick the other.
  void shortcutTypes() {
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue05 frame;
    QVERIFY(lumadi::practice::testing::ShowActive(frame, {1100, 760}));
    frame.ShowModule(6, true);
    PageDriver driver(frame);
    TExerciseController* ctl = frame.controller("g5.shortcut");
    // Drawing variants 0, 1, then 0 again checks that the layout follows the variant in both
    // directions, not only on the first draw.
    for (int variant : {0, 1, 0}) {
      QVERIFY(DrawWhere(frame, "g5.shortcut", [variant](const Instance& i) { return i.variant == variant; }));
      // Variant 0 uses panel pnlXSJianBian01 and variant 1 uses pnlXSJianBian02.
      QCOMPARE(ctl->view()->objectName(), variant == 0 ? QStringLiteral("pnlXSJianBian01") : QStringLiteral("pnlXSJianBian02"));
      QVERIFY(ctl->view()->isVisible());
      // Page index 5 (tag 6) has no tab widget, so the pupil has no control for switching between
      // the two layouts.
      QCOMPARE(frame.tabs(5), nullptr);
      // Each layout must also judge right once filled, not just appear.
      driver.fillRight(*ctl);
      driver.press(*ctl, 1);
      QCOMPARE(driver.mark(*ctl), QStringLiteral("正确"));
    }
  }

  // Set LUMADI_SCREENSHOTS to a folder to save the pages, answered and
  // revealed, at two sizes.
  void screenshots() {
    QString dir = qEnvironmentVariable("LUMADI_SCREENSHOTS");
    // The test is skipped, not failed, when the variable is unset.
    if (dir.isEmpty()) QSKIP("LUMADI_SCREENSHOTS not set");
    // A shot names the module tag, the kind to draw, the file stem, and a predicate that picks the
    // instance to draw.
    struct Shot {
      int tag;
      const char* id;
      const char* name;
      std::function<bool(const Instance&)> want;
    };
    auto any = [](const Instance&) { return true; };
    const std::vector<Shot> shots = {
        {1, "g5.decimal_times_whole", "tag1-a", [](const Instance& i) { return i.variant == 0; }},
        {1, "g5.decimal_times_whole", "tag1-b", [](const Instance& i) { return i.variant == 1; }},
        {2, "g5.tenths_times_tenths", "tag2-tab1", any},
        {2, "g5.decimal_times_decimal", "tag2-tab2", [](const Instance& i) { return i.num.at("d1") + i.num.at("d2") == 4; }},
        {2, "g5.decimal_times_decimal", "tag2-tab2-below1", [](const Instance& i) {
           // Adds a*b < 10000 to the tag2-tab2 condition, so this shot differs from that one only
           // in the product's size.
           return i.num.at("d1") + i.num.at("d2") == 4 && i.num.at("a") * i.num.at("b") < 10000;
         }},
        {3, "g5.compare_product", "tag3", any},
        {4, "g5.rounded_product", "tag4", any},
        {5, "g5.chain_minus", "tag5", any},
        {6, "g5.shortcut", "tag6-type1", [](const Instance& i) { return i.variant == 0; }},
        {6, "g5.shortcut", "tag6-type2", [](const Instance& i) { return i.variant == 1; }},
        {24, "g5.read_fraction", "tag24-circle", [](const Instance& i) { return i.num.at("circle") == 1; }},
        {24, "g5.read_fraction", "tag24-strip", [](const Instance& i) { return i.num.at("circle") == 0; }},
        {25, "g5.unit_fraction", "tag25-tab2", any},
        {25, "g5.division_as_fraction", "tag25-tab1", any},
        {26, "g5.mixed_to_improper", "tag26", any},
        {27, "g5.equivalent_fraction", "tag27", any},
    };
    // A fresh frame is built for each of the two window sizes.
    for (QSize size : {QSize(1024, 768), QSize(1600, 1000)}) {
      lumadi::RecordingFeedback feedback;
      TfrmXiaoXue05 frame;
      QVERIFY(lumadi::practice::testing::ShowActive(frame, size));
      for (const Shot& shot : shots) {
        frame.ShowModule(shot.tag, true);
        // The shot's tab is brought up before drawing, so the drawn exercise is the one in view.
        ShowTabOf(frame, shot.tag - 1, shot.id);
        QVERIFY(DrawWhere(frame, shot.id, shot.want));
        PageDriver page(frame);
        // Every controller on the page that is visible is filled, judged and revealed, so the
        // picture shows marks and reveal labels. Controllers on other tabs are skipped.
        for (const std::string& id : Grade5Def().module(shot.tag)->kinds) {
          TExerciseController* ctl = frame.controller(id);
          if (!ctl->view()->isVisible()) continue;
          page.fillRight(*ctl);
          page.press(*ctl, 1);
          page.press(*ctl, 2);
        }
        // Waiting 50 ms lets pending paint events run before the grab.
        QTest::qWait(50);
        // Writes dir/grade5-<name>-<width>x<height>.png; a failed save fails the test.
        QVERIFY(frame.grab().save(QStringLiteral("%1/grade5-%2-%3x%4.png").arg(dir, shot.name).arg(size.width()).arg(size.height())));
      }
    }
  }
};

// Generates main for this class. The moc include is needed because the Q_OBJECT class is defined
// in this .cpp.
QTEST_MAIN(Grade5ViewTest)
#include "Grade5ViewTest.moc"
