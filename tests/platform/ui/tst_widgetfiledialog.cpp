/*
 * Drives WidgetFileDialog through a real QFileDialog that a timer answers. The open and save calls
 * return only once the dialog is closed, so each test must call answerWhenShown first; the timer
 * then fires inside the dialog's own event loop. It copies the dialog's settings into DialogSeen
 * before closing it, and the test compares them, and the choice returned, afterwards.
 */
#include "platform/ui/WidgetFileDialog.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Answers the file dialog once it is up: types `name` and accepts, or cancels when empty.
// `seen` gets the dialog's settings.
struct DialogSeen {
    QString title;
    QString folder;
    QStringList filters;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    // Tells a cancelled dialog from one that never came up: both would leave the caller without a
    // choice.
    bool answered = false;
};

// `seen` is written from the timer, so it must live until the dialog has been answered.
void answerWhenShown(QObject* context, const QString& name, DialogSeen* seen) {
    auto* timer = new QTimer(context);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, context, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // No file dialog is up yet, or another modal window is: look again at the next tick, 10 ms
        // later.
        if (!dialog || !dialog->isVisible()) return;
        // Stopped before the dialog is closed, so that one call answers one dialog.
        timer->stop();
        timer->deleteLater();
        seen->title = dialog->windowTitle();
        seen->folder = dialog->directory().absolutePath();
        seen->filters = dialog->nameFilters();
        seen->mode = dialog->acceptMode();
        seen->answered = true;
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        // The object name Qt gives the name field of its own, non-native dialog. Setting the text
        // replaces the proposed name.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (edit) edit->setText(name);
        // accept() is protected in QFileDialog but public in QDialog; being virtual, it still runs
        // the file dialog's version.
        static_cast<QDialog*>(dialog)->accept(); // as the dialog's own button does
    });
    timer->start();
}

} // namespace

class TstWidgetFileDialog : public QObject {
    Q_OBJECT
private slots:
    // Patterns listed with ";" reach the dialog as patterns it reads, so it lists those files.
    void aFilterOfSeveralPatterns() {
        QTemporaryDir dir;
        WidgetFileDialog dialogs;
        FileDialogService::Request request;
        request.folder = dir.path();
        request.filter = QStringLiteral("Logo format (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp");
        DialogSeen seen;
        // The empty name cancels, which is enough here: the filters are noted before the dialog is
        // rejected.
        answerWhenShown(this, QString(), &seen);
        QVERIFY(!dialogs.open(request));
        QVERIFY(seen.answered);
        // The part after "|" is gone, and the patterns in the brackets are parted by blanks, as
        // QFileDialog expects.
        QCOMPARE(seen.filters, QStringList{QStringLiteral("Logo format (*.jpg *.gif *.bmp)")});
        QCOMPARE(FileDialogService::nameFilter(QStringLiteral("Tournament File (*.tor)|*.tor")),
                 QStringLiteral("Tournament File (*.tor)"));
    }

    void saveKeepsTheNameAsTyped() {
        QTemporaryDir dir;
        WidgetFileDialog dialogs;
        FileDialogService::Request request;
        request.title = QStringLiteral("Marovex / Saving currently opened Tournament");
        request.folder = dir.path();
        request.proposedName = QStringLiteral("Untitled.tor");
        request.filter = QStringLiteral("Tournament File (*.tor)|*.tor");
        DialogSeen seen;
        answerWhenShown(this, QStringLiteral("Spring"), &seen);
        const auto choice = dialogs.save(request);
        QVERIFY(seen.answered);
        QCOMPARE(seen.title, request.title);
        QCOMPARE(seen.folder, QDir(dir.path()).absolutePath());
        QCOMPARE(seen.filters, QStringList(u"Tournament File (*.tor)"_qs));
        QCOMPARE(seen.mode, QFileDialog::AcceptSave);
        QVERIFY(choice.has_value());
        QCOMPARE(choice->title, u"Spring"_qs);
        // "Spring" takes the place of "Untitled.tor" and gets no ".tor" from the filter, in the
        // title or in the path.
        QCOMPARE(choice->path, QDir(dir.path()).absoluteFilePath(u"Spring"_qs));
    }

    void openAnswersAnExistingFile() {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("Friday.tor")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // An empty file will do, since only its name and path are compared.
        f.close();
        WidgetFileDialog dialogs;
        FileDialogService::Request request;
        request.title = QStringLiteral("Marovex / opening existing Tournament");
        request.folder = dir.path();
        request.filter = QStringLiteral("Tournament format (*.tor)|*.tor");
        DialogSeen seen;
        answerWhenShown(this, QStringLiteral("Friday.tor"), &seen);
        const auto choice = dialogs.open(request);
        QCOMPARE(seen.mode, QFileDialog::AcceptOpen);
        QVERIFY(choice.has_value());
        QCOMPARE(choice->title, u"Friday.tor"_qs);
        QCOMPARE(choice->path, QDir(dir.path()).absoluteFilePath(u"Friday.tor"_qs));
    }

    void cancelAnswersNothing() {
        QTemporaryDir dir;
        WidgetFileDialog dialogs;
        FileDialogService::Request request;
        request.folder = dir.path();
        request.filter = QStringLiteral("Tournament format (*.tor)|*.tor");
        DialogSeen seen;
        answerWhenShown(this, QString(), &seen);
        QVERIFY(!dialogs.open(request).has_value());
        QVERIFY(seen.answered);
    }
};

QTEST_MAIN(TstWidgetFileDialog)
#include "tst_widgetfiledialog.moc"
