// Qt's own texts (standard buttons) follow the program's language.
#include <QFileIconProvider>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "AppServices.h"

class TranslationTest : public QObject {
  Q_OBJECT
 private slots:
  // For each language id, InstallQtTranslations swaps Qt's translations before a new box is built.
  // The box's standard buttons then take the texts for 2052, 1028 or 1033.
  void messageBoxButtonsSpeakTheLanguage() {
    const struct {
      int langId;
      const char *yes, *no, *ok, *cancel;
    } cases[] = {{2052, "是", "否", "确定", "取消"}, {1028, "是", "否", "確定", "取消"}, {1033, "Yes", "No", "OK", "Cancel"}};
    for (const auto& c : cases) {
      lumadi::InstallQtTranslations(c.langId);
      QMessageBox box(QMessageBox::Question, QStringLiteral("系统提示"), QStringLiteral("确认要退出本系统吗?"),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
      auto text = [&](QMessageBox::StandardButton b) {
        QString t = box.button(b)->text();
        // Strips the & mnemonic marker and a trailing one-character mnemonic in parentheses, so
        // only the word itself is compared.
        return t.remove('&').remove(QRegularExpression(QStringLiteral("\\(.\\)$")));
      };
      QCOMPARE(text(QMessageBox::Yes), QString::fromUtf8(c.yes));
      QCOMPARE(text(QMessageBox::No), QString::fromUtf8(c.no));
      QCOMPARE(text(QMessageBox::Ok), QString::fromUtf8(c.ok));
      QCOMPARE(text(QMessageBox::Cancel), QString::fromUtf8(c.cancel));
    }
  }

  // A file dialog's detail view names folders and file types in the language too.
  void fileTypesSpeakTheLanguage() {
    // The picture file is created empty. Only its name is used, for the type lookup below.
    QTemporaryDir dir;
    QFile png(dir.filePath("sheet.png"));
    QVERIFY(png.open(QIODevice::WriteOnly));
    png.close();
    const struct {
      int langId;
      const char *folder, *file, *drive;
    } cases[] = {{2052, "文件夹", "PNG 图像", "驱动器"}, {1028, "資料夾", "PNG 影像", "磁碟機"}, {1033, "Folder", "PNG image", "Drive"}};
    // One icon provider serves all three languages, so the type names must follow each new
    // InstallQtTranslations call.
    QFileIconProvider icons;
    for (const auto& c : cases) {
      lumadi::InstallQtTranslations(c.langId);
      QCOMPARE(icons.type(QFileInfo(dir.path())), QString::fromUtf8(c.folder));
      QCOMPARE(icons.type(QFileInfo(png.fileName())), QString::fromUtf8(c.file));
      // The root path "/" is reported as a drive in each language.
      QCOMPARE(icons.type(QFileInfo(QStringLiteral("/"))), QString::fromUtf8(c.drive));
    }
  }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
