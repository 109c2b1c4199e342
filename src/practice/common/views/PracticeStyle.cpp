/*
 * Builds the single style sheet for the practice pages as one string literal. Almost every rule
 * selects widgets by their dynamic "role" property, and one also uses a "set" property, so a
 * widget takes its look only once code sets that property. Plain QSpinBox, QDoubleSpinBox and
 * QRadioButton rules apply to every such widget under the sheet.
 */
#include "PracticeStyle.h"

namespace lumadi::practice {

QString PracticeStyleSheet() {
  // A Qt property selector is matched when the widget is polished, so code that changes "role" or
  // "set" later must unpolish and polish the widget, as TPointSlot::setSet does for the "set" rule
  // below. QPushButton[role] matches any button that has a role property at all; the next, ok and
  // answer rules then only change its background. Focus rules swap a dashed border for a solid one
  // of the same width, so focusing a slot does not change its size.
  return QStringLiteral(R"(
QFrame[role="panel"] {
  background: #FFF8E1; border: 3px solid #FFD36E; border-radius: 24px;
}
QLabel[role="number"] {
  font-size: 44px; font-weight: bold; color: #1E4E8C; min-width: 40px;
  background: transparent; border: none;
}
QLabel[role="sign"] {
  font-size: 44px; font-weight: bold; color: #E8663D; background: transparent; border: none;
}
QLabel[role="slot"] {
  font-size: 40px; font-weight: bold; color: #E8663D; background: white;
  border: 3px dashed #4BA3E3; border-radius: 12px; min-width: 76px; min-height: 60px;
}
QLabel[role="slot"]:focus { border: 3px solid #F39C34; }
QLabel[role="right"] {
  font-size: 32px; font-weight: bold; color: #2E9E44; background: transparent; border: none;
}
QSpinBox, QDoubleSpinBox { font-size: 32px; font-weight: bold; color: #1E4E8C; min-height: 60px; }
QLabel[role="pointToggle"], QLabel[role="pointMarker"] {
  font-size: 36px; font-weight: bold; color: #E8663D; background: white;
  border: 2px dashed #4BA3E3; border-radius: 6px; min-width: 24px; min-height: 40px;
}
QLabel[role="pointMarker"][set="false"] { font-size: 12px; }
QLabel[role="pointToggle"]:focus, QLabel[role="pointMarker"]:focus { border: 2px solid #F39C34; }
QLineEdit[role="calcEdit"] { font-size: 24px; font-weight: bold; color: #E8663D; min-height: 40px; }
QLineEdit[role="textSlot"] {
  font-size: 32px; font-weight: bold; color: #E8663D; background: white;
  border: 3px dashed #4BA3E3; border-radius: 12px; min-height: 60px;
}
QLineEdit[role="textSlot"]:focus { border: 3px solid #F39C34; }
QRadioButton { font-size: 24px; font-weight: bold; color: #1E4E8C; spacing: 10px; }
QCheckBox[role="unitToggle"], QCheckBox[role="viewOption"] { font-size: 20px; font-weight: bold; color: #1E4E8C; }
QLabel[role="comingSoon"] {
  font-size: 28px; font-weight: bold; color: #1E4E8C; background: #FFF8E1;
  border: 3px solid #FFD36E; border-radius: 24px; padding: 40px 56px;
}
QFrame[role="bar"] { color: #1E4E8C; }
QPushButton[role] {
  font-size: 20px; font-weight: bold; color: white; border: none; border-radius: 14px;
  padding: 10px 22px; min-width: 96px;
}
QPushButton[role="next"] { background: #4BA3E3; }
QPushButton[role="next"]:hover { background: #6BB8EE; }
QPushButton[role="ok"] { background: #43B05C; }
QPushButton[role="ok"]:hover { background: #5CC474; }
QPushButton[role="answer"] { background: #F39C34; }
QPushButton[role="answer"]:hover { background: #F7B25E; }
QPushButton[role]:pressed { padding-top: 12px; padding-bottom: 8px; }
QPushButton[role]:focus { border: 3px solid #1E4E8C; }
QMenu[role="symbols"] { font-size: 32px; font-weight: bold; }
QMenu[role="symbols"]::item { padding: 6px 28px; }
QTextEdit[role="table"] {
  font-family: "DejaVu Sans Mono", "WenQuanYi Micro Hei Mono", monospace;
  font-size: 18px; font-weight: bold; color: navy; background: white; border: none;
}
)");
}

}  // namespace lumadi::practice
