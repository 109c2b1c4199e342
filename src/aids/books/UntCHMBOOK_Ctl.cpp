/*
 * Builds the book viewer's widgets and routes each user action to BookModel (model_). The model
 * handles opening, history, search and bookmarks, and returns the path of the page to show, which
 * showPage hands to the main window's browser. items_ maps each node index to its tree item, and
 * kNodeRole stores the node index on tree, search and bookmark items so that a click can reopen
 * that node. OpenBook must come before any navigation. Until it supplies a browser, pages are
 * extracted but not shown.
 */
#include "UntCHMBOOK_Ctl.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "BookBrowser.h"

namespace {

// Every clickable item keeps its node index under this role, and the click handlers read it back.
constexpr int kNodeRole = Qt::UserRole;

// Passing the size keeps bytes after an embedded null.
QString fromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A small house: the style's "home" icon is a folder in some styles.
QIcon houseIcon() {
  QPixmap pm(24, 24);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor("#2d6ca2"), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor("#f5a742"));
  p.drawPolygon(QPolygonF({QPointF(3, 12), QPointF(12, 3.5), QPointF(21, 12)}));
  p.setBrush(QColor("#fff6e0"));
  p.drawRect(QRectF(6, 12, 12, 9));
  p.setBrush(QColor("#2d6ca2"));
  p.drawRect(QRectF(10.5, 15, 3, 6));
  return QIcon(pm);
}

// A vertical layout with the given margin on all sides and 2-pixel spacing.
QVBoxLayout* column(QWidget* w, int margin = 0) {
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(margin, margin, margin, margin);
  l->setSpacing(2);
  return l;
}

}  // namespace

TframeCHMBOOK_Ctl::TframeCHMBOOK_Ctl(QWidget* parent) : QFrame(parent) {
  resize(224, 517);
  auto* layout = column(this);

  // Header: back, forward, home.
  auto* header = new QWidget;
  header->setObjectName("pnlBookHeader");
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(2);
  // One row per header button. click is a member-function pointer wired to the button's clicked
  // signal, and button says which member receives the new widget.
  const struct {
    QToolButton** button;
    const char* name;
    const char* text;
    QStyle::StandardPixmap icon;
    void (TframeCHMBOOK_Ctl::*click)();
  } buttons[] = {{&btnBack, "btnBack", "后退", QStyle::SP_ArrowBack, &TframeCHMBOOK_Ctl::btnBackClick},
                 {&btnForward, "btnForward", "前进", QStyle::SP_ArrowForward, &TframeCHMBOOK_Ctl::btnForwardClick},
                 {&btnHome, "btnHome", "主页", QStyle::SP_DirHomeIcon, &TframeCHMBOOK_Ctl::btnHomeClick}};
  for (const auto& b : buttons) {
    auto* button = new QToolButton;
    button->setObjectName(b.name);
    button->setFixedSize(30, 30);
    // The home button gets the drawn house in place of the style's icon.
    button->setIcon(b.icon == QStyle::SP_DirHomeIcon ? houseIcon() : style()->standardIcon(b.icon));
    button->setToolTip(QString::fromUtf8(b.text));
    button->setAccessibleName(button->toolTip());
    button->setAutoRaise(true);
    connect(button, &QToolButton::clicked, this, b.click);
    row->addWidget(button);
    *b.button = button;
  }
  row->addStretch(1);
  layout->addWidget(header);

  pgcBook = new QTabWidget;
  pgcBook->setObjectName("pgcBook");
  pgcBook->setAccessibleName(QStringLiteral("目录、搜索、书签"));
  layout->addWidget(pgcBook, 1);

  // 目录
  tvBook = new QTreeWidget;
  tvBook->setObjectName("tvBook");
  tvBook->setAccessibleName(QStringLiteral("目录"));
  tvBook->setHeaderHidden(true);
  tvBook->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The filter turns Return or Enter in the tree into a click on the current item.
  tvBook->installEventFilter(this);
  connect(tvBook, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { treeNodeClick(item); });
  pgcBook->addTab(tvBook, QStringLiteral("目录"));

  // 搜索: the header keeps its text box and button to its width.
  auto* search = new QWidget;
  search->setObjectName("tabSearch");
  auto* searchLayout = column(search);
  pnlSearchHeader = new QWidget;
  pnlSearchHeader->setObjectName("pnlSearchHeader");
  // The header has no layout. layoutSearchHeader places its children by hand each time it is
  // resized, and the fixed height of 78 fits the label, the text box and the button stacked one
  // above the other.
  pnlSearchHeader->setFixedHeight(78);
  pnlSearchHeader->installEventFilter(this);
  lblSearchWord = new QLabel(QStringLiteral("输入要查找的单词：      "), pnlSearchHeader);
  lblSearchWord->setObjectName("lblSearchWord");
  edtSearchWord = new QLineEdit(pnlSearchHeader);
  edtSearchWord->setObjectName("edtSearchWord");
  edtSearchWord->setAccessibleName(QStringLiteral("要查找的单词"));
  // Enter in the text box runs the same search as the button.
  connect(edtSearchWord, &QLineEdit::returnPressed, this, &TframeCHMBOOK_Ctl::btnSearchClick);
  btnSearch = new QPushButton(QStringLiteral("搜索"), pnlSearchHeader);
  btnSearch->setObjectName("btnSearch");
  connect(btnSearch, &QPushButton::clicked, this, &TframeCHMBOOK_Ctl::btnSearchClick);
  searchLayout->addWidget(pnlSearchHeader);
  lstSearchResult = new QListWidget;
  lstSearchResult->setObjectName("lstSearchResult");
  lstSearchResult->setAccessibleName(QStringLiteral("搜索结果"));
  connect(lstSearchResult, &QListWidget::itemClicked, this, &TframeCHMBOOK_Ctl::searchResultClick);
  searchLayout->addWidget(lstSearchResult, 1);
  pgcBook->addTab(search, QStringLiteral("搜索"));

  // 书签
  auto* marks = new QWidget;
  marks->setObjectName("tabBookmark");
  auto* marksLayout = column(marks, 2);
  auto* topicLabel = new QLabel(QStringLiteral("主题：   "));
  topicLabel->setObjectName("lblBookmarkTopics");
  marksLayout->addWidget(topicLabel);
  lstBookmark = new QListWidget;
  lstBookmark->setObjectName("lstBookmark");
  lstBookmark->setAccessibleName(QStringLiteral("书签"));
  // Several bookmarks can be selected and deleted together.
  lstBookmark->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstBookmark->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(lstBookmark, &QListWidget::itemClicked, this, &TframeCHMBOOK_Ctl::bookmarkClick);
  pmBookmark = new QMenu(this);
  pmBookmark->setObjectName("pmBookmark");
  QAction* del = pmBookmark->addAction(QStringLiteral("删除"));
  del->setObjectName("mniDeleteBookmark");
  connect(del, &QAction::triggered, this, &TframeCHMBOOK_Ctl::mniDeleteBookmarkClick);
  // The menu position arrives in viewport coordinates, so it is mapped through the viewport.
  connect(lstBookmark, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { pmBookmark->popup(lstBookmark->viewport()->mapToGlobal(pos)); });
  marksLayout->addWidget(lstBookmark, 1);
  auto* current = new QLabel(QStringLiteral("当前主题：  "));
  current->setObjectName("lblCurrentTopic");
  marksLayout->addWidget(current);
  auto* addRow = new QHBoxLayout;
  edtCurrentTopic = new QLineEdit;
  edtCurrentTopic->setObjectName("edtCurrentTopic");
  edtCurrentTopic->setAccessibleName(QStringLiteral("当前主题"));
  addRow->addWidget(edtCurrentTopic, 1);
  btnAddBookmark = new QPushButton(QStringLiteral("添加"));
  btnAddBookmark->setObjectName("btnAddBookmark");
  connect(btnAddBookmark, &QPushButton::clicked, this, &TframeCHMBOOK_Ctl::btnAddBookmarkClick);
  addRow->addWidget(btnAddBookmark);
  marksLayout->addLayout(addRow);
  pgcBook->addTab(marks, QStringLiteral("书签"));
}

bool TframeCHMBOOK_Ctl::OpenBook(TBookBrowser* browser, const QString& packFile, bool flash,
                                 const QString& temporaryName, const QString& registryName, QString* error) {
  browser_ = browser;
  // The book is opened before anything else is shown.
  std::string why;
  const bool opened = model_.open(packFile.toStdString(), flash, temporaryName.toStdString(),
                                  registryName.toStdString(), &why);
  // The browser is wired even when opening fails. It is given the topic folder so that links in a
  // page can be turned back into nodes.
  if (browser_) {
    browser_->setTopicFolder(QString::fromStdString(model_.topicFolder().string()));
    connect(browser_, &TBookBrowser::pageLinkClicked, this, [this](const QString& name) {
      // A page name with no matching node gives a negative index, and the link is ignored.
      const int node = model_.nodeForPageName(name.toStdString());
      if (node < 0) return;
      selectNode(node);
      showPage(model_.Open(node));
      emit topicOpened();
    });
  }
  // The tree and bookmarks are rebuilt whether or not opening worked, so a failed open leaves
  // whatever the model holds, which may be an empty tree.
  buildTree();
  refreshBookmarks();
  if (!opened) {
    if (error) *error = fromUtf8(why);
    return false;
  }
  setWindowTitle(fromUtf8(model_.title()));
  // This shows topic 0 without selecting it in the tree or emitting a signal.
  ShowTopic(0);
  return true;
}

// The parent's item must already be in items_, so in the model's order every parent comes before
// its children. Nodes with a negative parent become top-level items.
void TframeCHMBOOK_Ctl::buildTree() {
  tvBook->clear();
  items_.clear();
  for (size_t i = 0; i < model_.nodes().size(); ++i) {
    const auto& n = model_.nodes()[i];
    QTreeWidgetItem* item = n.parent < 0 ? new QTreeWidgetItem(tvBook)
                                         : new QTreeWidgetItem(items_[static_cast<size_t>(n.parent)]);
    item->setText(0, fromUtf8(n.text));
    item->setData(0, kNodeRole, static_cast<int>(i));
    items_.push_back(item);
  }
}

QTreeWidgetItem* TframeCHMBOOK_Ctl::itemOf(int node) const {
  // Out-of-range nodes give nullptr, which selectNode treats as "nothing to select".
  return node >= 0 && node < static_cast<int>(items_.size()) ? items_[static_cast<size_t>(node)] : nullptr;
}

void TframeCHMBOOK_Ctl::ShowTopic(int node) { showPage(model_.ShowTopic(node)); }

void TframeCHMBOOK_Ctl::showPage(const std::optional<std::filesystem::path>& page) {
  // A chapter, or a page that could not be written, comes back empty, and the browser keeps its
  // current page.
  if (page && browser_) browser_->navigate(QUrl::fromLocalFile(QString::fromStdString(page->string())));
}

void TframeCHMBOOK_Ctl::selectNode(int node) {
  QTreeWidgetItem* item = itemOf(node);
  if (!item) return;
  tvBook->setCurrentItem(item);
  // Filling the current-topic box makes the topic's title the default caption for a new bookmark.
  edtCurrentTopic->setText(item->text(0));
}

// A click from the tree emits treeNodeOpened, while the other handlers emit topicOpened. openNode
// itself emits nothing.
void TframeCHMBOOK_Ctl::treeNodeClick(QTreeWidgetItem* item) {
  if (!item) return;
  openNode(item->data(0, kNodeRole).toInt());
  emit treeNodeOpened();
}

void TframeCHMBOOK_Ctl::openNode(int node) {
  selectNode(node);
  showPage(model_.Open(node));
}

void TframeCHMBOOK_Ctl::btnBackClick() {
  // When there is no page to go back to, nothing happens. Otherwise current() is already the node
  // reached, so the tree follows the history.
  if (const auto page = model_.Back()) {
    selectNode(model_.current());
    showPage(page);
    emit topicOpened();
  }
}

void TframeCHMBOOK_Ctl::btnForwardClick() {
  if (const auto page = model_.Forward()) {
    selectNode(model_.current());
    showPage(page);
    emit topicOpened();
  }
}

void TframeCHMBOOK_Ctl::btnHomeClick() {
  const int home = model_.homeIndex();
  // A negative home index means there is no home topic, and the button does nothing.
  if (home < 0) return;
  openNode(home);
  emit topicOpened();
}

void TframeCHMBOOK_Ctl::btnSearchClick() {
  lstSearchResult->clear();
  // Each result is a node index, and its tree text labels the result row.
  for (int node : model_.SearchBook(edtSearchWord->text().toStdString())) {
    auto* item = new QListWidgetItem(fromUtf8(model_.nodes()[static_cast<size_t>(node)].text), lstSearchResult);
    item->setData(kNodeRole, node);
  }
}

void TframeCHMBOOK_Ctl::searchResultClick(QListWidgetItem* item) {
  if (!item) return;
  openNode(item->data(kNodeRole).toInt());
  emit topicOpened();
}

void TframeCHMBOOK_Ctl::btnAddBookmarkClick() {
  const QString caption = edtCurrentTopic->text().trimmed();
  // Nothing happens without an open topic or with a caption that is blank after trimming.
  if (model_.current() < 0 || caption.isEmpty()) return;
  const bool saved = model_.AddBookmark(caption.toStdString());
  // The list is rebuilt even when saving fails, so it always matches the model.
  refreshBookmarks();
  if (!saved) saveFailed();
}

void TframeCHMBOOK_Ctl::mniDeleteBookmarkClick() {
  std::vector<size_t> rows;
  // refreshBookmarks adds items in the model's order, so list row k is the model's bookmark k.
  for (QListWidgetItem* item : lstBookmark->selectedItems()) rows.push_back(static_cast<size_t>(lstBookmark->row(item)));
  if (rows.empty()) return;
  const bool saved = model_.RemoveBookmarks(rows);
  refreshBookmarks();
  if (!saved) saveFailed();
}

void TframeCHMBOOK_Ctl::bookmarkClick(QListWidgetItem* item) {
  if (!item) return;
  openNode(item->data(kNodeRole).toInt());
  emit topicOpened();
}

void TframeCHMBOOK_Ctl::refreshBookmarks() {
  lstBookmark->clear();
  for (const auto& mark : model_.bookmarks().items()) {
    auto* item = new QListWidgetItem(fromUtf8(mark.caption), lstBookmark);
    item->setData(kNodeRole, mark.node);
  }
}

void TframeCHMBOOK_Ctl::saveFailed() {
  // open() keeps the box non-modal, and WA_DeleteOnClose frees it after it is dismissed.
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("系统提示"), QStringLiteral("书签保存失败"),
                              QMessageBox::Ok, this);
  box->setObjectName("msgBookmarkSaveFailed");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void TframeCHMBOOK_Ctl::layoutSearchHeader() {
  const int w = pnlSearchHeader->width();
  // The label and text box span the header's width less 2 pixels on each side.
  lblSearchWord->setGeometry(2, 4, w - 4, 18);
  edtSearchWord->setGeometry(2, 24, w - 4, 24);
  const int bw = btnSearch->sizeHint().width();
  // The button's right edge lines up with the text box's right edge. Example: width 200 puts the
  // box at x 2 with right() 197, so a 60-pixel button starts at x 138.
  btnSearch->setGeometry(edtSearchWord->geometry().right() + 1 - bw, 51, bw, 25);
}

bool TframeCHMBOOK_Ctl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pnlSearchHeader && event->type() == QEvent::Resize) layoutSearchHeader();
  if (watched == tvBook && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return on the current item opens it like a click. Returning true keeps the tree from
    // handling the key as well, and every other event goes on to the base class.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && tvBook->currentItem()) {
      treeNodeClick(tvBook->currentItem());
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}
