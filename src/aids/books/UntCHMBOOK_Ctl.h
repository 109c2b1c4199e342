#pragma once
#include <QFrame>
#include <vector>

#include "BookModel.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TBookBrowser;

// The book viewer: back, forward and home above the tabs "目录" (the book's
// tree), "搜索" (full-text search) and "书签" (bookmarks). Pages show in a
// browser that belongs to the main window.
class TframeCHMBOOK_Ctl : public QFrame {
  Q_OBJECT
 public:
  explicit TframeCHMBOOK_Ctl(QWidget* parent = nullptr);

  // Opens the pack and shows topic 0. False (with `error`) only when the pack
  // cannot be opened; a damaged pack leaves an empty or partial tree.
  bool OpenBook(TBookBrowser* browser, const QString& packFile, bool flash, const QString& temporaryName,
                const QString& registryName, QString* error = nullptr);
  // Writes the node's page into the topic folder and lets the browser show it.
  void ShowTopic(int node);

  QTreeWidget* tree() const { return tvBook; }
  QTreeWidgetItem* itemOf(int node) const;
  lumadi::books::BookModel& model() { return model_; }
  TBookBrowser* browser() const { return browser_; }
  QString text() const { return windowTitle(); }

  // Handlers, reachable by tests.
  void treeNodeClick(QTreeWidgetItem* item);
  void openNode(int node);   // as a tree click on that node
  void btnBackClick();
  void btnForwardClick();
  void btnHomeClick();
  void btnSearchClick();
  void searchResultClick(QListWidgetItem* item);
  void btnAddBookmarkClick();
  void mniDeleteBookmarkClick();
  void bookmarkClick(QListWidgetItem* item);

 signals:
  // The pupil opened a topic from the tree (or Enter in it).
  void treeNodeOpened();
  // ... from the search results, the bookmarks, or back, forward and home.
  void topicOpened();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildTree();
  void refreshBookmarks();
  void showPage(const std::optional<std::filesystem::path>& page);
  void selectNode(int node);
  void saveFailed();
  void layoutSearchHeader();

  lumadi::books::BookModel model_;
  TBookBrowser* browser_ = nullptr;
  std::vector<QTreeWidgetItem*> items_;

  QToolButton* btnBack = nullptr;
  QToolButton* btnForward = nullptr;
  QToolButton* btnHome = nullptr;
  QTabWidget* pgcBook = nullptr;
  QTreeWidget* tvBook = nullptr;
  QWidget* pnlSearchHeader = nullptr;
  QLabel* lblSearchWord = nullptr;
  QLineEdit* edtSearchWord = nullptr;
  QPushButton* btnSearch = nullptr;
  QListWidget* lstSearchResult = nullptr;
  QListWidget* lstBookmark = nullptr;
  QMenu* pmBookmark = nullptr;
  QLineEdit* edtCurrentTopic = nullptr;
  QPushButton* btnAddBookmark = nullptr;
};
