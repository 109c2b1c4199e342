#pragma once

namespace lumadi {

// What the main window asks of a grade's practice frame.
class IGradeFrame {
 public:
  virtual ~IGradeFrame() = default;
  // Once, when the main window is created: the frame knows its module table
  // but builds page widgets only when a page is first shown.
  virtual void InitFrame() = 0;
  // Show module `tag`; fresh = a new exercise, else the page as it was left.
  virtual void ShowModule(int tag, bool fresh) = 0;
  // Once, when the main window is destroyed.
  virtual void DoneFrame() = 0;
  // False for a module whose exercises are not built yet: it stays out of
  // the history.
  virtual bool HasModule(int) const { return true; }
};

}  // namespace lumadi
