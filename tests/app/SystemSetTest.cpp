/*
 * Drives the settings dialog TfrmSystemSet against a fresh TParamConfig in each test, with a
 * FakeRibbon standing in for the skinnable ribbon and a private autostart folder. Before any
 * dialog is built, init deletes the settings file and the autostart folder, makes a new config and
 * registers it through SetParamConfig. cleanup unregisters it again. The tests check that skin
 * changes and restored defaults only preview until OK. They also check that OK writes the config,
 * the file and the autostart entry, and cover language, recording and tab layout.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "AppIdentity.h"
#include "ApplySkin.h"
#include "IniFile.h"
#include "UntSystemSet.h"
#include "AutoStart.h"
#include "UntParamConfig.h"
#include "LearningRecord.h"
#include "WhenModal.h"
#include <QMessageBox>

namespace {
// Keeps the last scheme and counts setColorScheme calls, so a test can tell an applied preview
// from a skipped one.
class FakeRibbon : public TSkinnable {
 public:
  void setColorScheme(const QString& s) override { scheme = s; ++changes; }
  QString colorScheme() const override { return scheme; }
  QString scheme = "Design";
  int changes = 0;
};
}  // namespace

class SystemSetTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  // The config is owned here while the global registration points at it. cleanup clears that
  // pointer before the next init replaces the object.
  std::unique_ptr<lumadi::TParamConfig> cfg_;
  std::filesystem::path file() const { return std::filesystem::path(dir_.path().toStdString()) / "ParamConfig.ini"; }
  QString autostart() const { return dir_.path() + "/autostart"; }

 private slots:
  void init() {
    // remove does nothing when the file does not exist, so the first test starts the same way as
    // the later ones.
    std::filesystem::remove(file());
    std::filesystem::remove_all(autostart().toStdString());
    cfg_ = std::make_unique<lumadi::TParamConfig>(file(), file());
    lumadi::SetParamConfig(cfg_.get());
  }
  void cleanup() { lumadi::SetParamConfig(nullptr); }

  void skinPreviewAndCancelWriteNothing() {
    FakeRibbon ribbon;
    TfrmSystemSet dlg;
    // Set before anything in the dialog reads the autostart state, so the user's real autostart
    // folder is never touched.
    dlg.setAutoStartDir(autostart());
    dlg.setRibbon(&ribbon);
    auto* combo = dlg.findChild<QComboBox*>("imgComboBoxPiFu");
    QCOMPARE(combo->count(), 21);
    // Index 4 is the read default, because no settings file exists yet.
    QCOMPARE(combo->currentIndex(), 4);  // the stored skin
    combo->setCurrentIndex(13);
    // Choosing index 13 previews the skin on the ribbon at once. Cancel then leaves both the file
    // and PiFuStyle unchanged.
    QCOMPARE(ribbon.scheme, QString("Office2007Black"));
    dlg.findChild<QPushButton*>("btnCancel")->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(!std::filesystem::exists(file()));
    QCOMPARE(int(cfg_->PiFuStyle), 4);
  }

  void restoreDefaultsTicksEverythingButChangesNothingUntilOk() {
    FakeRibbon ribbon;
    cfg_->NextVoice = false;
    cfg_->ShowSemester[5] = false;
    TfrmSystemSet dlg;
    dlg.setAutoStartDir(autostart());
    dlg.setRibbon(&ribbon);
    QVERIFY(!dlg.findChild<QCheckBox*>("chkNextVoice")->isChecked());
    // Moves away from the first tab so that the reset's jump back to tab 0 can be seen.
    dlg.findChild<QTabWidget*>("PageSet")->setCurrentIndex(2);
    dlg.findChild<QPushButton*>("btnRestoreDefaults")->click();
    // Reset selects skin 8, which shows as Lilian on the ribbon.
    QCOMPARE(dlg.skinNumber(), 8);
    QCOMPARE(ribbon.scheme, QString("Lilian"));
    QCOMPARE(dlg.findChild<QTabWidget*>("PageSet")->currentIndex(), 0);
    const auto boxes = dlg.findChildren<QCheckBox*>();
    // All 21 check boxes are ticked, including the autostart and recording boxes.
    QCOMPARE(boxes.size(), 21);
    for (auto* b : boxes) QVERIFY2(b->isChecked(), qPrintable(b->objectName()));
    QVERIFY(!cfg_->NextVoice);  // settings untouched until OK

    dlg.findChild<QPushButton*>("btnOK")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(int(cfg_->PiFuStyle), 8);
    QVERIFY(cfg_->NextVoice && cfg_->ShowSemester[5] && cfg_->RunStartSystem && cfg_->RecordPractice);
    // OK also writes an autostart entry with the command the dialog builds, and ReadAutoStart must
    // find it in the test folder.
    QVERIFY(lumadi::ReadAutoStart(lumadi::kAppId, TfrmSystemSet::AutoStartCommand().toStdString(),
                                  autostart().toStdString()));
    QCOMPARE(lumadi::IniFile::load(file()).readInteger("SystemSet", "PiFuStyle", -1), 8LL);
  }

  // With no ribbon set, reset still moves the skin combo but leaves the check boxes as they were.
  void restoreDefaultsWithoutRibbonOnlySelectsTheSkin() {
    cfg_->WrongAnmt = false;
    TfrmSystemSet dlg;
    dlg.setAutoStartDir(autostart());
    dlg.findChild<QPushButton*>("btnRestoreDefaults")->click();
    QCOMPARE(dlg.findChild<QComboBox*>("imgComboBoxPiFu")->currentIndex(), 8);
    QVERIFY(!dlg.findChild<QCheckBox*>("chkWrongAnmt")->isChecked());
  }

  void autoStartBoxShowsTheRealState() {
    // An entry that points at another program counts as off, even though the config says on. After
    // the real command is written, calling setAutoStartDir again makes the dialog reread the
    // state.
    lumadi::WriteAutoStart(true, lumadi::kAppId, "/somewhere/else/lumadi", autostart().toStdString());
    cfg_->RunStartSystem = true;  // the stored choice does not decide the box
    TfrmSystemSet dlg;
    dlg.setAutoStartDir(autostart());
    QVERIFY(!dlg.findChild<QCheckBox*>("chkStartWhenSystemRun")->isChecked());
    lumadi::WriteAutoStart(true, lumadi::kAppId, TfrmSystemSet::AutoStartCommand().toStdString(), autostart().toStdString());
    dlg.setAutoStartDir(autostart());
    QVERIFY(dlg.findChild<QCheckBox*>("chkStartWhenSystemRun")->isChecked());
  }

  // The entry starts the program as its menu entry does: by name when the
  // search path finds this very program, else by its full path.
  void autoStartCommandIsTheNameOnlyWhenThePathFindsThisProgram() {
    // Puts a link with the test program's name first on PATH, then switches to a PATH that finds
    // nothing. PATH is restored before comparing, so a failed check does not leave it changed.
    const QString self = QCoreApplication::applicationFilePath();
    const QString name = QFileInfo(self).fileName();
    const QByteArray savedPath = qgetenv("PATH");
    QDir(dir_.path()).mkpath("bin");
    QVERIFY(QFile::link(self, dir_.path() + "/bin/" + name));
    qputenv("PATH", (dir_.path() + "/bin:" + QString::fromLocal8Bit(savedPath)).toLocal8Bit());
    const QString installed = TfrmSystemSet::AutoStartCommand();
    qputenv("PATH", "/nonexistent");
    const QString elsewhere = TfrmSystemSet::AutoStartCommand();
    qputenv("PATH", savedPath);
    QFile::remove(dir_.path() + "/bin/" + name);
    QCOMPARE(installed, name);
    QCOMPARE(elsewhere, self);
  }

  // The four tabs are all in sight, with no scroll arrows.
  void allFourTabsShow() {
    TfrmSystemSet dlg;
    dlg.setAutoStartDir(autostart());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTabBar* bar = dlg.findChild<QTabWidget*>("PageSet")->tabBar();
    QCOMPARE(bar->count(), 4);
    // Each tab's rectangle must lie wholly inside the bar, and the bar's arrow buttons must stay
    // hidden.
    for (int i = 0; i < bar->count(); ++i) QVERIFY2(bar->rect().contains(bar->tabRect(i)), qPrintable(bar->tabText(i)));
    for (auto* arrow : bar->findChildren<QToolButton*>()) QVERIFY(!arrow->isVisible());
  }

  // The language choice is written for the next start; the other sections stay.
  void languageChoiceTakesEffectAtTheNextStart() {
    // Prepares a file with a Language section and a foreign SaoLei section before the dialog reads
    // it.
    lumadi::IniFile ini;
    ini.writeInteger("Language", "LangID", 2052);
    ini.writeString("SaoLei", "Level", "12");
    QVERIFY(ini.save(file()));
    TfrmSystemSet dlg;
    dlg.setAutoStartDir(autostart());
    auto* language = dlg.findChild<QComboBox*>("cmbLanguage");
    QStringList names;
    for (int i = 0; i < language->count(); ++i) names << language->itemText(i);
    QCOMPARE(names, QStringList({"简体中文", "繁體中文", "English"}));
    QCOMPARE(language->currentText(), QString("简体中文"));
    QVERIFY(dlg.findChild<QLabel*>("lblLanguageNote")->text().contains("下次启动"));
    language->setCurrentIndex(1);
    dlg.findChild<QPushButton*>("btnOK")->click();
    const auto back = lumadi::IniFile::load(file());
    // Index 1 maps to 1028. OK writes it and keeps SaoLei, and StoredLangID reads the new value.
    QCOMPARE(back.readInteger("Language", "LangID", 0), 1028LL);
    QCOMPARE(back.readString("SaoLei", "Level", ""), std::string("12"));
    QCOMPARE(cfg_->StoredLangID(), 1028);
  }

  // "记录练习" is kept on OK; "清除记录…" asks first and clears only on 是.
  void recordingCanBeSwitchedOffAndTheRecordCleared() {
    // The record holds one wrong answer, giving one verdict and one mistake, so a clear shows as
    // both counts dropping to zero.
    lumadi::practice::LearningRecord record({});
    lumadi::practice::Instance inst;
    inst.expect = {{"lblX", "1"}};
    record.write({1000, 1, 3, "g1.any", inst, {{{"lblX", "2"}}}, false, 2, false});
    TfrmSystemSet dlg;
    dlg.setAutoStartDir(autostart());
    auto* box = dlg.findChild<QCheckBox*>("chkRecordPractice");
    auto* clear = dlg.findChild<QPushButton*>("btnClearRecord");
    QVERIFY(box->isChecked());
    QVERIFY(!clear->isEnabled());  // no record handed over
    dlg.setLearningRecord(&record);
    QVERIFY(clear->isEnabled());
    // Answers No first, then Yes. whenModal clicks the reply once the box opens. No must be the
    // default button each time and keep the record, while Yes empties it.
    for (auto reply : {QMessageBox::No, QMessageBox::Yes}) {
      bool noIsDefault = false;
      whenModal<QMessageBox>([&](QMessageBox* m) {
        QCOMPARE(m->objectName(), QStringLiteral("msgClearRecord"));
        noIsDefault = m->defaultButton() == m->button(QMessageBox::No);
        m->button(reply)->click();
      });
      clear->click();
      QVERIFY(noIsDefault);
      QCOMPARE(record.verdicts().size(), reply == QMessageBox::No ? 1u : 0u);
      QCOMPARE(record.mistakes().size(), reply == QMessageBox::No ? 1u : 0u);
    }
    box->setChecked(false);
    dlg.findChild<QPushButton*>("btnOK")->click();
    QVERIFY(!cfg_->RecordPractice);
    // The unticked box is saved as 0 in the SystemSet section.
    QCOMPARE(lumadi::IniFile::load(file()).readInteger("SystemSet", "RecordPractice", -1), 0LL);
  }

  void applySkinIgnoresUnknownNumbers() {
    FakeRibbon ribbon;
    // -1, 21 and 255 lie outside 0 to 20, so no call reaches the ribbon. 20 is the highest number
    // that applies.
    for (int n : {-1, 21, 255}) ApplySkin(&ribbon, n);
    QCOMPARE(ribbon.changes, 0);
    ApplySkin(&ribbon, 20);
    QCOMPARE(ribbon.scheme, QString("Xmas2008Blue"));
  }
};

QTEST_MAIN(SystemSetTest)
#include "SystemSetTest.moc"
