/*
 * Drives the on-screen keypad window through its public calls and through simulated clicks, mouse
 * events and key events, and checks what the keypad writes into a bound label.
 * TfrmUntJianDanJianPan::OpenFor places a window under a label and hands out its inner
 * TfrmJianDanJianPan keypad. The keypad's tagged keys append to, trim or clear the label text. The
 * tests expect one window to be reachable through Current(). Old windows are removed by deferred
 * deletion, so the tests flush DeferredDelete events before checking that a window is gone.
 */
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "KeySweep.h"
#include "UntJianDanJianPan.h"
#include "UntJianDanJianPanForm.h"

namespace {
// Presses keys by their tags.
void Press(TfrmJianDanJianPan* keypad, std::initializer_list<int> tags) {
  // A tag with no key records a failure, and because QVERIFY2 returns from this helper, the tags
  // after it are not pressed.
  for (int tag : tags) {
    QPushButton* key = keypad->key(tag);
    QVERIFY2(key, qPrintable(QString::number(tag)));
    key->click();
  }
}

// Only shown windows are counted, so a window that waits for deletion counts only while it is
// still visible.
int OpenKeypadWindows() {
  int open = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<TfrmUntJianDanJianPan*>(w) && w->isVisible()) ++open;
  return open;
}
}  // namespace

class KeypadTest : public QObject {
  Q_OBJECT
  QWidget page_;
  // Labels owned by page_. Their Tag property becomes the keypad's length limit, 3 for first_ and
  // 10 for second_, as the tests below check.
  QLabel* first_ = nullptr;
  QLabel* second_ = nullptr;

 private slots:
  void initTestCase() {
    page_.resize(400, 300);
    first_ = new QLabel(QStringLiteral("?"), &page_);
    first_->setGeometry(50, 40, 60, 20);
    first_->setProperty("Tag", 3);
    second_ = new QLabel(QStringLiteral("?"), &page_);
    second_->setGeometry(150, 80, 60, 20);
    second_->setProperty("Tag", 10);
    page_.show();
  }
  void cleanup() {
    // Closing and then flushing DeferredDelete removes the window before the next test starts. The
    // labels go back to "?", which the keypad uses as its empty text.
    if (auto* w = TfrmUntJianDanJianPan::Current()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    first_->setText(QStringLiteral("?"));
    second_->setText(QStringLiteral("?"));
  }

  void typesWithinTheLimitBackAndClear() {
    auto* keypad = TfrmUntJianDanJianPan::OpenFor(first_)->keypad();
    QCOMPARE(keypad->MaxLength(), 3);
    // With MaxLength 3 the fourth digit is refused. Back drops one character, and Clear, like Back
    // on a single character, leaves the empty text "?" instead of an empty label.
    Press(keypad, {1, 2, 3});
    QCOMPARE(first_->text(), QStringLiteral("123"));
    Press(keypad, {4});
    QCOMPARE(first_->text(), QStringLiteral("123"));
    Press(keypad, {TfrmJianDanJianPan::kBack});
    QCOMPARE(first_->text(), QStringLiteral("12"));
    Press(keypad, {TfrmJianDanJianPan::kClear});
    QCOMPARE(first_->text(), QStringLiteral("?"));
    Press(keypad, {5, TfrmJianDanJianPan::kBack});
    QCOMPARE(first_->text(), QStringLiteral("?"));
    // Back on the empty text changes nothing.
    Press(keypad, {TfrmJianDanJianPan::kBack});
    QCOMPARE(first_->text(), QStringLiteral("?"));
  }

  void appendsToATextAlreadyThere() {
    // A real text is kept when the window opens, and typed digits append to it.
    first_->setText(QStringLiteral("12"));
    auto* keypad = TfrmUntJianDanJianPan::OpenFor(first_)->keypad();
    QCOMPARE(first_->text(), QStringLiteral("12"));
    Press(keypad, {5});
    QCOMPARE(first_->text(), QStringLiteral("125"));
  }

  void operatorKeysAppendTheSchoolSigns() {
    auto* keypad = TfrmUntJianDanJianPan::OpenFor(second_)->keypad();
    QCOMPARE(keypad->key(15)->text(), QStringLiteral("*"));
    QCOMPARE(keypad->key(14)->text(), QStringLiteral(" －"));
    // A key's label can differ from what it appends: key 15 shows "*" but adds "×", and key 14
    // shows a spaced full-width minus but adds "-".
    Press(keypad, {3, 15, 4, 16, 2, 14, 1, 22, 17, 23});
    QCOMPARE(second_->text(), QStringLiteral("3×4÷2-1(x)"));
    // The text already has 10 characters, the limit for second_, so all six presses are refused;
    // after Clear the same keys append.
    Press(keypad, {13, 19, 20, 21, 18, 10});
    QCOMPARE(second_->text(), QStringLiteral("3×4÷2-1(x)"));  // the limit of 10 was reached
    Press(keypad, {TfrmJianDanJianPan::kClear, 19, 20, 21, 18, 10, 13});
    QCOMPARE(second_->text(), QStringLiteral(">=<%.+"));
  }

  void signsAndChineseCountOneCharacterEach() {
    auto* keypad = TfrmUntJianDanJianPan::OpenFor(first_)->keypad();
    // "×" counts as one character, so with limit 3 the key 8 after "6×7" is refused.
    Press(keypad, {6, 15, 7, 8});
    QCOMPARE(first_->text(), QStringLiteral("6×7"));
    first_->setText(QStringLiteral("一二"));
    // Chinese characters also count one each: "一二" plus 9 reaches 3, so the second 9 is refused,
    // and two Backs then remove 9 and 二.
    Press(keypad, {9, 9});
    QCOMPARE(first_->text(), QStringLiteral("一二9"));
    Press(keypad, {TfrmJianDanJianPan::kBack, TfrmJianDanJianPan::kBack});
    QCOMPARE(first_->text(), QStringLiteral("一"));
  }

  void keysWithoutATargetDoNothing() {
    TfrmJianDanJianPan keypad;
    // A keypad built alone has no target, so this click writes nothing.
    keypad.KeyClick(5);  // nothing bound
    auto* label = new QLabel;
    // Binding an empty label puts the empty text "?" into it at once.
    keypad.BindTarget(label, 3, true, QStringLiteral("?"));
    QCOMPARE(label->text(), QStringLiteral("?"));
    delete label;
    keypad.KeyClick(5);  // the label is gone
    // Target() reads null once the label is deleted, so the second click has nothing to write to.
    QVERIFY(!keypad.Target());
  }

  void aSecondLabelReplacesTheWindowUnderIt() {
    QPointer<TfrmUntJianDanJianPan> old = TfrmUntJianDanJianPan::OpenFor(first_);
    // The window's top-left corner sits at the label's bottom-left corner in global coordinates.
    QCOMPARE(old->pos(), first_->mapToGlobal(QPoint(0, first_->height())));
    auto* fresh = TfrmUntJianDanJianPan::OpenFor(second_);
    // Opening for another label makes a new window instead of rebinding the old one. The old
    // window is deleted later, and the QPointer sees this only after the DeferredDelete flush.
    QVERIFY(fresh != old);
    QCOMPARE(TfrmUntJianDanJianPan::Current(), fresh);
    QCOMPARE(OpenKeypadWindows(), 1);
    QCOMPARE(fresh->keypad()->Target(), second_);
    QCOMPARE(fresh->pos(), second_->mapToGlobal(QPoint(0, second_->height())));
    QCOMPARE(fresh->keypad()->EmptyText(), QStringLiteral("?"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
  }

  void closeKeyAndDeactivationEmptyTheSlot() {
    auto* window = TfrmUntJianDanJianPan::OpenFor(first_);
    // The close button here, and the WindowDeactivate event below, each leave Current() empty and
    // schedule the window for deletion.
    window->findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    QVERIFY(!TfrmUntJianDanJianPan::Current());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QPointer<TfrmUntJianDanJianPan> other = TfrmUntJianDanJianPan::OpenFor(first_);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(other, &deactivate);
    QVERIFY(!TfrmUntJianDanJianPan::Current());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(other.isNull());
  }

  // Every key and modifier sent to the keypad window does its job or nothing
  // (Space presses 关闭, which has the focus; the window then opens again).
  void everyKeyLeavesTheKeypadUp() {
    // Returns the open window, or opens a new one over first_ when a key has closed it, so the
    // sweep has a live target even after a close.
    auto window = [this]() -> QWidget* {
      auto* open = TfrmUntJianDanJianPan::Current();
      return open ? open : TfrmUntJianDanJianPan::OpenFor(first_);
    };
    // Goes through window() so the inner keypad belongs to whichever window is open at that
    // moment.
    auto keypad = [&]() -> QWidget* { return static_cast<TfrmUntJianDanJianPan*>(window())->keypad(); };
    SweepKeysTo(window, [] {});
    SweepKeysTo(keypad, [] {});
    QVERIFY(TfrmUntJianDanJianPan::Current());
  }

  void draggingTheBackgroundMovesTheWindow() {
    auto* window = TfrmUntJianDanJianPan::OpenFor(first_);
    QWidget* background = window->keypad();
    QPoint start = window->pos();
    QPoint local(160, 120);  // below the Back and C keys, clear of every key
    QPoint global = background->mapToGlobal(local);
    auto send = [&](QEvent::Type type, QPoint offset, Qt::MouseButtons buttons) {
      // Each event is built with its local and global positions moved by the same offset, as a
      // real drag would report them.
      QMouseEvent e(type, QPointF(local + offset), QPointF(global + offset), Qt::LeftButton, buttons, Qt::NoModifier);
      QCoreApplication::sendEvent(background, &e);
    };
    send(QEvent::MouseButtonPress, {}, Qt::LeftButton);
    // While the left button is held, the window moves by the same offset as the pointer: 30 by 12
    // here.
    send(QEvent::MouseMove, {30, 12}, Qt::LeftButton);
    QCOMPARE(window->pos(), start + QPoint(30, 12));
    send(QEvent::MouseButtonRelease, {30, 12}, Qt::NoButton);
    // After the release, pointer movement no longer drags the window.
    send(QEvent::MouseMove, {60, 60}, Qt::NoButton);
    QCOMPARE(window->pos(), start + QPoint(30, 12));
  }
};

QTEST_MAIN(KeypadTest)
#include "KeypadTest.moc"
