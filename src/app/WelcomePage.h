#pragma once
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

// The centre's first page, shown while no module is open: the twelve
// semesters as large buttons, the module practised last, and one line on how
// to answer.
class TWelcomePage : public QWidget {
  Q_OBJECT
 public:
  explicit TWelcomePage(QWidget* parent = nullptr);

  // A semester hidden in the settings hides its button too.
  void setSemesterVisible(int index, bool visible);
  // The module to go on with: its action and caption; an empty action hides the button.
  void setLastModule(const QString& actionName, const QString& caption);

 signals:
  void semesterChosen(int tabIndex);
  void moduleChosen(const QString& actionName);

 private:
  std::array<QPushButton*, 12> semesters_{};
  QPushButton* btnContinue_ = nullptr;
  QString lastAction_;
};
