#pragma once
// "打印练习纸…": the pupil's parent or teacher picks modules, how many
// exercises of each and whether the answer key follows, then previews,
// saves a PDF or prints.
#include <QDialog>
#include <cstdint>

#include "Worksheet.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace lumadi::practice::worksheet {

class TfrmWorksheet : public QDialog {
  Q_OBJECT
 public:
  // `grade`/`tag`: the module ticked at the start (0: none).
  TfrmWorksheet(const Registry& registry, int grade, int tag, QWidget* parent = nullptr);

  // What the dialog would print now (no modules: an empty request).
  Request request() const;
  // The sheet of the current choice, laid out with the printing font.
  Sheet sheet() const;

  QTreeWidget* moduleTree() const { return tree_; }

 public slots:
  void preview();
  void saveAsPdf();
  void print();
  // Saves without asking for a file name (tests, scripts).
  bool saveTo(const QString& path);

 private:
  bool ready();
  void updateButtons();

  const Registry& registry_;
  QTreeWidget* tree_;
  QSpinBox* count_;
  QCheckBox* key_;
  QLineEdit* seed_;
  QPushButton* preview_;
  QPushButton* save_;
  QPushButton* print_;
};

}  // namespace lumadi::practice::worksheet
