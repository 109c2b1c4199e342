#pragma once
#include <QFrame>
#include <QPointer>
#include <QString>

class QPushButton;

// The simple keypad: digits, operators, comparison signs and brackets typed
// into an answer label of a practice page. A key's Tag decides its effect:
// 0–9 digits, 10 ".", 11 Back, 12 C, 13 "+", 14 "-", 15 "×", 16 "÷", 17 "x",
// 18 "%", 19 ">", 20 "=", 21 "<", 22 "(", 23 ")".
class TfrmJianDanJianPan : public QFrame {
  Q_OBJECT
 public:
  static constexpr int kBack = 11;
  static constexpr int kClear = 12;

  explicit TfrmJianDanJianPan(QWidget* parent = nullptr);

  // Binds the keys to `target` (anything with a "text" property, usually a
  // label) and shows `emptyText` in it. Qt paints every widget through a
  // back buffer already, so the flag only records the request.
  void BindTarget(QWidget* target, int maxLength, bool doubleBufferKeys, const QString& emptyText);

  QWidget* Target() const { return Target_; }
  int MaxLength() const { return MaxLength_; }
  // The text that stands for an answer not yet typed.
  const QString& EmptyText() const { return EmptyText_; }
  void setEmptyText(const QString& text) { EmptyText_ = text; }

  // The handler every key shares.
  void KeyClick(int tag);
  QPushButton* key(int tag) const;

  // Length rule: characters, so "×" or a Chinese character counts one.
  static int CharCount(const QString& text);
  // What `text` becomes when key `tag` is pressed: appended within
  // `maxLength`, Back, C; `emptyText` stands for nothing typed.
  static QString Typed(const QString& text, int tag, int maxLength, const QString& emptyText);
  // The key that types `c` on a keyboard ("*" is "×", "/" is "÷"), or -1.
  static int TagOf(QChar c);

 private:
  QPointer<QWidget> Target_;
  int MaxLength_ = 0;
  QString EmptyText_;
  bool doubleBufferKeys_ = false;
};
