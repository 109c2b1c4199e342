/*
 * Builds the settings dialog and the about box. The settings dialog loads its four tabs from the
 * shared ParamConfig when it is created, and it reads start at log-in from the entry on disk. It
 * previews a chosen skin on the ribbon at once, writes every choice back only on 确定, and can clear
 * the learning record it is given. The about box is a fixed-size panel that closes on a mouse
 * press anywhere on it.
 */
#include "UntSystemSet.h"

#include "LearningRecord.h"
#include "RecordText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

#include "AppIdentity.h"
#include "ApplySkin.h"
#include "AutoStart.h"
#include "SkinTable.h"
#include "UntParamConfig.h"

using lumadi::ParamConfig;

namespace {

// Draws a 48×28 thumbnail of skin n: a panel-coloured rounded frame, a tab-bar strip along the top
// and two accent-coloured buttons. The transparent fill keeps the corners outside the rounded
// frame see-through; the half-pixel offsets put the one-pixel pen on pixel centres.
QIcon skinPreview(int n) {
  auto c = *lumadi::SkinSchemeColors(n);
  QPixmap pm(48, 28);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.setBrush(QColor::fromRgb(c.panel));
  p.drawRoundedRect(QRectF(0.5, 0.5, 47, 27), 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromRgb(c.tabBar));
  p.drawRect(QRectF(1, 1, 46, 9));
  p.setBrush(QColor::fromRgb(c.accent));
  p.drawRoundedRect(QRectF(5, 13, 12, 11), 2, 2);
  p.drawRoundedRect(QRectF(20, 13, 12, 11), 2, 2);
  return QIcon(pm);
}

void centreOnDesktop(QWidget* w) {
  // Moves the widget so its centre meets the centre of its screen's available area. For example,
  // with 1920×1040 available and a 400×300 dialog, the centres are (959,519) and (199,149), so the
  // dialog moves to (760,370).
  if (QScreen* s = w->screen()) w->move(s->availableGeometry().center() - w->rect().center());
}

}  // namespace

TfrmSystemSet::TfrmSystemSet(QWidget* parent) : QDialog(parent) {
  setObjectName("frmSystemSet");
  setWindowTitle(QStringLiteral("系统设置..."));
  // Stays on top so the modal dialog is not hidden behind other stay-on-top windows.
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);

  PageSet = new QTabWidget(this);
  PageSet->setObjectName("PageSet");
  PageSet->setAccessibleName(QStringLiteral("设置项目"));
  // All four tabs in sight: the dialog grows to hold them instead of hiding
  // two behind scroll arrows.
  PageSet->setUsesScrollButtons(false);
  PageSet->setElideMode(Qt::ElideNone);

  // 皮肤
  auto* skinTab = new QWidget;
  auto* skinLayout = new QVBoxLayout(skinTab);
  imgComboBoxPiFu = new QComboBox;
  imgComboBoxPiFu->setObjectName("imgComboBoxPiFu");
  imgComboBoxPiFu->setIconSize(QSize(48, 28));
  // Item i shows the number i+1 but its index is skin number i, so the combo index and the stored
  // PiFuStyle are the same value.
  for (int i = 0; i < lumadi::kSkinCount; ++i) imgComboBoxPiFu->addItem(skinPreview(i), QString::number(i + 1));
  imgComboBoxPiFu->setAccessibleName(QStringLiteral("皮肤"));
  skinLayout->addWidget(imgComboBoxPiFu);
  skinLayout->addStretch();
  PageSet->addTab(skinTab, QStringLiteral("皮肤"));

  // 功能页显示隐藏
  static const char* semesterNames[12] = {"一年级上", "一年级下", "二年级上", "二年级下", "三年级上", "三年级下",
                                          "四年级上", "四年级下", "五年级上", "五年级下", "六年级上", "六年级下"};
  static const char* semesterObjects[12] = {"chkYiNianJi_01",  "chkYiNianJi_02",  "chkErNianJi_01", "chkErNianJi_02",
                                            "chkSanNianJi_01", "chkSanNianJi_02", "chkSiNianJi_01", "chkSiNianJi_02",
                                            "chkWuNianJi_01",  "chkWuNianJi_02",  "chkLiuNianJi_01", "chkLiuNianJi_02"};
  auto* showTab = new QWidget;
  auto* showLayout = new QVBoxLayout(showTab);
  auto* showGroup = new QGroupBox(QStringLiteral("教材同步练习"));
  auto* showGrid = new QGridLayout(showGroup);
  // Two semesters per row: even i goes in the left column and odd i in the right, so row i/2 pairs
  // the 上 and 下 terms of one grade.
  for (int i = 0; i < 12; ++i) {
    chkSemester[i] = new QCheckBox(QString::fromUtf8(semesterNames[i]));
    chkSemester[i]->setObjectName(semesterObjects[i]);
    showGrid->addWidget(chkSemester[i], i / 2, i % 2);
  }
  showLayout->addWidget(showGroup);
  showLayout->addStretch();
  PageSet->addTab(showTab, QStringLiteral("功能页显示隐藏"));

  // 答题音效及动画效果
  static const char* feedbackNames[7] = {"下一题声音", "确定声音", "正确答案声音", "答对声音", "答错声音",
                                         "回答正确动画效果", "回答错误动画效果"};
  static const char* feedbackObjects[7] = {"chkNextVoice",     "chkOKVoice",       "chkRightAnswerVoice", "chkIsRightVoice",
                                           "chkIsWrongVoice", "chkRightAnmt", "chkWrongAnmt"};
  auto* fbTab = new QWidget;
  auto* fbLayout = new QVBoxLayout(fbTab);
  auto* voiceGroup = new QGroupBox(QStringLiteral("声音效果"));
  auto* voiceLayout = new QVBoxLayout(voiceGroup);
  auto* anmtGroup = new QGroupBox(QStringLiteral("动画效果"));
  auto* anmtLayout = new QVBoxLayout(anmtGroup);
  // The first five boxes go to the voice group and the last two to the animation group. This order
  // must match the flags arrays used at creation and in btnOKClick.
  for (int i = 0; i < 7; ++i) {
    chkFeedback[i] = new QCheckBox(QString::fromUtf8(feedbackNames[i]));
    chkFeedback[i]->setObjectName(feedbackObjects[i]);
    (i < 5 ? voiceLayout : anmtLayout)->addWidget(chkFeedback[i]);
  }
  fbLayout->addWidget(voiceGroup);
  fbLayout->addWidget(anmtGroup);
  fbLayout->addStretch();
  PageSet->addTab(fbTab, QStringLiteral("答题音效及动画效果"));

  // 其它
  auto* otherTab = new QWidget;
  auto* otherLayout = new QVBoxLayout(otherTab);
  chkStartWhenSystemRun = new QCheckBox(QStringLiteral("开机启动"));
  chkStartWhenSystemRun->setObjectName("chkStartWhenSystemRun");
  otherLayout->addWidget(chkStartWhenSystemRun);
  auto* languageRow = new QHBoxLayout;
  auto* languageLabel = new QLabel(QStringLiteral("界面语言(&L)："));
  cmbLanguage = new QComboBox;
  cmbLanguage->setObjectName("cmbLanguage");
  cmbLanguage->setAccessibleName(QStringLiteral("界面语言"));
  // Each item carries its language ID as data; cmbLanguage looks the stored ID up by that data and
  // saves it back from the same data.
  for (const auto& [name, id] : {std::pair{"简体中文", 2052}, std::pair{"繁體中文", 1028}, std::pair{"English", 1033}})
    cmbLanguage->addItem(QString::fromUtf8(name), id);
  languageLabel->setBuddy(cmbLanguage);
  languageRow->addWidget(languageLabel);
  languageRow->addWidget(cmbLanguage, 1);
  otherLayout->addLayout(languageRow);
  auto* languageNote = new QLabel(QStringLiteral("更改的语言在下次启动本程序时生效。"));
  languageNote->setObjectName("lblLanguageNote");
  otherLayout->addWidget(languageNote);
  auto* recordRow = new QHBoxLayout;
  chkRecordPractice = new QCheckBox(lumadi::practice::RecordText("RecordPractice"));
  chkRecordPractice->setObjectName("chkRecordPractice");
  recordRow->addWidget(chkRecordPractice);
  recordRow->addStretch();
  btnClearRecord = new QPushButton(lumadi::practice::RecordText("ClearRecord"));
  btnClearRecord->setObjectName("btnClearRecord");
  btnClearRecord->setAccessibleName(btnClearRecord->text());
  // Stays disabled until setLearningRecord supplies a usable record.
  btnClearRecord->setEnabled(false);
  recordRow->addWidget(btnClearRecord);
  otherLayout->addLayout(recordRow);
  otherLayout->addStretch();
  PageSet->addTab(otherTab, QStringLiteral("其它"));

  auto* btnOK = new QPushButton(QStringLiteral("确定"));
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  auto* btnCancel = new QPushButton(QStringLiteral("取消"));
  btnCancel->setObjectName("btnCancel");
  auto* btnDefaults = new QPushButton(QStringLiteral("恢复默认值"));
  btnDefaults->setObjectName("btnRestoreDefaults");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnDefaults);
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageSet);
  layout->addLayout(buttons);

  // Creation: the stored skin and flags; start at log-in as it really is now.
  const auto& cfg = ParamConfig();
  skin_ = cfg.PiFuStyle;
  // A stored skin outside the list leaves the combo with no selection, while skin_ keeps the
  // stored number until the user picks a skin.
  imgComboBoxPiFu->setCurrentIndex(skin_ < lumadi::kSkinCount ? skin_ : -1);
  for (int i = 0; i < 12; ++i) chkSemester[i]->setChecked(cfg.ShowSemester[i]);
  const bool flags[7] = {cfg.NextVoice,  cfg.OKVoice,   cfg.RightAnswerVoice, cfg.RightVoice,
                         cfg.WrongVoice, cfg.RightAnmt, cfg.WrongAnmt};
  for (int i = 0; i < 7; ++i) chkFeedback[i]->setChecked(flags[i]);
  // findData returns -1 for an ID that is not one of the three, and that leaves the combo empty.
  cmbLanguage->setCurrentIndex(cmbLanguage->findData(cfg.StoredLangID()));
  chkRecordPractice->setChecked(cfg.RecordPractice);
  // This is the default entry folder; setAutoStartDir can replace it and rereads the box.
  autoStartDir_ = QString::fromStdString(lumadi::AutoStartDir().string());
  // The check box shows whether the entry really exists for this command, not the stored
  // RunStartSystem flag.
  refreshAutoStart();
  PageSet->setCurrentIndex(0);

  // The signals are connected only after the initial values are set, so loading the stored skin
  // neither calls imgComboBoxPiFuChange nor reapplies a skin.
  connect(imgComboBoxPiFu, &QComboBox::currentIndexChanged, this, &TfrmSystemSet::imgComboBoxPiFuChange);
  connect(btnDefaults, &QPushButton::clicked, this, &TfrmSystemSet::btnRestoreDefaultsClick);
  connect(btnOK, &QPushButton::clicked, this, &TfrmSystemSet::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnClearRecord, &QPushButton::clicked, this, &TfrmSystemSet::btnClearRecordClick);

  // The dialog takes its final size before centring, because centreOnDesktop measures rect().
  adjustSize();
  centreOnDesktop(this);
}

// A program found on the search path by its own name (the installed one)
// starts by that name, exactly as its menu entry does; any other copy, such as
// one in a build folder, by its full path.
QString TfrmSystemSet::AutoStartCommand() {
  const QFileInfo self(QCoreApplication::applicationFilePath());
  const QString onPath = QStandardPaths::findExecutable(self.fileName());
  // Comparing canonical paths resolves links, so a copy that only shares the file name with the
  // one on the search path falls back to its full path. When nothing on the path has that name,
  // findExecutable returns empty, and the full path is used as well.
  if (!onPath.isEmpty() && QFileInfo(onPath).canonicalFilePath() == self.canonicalFilePath()) return self.fileName();
  return self.filePath();
}

void TfrmSystemSet::refreshAutoStart() {
  chkStartWhenSystemRun->setChecked(
      lumadi::ReadAutoStart(lumadi::kAppId, AutoStartCommand().toStdString(), autoStartDir_.toStdString()));
}

// The skin is shown on the ribbon as soon as it is picked. If the dialog is rejected,
// settingsCommand reapplies the stored skin.
void TfrmSystemSet::imgComboBoxPiFuChange(int index) {
  skin_ = index;
  if (ribbon_) ApplySkin(ribbon_, index);
}

void TfrmSystemSet::btnRestoreDefaultsClick() {
  {
    // The blocker stops setCurrentIndex from calling imgComboBoxPiFuChange, so skin_ and the
    // ribbon are set explicitly just below.
    QSignalBlocker block(imgComboBoxPiFu);
    imgComboBoxPiFu->setCurrentIndex(8);
  }
  skin_ = 8;
  // Without a ribbon, only the skin choice is reset and the check boxes keep their state.
  if (!ribbon_) return;
  ApplySkin(ribbon_, 8);
  for (auto* c : chkSemester) c->setChecked(true);
  for (auto* c : chkFeedback) c->setChecked(true);
  chkStartWhenSystemRun->setChecked(true);
  chkRecordPractice->setChecked(true);
  PageSet->setCurrentIndex(0);
}

void TfrmSystemSet::btnOKClick() {
  auto& cfg = ParamConfig();
  // skin_ is a combo index in 0..kSkinCount-1, or the stored byte if it was never changed, so it
  // fits uint8_t.
  cfg.PiFuStyle = static_cast<std::uint8_t>(skin_);
  ApplySkin(ribbon_, cfg.PiFuStyle);
  for (int i = 0; i < 12; ++i) cfg.ShowSemester[i] = chkSemester[i]->isChecked();
  bool* flags[7] = {&cfg.NextVoice,  &cfg.OKVoice,   &cfg.RightAnswerVoice, &cfg.RightVoice,
                    &cfg.WrongVoice, &cfg.RightAnmt, &cfg.WrongAnmt};
  for (int i = 0; i < 7; ++i) *flags[i] = chkFeedback[i]->isChecked();
  cfg.RunStartSystem = chkStartWhenSystemRun->isChecked();
  cfg.RecordPractice = chkRecordPractice->isChecked();
  // This uses the same command and folder as refreshAutoStart, so the next read sees exactly what
  // is written here.
  lumadi::WriteAutoStart(cfg.RunStartSystem, lumadi::kAppId, AutoStartCommand().toStdString(), autoStartDir_.toStdString());
  // The language ID is saved on its own after the rest of the settings; cmbLanguage's note says it
  // takes effect at the next start.
  cfg.Save();
  cfg.SaveLangID(cmbLanguage->currentData().toInt());
  // accept makes the caller's exec return Accepted, and the caller then applies all settings.
  accept();
}

void TfrmSystemSet::setLearningRecord(lumadi::practice::LearningRecord* record) {
  record_ = record;
  // The button is enabled only for a non-null record that reports itself usable.
  btnClearRecord->setEnabled(record_ && record_->usable());
}

void TfrmSystemSet::btnClearRecordClick() {
  if (!record_) return;
  QMessageBox box(QMessageBox::Question, QStringLiteral("系统提示"), lumadi::practice::RecordText("ClearQuestion"),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setObjectName("msgClearRecord");
  // 否 is the default, so pressing Enter does not clear the record.
  box.setDefaultButton(QMessageBox::No);
  if (box.exec() == QMessageBox::Yes) record_->clear();
}

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName("frmAbout");
  setWindowTitle(QStringLiteral("关于"));
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The size is fixed because every child is placed by absolute geometry inside 246×126.
  setFixedSize(246, 126);

  auto* band = new QLabel(QStringLiteral("Lumadi V1.0"), this);
  band->setObjectName("pnlTitle");
  band->setGeometry(0, 0, 246, 41);
  band->setAlignment(Qt::AlignCenter);
  band->setStyleSheet("background:#87CEEB; color:#0B3D5C; font-size:16px; font-weight:bold;");

  // Each line is a label at x 16, 20 pixels high, stacked 22 pixels apart by its top value.
  // Filtering its events lets a press on the label close the dialog as well.
  auto addLine = [this](const QString& text, int top, const char* name) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setGeometry(16, top, 220, 20);
    l->installEventFilter(this);
  };
  addLine(QStringLiteral("作者：Lumadi 开发组"), 52, "lblAuthor");
  addLine(QStringLiteral("QQ：10000"), 74, "lblQQ");
  addLine(QStringLiteral("EMail：hello@lumadi.example"), 96, "lblEMail");
  band->installEventFilter(this);
  centreOnDesktop(this);
}

// A press on the dialog's own background closes it with Accepted.
void TfrmAbout::mousePressEvent(QMouseEvent*) { accept(); }

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    // A press on the band or any filtered label closes the dialog, and returning true consumes the
    // event.
    accept();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
