/*
 * Supplies the setup window's small controls and the helpers that name, place and colour plain
 * widgets. The text boxes let the Qt base class handle a focus loss first, then emit left() if
 * isFocusMove accepts the reason. The footnote's length limit is kept where keys are typed and
 * where text is pasted; setText puts its text in without checking it.
 */
#include "setup/ui/SetupWidgets.h"

#include "platform/Twips.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace setupui {

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // The release still comes here after the mouse is dragged off the label, so the position check
    // lets the user cancel a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

HelpIcon::HelpIcon(int index, QWidget* parent)
    : ClickLabel(parent)
    , m_index(index) {
    setObjectName(QStringLiteral("imaHelp%1").arg(index));
    const QSize size = twips::size(240, 240);
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 200));
    p.drawEllipse(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(size.height() - 4);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QStringLiteral("?"));
    // Painting ends before the label takes the pixmap, which should not be shared while a painter
    // is active on it.
    p.end();
    setPixmap(pm);
    resize(size);
    setCursor(Qt::PointingHandCursor);
}

bool isFocusMove(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (isFocusMove(event->reason())) emit left();
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // These keys never reach QLineEdit, so its returnPressed signal is not emitted; accepting them
    // also keeps them from the parent window.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        event->accept();
        emit commitKeyPressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

FootnoteBox::FootnoteBox(int maxLength, QWidget* parent)
    : QPlainTextEdit(parent)
    , m_maxLength(maxLength) {
    setTabChangesFocus(true);
}

void FootnoteBox::setText(const QString& text) {
    // Setting equal text again would needlessly reset the cursor and the undo history.
    if (text != toPlainText()) setPlainText(text);
}

void FootnoteBox::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (isFocusMove(event->reason())) emit left();
}

void FootnoteBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) { // no line break
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Backspace, arrows and shortcuts do not count as typing, so they still work when the box is
    // full.
    const bool typing = !typed.isEmpty() && typed.front().category() != QChar::Other_Control &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Typing replaces the selection, so that is subtracted: at a limit of 100, a full box with 3
    // characters selected accepts one more (98).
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
    // The room can be negative after setText put in a longer text, and left() with a negative
    // count would return the whole string.
    textCursor().insertText(text.left(qMax<qsizetype>(0, room)));
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& place,
              Qt::Alignment align) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setAlignment(align);
    return l;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& title, const QRect& place) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    g->setGeometry(place);
    return g;
}

void setBackground(QWidget* w, quint32 bbggrr) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, vbcolour::toQColor(bbggrr));
    pal.setColor(QPalette::Base, vbcolour::toQColor(bbggrr));
    w->setPalette(pal);
    // Without this a plain label would not paint its Window colour.
    w->setAutoFillBackground(true);
}

void setTextColour(QWidget* w, quint32 bbggrr) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, vbcolour::toQColor(bbggrr));
    w->setPalette(pal);
}

} // namespace setupui
