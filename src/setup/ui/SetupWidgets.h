#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

// The small controls the setup window repeats, and the helpers that place them in twips.
namespace setupui {

// A label that answers a click.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A help icon: a "?" in a blue disc.
class HelpIcon : public ClickLabel {
    Q_OBJECT
public:
    HelpIcon(int index, QWidget* parent);
    int index() const { return m_index; }

private:
    int m_index;
};

// A text box that says when it is left, and when Esc or Enter is pressed in it.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
signals:
    void left();
    void commitKeyPressed();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The manager's footnote: several lines' room, no line break, at most `maxLength` characters.
class FootnoteBox : public QPlainTextEdit {
    Q_OBJECT
public:
    FootnoteBox(int maxLength, QWidget* parent);
    QString text() const { return toPlainText(); }
    void setText(const QString& text);
signals:
    void left();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int m_maxLength;
};

// Whether the focus left for another control of the program (not for a message box, a menu
// or another program, from which it comes back).
bool isFocusMove(Qt::FocusReason reason);

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& place,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
QGroupBox* frame(QWidget* parent, const QString& name, const QString& title, const QRect& place);
void setBackground(QWidget* w, quint32 bbggrr);
void setTextColour(QWidget* w, quint32 bbggrr);

} // namespace setupui
