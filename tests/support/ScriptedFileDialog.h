#pragma once

#include "platform/FileDialogService.h"

#include <QFileInfo>
#include <QList>
#include <QQueue>

// File dialogs for tests: each dialog takes the next scripted answer, a path or a cancel
// (a dialog without an answer cancels), and every request is recorded.
class ScriptedFileDialog : public FileDialogService {
public:
    struct Shown {
        bool save = false;
        Request request;
    };

    void answerNext(const QString& path) { m_answers.enqueue(path); }
    void cancelNext() { m_answers.enqueue(QString()); }

    std::optional<Choice> open(const Request& request) override { return next(false, request); }
    std::optional<Choice> save(const Request& request) override { return next(true, request); }

    const QList<Shown>& shown() const { return m_shown; }
    int pendingAnswers() const { return int(m_answers.size()); }
    void clear() { m_shown.clear(); }

private:
    std::optional<Choice> next(bool save, const Request& request) {
        m_shown.append({save, request});
        const QString path = m_answers.isEmpty() ? QString() : m_answers.dequeue();
        if (path.isEmpty()) return std::nullopt;
        return Choice{path, QFileInfo(path).fileName()};
    }

    QQueue<QString> m_answers;
    QList<Shown> m_shown;
};
