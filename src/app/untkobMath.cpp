#include "untkobMath.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "ApplySkin.h"
#include "BookBrowser.h"
#include "HistoryListBox.h"
#include "Paths.h"
#include "PlaceholderGradeFrame.h"
#include "Ribbon.h"
#include "RibbonIcons.h"
#include "ShellLayout.h"
#include "ShowCalculator.h"
#include "SideTabWidget.h"
#include "ToolCursors.h"
#include "UntCHMBOOK_Ctl.h"
#include "UntCaoGaoZhi.h"
#include "UntDate.h"
#include "UntXiaoXue01.h"
#include "UntXiaoXue02.h"
#include "UntXiaoXue03.h"
#include "UntXiaoXue04.h"
#include "UntXiaoXue05.h"
#include "UntXiaoXue06.h"
#include "UntParamConfig.h"
#include "UntGamesTemplate.h"
#include "UntSystemSet.h"
#include "UntXiaoXueTool.h"
#include "WelcomePage.h"
#include "WorksheetDialog.h"
#include "IniFile.h"
#include "AllGrades.h"
#include "LearningRecord.h"
#include "MistakesPage.h"
#include "ProgressPage.h"
#include "RecordText.h"
#include "UntIniLanguage.h"
#include "ModuleCatalog.h"

namespace {

QWidget* namedPanel(const char* name, QWidget* parent = nullptr) {
  auto* w = new QWidget(parent);
  w->setObjectName(name);
  return w;
}

// A splitter over `parts`; the part at `stretch` takes what the others leave.
// The main splitter: it calls `laidOut` each time it has shared out a new width.
class RegionSplitter : public QSplitter {
 public:
  explicit RegionSplitter(std::function<void()> laidOut) : QSplitter(Qt::Horizontal), laidOut_(std::move(laidOut)) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QSplitter::resizeEvent(event);
    laidOut_();
  }

 private:
  std::function<void()> laidOut_;
};

QSplitter* splitter(QSplitter* s, const char* name, std::initializer_list<QWidget*> parts, int stretch,
                    const QList<int>& sizes) {
  s->setObjectName(name);
  s->setChildrenCollapsible(false);
  for (QWidget* part : parts) s->addWidget(part);
  s->setStretchFactor(stretch, 1);
  s->setSizes(sizes);
  return s;
}

// A frameless scroll area around `content`, so that a piece larger than its
// region scrolls instead of being cut off. It takes the focus (to scroll by
// keys), so a screen reader says its name.
QScrollArea* scrolling(const char* name, const QString& spoken, QWidget* content) {
  auto* scroll = new QScrollArea;
  scroll->setObjectName(name);
  scroll->setAccessibleName(spoken);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(content);
  return scroll;
}

QVBoxLayout* fillLayout(QWidget* w) {
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  return l;
}

// The games of the games pane: group, caption, objectName, Tag (the games
// host's page is Tag − 1), and whether the button shows.
// A game's button shows once the game is built (the others would open a
// "即将推出" card); 围棋 never shows.
struct GameButton {
  int group;
  const char* caption;
  const char* name;
  int tag;
  bool visible = true;
};
const GameButton kGameButtons[] = {
    {0, "24点游戏", "btn24PointGame", 2},          {0, "数字九宫格", "btnShuDuGame", 11},
    {1, "中国象棋", "btnZhongGuoXiangQiGame", 10}, {1, "国际象棋", "btnGuoJiXiangQiGame", 9},
    {1, "围棋", "btnWeiQiGame", 7, false},         {1, "黑白棋", "btnTwoColorChessGame", 3},
    {1, "五子棋", "btnFivePointChessGame", 4}, {2, "扫雷", "btnMineSweepingGame", 5},
    {2, "俄罗斯方块", "btnTetrisGame", 8},    {2, "推箱子", "btnBoxWorldGame", 1},
    {2, "连连看", "btnLinkChessGame", 6},
};
const char* const kGameGroups[] = {"算术游戏", "棋类游戏", "其他游戏"};

// The tool the 工具 tab opens on: factors and multiples.
constexpr int kFirstToolTag = 2;

// Where the module practised last is kept for the welcome page.
constexpr const char* kWelcomeSection = "Welcome";
constexpr const char* kLastModuleKey = "LastModule";

// The main window's questions and dialogs show above the stay-on-top tool
// windows, the keypad and the calculator program; otherwise one centred over
// the other hides the question and the blocked window seems to hang.
void keepAboveToolWindows(QWidget* dialog) { dialog->setWindowFlag(Qt::WindowStaysOnTopHint); }

}  // namespace

TfrmKOBMath::TfrmKOBMath(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmKOBMath");
  setWindowTitle(QStringLiteral("Lumadi"));
  resize(1280, 800);
  ToolCursors::load();  // the data module's cursors exist before the window's pieces
  // The record opens before any practice page exists; a broken one is set
  // aside and a new one started, and a record that cannot be used only
  // stops recording.
  record_ = std::make_unique<lumadi::practice::LearningRecord>(lumadi::Paths::writable("lumadi.sqlite"));
  record_->setWriteFailureNotice([this] {
    lumadi::practice::SetAnswerRecorder(nullptr);
    tellRecordTrouble("WriteFailed");
  });
  buildForm();
  historyBox_ = std::make_unique<THistoryListBox>(lstMoKuaiView);
  dataModule_.Attach(this, historyBox_.get());

  InitWorkspace();
  showCenterPage(QStringLiteral("Page_None"));
  ReSourcePage->setCurrentIndex(0);
  GamesPage->setCurrentIndex(0);
  initBooks();
}

TfrmKOBMath::~TfrmKOBMath() {
  if (lumadi::practice::AnswerRecorder() == record_.get()) lumadi::practice::SetAnswerRecorder(nullptr);
  for (auto* frame : gradeFrames_)
    if (frame) frame->DoneFrame();
  releaseScratchPaper();
  releaseGamesHost();
  dataModule_.ClearModuleHistory();
  dataModule_.Attach(nullptr, nullptr);
}

// ---------------------------------------------------------------- the form

void TfrmKOBMath::buildForm() {
  dxRibbon1 = new TRibbon;
  setMenuWidget(dxRibbon1);
  connect(dxRibbon1, &TRibbon::actionTriggered, this, &TfrmKOBMath::runAction);
  connect(dxRibbon1, &TRibbon::settingsRequested, this, &TfrmKOBMath::settingsCommand);
  connect(dxRibbon1, &TRibbon::aboutRequested, this, &TfrmKOBMath::aboutCommand);
  connect(dxRibbon1, &TRibbon::exitRequested, this, &QWidget::close);
  // The learning record's two pages open from the application menu, above its commands.
  QMenu* appMenu = dxRibbon1->applicationMenu();
  QAction* firstCommand = appMenu->actions().value(0);
  const struct {
    const char* name;
    const char* key;
    void (TfrmKOBMath::*open)();
  } recordPages[] = {{"mniLearningRecord", "Title", &TfrmKOBMath::showLearningRecord},
                     {"mniMistakes", "Mistakes", &TfrmKOBMath::showMistakes}};
  for (const auto& p : recordPages) {
    auto* item = new QAction(lumadi::practice::RecordText(p.key), appMenu);
    item->setObjectName(p.name);
    connect(item, &QAction::triggered, this, p.open);
    appMenu->insertAction(firstCommand, item);
  }
  auto* worksheet = new QAction(QString::fromStdString(lumadi::LangText("Worksheet", "Title")), appMenu);
  worksheet->setObjectName("mniWorksheet");
  connect(worksheet, &QAction::triggered, this, &TfrmKOBMath::showWorksheetDialog);
  appMenu->insertAction(firstCommand, worksheet);
  appMenu->insertSeparator(firstCommand);

  splMain_ = splitter(new RegionSplitter([this] { fitRegions(); }), "splMain",
                      {buildLeftRegion(), buildCenterRegion(), buildRightRegion()}, 1,
                      {281, 1280 - 281 - 292, 292});
  // The side panes give up room with the centre when the window narrows, and
  // can be dragged shut or hidden with their buttons; the centre never closes.
  splMain_->setStretchFactor(0, 1);
  splMain_->setStretchFactor(1, 4);
  splMain_->setStretchFactor(2, 1);
  splMain_->setCollapsible(0, true);
  splMain_->setCollapsible(2, true);
  splMain_->setCollapsible(1, false);
  connect(splMain_, &QSplitter::splitterMoved, this, [this] {
    regionsDragged_ = true;
    QList<int> sizes = splMain_->sizes();
    btnLeftPane_->setChecked(sizes.value(0) > 0);
    btnRightPane_->setChecked(sizes.value(2) > 0);
  });
  setCentralWidget(splMain_);
  buildStatusBar();

  tmrChmQuWeiPos = new QTimer(this);
  tmrChmQuWeiPos->setObjectName("tmrChmQuWeiPos");
  tmrChmQuWeiPos->setInterval(1000);
  connect(tmrChmQuWeiPos, &QTimer::timeout, this, &TfrmKOBMath::tmrChmQuWeiPosTimer);
  tmrChmQuWeiPos->start();
}

QWidget* TfrmKOBMath::buildLeftRegion() {
  auto* left = namedPanel("PnlLeft");
  left->setMinimumWidth(160);
  ReSourcePage = new TSideTabWidget;
  ReSourcePage->setObjectName("ReSourcePage");
  ReSourcePage->setAccessibleName(QStringLiteral("左侧栏"));
  ReSourcePage->addTab(buildHistoryTab(), QStringLiteral("操作历史记录"));
  ReSourcePage->addTab(createCoursewareControl(), QStringLiteral("课件库"));
  ReSourcePage->addTab(buildGamesPane(), QStringLiteral("智力游戏"));
  ReSourcePage->addTab(createKnowledgeBookControl(), QStringLiteral("知识宝典"));
  fillLayout(left)->addWidget(ReSourcePage);
  return left;
}

QWidget* TfrmKOBMath::buildHistoryTab() {
  auto* tab = namedPanel("tabMoKuaiView");
  auto* layout = fillLayout(tab);
  lstMoKuaiView = new QListWidget;
  lstMoKuaiView->setObjectName("lstMoKuaiView");
  lstMoKuaiView->setAccessibleName(QStringLiteral("操作历史记录"));
  lstMoKuaiView->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(lstMoKuaiView, &QListWidget::itemClicked, this, &TfrmKOBMath::lstMoKuaiViewClick);
  layout->addWidget(lstMoKuaiView, 1);

  pmMoKuaiView = new QMenu(this);
  pmMoKuaiView->setObjectName("pmMoKuaiView");
  QAction* del = pmMoKuaiView->addAction(QStringLiteral("删除当前选择模块"));
  del->setObjectName("mniDelNowSelMokuaiView");
  connect(del, &QAction::triggered, this, &TfrmKOBMath::mniDelNowSelMokuaiViewClick);
  QAction* clear = pmMoKuaiView->addAction(QStringLiteral("清除所有模块"));
  clear->setObjectName("mniClearAllMoKuaiView");
  connect(clear, &QAction::triggered, this, &TfrmKOBMath::mniClearAllMoKuaiViewClick);
  connect(lstMoKuaiView, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { pmMoKuaiView->popup(lstMoKuaiView->viewport()->mapToGlobal(pos)); });

  // The clear button keeps to the right edge of the bottom strip.
  auto* bottom = namedPanel("pnlMokuaiViewBottom");
  bottom->setFixedHeight(31);
  auto* row = new QHBoxLayout(bottom);
  row->setContentsMargins(0, 3, 1, 3);
  auto* record = new QToolButton;
  record->setObjectName("btnLearningRecord");
  record->setAutoRaise(true);
  record->setText(lumadi::practice::RecordText("Title"));
  record->setAccessibleName(record->text());
  record->setToolTip(record->text());
  connect(record, &QToolButton::clicked, this, &TfrmKOBMath::showLearningRecord);
  row->addWidget(record);
  row->addStretch(1);
  btnClearMoKuaiView = new QToolButton;
  btnClearMoKuaiView->setObjectName("btnClearMoKuaiView");
  btnClearMoKuaiView->setAutoRaise(true);
  btnClearMoKuaiView->setFixedSize(25, 25);
  btnClearMoKuaiView->setIcon(RibbonIcons::forCommand(RibbonIcons::Command::Clear));
  btnClearMoKuaiView->setToolTip(QStringLiteral("清除所有模块"));
  btnClearMoKuaiView->setAccessibleName(QStringLiteral("清除所有模块"));
  connect(btnClearMoKuaiView, &QToolButton::clicked, this, &TfrmKOBMath::mniClearAllMoKuaiViewClick);
  row->addWidget(btnClearMoKuaiView);
  layout->addWidget(bottom);
  return tab;
}

QWidget* TfrmKOBMath::buildGamesPane() {
  GamesPage = new QToolBox;
  GamesPage->setObjectName("GamesPage");
  std::array<QVBoxLayout*, 3> groups{};
  for (int g = 0; g < 3; ++g) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("GamesGroup%1").arg(g + 1));
    groups[static_cast<size_t>(g)] = new QVBoxLayout(page);
    GamesPage->addItem(page, QString::fromUtf8(kGameGroups[g]));
  }
  const QIcon icon = RibbonIcons::forCommand(RibbonIcons::Command::Game);
  for (const auto& game : kGameButtons) {
    auto* b = new QToolButton;
    b->setObjectName(game.name);
    b->setText(QString::fromUtf8(game.caption));
    b->setAccessibleName(b->text());
    b->setProperty("Tag", game.tag);
    b->setIcon(icon);
    b->setIconSize(QSize(24, 24));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(b, &QToolButton::clicked, this, [this, tag = game.tag] { gameButtonClick(tag); });
    groups[static_cast<size_t>(game.group)]->addWidget(b);
    // Hidden only once it has a parent: showing a widget without one maps it
    // as a window of its own.
    b->setHidden(!game.visible);
  }
  for (auto* g : groups) g->addStretch(1);
  // The group headers take the keyboard too, so every game is reachable by Tab and Space.
  for (auto* header : GamesPage->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
    header->setFocusPolicy(Qt::TabFocus);
  // The tool box wraps each group in a scroll area of its own, which takes the focus: it says the group.
  for (int g = 0; g < 3; ++g)
    for (QWidget* p = GamesPage->widget(g); p && p != GamesPage; p = p->parentWidget())
      if (auto* area = qobject_cast<QScrollArea*>(p)) area->setAccessibleName(GamesPage->itemText(g));
  // A group with no game built yet cannot be opened.
  for (int g = 0; g < 3; ++g) {
    bool any = false;
    for (const auto& game : kGameButtons) any = any || (game.group == g && game.visible);
    GamesPage->setItemEnabled(g, any);
  }
  return GamesPage;
}

void TfrmKOBMath::addCenterPage(QWidget* page, const char* name) {
  page->setObjectName(name);
  nbCenter->addWidget(page);
}

QWidget* TfrmKOBMath::buildCenterRegion() {
  auto* center = namedPanel("pnlCenter");
  nbCenter = new QStackedWidget;
  nbCenter->setObjectName("nbCenter");
  fillLayout(center)->addWidget(nbCenter);
  connect(nbCenter, &QStackedWidget::currentChanged, this, &TfrmKOBMath::updateWorksheetButton);

  addCenterPage(new QWidget, "MainPaintBoxPage");
  addCenterPage(buildWelcomePage(), "Page_None");
  for (int grade = 1; grade <= 6; ++grade) {
    auto* page = new QWidget;
    QWidget* frame = createGradeFrame(grade);
    fillLayout(page)->addWidget(frame);
    gradeWidgets_[static_cast<size_t>(grade - 1)] = frame;
    gradeFrames_[static_cast<size_t>(grade - 1)] = dynamic_cast<lumadi::IGradeFrame*>(frame);
    addCenterPage(page, QStringLiteral("Page_XiaoXue0%1").arg(grade).toLatin1().constData());
  }
  auto* games = new QWidget;
  // A game larger than the centre (Minesweeper 专业级, 24-point at 1024 px) scrolls.
  fillLayout(games)->addWidget(scrolling("scrlbxGames", QStringLiteral("游戏"), createGamesHost()));
  addCenterPage(games, "Page_Games");
  auto* chm = new QWidget;
  wbChmBook = createBrowser("wbChmBook");
  fillLayout(chm)->addWidget(wbChmBook);
  addCenterPage(chm, "Page_ChmBook");
  addCenterPage(buildStoryPage(), "Page_QuWei");
  auto* flash = new QWidget;
  wbFlashBook = createBrowser("wbFlashBook");
  fillLayout(flash)->addWidget(wbFlashBook);
  addCenterPage(flash, "Page_Flash");
  progressPage_ = new lumadi::practice::TProgressPage(*record_);
  connect(progressPage_, &lumadi::practice::TProgressPage::moduleRequested, this,
          [this](int grade, int tag) {
            // As its ribbon button does: the page opens fresh and enters the history.
            if (const auto* action = lumadi::ModuleCatalog::instance().find("XiaoXue0" + std::to_string(grade), tag))
              runAction(QString::fromStdString(action->name));
          });
  connect(progressPage_, &lumadi::practice::TProgressPage::mistakesRequested, this, &TfrmKOBMath::showMistakes);
  addCenterPage(progressPage_, "Page_LearningRecord");
  mistakesPage_ = new lumadi::practice::TMistakesPage(*record_, lumadi::practice::AllExercises());
  addCenterPage(mistakesPage_, "Page_Mistakes");
  return center;
}

// What the centre shows while no module is open.
QWidget* TfrmKOBMath::buildWelcomePage() {
  welcome_ = new TWelcomePage;
  connect(welcome_, &TWelcomePage::semesterChosen, this, [this](int tab) { dxRibbon1->setCurrentTab(tab); });
  connect(welcome_, &TWelcomePage::moduleChosen, this, &TfrmKOBMath::runAction);
  const std::string last = lumadi::IniFile::load(lumadi::Paths::settingsRead()).readString(kWelcomeSection, kLastModuleKey, "");
  if (const auto* action = lumadi::ModuleCatalog::instance().find(last))
    welcome_->setLastModule(QString::fromStdString(action->name), QString::fromStdString(action->caption));
  return scrolling("scrlbxWelcome", QStringLiteral("欢迎页"), welcome_);
}

QWidget* TfrmKOBMath::buildStoryPage() {
  auto* page = new QWidget;
  // The splitter's handle shows only while the story tree beside it shows.
  pnlLeftQuWei = namedPanel("pnlLeftQuWei");
  fillLayout(pnlLeftQuWei);
  pnlLeftQuWei->setMinimumWidth(120);
  pnlLeftQuWei->hide();
  pnlRightQuWei = namedPanel("pnlRightQuWei");
  fillLayout(pnlRightQuWei);
  splChm_QuWei = splitter(new QSplitter(Qt::Horizontal), "splChm_QuWei", {pnlLeftQuWei, pnlRightQuWei}, 1, {225, 800});
  fillLayout(page)->addWidget(splChm_QuWei);
  return page;
}

QWidget* TfrmKOBMath::buildRightRegion() {
  // Its least width is the calendar's (set once the calendar exists).
  auto* right = namedPanel("pnlRight");
  FuZhuToolPage = new QTabWidget;
  FuZhuToolPage->setObjectName("FuZhuToolPage");
  FuZhuToolPage->setAccessibleName(QStringLiteral("辅助工具"));
  scratchTab_ = namedPanel("tabCaoGaoZhi");
  fillLayout(scratchTab_)->addWidget(createScratchPaper());
  FuZhuToolPage->addTab(scratchTab_, QStringLiteral("草稿纸"));

  nbToolPage = new QStackedWidget;
  nbToolPage->setObjectName("nbToolPage");
  nbToolPage->addWidget(namedPanel("PageTool_None"));
  pageToolTools_ = namedPanel("PageTool_Tools");
  // A tool wider or taller than the region scrolls (the factors tool is 489 pixels wide).
  fillLayout(pageToolTools_)->addWidget(scrolling("scrlbxTools", QStringLiteral("工具"), createToolsHost()));
  nbToolPage->addWidget(pageToolTools_);
  FuZhuToolPage->addTab(nbToolPage, QStringLiteral("工具"));

  scrlbxCalendar = new QScrollArea;
  scrlbxCalendar->setObjectName("scrlbxCalendar");
  scrlbxCalendar->setAccessibleName(QStringLiteral("万年历"));
  scrlbxCalendar->setWidgetResizable(false);
  scrlbxCalendar->setFocusPolicy(Qt::ClickFocus);
  auto* calendarContents = namedPanel("scrlbxCalendarContents");
  scrlbxCalendar->setWidget(calendarContents);
  scrlbxCalendar->viewport()->installEventFilter(this);
  FuZhuToolPage->addTab(scrlbxCalendar, QStringLiteral("万年历"));
  FuZhuToolPage->installEventFilter(this);
  connect(FuZhuToolPage, &QTabWidget::currentChanged, this, [this](int index) {
    if (index != 1) return;
    // The tab opens on its first tool rather than on an empty panel.
    if (nbToolPage->currentWidget() != pageToolTools_) {
      nbToolPage->setCurrentWidget(pageToolTools_);
      emit toolRequested(kFirstToolTag);
    }
    FuZhuToolPage->currentWidget()->update();
    pageToolTools_->update();
  });

  auto* bottom = namedPanel("pnlRightBottom");
  bottom->setMinimumHeight(120);
  fillLayout(bottom)->addWidget(buildStoriesPanel());
  fillLayout(right)->addWidget(splitter(new QSplitter(Qt::Vertical), "splRight", {FuZhuToolPage, bottom}, 0, {600, 187}));
  return right;
}

QWidget* TfrmKOBMath::buildStoriesPanel() {
  pnlQuWei = namedPanel("pnlQuWei");
  auto* layout = fillLayout(pnlQuWei);
  auto* header = new QLabel(QStringLiteral("趣味故事"));
  header->setObjectName("lblQuWeiTitle");
  header->setStyleSheet("background: #dde6f3; color: #15428b; font-weight: bold; padding: 3px 6px;");
  layout->addWidget(header);
  wbQuWei = createBrowser("wbQuWei");
  layout->addWidget(wbQuWei, 1);

  auto* strip = namedPanel("JHPQuWeiCtl");
  strip->setFixedHeight(35);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(2, 1, 2, 1);
  row->setSpacing(2);
  row->addStretch(1);
  const struct {
    const char* name;
    const char* tip;
    int tag;
    RibbonIcons::Command icon;
  } buttons[] = {{"btnChmQuWeiPre", "上一个故事", 2, RibbonIcons::Command::StoryPrevious},
                 {"btnChmQuWeiNext", "下一个故事", 3, RibbonIcons::Command::StoryNext},
                 {"btnChmQuWeiViewAll", "故事目录", 1, RibbonIcons::Command::StoryViewAll},
                 {"btnChmQuWeiView", "放大阅读", 0, RibbonIcons::Command::StoryView}};
  for (const auto& b : buttons) {
    auto* button = new QToolButton;
    button->setObjectName(b.name);
    button->setProperty("Tag", b.tag);
    button->setFixedSize(32, 32);
    button->setIconSize(QSize(24, 24));
    button->setIcon(RibbonIcons::forCommand(b.icon));
    button->setAutoRaise(true);
    button->setToolTip(QString::fromUtf8(b.tip));
    button->setAccessibleName(button->toolTip());
    connect(button, &QToolButton::clicked, this, [this, tag = b.tag] { btnChmQuWeiViewClick(tag); });
    row->addWidget(button);
  }
  layout->addWidget(strip);
  return pnlQuWei;
}

void TfrmKOBMath::buildStatusBar() {
  auto* bar = new QStatusBar;
  bar->setObjectName("dxrbnstsbrBar");
  auto* product = new QLabel(QStringLiteral("Lumadi"));
  product->setObjectName("stsProduct");
  product->setFixedWidth(80);
  product->setAlignment(Qt::AlignCenter);
  product->setFrameStyle(QFrame::Panel | QFrame::Raised);
  bar->addWidget(product);
  auto* about = new QLabel(QStringLiteral("小学数学同步练习 · Lumadi 开发组"));
  about->setObjectName("stsPublisher");
  bar->addWidget(about, 1);
  auto paneButton = [&](const char* name, const QString& text, int index) {
    auto* b = new QToolButton;
    b->setObjectName(name);
    b->setText(text);
    b->setCheckable(true);
    b->setChecked(true);
    b->setAutoRaise(true);
    b->setToolTip(QStringLiteral("显示或隐藏%1").arg(text));
    b->setAccessibleName(QStringLiteral("显示%1").arg(text));
    connect(b, &QToolButton::toggled, this, [this, index](bool on) { setSidePaneShown(index, on); });
    bar->addPermanentWidget(b);
    return b;
  };
  btnPrintWorksheet_ = new QToolButton;
  btnPrintWorksheet_->setObjectName("btnPrintWorksheet");
  btnPrintWorksheet_->setText(QString::fromStdString(lumadi::LangText("Worksheet", "Title")));
  btnPrintWorksheet_->setToolTip(QString::fromStdString(lumadi::LangText("Worksheet", "Hint")));
  btnPrintWorksheet_->setAutoRaise(true);
  btnPrintWorksheet_->hide();  // shown with a practice page
  connect(btnPrintWorksheet_, &QToolButton::clicked, this, &TfrmKOBMath::showWorksheetDialog);
  bar->addPermanentWidget(btnPrintWorksheet_);
  btnLeftPane_ = paneButton("btnShowLeftPane", QStringLiteral("左侧栏"), 0);
  btnRightPane_ = paneButton("btnShowRightPane", QStringLiteral("右侧栏"), 2);
  setStatusBar(bar);
}

void TfrmKOBMath::setSidePaneShown(int index, bool shown) {
  QWidget* pane = splMain_->widget(index);
  if (!pane || pane->isVisibleTo(this) == shown) return;
  pane->setVisible(shown);
  QList<int> sizes = splMain_->sizes();
  if (shown && sizes.value(index) < std::max(pane->minimumWidth(), pane->minimumSizeHint().width())) {
    // A pane dragged shut comes back at its usual width.
    int want = std::max(index == 0 ? 281 : 292, pane->minimumSizeHint().width());
    sizes[1] = std::max(0, sizes[1] - (want - sizes[index]));
    sizes[index] = want;
    splMain_->setSizes(sizes);
  }
  QToolButton* b = index == 0 ? btnLeftPane_ : btnRightPane_;
  if (b->isChecked() != shown) b->setChecked(shown);
}

// ------------------------------------------------------ the hosted pieces

QWidget* TfrmKOBMath::createGradeFrame(int grade) {
  if (grade == 1) return new TfrmXiaoXue01;
  if (grade == 2) return new TfrmXiaoXue02;
  if (grade == 3) return new TfrmXiaoXue03;
  if (grade == 4) return new TfrmXiaoXue04;
  if (grade == 5) return new TfrmXiaoXue05;
  if (grade == 6) return new TfrmXiaoXue06;
  return new TPlaceholderGradeFrame(grade);
}

QWidget* TfrmKOBMath::createGamesHost() {
  auto* host = new TframeGameTemplate;
  gamesHost_ = host;
  connect(this, &TfrmKOBMath::gameRequested, host, &TframeGameTemplate::ShowGame);
  connect(this, &TfrmKOBMath::gameRequested, this, &TfrmKOBMath::fitGamesHost);
  for (int i = 0; i < TframeGameTemplate::kPageCount; ++i) host->panel(i)->installEventFilter(this);
  return host;
}

// The game shown decides how small its page may get; the scroll area around
// the page reaches the rest.
void TfrmKOBMath::fitGamesHost() {
  if (gamesHost_) gamesHost_->setMinimumSize(gamesHost_->panel(gamesHost_->activeIndex())->size());
}

static TframeGameTemplate* gamesHostOf(const QObject* window) { return window->findChild<TframeGameTemplate*>(); }

QWidget* TfrmKOBMath::createScratchPaper() {
  auto* paper = new TframeCaoGaoZhi;
  paper->setCursorSource(&ToolCursors::cursor);
  return paper;
}

static TframeCaoGaoZhi* scratchPaperOf(const QObject* window) { return window->findChild<TframeCaoGaoZhi*>(); }

QWidget* TfrmKOBMath::createToolsHost() {
  auto* host = new TframeXiaoXueTool;
  connect(this, &TfrmKOBMath::toolRequested, host, &TframeXiaoXueTool::ShowTool);
  return host;
}

// The perpetual calendar form.
QWidget* TfrmKOBMath::createCalendar() { return new TFRM_Date(this); }

QWidget* TfrmKOBMath::createCoursewareControl() {
  frameFlash_Ctl = new TframeCHMBOOK_Ctl;
  frameFlash_Ctl->setObjectName("frameFlash_Ctl");
  return frameFlash_Ctl;
}

QWidget* TfrmKOBMath::createKnowledgeBookControl() {
  frameCHMBOOK_Ctl = new TframeCHMBOOK_Ctl;
  frameCHMBOOK_Ctl->setObjectName("frameCHMBOOK_Ctl");
  return frameCHMBOOK_Ctl;
}

TBookBrowser* TfrmKOBMath::createBrowser(const char* name) { return new TBookBrowser(name); }

void TfrmKOBMath::initScratchPaper() {
  if (auto* paper = scratchPaperOf(this)) paper->InitFrame();
}

void TfrmKOBMath::initGamesHost() {
  if (auto* host = gamesHostOf(this)) host->InitGames();
}

// The knowledge book, the courseware and the story book open their packs
// beside the executable. A missing pack leaves its book empty; the window
// starts regardless.
void TfrmKOBMath::initBooks() {
  auto pack = [](const char* name) { return QString::fromStdString(lumadi::Paths::asset(name).string()); };
  frameCHMBOOK_Ctl->OpenBook(wbChmBook, pack("ResCHM_Book.exe"), false, "KOBMath_CHMEBOOK_TEMP", "KOBMath_CHMBOOK");
  auto toKnowledgePage = [this] {
    showCenterPage(QStringLiteral("Page_ChmBook"));
    SuspendPages(2);
  };
  connect(frameCHMBOOK_Ctl, &TframeCHMBOOK_Ctl::treeNodeOpened, this, toKnowledgePage);
  connect(frameCHMBOOK_Ctl, &TframeCHMBOOK_Ctl::topicOpened, this, toKnowledgePage);

  frameFlash_Ctl->OpenBook(wbFlashBook, pack("ResFlash_Shell.exe"), true, "KOBMath_ChmFlashBOOK_TEMP",
                           "KOBMath_FlashBOOK");
  auto toCoursewarePage = [this] { showCenterPage(QStringLiteral("Page_Flash")); };
  connect(frameFlash_Ctl, &TframeCHMBOOK_Ctl::treeNodeOpened, this, toCoursewarePage);
  connect(frameFlash_Ctl, &TframeCHMBOOK_Ctl::topicOpened, this, toCoursewarePage);

  // The story book lends its tree to the story page; the rest of it stays hidden.
  storyBook_ = new TframeCHMBOOK_Ctl(pnlLeftQuWei);
  storyBook_->setObjectName("frameQuWei_Ctl");
  storyBook_->hide();
  storyBook_->OpenBook(wbQuWei, pack("ResCHM_QuWei.exe"), false, "KOBMath_CHMQuWeiBook_TEMP", "KOBMath_CHMQuWei");
  pnlLeftQuWei->layout()->addWidget(storyBook_->tree());
  storyBook_->tree()->show();  // a widget moved to another parent stays hidden until shown
  attachStoryTree(storyBook_->tree(), [this](const QModelIndex& index) {
    storyBook_->treeNodeClick(storyBook_->tree()->itemFromIndex(index));
  });
}

void TfrmKOBMath::createBrowserViews() {
  // Chromium's compositor needs GL, which the offscreen platform (tests) lacks:
  // the pages wait unshown there.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  for (TBookBrowser* browser : {wbChmBook, wbFlashBook, wbQuWei}) browser->createView();
}

void TfrmKOBMath::pauseGames() {
  if (auto* host = gamesHostOf(this)) host->CenterPageSwitched();
}

void TfrmKOBMath::setSoundService(lumadi::SoundService* sound) {
  if (auto* host = gamesHostOf(this)) host->setSoundService(sound);
}

void TfrmKOBMath::blankCoursewareBrowser() { wbFlashBook->navigate(QUrl(QStringLiteral("about:blank"))); }

void TfrmKOBMath::releaseScratchPaper() {
  if (auto* paper = scratchPaperOf(this)) paper->DoneFrame();
}

void TfrmKOBMath::releaseGamesHost() {
  if (auto* host = gamesHostOf(this)) host->DoneGames();
}

QWidget* TfrmKOBMath::centerPage(const QString& name) const {
  for (int i = 0; i < nbCenter->count(); ++i)
    if (nbCenter->widget(i)->objectName() == name) return nbCenter->widget(i);
  return nullptr;
}

lumadi::IGradeFrame* TfrmKOBMath::gradeFrame(int grade) const {
  return grade >= 1 && grade <= 6 ? gradeFrames_[static_cast<size_t>(grade - 1)] : nullptr;
}

// ------------------------------------------------------------- start, end

void TfrmKOBMath::InitWorkspace() {
  ApplySettings();
  if (QWidget* calendar = createCalendar()) {
    calendar_ = calendar;
    calendar->setParent(scrlbxCalendar->widget());
    calendar->installEventFilter(this);
    calendar->show();
    // The right-hand region is never narrower than the calendar with a scroll
    // bar beside it: its seven day columns always show, and the term list
    // below them scrolls only up and down.
    const int bar = scrlbxCalendar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrlbxCalendar);
    scrlbxCalendar->setMinimumWidth(calendar->width() + bar + 2 * scrlbxCalendar->frameWidth());
    fitRegions();
  }
  CenterCalendar();
  for (auto* frame : gradeFrames_)
    if (frame) frame->InitFrame();
  initScratchPaper();
  initGamesHost();
}

// The window maps once, maximised and painted. It starts at the screen's
// size too: a window manager that maps it before maximising it (openbox on a
// 1024×768 screen) would otherwise show it at 1280×800, cut off.
void TfrmKOBMath::start() {
  if (QScreen* s = screen()) setGeometry(s->availableGeometry());
  showMaximized();
}

// The right region keeps its usual width (never less than the calendar
// needs); the centre has room for a practice page (560 px) before the left
// region grows back to its usual width. On a 1024-pixel screen the left
// region gives up its room first.
void TfrmKOBMath::fitRegions() {
  constexpr int kLeftWidth = 281, kRightWidth = 292, kPageRoom = 560;
  if (!splMain_) return;
  QList<int> sizes = splMain_->sizes();
  if (regionsDragged_ || sizes.size() != 3 || sizes[0] == 0 || sizes[2] == 0) return;  // a hidden pane stays so
  const int total = sizes[0] + sizes[1] + sizes[2];
  const int right = std::max(kRightWidth, splMain_->widget(2)->minimumSizeHint().width());
  const int left = std::clamp(total - right - kPageRoom, splMain_->widget(0)->minimumWidth(), kLeftWidth);
  splMain_->setSizes({left, total - left - right, right});
}

void TfrmKOBMath::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  // What the first paint did not need is built once the window is up.
  QTimer::singleShot(0, dxRibbon1, &TRibbon::buildRemainingPages);
  QTimer::singleShot(0, this, &TfrmKOBMath::createBrowserViews);
  if (record_->opening() == lumadi::practice::LearningRecord::Opening::SetAside) tellRecordTrouble("SetAside");
  if (record_->opening() == lumadi::practice::LearningRecord::Opening::Unavailable) tellRecordTrouble("Unavailable");
}

void TfrmKOBMath::tellRecordTrouble(const char* key) {
  statusBar()->showMessage(QString::fromStdString(lumadi::LangText("LearningRecord", key)));
}

bool TfrmKOBMath::askExit() {
  QMessageBox box(QMessageBox::Question, QStringLiteral("系统提示"), QStringLiteral("确认要退出本系统吗?"),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setObjectName("msgExit");
  keepAboveToolWindows(&box);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void TfrmKOBMath::closeEvent(QCloseEvent* event) {
  if (!askExit()) {
    event->ignore();
    return;
  }
  // No computer player thinks on after the window has gone.
  if (auto* host = gamesHostOf(this)) host->CancelWork();
  event->accept();
}

void TfrmKOBMath::ApplySettings() {
  const auto& cfg = lumadi::ParamConfig();
  ApplySkin(dxRibbon1, cfg.PiFuStyle);
  for (int i = 0; i < lumadi::kSemesterTabCount; ++i) {
    dxRibbon1->setTabVisible(i, cfg.ShowSemester[static_cast<size_t>(i)]);
    welcome_->setSemesterVisible(i, cfg.ShowSemester[static_cast<size_t>(i)]);
  }
  lumadi::practice::SetAnswerRecorder(cfg.RecordPractice && record_->usable() ? record_.get() : nullptr);
}

void TfrmKOBMath::settingsCommand() {
  TfrmSystemSet dialog(this);
  keepAboveToolWindows(&dialog);
  dialog.setRibbon(dxRibbon1);
  dialog.setLearningRecord(record_.get());
  if (dialog.exec() == QDialog::Accepted) ApplySettings();
  else ApplySkin(dxRibbon1, lumadi::ParamConfig().PiFuStyle);
}

void TfrmKOBMath::updateWorksheetButton() {
  if (!btnPrintWorksheet_) return;
  const auto& all = lumadi::practice::AllExercises();
  const auto* grade = all.grade(shownModule_.first);
  const auto* module = grade ? grade->module(shownModule_.second) : nullptr;
  bool practice = currentCenterPage().startsWith(QStringLiteral("Page_XiaoXue"));
  btnPrintWorksheet_->setVisible(practice && module && lumadi::practice::worksheet::Printable(all, *module));
}

void TfrmKOBMath::showLearningRecord() { showCenterPage(QStringLiteral("Page_LearningRecord")); }

void TfrmKOBMath::showMistakes() { showCenterPage(QStringLiteral("Page_Mistakes")); }

void TfrmKOBMath::aboutCommand() {
  TfrmAbout about(this);
  keepAboveToolWindows(&about);
  about.exec();
}

// ------------------------------------------------------------ centre page

void TfrmKOBMath::showCenterPage(const QString& name) {
  if (QWidget* page = centerPage(name)) nbCenter->setCurrentWidget(page);
}

QString TfrmKOBMath::currentCenterPage() const { return nbCenter->currentWidget()->objectName(); }

void TfrmKOBMath::ShowCenterPage(std::string_view name) {
  showCenterPage(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

void TfrmKOBMath::SuspendPages(int mode) {
  if (mode == 0) blankCoursewareBrowser();
  pauseGames();
  emit pagesSuspended(mode);
}

bool TfrmKOBMath::GradeModuleReady(int grade, int tag) const {
  auto* frame = gradeFrame(grade);
  return !frame || frame->HasModule(tag);
}

void TfrmKOBMath::ShowGradeModule(int grade, int tag, bool fresh) {
  if (auto* frame = gradeFrame(grade)) frame->ShowModule(tag, fresh);
  shownModule_ = {grade, tag};
  updateWorksheetButton();
  rememberModule(grade, tag);
}

void TfrmKOBMath::showWorksheetDialog() {
  auto [grade, tag] = currentCenterPage().startsWith(QStringLiteral("Page_XiaoXue")) ? shownModule_
                                                                                      : std::pair(0, 0);
  lumadi::practice::worksheet::TfrmWorksheet dialog(lumadi::practice::AllExercises(), grade, tag, this);
  dialog.exec();
}

// The welcome page offers the module practised last, this time and the next.
void TfrmKOBMath::rememberModule(int grade, int tag) {
  const auto* action = lumadi::ModuleCatalog::instance().find("XiaoXue0" + std::to_string(grade), tag);
  if (!action) return;
  welcome_->setLastModule(QString::fromStdString(action->name), QString::fromStdString(action->caption));
  lumadi::IniFile::update(lumadi::Paths::settingsWrite(), [action](lumadi::IniFile& ini) {
    ini.writeString(kWelcomeSection, kLastModuleKey, action->name);
  }, lumadi::Paths::settingsRead());
}

// Starts the calculator program beside this one, or brings the open one forward.
void TfrmKOBMath::StartCalculator() { lumadi::ShowCalculator(); }

void TfrmKOBMath::ShowTool(int tag) {
  nbToolPage->setCurrentWidget(pageToolTools_);
  FuZhuToolPage->setCurrentIndex(1);
  emit toolRequested(tag);
}

void TfrmKOBMath::runAction(const QString& actionName) { dataModule_.Execute(actionName.toStdString()); }

void TfrmKOBMath::lstMoKuaiViewClick() { dataModule_.HistoryClicked(); }

void TfrmKOBMath::mniDelNowSelMokuaiViewClick() { dataModule_.DeleteSelected(); }

void TfrmKOBMath::mniClearAllMoKuaiViewClick() { dataModule_.ClearAll(); }

void TfrmKOBMath::gameButtonClick(int tag) {
  showCenterPage(QStringLiteral("Page_Games"));
  emit gameRequested(tag - 1);
  SuspendPages(2);
}

void TfrmKOBMath::CenterCalendar() {
  if (!calendar_) return;
  const QSize area = scrlbxCalendar->viewport()->size();
  const QSize cal = calendar_->size();
  calendar_->move(lumadi::CenteredOffset(area.width(), cal.width()), lumadi::CenteredOffset(area.height(), cal.height()));
  scrlbxCalendar->widget()->resize(std::max(area.width(), cal.width()), std::max(area.height(), cal.height()));
}

// ------------------------------------------------------------ fun stories

void TfrmKOBMath::attachStoryTree(QAbstractItemView* tree, std::function<void(const QModelIndex&)> openNode) {
  storyTree_ = tree;
  openStory_ = std::move(openNode);
}

void TfrmKOBMath::placeStoryBrowser(QWidget* panel) {
  if (wbQuWei->parentWidget() == panel) return;
  auto* layout = static_cast<QVBoxLayout*>(panel->layout());
  // In the stories panel the browser sits between the header and the buttons.
  if (panel == pnlQuWei) layout->insertWidget(1, wbQuWei, 1);
  else layout->addWidget(wbQuWei, 1);
  wbQuWei->show();
}

void TfrmKOBMath::btnChmQuWeiViewClick(int tag) {
  if (tag == 0 || tag == 1) {
    pnlLeftQuWei->setVisible(tag == 1);
    placeStoryBrowser(pnlRightQuWei);
    showCenterPage(QStringLiteral("Page_QuWei"));
    tmrChmQuWeiPos->start();
    SuspendPages(0);
    return;
  }
  stepStory(tag == 3);
}

namespace {
// Every index of a model in tree order (depth first).
void collectTreeOrder(const QAbstractItemModel* model, const QModelIndex& parent, QList<QModelIndex>& out) {
  for (int row = 0; row < model->rowCount(parent); ++row) {
    const QModelIndex index = model->index(row, 0, parent);
    out.append(index);
    collectTreeOrder(model, index, out);
  }
}
}  // namespace

void TfrmKOBMath::stepStory(bool forward) {
  if (!storyTree_ || !storyTree_->model()) return;
  QList<QModelIndex> nodes;
  collectTreeOrder(storyTree_->model(), QModelIndex(), nodes);
  const int selected = static_cast<int>(nodes.indexOf(storyTree_->currentIndex()));
  const int next = lumadi::StoryStep(selected, static_cast<int>(nodes.size()), forward);
  if (next < 0) return;
  storyTree_->setCurrentIndex(nodes[next]);
  if (openStory_) openStory_(nodes[next]);
  if (pnlLeftQuWei->isVisible() && currentCenterPage() == "Page_QuWei") storyTree_->setFocus();
}

void TfrmKOBMath::tmrChmQuWeiPosTimer() {
  if (currentCenterPage() == "Page_QuWei") return;
  placeStoryBrowser(pnlQuWei);
  tmrChmQuWeiPos->stop();
}

bool TfrmKOBMath::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && gamesHost_ && watched->isWidgetType() &&
      gamesHost_->isAncestorOf(static_cast<QWidget*>(watched))) {
    fitGamesHost();
  } else if (watched == FuZhuToolPage && event->type() == QEvent::Resize) {
    CenterCalendar();
  } else if (scrlbxCalendar && (watched == scrlbxCalendar->viewport() || watched == calendar_)) {
    if (event->type() == QEvent::Resize) CenterCalendar();
    if (event->type() == QEvent::MouseButtonPress) scrlbxCalendar->setFocus();
    if (event->type() == QEvent::Wheel) {
      // One line per wheel event, whatever the wheel's resolution.
      const auto* wheel = static_cast<QWheelEvent*>(event);
      scrlbxCalendar->verticalScrollBar()->triggerAction(wheel->angleDelta().y() < 0
                                                             ? QAbstractSlider::SliderSingleStepAdd
                                                             : QAbstractSlider::SliderSingleStepSub);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}
