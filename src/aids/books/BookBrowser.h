#pragma once
#include <QStringList>
#include <QUrl>
#include <QWidget>

class QMenu;
class QWebEngineView;
class TBookPage;

// The web browser a book shows its pages in. The web view itself is created
// by createView(), which the main window calls after its first paint (a web
// view costs far more than the rest of the window); navigation asked for
// before then waits for it. Only the topic folder's files are loaded: every
// other request is refused, since the books need no network. A link to a
// file the folder lacks asks the book for that page instead.
class TBookBrowser : public QWidget {
  Q_OBJECT
 public:
  explicit TBookBrowser(const char* name, QWidget* parent = nullptr);
  // Call before the application object exists: web views share the GL
  // context, and a process running as root needs Chromium's sandbox off.
  static void prepareProcess();
  ~TBookBrowser() override;

  void createView();
  QWebEngineView* view() const { return view_; }

  // Shows `url` now, or once the view exists.
  void navigate(const QUrl& url);
  // The address shown last (or waiting to be shown).
  QUrl target() const { return target_; }
  // Files under this folder may load; nothing else does.
  void setTopicFolder(const QString& folder);
  QString topicFolder() const { return folder_; }
  // Whether a request may load (file in the topic folder, about:blank, data:, blob:).
  bool allowed(const QUrl& url) const;

  // Script errors of the pages shown so far, and the refused requests.
  const QStringList& scriptErrors() const { return scriptErrors_; }
  const QList<QUrl>& refused() const { return refused_; }
  void clearReports();

  QMenu* copyMenu() const { return pmCopy_; }

  // Reports of the page and of the request guard.
  void noteScriptError(const QString& text) { scriptErrors_ << text; }
  void noteRefused(const QUrl& url) { refused_ << url; }

 signals:
  // A link to `fileName`, a page of the book that is not in the topic folder.
  void pageLinkClicked(const QString& fileName);
  void loadFinished(bool ok);

 private:
  void showCopyMenu(const QPoint& pos);

  QWebEngineView* view_ = nullptr;
  QMenu* pmCopy_ = nullptr;
  QUrl target_;
  QString folder_;
  QStringList scriptErrors_;
  QList<QUrl> refused_;
};
