/*
 * Shows a book's local pages in a lazily made web view and keeps them from loading anything
 * outside the book. allowed() is the single rule, consulted both by the request guard, which
 * blocks sub-resource requests, and by the page, which vets navigations. Refusals and script
 * errors go to noteRefused and noteScriptError; clearReports empties both lists. navigate only
 * records the target until createView builds the view. setTopicFolder must be given the book
 * folder first, since with an empty folder every local file is refused.
 */
#include "BookBrowser.h"

#include <unistd.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace {

class TRequestGuard : public QWebEngineUrlRequestInterceptor {
 public:
  explicit TRequestGuard(TBookBrowser* browser) : QWebEngineUrlRequestInterceptor(browser), browser_(browser) {}
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    // A blocked request is reported through a queued call, so noteRefused runs from the browser's
    // event loop after interceptRequest has returned.
    if (browser_->allowed(info.requestUrl())) return;
    info.block(true);
    QMetaObject::invokeMethod(browser_, [b = browser_, url = info.requestUrl()] { b->noteRefused(url); },
                              Qt::QueuedConnection);
  }

 private:
  TBookBrowser* browser_;
};

}  // namespace

// The page: reports script errors and turns links to other pages of the book
// into requests to the book.
class TBookPage : public QWebEnginePage {
 public:
  TBookPage(QWebEngineProfile* profile, TBookBrowser* browser) : QWebEnginePage(profile, browser), browser_(browser) {}

 protected:
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                const QString& source) override {
    if (level == ErrorMessageLevel)
      browser_->noteScriptError(QStringLiteral("%1:%2: %3").arg(QUrl(source).fileName()).arg(line).arg(message));
  }
  // A clicked link to a missing file inside the folder is handed back as pageLinkClicked with the
  // bare file name and the navigation is cancelled. For example, a click on /book/p12.htm when
  // that file is absent emits "p12.htm", so the book can supply that page itself.
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
    if (isMainFrame && type == NavigationTypeLinkClicked && url.isLocalFile()) {
      const QFileInfo file(url.toLocalFile());
      if (!file.exists() && browser_->allowed(url)) {
        emit browser_->pageLinkClicked(file.fileName());
        return false;
      }
    }
    if (!browser_->allowed(url)) {
      browser_->noteRefused(url);
      return false;
    }
    return true;
  }

 private:
  TBookBrowser* browser_;
};

namespace {
// Adds --no-sandbox only for an effective root user, and only once. trimmed() drops the leading
// blank when no flags were set before.
void allowRunningAsRoot() {
  if (::geteuid() != 0) return;
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  if (flags.contains("--no-sandbox")) return;
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --no-sandbox").trimmed());
}
}  // namespace

void TBookBrowser::prepareProcess() {
  // Qt WebEngine needs this attribute before the application object is built, so prepareProcess
  // has to run first.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  allowRunningAsRoot();
}

TBookBrowser::TBookBrowser(const char* name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  setAccessibleName(QStringLiteral("页面"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);

  pmCopy_ = new QMenu(this);
  pmCopy_->setObjectName("pmCopy");
  QAction* copy = pmCopy_->addAction(QStringLiteral("复制"));
  copy->setObjectName("mniCopy");
  connect(copy, &QAction::triggered, this, [this] {
    if (view_ && view_->page()->action(QWebEnginePage::Copy)->isEnabled()) view_->page()->triggerAction(QWebEnginePage::Copy);
  });
}

TBookBrowser::~TBookBrowser() {
  // The page must go before the profile it was made with.
  if (view_) delete view_->page();
}

void TBookBrowser::createView() {
  // Calling it again does nothing. A target given earlier through navigate is loaded now;
  // otherwise about:blank is.
  if (view_) return;
  allowRunningAsRoot();  // before the first web view starts the browser process
  view_ = new QWebEngineView(this);
  view_->setObjectName(objectName() + "View");
  auto* page = new TBookPage(QWebEngineProfile::defaultProfile(), this);
  page->setUrlRequestInterceptor(new TRequestGuard(this));
  // Local pages may read other local files, but never remote URLs. allowed() still limits which
  // local files they get.
  page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
  page->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  view_->setPage(page);
  // No menu of the browser's own; ours offers "复制".
  view_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(view_, &QWidget::customContextMenuRequested, this, &TBookBrowser::showCopyMenu);
  connect(view_, &QWebEngineView::loadFinished, this, &TBookBrowser::loadFinished);
  layout()->addWidget(view_);
  view_->setUrl(target_.isEmpty() ? QUrl(QStringLiteral("about:blank")) : target_);
}

void TBookBrowser::navigate(const QUrl& url) {
  // Before createView the URL is only stored; after it, the URL is loaded at once.
  target_ = url;
  if (view_) view_->setUrl(url);
}

void TBookBrowser::setTopicFolder(const QString& folder) { folder_ = QDir::cleanPath(folder); }

bool TBookBrowser::allowed(const QUrl& url) const {
  const QString scheme = url.scheme();
  if (scheme == "data" || scheme == "blob") return true;
  if (scheme == "about") return url.path() == "blank";
  if (!url.isLocalFile() || folder_.isEmpty() || !url.host().isEmpty()) return false;
  return QDir::cleanPath(url.toLocalFile()).startsWith(folder_ + '/');
}

void TBookBrowser::clearReports() {
  scriptErrors_.clear();
  refused_.clear();
}

void TBookBrowser::showCopyMenu(const QPoint& pos) {
  // This slot is connected only to the view's signal, so view_ exists when it runs. "复制" is
  // enabled only while text is selected.
  pmCopy_->actions().first()->setEnabled(view_ && view_->page()->hasSelection());
  pmCopy_->popup(view_->mapToGlobal(pos));
}
