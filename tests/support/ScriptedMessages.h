#pragma once

#include "platform/MessageService.h"

#include <QList>
#include <QQueue>

// Message boxes for tests: answers given in advance, every box shown recorded.
class ScriptedMessages : public MessageService {
public:
    struct Shown {
        QString text;
        int style = 0;
        QString title;
    };

    // The answer of the next box; without one a box answers with its first button.
    void answerNext(int answer) { m_answers.enqueue(answer); }

    int show(const QString& text, int style, const QString& title) override {
        m_shown.append({text, style, title});
        return m_answers.isEmpty() ? Msg::firstAnswer(style) : m_answers.dequeue();
    }

    const QList<Shown>& shown() const { return m_shown; }
    QStringList texts() const {
        QStringList t;
        for (const Shown& s : m_shown) t.append(s.text);
        return t;
    }
    void clear() { m_shown.clear(); }
    int pendingAnswers() const { return int(m_answers.size()); }

private:
    QQueue<int> m_answers;
    QList<Shown> m_shown;
};
