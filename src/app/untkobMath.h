#pragma once
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "GradeFrame.h"
#include "UntMyDataModule.h"

class QAbstractItemView;
class QListWidget;
class QMenu;
class QModelIndex;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QToolBox;
class QToolButton;
class TRibbon;
class TWelcomePage;
class TframeGameTemplate;
class THistoryListBox;
class TBookBrowser;
class TframeCHMBOOK_Ctl;
namespace lumadi {
class SoundService;
namespace practice {
class LearningRecord;
class TProgressPage;
class TMistakesPage;
}
}  // namespace lumadi

// The main window: ribbon, history and games on the left, the practice page
// in the centre, scratch paper, tools, calendar and fun stories on the right.
class TfrmKOBMath : public QMainWindow, public lumadi::IShellHost {
  Q_OBJECT
 public:
  explicit TfrmKOBMath(QWidget* parent = nullptr);
  ~TfrmKOBMath() override;

  // First show: the window maps once, maximised.
  void start();

  // The program's sound service, for the games (none: silent).
  void setSoundService(lumadi::SoundService* sound);

  // Applies the stored skin and the visibility of the twelve semester tabs.
  void ApplySettings();
  // Quietens pages that may run behind the centre page. Mode 0: blank the
  // courseware browser, then pause the games; mode 2: pause the games only.
  void SuspendPages(int mode) override;
  // Centres the calendar in its tab, never at a negative position.
  void CenterCalendar();
  void showCenterPage(const QString& name);
  QString currentCenterPage() const;

  // The regions the hosted pieces live in.
  TRibbon* ribbon() const { return dxRibbon1; }
  lumadi::TMyDataModule& dataModule() { return dataModule_; }
  QListWidget* historyList() const { return lstMoKuaiView; }
  QWidget* centerPage(const QString& name) const;
  QWidget* gamesPage() const { return centerPage(QStringLiteral("Page_Games")); }
  QWidget* toolsHostPage() const { return pageToolTools_; }
  QScrollArea* calendarScrollArea() const { return scrlbxCalendar; }
  QWidget* scratchPaperPage() const { return scratchTab_; }
  QWidget* storyTreePanel() const { return pnlLeftQuWei; }
  QWidget* storyBrowserPanel() const { return pnlQuWei; }
  lumadi::IGradeFrame* gradeFrame(int grade) const;
  // The learning record (lumadi.sqlite in the writable folder).
  lumadi::practice::LearningRecord& learningRecord() const { return *record_; }
  // The three books: knowledge, courseware, stories.
  TframeCHMBOOK_Ctl* knowledgeBook() const { return frameCHMBOOK_Ctl; }
  TframeCHMBOOK_Ctl* coursewareBook() const { return frameFlash_Ctl; }
  TframeCHMBOOK_Ctl* storyBook() const { return storyBook_; }
  // Creates the three web views; the window does this after its first paint.
  void createBrowserViews();

  // The story book hands over its tree and what opening a node does.
  void attachStoryTree(QAbstractItemView* tree, std::function<void(const QModelIndex&)> openNode);

  // Handlers, reachable by tests.
  void runAction(const QString& actionName);
  void lstMoKuaiViewClick();
  void mniDelNowSelMokuaiViewClick();
  void mniClearAllMoKuaiViewClick();
  void gameButtonClick(int tag);
  void btnChmQuWeiViewClick(int tag);
  void settingsCommand();
  void aboutCommand();
  // The centre pages "学习记录" and "错题本".
  void showLearningRecord();
  void showMistakes();
  // "打印练习纸…": worksheets of the module shown, or of modules chosen in the dialog.
  void showWorksheetDialog();
  lumadi::practice::TProgressPage* progressPage() const { return progressPage_; }
  lumadi::practice::TMistakesPage* mistakesPage() const { return mistakesPage_; }

  // IShellHost
  void ShowCenterPage(std::string_view name) override;
  void ShowGradeModule(int grade, int tag, bool fresh) override;
  void StartCalculator() override;
  void ShowTool(int tag) override;
  bool GradeModuleReady(int grade, int tag) const override;

 signals:
  // The games host opens game page `page` (button Tag − 1).
  void gameRequested(int page);
  // The tools host shows tool `tag`.
  void toolRequested(int tag);
  // SuspendPages ran with `mode`.
  void pagesSuspended(int mode);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Building the form, region by region.
  void buildForm();
  QWidget* buildLeftRegion();
  QWidget* buildHistoryTab();
  QWidget* buildGamesPane();
  QWidget* buildCenterRegion();
  QWidget* buildStoryPage();
  QWidget* buildRightRegion();
  QWidget* buildStoriesPanel();
  QWidget* buildWelcomePage();
  void rememberModule(int grade, int tag);
  // The print button shows while a practice page with exercises is shown.
  void updateWorksheetButton();
  void fitGamesHost();
  void buildStatusBar();
  // Hides or shows the history pane (0) or the right-hand region (2).
  void setSidePaneShown(int index, bool shown);
  void addCenterPage(QWidget* page, const char* name);

  // The hosted pieces, one small function each.
  QWidget* createGradeFrame(int grade);
  QWidget* createGamesHost();
  QWidget* createScratchPaper();
  QWidget* createToolsHost();
  QWidget* createCalendar();
  QWidget* createCoursewareControl();
  QWidget* createKnowledgeBookControl();
  TBookBrowser* createBrowser(const char* name);
  void initScratchPaper();
  void initGamesHost();
  void initBooks();
  void pauseGames();
  void blankCoursewareBrowser();
  void releaseScratchPaper();
  void releaseGamesHost();

  void InitWorkspace();
  void tmrChmQuWeiPosTimer();
  void placeStoryBrowser(QWidget* panel);
  void stepStory(bool forward);
  bool askExit();

  // Says in the status bar, in one line, when the learning record had to be
  // set aside or cannot be used.
  void tellRecordTrouble(const char* key);

  std::unique_ptr<lumadi::practice::LearningRecord> record_;
  lumadi::practice::TProgressPage* progressPage_ = nullptr;
  lumadi::practice::TMistakesPage* mistakesPage_ = nullptr;
  lumadi::TMyDataModule dataModule_;
  std::unique_ptr<THistoryListBox> historyBox_;

  TRibbon* dxRibbon1 = nullptr;
  QTabWidget* ReSourcePage = nullptr;
  QListWidget* lstMoKuaiView = nullptr;
  QToolButton* btnClearMoKuaiView = nullptr;
  QMenu* pmMoKuaiView = nullptr;
  QToolBox* GamesPage = nullptr;
  QStackedWidget* nbCenter = nullptr;
  QSplitter* splChm_QuWei = nullptr;
  QSplitter* splMain_ = nullptr;
  // The buttons in the status bar that hide and show the side panes.
  QToolButton* btnLeftPane_ = nullptr;
  QToolButton* btnRightPane_ = nullptr;
  // Prints worksheets of the module on the practice page shown.
  QToolButton* btnPrintWorksheet_ = nullptr;
  // The grade and tag of the module last shown on a practice page.
  std::pair<int, int> shownModule_ = {0, 0};
  QWidget* pnlLeftQuWei = nullptr;
  QWidget* pnlRightQuWei = nullptr;
  QTabWidget* FuZhuToolPage = nullptr;
  QStackedWidget* nbToolPage = nullptr;
  QWidget* pageToolTools_ = nullptr;
  QWidget* scratchTab_ = nullptr;
  QScrollArea* scrlbxCalendar = nullptr;
  QWidget* pnlQuWei = nullptr;
  TBookBrowser* wbQuWei = nullptr;
  TBookBrowser* wbFlashBook = nullptr;
  TBookBrowser* wbChmBook = nullptr;
  TframeCHMBOOK_Ctl* frameCHMBOOK_Ctl = nullptr;
  TframeCHMBOOK_Ctl* frameFlash_Ctl = nullptr;
  TframeCHMBOOK_Ctl* storyBook_ = nullptr;
  QTimer* tmrChmQuWeiPos = nullptr;
  TWelcomePage* welcome_ = nullptr;
  QPointer<TframeGameTemplate> gamesHost_;

  std::array<QWidget*, 6> gradeWidgets_{};
  std::array<lumadi::IGradeFrame*, 6> gradeFrames_{};
  QPointer<QWidget> calendar_;
  QPointer<QAbstractItemView> storyTree_;
  std::function<void(const QModelIndex&)> openStory_;
  bool shownOnce_ = false;
  bool regionsDragged_ = false;  // the pupil moved a divider: the regions keep their widths
  // Region widths for the window's width, until the pupil drags a divider.
  void fitRegions();
};
