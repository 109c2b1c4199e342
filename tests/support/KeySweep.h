#pragma once
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtTest>

// Presses every key a pupil could reach: the modifier keys alone, every
// printable ASCII key, the editing and function keys, each under every
// combination of Shift, Ctrl, Alt and Meta (not F4: Qt Test turns Alt+F4
// into closing the window). The keys go once straight to `target` and once
// through its window as the platform delivers them, with the shortcut-override
// step, to whatever widget has the focus. `afterEach` runs after every key,
// e.g. to keep a window open.

// The text a key types: the character for printable keys (letters in
// capitals only with Shift), the control character of Enter, Backspace, Tab
// and Esc, nothing for the rest.
inline QString KeyText(int key, Qt::KeyboardModifiers mods) {
  if (key >= 0x20 && key <= 0x7e) {
    const QChar c(key);
    return mods.testFlag(Qt::ShiftModifier) ? QString(c) : QString(c.toLower());
  }
  switch (key) {
    case Qt::Key_Return: case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    default: return {};
  }
}

// Sends the keys to whatever `target()` returns at each key (a window a key
// closed may be opened again by it); `afterEach` runs after every key.
template <typename Target, typename AfterEach>
void SweepKeysTo(Target target, AfterEach afterEach) {
  QList<int> keys = {Qt::Key_Shift,  Qt::Key_Control,   Qt::Key_Alt,      Qt::Key_Meta,  Qt::Key_AltGr,
                     Qt::Key_CapsLock, Qt::Key_Return,  Qt::Key_Enter,    Qt::Key_Escape, Qt::Key_Backspace,
                     Qt::Key_Delete, Qt::Key_Tab,       Qt::Key_Left,     Qt::Key_Right, Qt::Key_Up,
                     Qt::Key_Down,   Qt::Key_Home,      Qt::Key_End,      Qt::Key_PageUp, Qt::Key_F1,
                     Qt::Key_F2,     Qt::Key_Insert,    Qt::Key_Menu};
  for (int ascii = 0x20; ascii <= 0x7e; ++ascii)
    if (ascii < 'a' || ascii > 'z') keys << ascii;  // Qt's key codes of letters are the capitals
  const Qt::KeyboardModifier each[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier};
  for (int combination = 0; combination < 16; ++combination) {
    Qt::KeyboardModifiers mods;
    for (int bit = 0; bit < 4; ++bit)
      if (combination & (1 << bit)) mods |= each[bit];
    for (int key : keys) {
      const QString text = KeyText(key, mods);
      const QString what = QStringLiteral("key %1, modifiers %2").arg(key, 0, 16).arg(mods.toInt(), 0, 16);
      QWidget* widget = target();
      QVERIFY2(widget, qPrintable("no target before " + what));
      QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(key), text, mods);
      afterEach();
      widget = target();
      QVERIFY2(widget, qPrintable("no target after " + what));
      if (QWindow* window = widget->window()->windowHandle(); window && widget->isVisible())
        QTest::sendKeyEvent(QTest::Click, window, static_cast<Qt::Key>(key), text, mods);
      afterEach();
    }
  }
}

// The same to one widget, which must outlive every key.
template <typename AfterEach>
void SweepKeys(QWidget* target, AfterEach afterEach) {
  QPointer<QWidget> guard(target);
  SweepKeysTo([&guard]() -> QWidget* { return guard; }, afterEach);
}

inline void SweepKeys(QWidget* target) {
  SweepKeys(target, [] {});
}
