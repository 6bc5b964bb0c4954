/*
 * Shows a modal QFileDialog for opening or saving. Both entry points go through run(), where
 * `save` sets the accept mode and the file mode. Cancelling yields no choice; otherwise the caller
 * gets the cleaned path together with its bare file name.
 */
#include "platform/ui/WidgetFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

std::optional<FileDialogService::Choice> WidgetFileDialog::open(const Request& request) {
    return run(request, false);
}

std::optional<FileDialogService::Choice> WidgetFileDialog::save(const Request& request) {
    return run(request, true);
}

std::optional<FileDialogService::Choice> WidgetFileDialog::run(const Request& request, bool save) {
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.folder,
                       nameFilter(request.filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets the user name a file that does not exist yet, while ExistingFile accepts only
    // one that does.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // No default suffix: the caller adds ".tor" itself and keeps the name as typed.
    if (!request.proposedName.isEmpty()) dialog.selectFile(request.proposedName);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    // For example, "/a/./b.tor" becomes "/a/b.tor", with "b.tor" as the name.
    const QString path = QDir::cleanPath(files.first());
    return Choice{path, QFileInfo(path).fileName()};
}
