#pragma once

#include <QString>
#include <optional>

// The common file dialog: choose a file to open or a name to save under.
class FileDialogService {
public:
    struct Request {
        QString title;               // the dialog's title
        QString folder;              // the folder it starts in
        QString proposedName;        // the file name it proposes (save) or starts with (open)
        QString filter;              // "Description (*.ext)|*.ext"
        bool overwritePrompt = true; // save: ask before an existing file is replaced
    };
    struct Choice {
        QString path;  // the full path chosen
        QString title; // the file's name as chosen, without its folder
    };

    virtual ~FileDialogService() = default;
    // An existing file to open; empty when the user cancelled.
    virtual std::optional<Choice> open(const Request& request) = 0;
    // A name to save under; empty when the user cancelled.
    virtual std::optional<Choice> save(const Request& request) = 0;

    // "Tournament File (*.tor)|*.tor" as a dialog's name filter: "Tournament File (*.tor)";
    // patterns listed with ";" are listed with blanks, as the dialog reads them.
    static QString nameFilter(const QString& filter) {
        const qsizetype bar = filter.indexOf(QLatin1Char('|'));
        QString name = bar < 0 ? filter : filter.left(bar);
        const qsizetype open = name.lastIndexOf(QLatin1Char('('));
        if (open >= 0) name.replace(open, name.size() - open, name.mid(open).replace(QLatin1Char(';'), QLatin1Char(' ')));
        return name;
    }
};
