#pragma once
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "GameFrame.h"
#include "Point24Solver.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "24点游戏": four dealt numbers, a keypad to write an expression with them,
// a check, and the solver's answer list on request.
class TFrame24Point_Game : public QWidget, public lumadi::IGameFrame {
  Q_OBJECT
 public:
  explicit TFrame24Point_Game(QWidget* parent = nullptr);

  // F2 deals a new hand.
  bool StartNewGame() override;

  // "再来一盘": deal a solvable hand; the clock second decides the largest number.
  void dealHand();
  // "查看答案": solve the hand and show the answer list.
  void showAnswers();
  // "确定": check the expression.
  void checkAnswer();
  // An inserting key ("0".."13", "+", "*", "/", "(", ")", and "_" for "-").
  void insertKey(const QString& text);
  void backspace();        // "Backspace"
  void clearExpression();  // "C"

  // Deals this hand (tests; "再来一盘" deals a random one).
  void showHand(const lumadi::point24::Hand& hand);
  // Message boxes, replaceable (tests answer them without a modal loop).
  std::function<void(const QString&)> showMessage;

 private:
  bool SolveHand();
  void clearResult();

  QLineEdit* edits_[4] = {};
  QLineEdit* EdLCD_ = nullptr;
  QLineEdit* EdNumber_ = nullptr;
  QLabel* imgResult_ = nullptr;
  QLabel* imgRight_ = nullptr;
  QLabel* imgWrong_ = nullptr;
  QPlainTextEdit* MmList1_ = nullptr;
  QPlainTextEdit* mmoReadMe_ = nullptr;
  std::vector<std::string> answerList_;
  std::vector<std::string> orderings_;
};
