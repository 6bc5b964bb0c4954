/*
 * A footnote editor that holds a single paragraph of limited length. Typing and pasting pass
 * through separate checks against the same limit, while focus and show events are handed to
 * m_leaving, which emits left().
 */
#include "setup/ui/FootnoteBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>

FootnoteBox::FootnoteBox(int maxLength, QWidget* parent)
    : QPlainTextEdit(parent)
    , m_leaving(this, [this] { emit left(); })
    , m_maxLength(maxLength) {
    setTabChangesFocus(true);
}

FootnoteBox::~FootnoteBox() = default;

void FootnoteBox::setText(const QString& text) {
    // Setting the same text again would reset the cursor and the undo history. The limit is not
    // applied here.
    if (text != toPlainText()) setPlainText(text);
}

void FootnoteBox::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    m_leaving.focusIn();
}

void FootnoteBox::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    m_leaving.focusOut(event->reason());
}

void FootnoteBox::showEvent(QShowEvent* event) {
    QPlainTextEdit::showEvent(event);
    m_leaving.shown();
}

void FootnoteBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) { // no line break
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool typing = !typed.isEmpty() && typed.front().category() != QChar::Other_Control &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // The selection is about to be replaced, so it doesn't count: with a limit of 250, a full box
    // with 3 characters selected accepts one more (250 - 3 + 1 = 248).
    if (typing &&
        toPlainText().size() - textCursor().selectedText().size() + typed.size() > m_maxLength) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void FootnoteBox::insertFromMimeData(const QMimeData* source) {
    // A pasted text loses its line breaks and whatever does not fit.
    QString text = source->text();
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const qsizetype room =
        m_maxLength - (toPlainText().size() - textCursor().selectedText().size());
    // With 245 of 250 used, the first 5 characters go in. The floor of 0 matters when the text is
    // already too long, as left() returns the whole string for a negative count.
    textCursor().insertText(text.left(qMax<qsizetype>(0, room)));
}
