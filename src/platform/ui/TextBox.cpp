/*
 * Extends QLineEdit with commit keys, a key filter and selection on focus. A key press is first
 * tested as a commit key, then offered to the filter, and reaches the line edit only if neither
 * has dealt with it. Focus and show events are passed on to m_leaving, which emits left().
 * m_selectPending links the focus, key and timer steps, so a delayed selection can be called off.
 */
#include "platform/ui/TextBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <utility>

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
    , m_leaving(this, [this] { emit left(); }) {}

TextBox::TextBox(QWidget* parent, const QString& name, const QRect& place)
    : TextBox(parent) {
    setObjectName(name);
    setGeometry(place);
}

TextBox::~TextBox() = default;

QString TextBox::filtered(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Return:
    case Qt::Key_Enter: return QString(QChar(13));
    case Qt::Key_Escape: return QString(QChar(27));
    default: break;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
    const QString typed = event->text();
    // A key that types several characters goes in whole or not at all.
    if (typed.isEmpty() || typed.front().category() == QChar::Other_Control) return {};
    return typed;
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    m_selectPending = false; // typed before the click's selection came: the typing stays
    const int key = event->key();
    CommitKey commitKey = NoKey;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) commitKey = Enter;
    if (key == Qt::Key_Escape) commitKey = Escape;
    if (commitKey != NoKey && m_commitKeys.testFlag(commitKey)) {
        event->accept();
        emit commitKeyPressed(commitKey);
        return;
    }
    const QString keys = filtered(event);
    if (m_filter && !keys.isEmpty()) {
        // The filter's message takes the focus away and gives it back: what the user typed
        // so far, and where, stays as it was.
        const QString text = this->text();
        const int cursor = cursorPosition();
        const int start = selectionStart();
        const int length = selectedText().size();
        QString entered = keys;
        // The filter takes its QChar by reference, so this pass may rewrite `entered` while it
        // checks it; it stops at the first refusal.
        if (!std::all_of(entered.begin(), entered.end(), m_filter)) {
            event->accept();
            // If the text changed while the filter ran, the saved caret and selection no longer
            // apply to it.
            if (this->text() != text) return;
            if (start < 0)
                setCursorPosition(cursor);
            else if (cursor == start)
                setSelection(start + length, -length);
            else
                setSelection(start, length);
            return;
        }
        // Only a rewritten printable character is inserted here, replacing any selection;
        // Backspace and unchanged keys continue to the line edit.
        if (entered != keys && entered.front().isPrint()) {
            event->accept();
            insert(entered);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    m_leaving.focusIn();
    if (!m_selectOnFocus || !isFocusMove(event->reason())) return;
    selectAll();
    // A click places the caret after the focus came: select once it has.
    m_selectPending = true;
    QTimer::singleShot(0, this, [this] {
        // A key press or loss of focus before the timer fires clears the flag, and the selection
        // is then skipped.
        if (std::exchange(m_selectPending, false) && hasFocus()) selectAll();
    });
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    m_selectPending = false;
    QLineEdit::focusOutEvent(event);
    m_leaving.focusOut(event->reason());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (m_selectOnClick && event->button() == Qt::LeftButton) selectAll();
}

void TextBox::showEvent(QShowEvent* event) {
    QLineEdit::showEvent(event);
    m_leaving.shown();
}
