#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QTabWidget;
class TSkinnable;
class QPushButton;
namespace lumadi::practice {
class LearningRecord;
}

// "系统设置...": skin, visible semester tabs, answer sounds and animations,
// start at log-in, the language of the next start, whether practice is
// recorded and clearing the record.
class TfrmSystemSet : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSystemSet(QWidget* parent = nullptr);

  // The ribbon the skin choice previews on; none until the main window hands it over.
  void setRibbon(TSkinnable* ribbon) { ribbon_ = ribbon; }
  int skinNumber() const { return skin_; }
  // The learning record "清除记录…" clears (none: the button is disabled).
  void setLearningRecord(lumadi::practice::LearningRecord* record);

  // Where start at log-in is written (tests point it elsewhere).
  void setAutoStartDir(const QString& dir) { autoStartDir_ = dir; refreshAutoStart(); }
  // The Exec= of the entry: the program name when it runs from the search
  // path (as the installed menu entry starts it), else its full path.
  static QString AutoStartCommand();

  void imgComboBoxPiFuChange(int index);
  void btnRestoreDefaultsClick();
  void btnOKClick();
  // Asks first; clears the record at once on 是.
  void btnClearRecordClick();

 private:
  void refreshAutoStart();

  QTabWidget* PageSet = nullptr;
  QComboBox* imgComboBoxPiFu = nullptr;
  std::array<QCheckBox*, 12> chkSemester{};
  std::array<QCheckBox*, 7> chkFeedback{};  // five voices, two animations
  QCheckBox* chkStartWhenSystemRun = nullptr;
  QComboBox* cmbLanguage = nullptr;  // takes effect at the next start
  QCheckBox* chkRecordPractice = nullptr;
  QPushButton* btnClearRecord = nullptr;
  lumadi::practice::LearningRecord* record_ = nullptr;
  TSkinnable* ribbon_ = nullptr;
  int skin_ = 0;
  QString autoStartDir_;
};

// "关于": product name band, author and contact lines; any click closes it.
class TfrmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAbout(QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};
