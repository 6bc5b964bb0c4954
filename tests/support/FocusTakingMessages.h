#pragma once

#include "platform/MessageService.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>

// Message boxes that take the focus as a real one does: each shows a modal window over the
// active one until that window has the focus, closes it, asks for the activation back and
// answers through `answers`. `whileShown` runs while the box is up (the program doing
// something behind it).
class FocusTakingMessages : public MessageService {
public:
    explicit FocusTakingMessages(MessageService& answers)
        : m_answers(answers) {}

    std::function<void()> whileShown;

    int show(const QString& text, int style, const QString& title) override {
        QWidget* owner = QApplication::activeWindow();
        QDialog box(owner);
        box.setObjectName(QStringLiteral("focusTakingMessage"));
        auto* ok = new QPushButton(QStringLiteral("OK"), &box);
        ok->setFocus();
        const QDeadlineTimer deadline(5000);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &box, [&] {
            if ((box.isActiveWindow() && ok->hasFocus()) || deadline.hasExpired()) {
                poll.stop();
                if (whileShown) whileShown();
                box.accept();
            }
        });
        poll.start(1);
        box.exec();
        // The window is active again once the events of its activation have run, after the
        // caller has gone on, as with a real message box.
        if (owner) owner->activateWindow();
        return m_answers.show(text, style, title);
    }

private:
    MessageService& m_answers;
};
