/*
 * Adapts a QListWidget to the catalog's history-list interface by mapping each index-based call
 * onto the widget's rows; the adapter does not own the widget, so the widget must outlive it.
 */
#pragma once
#include <QListWidget>

#include "UntMyDataModule.h"

// The history list box `lstMoKuaiView` as the catalog sees it.
class THistoryListBox : public lumadi::IHistoryList {
 public:
  explicit THistoryListBox(QListWidget* list) : list_(list) {}
  int Count() const override { return list_->count(); }
  int Selected() const override { return list_->currentRow(); }
  void Select(int index) override { list_->setCurrentRow(index); }
  void Append(const std::string& text) override { list_->addItem(QString::fromStdString(text)); }
  void SetText(int index, const std::string& text) override {
    // An index with no item is ignored.
    if (auto* item = list_->item(index)) item->setText(QString::fromStdString(text));
  }
  // takeItem detaches the row and returns it, or null for an index with no row, so delete frees
  // the item and does nothing on null.
  void Remove(int index) override { delete list_->takeItem(index); }
  void Clear() override { list_->clear(); }

 private:
  QListWidget* list_;
};
