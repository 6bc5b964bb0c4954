#include "platform/ui/NumberBox.h"

#include "platform/Format.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace {
// The focus going to a message box, a menu or another program, and coming back from there, is
// no move: the box keeps its edit and its selection meanwhile.
bool isFocusMove(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}
} // namespace

NumberBox::NumberBox(Keys keys, const QString& refusal, QWidget* parent)
    : QLineEdit(parent)
    , m_keys(keys)
    , m_refusal(refusal) {}

void NumberBox::setUpperLimit(double limit, const QString& message) {
    m_hasLimit = true;
    m_limit = limit;
    m_limitMessage = message;
}

double NumberBox::value() const {
    return format::leadingNumber(text());
}

bool NumberBox::passes(QChar c) const {
    if (c >= u'0' && c <= u'9') return true;
    return c == u'.' && m_keys == Keys::DigitsAndPoint;
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    CommitKey commitKey = NoKey;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) commitKey = Enter;
    if (key == Qt::Key_Escape) commitKey = Escape;
    if (commitKey != NoKey) {
        event->accept();
        if (m_commitKeys.testFlag(commitKey))
            emit commitKeyPressed(commitKey);
        else
            emit message(m_refusal);
        return;
    }
    const QString typed = event->text();
    const bool shortcut =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key == Qt::Key_Backspace || shortcut || typed.isEmpty() ||
        typed.front().category() == QChar::Other_Control) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (std::all_of(typed.begin(), typed.end(), [this](QChar c) { return passes(c); }))
        QLineEdit::keyPressEvent(event);
    else
        emit message(m_refusal);
}

void NumberBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (isFocusMove(event->reason())) selectAll();
}

void NumberBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!isFocusMove(event->reason())) return;
    if (m_hasLimit && value() > m_limit) {
        emit message(m_limitMessage);
        setText(QString::number(m_limit, 'g', 15));
    }
    emit committed(value());
}

void NumberBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) selectAll();
}
