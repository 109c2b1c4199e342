// Every grade-3 module with exercises opened in its frame: answered right by
// control name, judged, revealed; the area picture; screenshots on request.
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <fstream>
#include <functional>
#include <memory>

#include "AllGrades.h"
#include "Dice.h"
#include "FractionFigure.h"
#include "Grade3Kinds.h"
#include "PageDriver.h"
#include "AreaFigure.h"
#include "AreaPainter.h"
#include "ExerciseController.h"
#include "FigureView.h"
#include "FormView.h"
#include "RecordingFeedback.h"
#include "TempDir.h"
#include "UntIniLanguage.h"
#include "UntParamConfig.h"
#include "UntXiaoXue03.h"

using namespace lumadi::practice;
using lumadi::practice::testing::DrawWhere;
using lumadi::practice::testing::PageDriver;

namespace {

const GradeDef& Grade3Def() { return *AllExercises().grade(3); }

}  // namespace

class Grade3ViewTest : public QObject {
  Q_OBJECT
  TempDir dir_;
  std::unique_ptr<lumadi::TMyIniLanguage> language_;

 private slots:
  void initTestCase() {
    // Unit names from the shipped Simplified Chinese language file.
    std::ofstream(dir_ / "ParamConfig.ini") << "[Language]\nLangID=2052\n";
    language_ = std::make_unique<lumadi::TMyIniLanguage>(dir_ / "ParamConfig.ini",
                                                         std::filesystem::path(LUMADI_SOURCE_DIR) / "assets");
    lumadi::SetLanguage(language_.get());
    lumadi::practice::testing::AllFeedbackOn();
  }

  void cleanupTestCase() { lumadi::SetLanguage(nullptr); }

  void everyModule_data() {
    QTest::addColumn<int>("tag");
    for (const ModuleDef& m : Grade3Def().modules)
      if (!m.kinds.empty()) QTest::newRow(qPrintable(QStringLiteral("tag %1").arg(m.tag))) << m.tag;
  }

  void everyModule() {
    QFETCH(int, tag);
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue03 frame;
    frame.resize(1100, 760);
    frame.show();
    frame.InitFrame();
    frame.ShowModule(tag, true);
    const ModuleDef& module = *Grade3Def().module(tag);
    QCOMPARE(frame.pageList()->currentIndex(), tag - 1);
    QWidget* page = frame.pageList()->currentWidget();
    QCOMPARE(page->objectName().toStdString(), Grade3Def().pages[static_cast<size_t>(tag - 1)].name);

    for (const std::string& id : module.kinds) {
      TExerciseController* ctl = frame.controller(id);
      QVERIFY(ctl && ctl->hasExercise());
      const Form& form = PageDriver::form(*ctl);  // the drawn layout's
      auto answers = ctl->kind().answers(ctl->instance());

      // Unanswered: wrong.
      PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[1]));
      auto* picture = PageDriver::findIn<QLabel>(page, form.pictures[0]);
      QCOMPARE(picture->accessibleName(), QStringLiteral("错误"));
      QCOMPARE(feedback.animation.shown.back().first, 2);

      PageDriver(frame).fillRight(*ctl);
      PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[1]));
      for (const std::string& name : form.pictures)
        QCOMPARE(PageDriver::findIn<QLabel>(page, name)->accessibleName(), QStringLiteral("正确"));
      QCOMPARE(feedback.animation.shown.back().first, 1);

      PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[2]));
      // The right-answer copy shows the tidied answers (no "0" carries, no
      // leading zeros; borrow marks as dots).
      Entry right;
      right.text = answers;
      ctl->kind().normalise(ctl->instance(), right);
      for (const SlotDef& s : form.answerSlots) {
        if (ctl->instance().hidden.count(s.name) || s.input == Input::BorrowMark) continue;
        auto* r = PageDriver::findIn<QLabel>(page, s.name + "R");
        QVERIFY(r && r->isVisible());
        QCOMPARE(r->text().toStdString(), right.text[s.name]);
      }
      // Every unit label reads its name from the language file, the same in
      // the question and in the right-answer row.
      for (const auto& [label, unit] : ctl->instance().units) {
        if (label == grade3::kAreaSideUnit) continue;
        auto* q = PageDriver::findIn<QLabel>(page, label);
        QVERIFY(q);
        QVERIFY(!q->text().isEmpty());
        QVERIFY(q->text().toStdString() != lumadi::kLangNotFound);
        if (auto* r = page->findChild<QLabel*>(QString::fromStdString(label + "R")); r && r->isVisible())
          QCOMPARE(r->text(), q->text());
      }

      // 下一题 clears the mark and the slots (of the layout drawn next).
      PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[0]));
      QVERIFY(PageDriver::findIn<QLabel>(page, PageDriver::form(*ctl).pictures[0])->pixmap().isNull());
      for (const SlotDef& s : PageDriver::form(*ctl).answerSlots)
        if (s.input != Input::BorrowMark) QCOMPARE(PageDriver::findIn<QLabel>(page, s.name)->text(), QStringLiteral("?"));
    }
  }

  // The "国际标准书写" box renames the units, question and right-answer row
  // alike, and keeps the answer and its mark.
  void unitStyleToggle() {
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue03 frame;
    frame.resize(1100, 760);
    frame.show();
    frame.ShowModule(21, true);
    QWidget* page = frame.pageList()->currentWidget();
    TExerciseController* ctl = frame.controller("g3.area_units");
    const Form& form = ctl->kind().form(0);
    auto* box = page->findChild<QCheckBox*>(QString::fromStdString(form.unitToggle));
    if (!box) QSKIP("the generic form view does not build the unit-style box yet");
    QCOMPARE(box->text(), QStringLiteral("国际标准书写"));
    QVERIFY(!box->isChecked());
    auto answers = ctl->kind().answers(ctl->instance());
    for (const SlotDef& s : form.answerSlots) PageDriver(frame).fill(s, answers[s.name]);
    PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[1]));
    PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[2]));
    box->click();
    auto* unit = PageDriver::findIn<QLabel>(page, "lblMianJiDanWeiJinLvDanWei01");
    QVERIFY(unit->text().endsWith(QStringLiteral("㎡")));
    QCOMPARE(PageDriver::findIn<QLabel>(page, "lblMianJiDanWeiJinLvDanWei01R")->text(), unit->text());
    QCOMPARE(PageDriver::findIn<QLabel>(page, form.pictures[0])->accessibleName(), QStringLiteral("正确"));
    const std::string& slot = form.answerSlots[0].name;
    QCOMPARE(PageDriver::findIn<QLabel>(page, slot)->text().toStdString(), answers[slot]);
  }

  // The rectangle is painted to scale in its colour, nothing outside it
  // but its side texts.
  void areaPicture() {
    grade3::RegisterAreaPainter();
    Instance inst;
    inst.fig = {{"l", 9}, {"w", 3}, {"red", 200}, {"green", 0}, {"blue", 0}};
    inst.text[grade3::kAreaSideUnit] = "m";
    QImage img(grade3::kAreaBoxSize, grade3::kAreaBoxSize, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    grade3::PaintAreaRectangle(p, QSizeF(img.size()), inst);
    p.end();
    // 9 x 3 is 180 x 60 pixels around the centre (120, 120).
    QColor inside = img.pixelColor(120, 120);
    QVERIFY(inside.red() > 200 && inside.green() < 200 && inside.green() > 50);  // half-transparent red on white
    QCOMPARE(img.pixelColor(30, 120).red(), 200);                                   // the outline, opaque
    QCOMPARE(img.pixelColor(120, 80), QColor(Qt::white));                            // above the rectangle
    QCOMPARE(img.pixelColor(20, 20), QColor(Qt::white));
  }

  // A mirror shows its slot's text after every write: the same value typed
  // again and leaving the editor included. Pages 4-6 keep their spin values
  // between exercises, page 7 puts them back.
  void mirrorsNeverGoStale_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("keeps");
    QTest::newRow("加法验算 keeps") << 6 << true;
    QTest::newRow("减法验算 resets") << 7 << false;
  }

  void mirrorsNeverGoStale() {
    QFETCH(int, tag);
    QFETCH(bool, keeps);
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue03 frame;
    QVERIFY(lumadi::practice::testing::ShowActive(frame));
    frame.ShowModule(tag, true);
    PageDriver page(frame);
    TExerciseController* ctl = frame.controller(Grade3Def().module(tag)->kinds.at(0));
    // The last mirrored slot: the units place, shown in every draw.
    const SlotDef* mirrored = nullptr;
    for (const SlotDef& s : ctl->kind().form(0).answerSlots)
      if (!s.mirrors.empty() && !ctl->instance().hidden.count(s.name)) mirrored = &s;
    QVERIFY(mirrored);
    auto* label = page.find<QLabel>(mirrored->name);
    auto* spin = page.find<QSpinBox>(mirrored->editor);
    auto* mirror = page.find<QLabel>(mirrored->mirrors[0]);
    page.fill(*mirrored, "7");
    QCOMPARE(mirror->text(), QStringLiteral("7"));
    page.press(*ctl, 0);  // 下一题
    QCOMPARE(label->text(), QStringLiteral("?"));
    QCOMPARE(mirror->text(), QString());
    // Leaving the editor writes, even when the value did not change.
    PageDriver::click(label);
    QVERIFY(spin->isVisible());
    QCOMPARE(spin->value(), keeps ? 7 : spin->minimum());
    page.find<QPushButton>(ctl->kind().form(0).buttons[1])->setFocus();
    QVERIFY(!spin->isVisible());
    QCOMPARE(label->text(), QString::number(spin->value()));
    QCOMPARE(mirror->text(), label->text());
    // The same value typed once more: slot and mirror show it.
    page.press(*ctl, 0);
    QCOMPARE(mirror->text(), QString());
    label->setFocus();
    PageDriver::type(keeps ? "7\n" : "0\n");
    QCOMPARE(label->text(), keeps ? QStringLiteral("7") : QStringLiteral("0"));
    QCOMPARE(mirror->text(), label->text());
  }

  // The rectangle is named for a screen reader, and its side texts are
  // drawn dark enough to read (the fill keeps its colour).
  void areaPictureReads() {
    grade3::RegisterAreaPainter();
    Instance inst;
    inst.fig = {{"l", 5}, {"w", 3}, {"red", 255}, {"green", 220}, {"blue", 0}};
    inst.text[grade3::kAreaSideUnit] = "厘米";
    QCOMPARE(grade3::DescribeAreaRectangle(inst), QStringLiteral("长方形：长 5 厘米，宽 3 厘米"));
    for (QColor c : {QColor(255, 220, 0), QColor(0, 200, 255), QColor(30, 30, 30), QColor(255, 255, 255)}) {
      double l = grade3::Luminance(grade3::ReadableOnWhite(c));
      QVERIFY2(1.05 / (l + 0.05) >= 4.5, qPrintable(c.name()));
    }
    QCOMPARE(grade3::ReadableOnWhite(QColor(30, 30, 30)), QColor(30, 30, 30));  // dark enough already

    TfrmXiaoXue03 frame;
    frame.resize(1280, 800);
    frame.show();
    frame.ShowModule(20, true);
    const Instance& shown = frame.controller("g3.rectangle_area")->instance();
    auto* figure = frame.pageList()->currentWidget()->findChild<TFigureView*>();
    QVERIFY(figure);
    QCOMPARE(figure->accessibleName(), grade3::DescribeAreaRectangle(shown));
    // "国际标准书写" reads at the size of the page's captions.
    auto* box = frame.pageList()->currentWidget()->findChild<QCheckBox*>();
    QVERIFY(box);
    QCOMPARE(box->font().pixelSize(), 20);
  }

  // Each layout of the long division and of the two-digit product, forced
  // by the seed: shown alone, answered by control name, judged right, and
  // its right answer revealed in the same layout.
  void everyLayout_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("layout");
    for (int l = 0; l < 6; ++l) QTest::newRow(qPrintable(QStringLiteral("笔算除法 %1").arg(l + 1))) << 17 << "g3.long_division" << l;
    for (int l = 0; l < 2; ++l) QTest::newRow(qPrintable(QStringLiteral("笔算乘法 %1").arg(l + 1))) << 19 << "g3.times_two_digits" << l;
  }

  void everyLayout() {
    QFETCH(int, tag);
    QFETCH(QString, id);
    QFETCH(int, layout);
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue03 frame;
    QVERIFY(lumadi::practice::testing::ShowActive(frame));
    frame.ShowModule(tag, true);
    QVERIFY(DrawWhere(frame, id.toStdString(), [&](const Instance& i) { return i.variant == layout; }));
    TExerciseController* ctl = frame.controller(id.toStdString());
    PageDriver page(frame);
    const Form& form = PageDriver::form(*ctl);
    QVERIFY(form.keepSpinValues);
    QVERIFY(ctl->view()->isVisible());
    for (TFormView* other : ctl->views())
      if (other != ctl->view()) QVERIFY(!other->isVisible());
    auto* panel = page.find<QWidget>(form.panel);
    QVERIFY(panel && panel->isVisible());
    page.fillRight(*ctl);
    page.press(*ctl, 1);
    QCOMPARE(page.mark(*ctl), QStringLiteral("正确"));
    page.press(*ctl, 2);
    Entry right;
    right.text = ctl->kind().answers(ctl->instance());
    ctl->kind().normalise(ctl->instance(), right);
    for (const SlotDef& s : form.answerSlots) {
      if (ctl->instance().hidden.count(s.name)) continue;
      auto* r = PageDriver::findIn<QLabel>(ctl->view(), s.name + "R");
      QVERIFY(r && r->isVisible());
      QCOMPARE(r->text().toStdString(), right.text[s.name]);
    }
    // A carry or a wrong digit makes it wrong again.
    const SlotDef& last = form.answerSlots.back();
    std::string other = right.text[last.name] == "1" ? "2" : "1";
    page.fill(last, other);
    page.press(*ctl, 1);
    QCOMPARE(page.mark(*ctl), QStringLiteral("错误"));
  }

  // 用竖式计算: the division across the top copies the quotient and the
  // remainder as they are entered; the product's tens cell shows only for a
  // two-digit product; the bracket is drawn over the dividend.
  void remainderDivisionTopRow() {
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue03 frame;
    QVERIFY(lumadi::practice::testing::ShowActive(frame));
    frame.ShowModule(8, true);
    PageDriver page(frame);
    QVERIFY(DrawWhere(frame, "g3.remainder_division",
                      [](const Instance& i) { return i.num.at("n") == 10 && i.num.at("r") == 6; }));
    TExerciseController* ctl = frame.controller("g3.remainder_division");
    QVERIFY(!page.find<QWidget>("lblYuShuChuFaNum02_01")->isVisible());
    QCOMPARE(page.find<QLabel>("lblYuShuChuFa01")->text(), QStringLiteral("10"));
    const Form& form = PageDriver::form(*ctl);
    page.fill(form.answerSlots[static_cast<size_t>(form.slotIndex("lblYuShuChuFaShang01"))], "1");
    QCOMPARE(page.find<QLabel>("lblYuShuChuFaShang")->text(), QStringLiteral("1"));
    page.fill(form.answerSlots[static_cast<size_t>(form.slotIndex("lblYuShuChuFaYuShu01"))], "4");
    QCOMPARE(page.find<QLabel>("lblYuShuChuFaYuShu")->text(), QStringLiteral("4"));
    auto* bracket = page.find<QLabel>("imgYuShuChuFa");
    QVERIFY(bracket && bracket->isVisible());
    QCOMPARE(bracket->accessibleName(), QStringLiteral("除号"));
    QCOMPARE(bracket->geometry().left(), page.find<QWidget>("lblYuShuChuFaNum01_01")->geometry().left() - bracket->width() / 3);
    page.press(*ctl, 2);
    QVERIFY(page.find<QLabel>("imgChuHaoR")->isVisible());
    QVERIFY(!page.find<QWidget>("lblYuShuChuFaNum02_01R")->isVisible());
    QCOMPARE(page.find<QLabel>("lblYuShuChuFaYuShuR")->text(), QStringLiteral("4"));
  }

  // The fraction pages: the pictures by name and size, described for a
  // screen reader; the fraction's bar and its right-answer copy.
  void fractionPictures() {
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue03 frame;
    QVERIFY(lumadi::practice::testing::ShowActive(frame));
    frame.ShowModule(13, true);
    PageDriver page(frame);
    QVERIFY(DrawWhere(frame, "g3.read_fraction", [](const Instance& i) {
      return i.num.at("num") == 3 && i.num.at("den") == 8 && i.num.at("circle") == 1;
    }));
    auto* pie = page.find<TFigureView>("pbRenShiFenShu");
    QVERIFY(pie && pie->isVisible());
    QCOMPARE(pie->size(), QSize(grade3::kReadFractionWidth, grade3::kReadFractionHeight));
    QCOMPARE(pie->accessibleName(), QStringLiteral("圆平均分成8份，涂色3份"));
    QVERIFY(page.find<QFrame>("rzRenShiFenShuChuHao")->isVisible());
    TExerciseController* ctl = frame.controller("g3.read_fraction");
    page.fillRight(*ctl);
    page.press(*ctl, 1);
    QCOMPARE(page.mark(*ctl), QStringLiteral("正确"));
    page.press(*ctl, 2);
    QVERIFY(page.find<QFrame>("rzRenShiFenShuChuHaoR")->isVisible());
    QCOMPARE(page.find<QLabel>("lblRenShiFenShuNum02R")->text(), QStringLiteral("8"));
    // The picture is painted from the exercise: the same colour on every repaint.
    QImage first = pie->grab().toImage(), again = pie->grab().toImage();
    QCOMPARE(first, again);

    frame.ShowModule(14, true);
    QVERIFY(DrawWhere(frame, "g3.compare_fractions", [](const Instance& i) {
      return i.num.at("p1") == 1 && i.num.at("d1") == 2 && i.num.at("p2") == 2 && i.num.at("d2") == 4;
    }));
    auto* bars = page.find<TFigureView>("pbFenShuBiJiao");
    QVERIFY(bars && bars->isVisible());
    QCOMPARE(bars->size(), QSize(grade3::kCompareFractionWidth, grade3::kCompareFractionHeight));
    TExerciseController* cmp = frame.controller("g3.compare_fractions");
    QVERIFY(cmp->kind().answers(cmp->instance()).at("lblFenShuBiJiaoResult") == "=");
  }

  // 加减法 (decimals): the answer's arrows step by tenths, and hundredths
  // typed in are kept (0.99 + 0.99 = 1.98).
  void decimalAnswerTakesHundredths() {
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue03 frame;
    QVERIFY(lumadi::practice::testing::ShowActive(frame));
    frame.ShowModule(24, true);
    PageDriver page(frame);
    QVERIFY(DrawWhere(frame, "g3.decimal_sums", [](const Instance& i) {
      return i.num.at("r") == 99 && i.num.at("s") == 99 && !i.num.at("minus") && i.num.at("scale") == 100;
    }));
    auto* label = page.find<QLabel>("lblXiaoShuJiaJianNum03");
    auto* spin = page.find<QDoubleSpinBox>("edtXiaoShuJiaJianNum03");
    QVERIFY(spin);
    QCOMPARE(spin->decimals(), 2);
    QCOMPARE(spin->singleStep(), 0.1);
    label->setFocus();
    PageDriver::type("1.98\n");
    QCOMPARE(label->text(), QStringLiteral("1.98"));
    QCOMPARE(page.mark(*frame.controller("g3.decimal_sums")), QStringLiteral("正确"));
  }

  void unknownTagDoesNothing() {
    TfrmXiaoXue03 frame;
    frame.ShowModule(20, true);
    int before = frame.pageList()->currentIndex();
    frame.ShowModule(25, true);
    frame.ShowModule(0, false);
    QCOMPARE(frame.pageList()->currentIndex(), before);
    QCOMPARE(frame.pageList()->count(), 24);
    QCOMPARE(frame.objectName(), QStringLiteral("frmXiaoXue03"));
  }

  // Set LUMADI_SCREENSHOTS to a folder to save the written multiplication,
  // long division and fraction pages, answered and revealed, at two sizes.
  void writtenScreenshots() {
    QString dir = qEnvironmentVariable("LUMADI_SCREENSHOTS");
    if (dir.isEmpty()) QSKIP("LUMADI_SCREENSHOTS not set");
    struct Shot {
      int tag;
      const char* id;
      const char* name;
      std::function<bool(const Instance&)> want;
    };
    const std::vector<Shot> shots = {
        {8, "g3.remainder_division", "tag8", [](const Instance& i) { return i.num.at("n") == 59; }},
        {12, "g3.times_one_digit", "tag12", [](const Instance& i) { return i.num.at("a") >= 100; }},
        {17, "g3.long_division", "tag17-layout1", [](const Instance& i) { return i.variant == 0; }},
        {17, "g3.long_division", "tag17-layout4", [](const Instance& i) { return i.variant == 3; }},
        {17, "g3.long_division", "tag17-layout5", [](const Instance& i) { return i.variant == 4; }},
        {19, "g3.times_two_digits", "tag19-layout1", [](const Instance& i) { return i.variant == 0; }},
        {19, "g3.times_two_digits", "tag19-layout2", [](const Instance& i) { return i.num.at("a") * i.num.at("b") >= 1000; }},
        {13, "g3.read_fraction", "tag13-circle", [](const Instance& i) { return i.num.at("circle") == 1; }},
        {13, "g3.read_fraction", "tag13-bar", [](const Instance& i) { return i.num.at("circle") == 0; }},
        {14, "g3.compare_fractions", "tag14", [](const Instance& i) { return i.num.at("d1") != i.num.at("d2"); }},
        {15, "g3.fraction_sums", "tag15", [](const Instance&) { return true; }},
        {24, "g3.decimal_sums", "tag24", [](const Instance& i) { return i.num.at("scale") == 100; }},
    };
    for (QSize size : {QSize(1024, 768), QSize(1600, 1000)}) {
      lumadi::RecordingFeedback feedback;
      TfrmXiaoXue03 frame;
      QVERIFY(lumadi::practice::testing::ShowActive(frame, size));
      for (const Shot& shot : shots) {
        frame.ShowModule(shot.tag, true);
        QVERIFY(DrawWhere(frame, shot.id, shot.want));
        TExerciseController* ctl = frame.controller(shot.id);
        PageDriver page(frame);
        page.fillRight(*ctl);
        page.press(*ctl, 1);
        page.press(*ctl, 2);
        QTest::qWait(50);
        QVERIFY(frame.grab().save(QStringLiteral("%1/grade3-%2-%3x%4.png").arg(dir, shot.name).arg(size.width()).arg(size.height())));
      }
    }
  }

  // Set LUMADI_SCREENSHOTS to a folder to save pictures of a few pages.
  void screenshots() {
    QString dir = qEnvironmentVariable("LUMADI_SCREENSHOTS");
    if (dir.isEmpty()) QSKIP("LUMADI_SCREENSHOTS not set");
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue03 frame;
    frame.resize(1100, 760);
    frame.show();
    frame.InitFrame();
    for (int tag : {1, 6, 7, 10, 20}) {
      const ModuleDef& m = *Grade3Def().module(tag);
      frame.ShowModule(tag, true);
      QWidget* page = frame.pageList()->currentWidget();
      for (const std::string& id : m.kinds) {
        TExerciseController* ctl = frame.controller(id);
        if (!ctl) continue;
        const Form& form = ctl->kind().form(0);
        PageDriver(frame).fillRight(*ctl);
        PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[1]));
        PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[2]));
      }
      QVERIFY(frame.grab().save(QStringLiteral("%1/grade3-tag%2.png").arg(dir).arg(tag)));
    }
  }
};

QTEST_MAIN(Grade3ViewTest)
#include "Grade3ViewTest.moc"
