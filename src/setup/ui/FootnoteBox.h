#pragma once

#include "platform/ui/FocusLeaving.h"

#include <QPlainTextEdit>

// The manager's footnote: several lines' room, no line break, at most `maxLength` characters;
// `left` when the focus leaves it (the kit's one rule of leaving).
class FootnoteBox : public QPlainTextEdit {
    Q_OBJECT
public:
    FootnoteBox(int maxLength, QWidget* parent);
    ~FootnoteBox() override;
    QString text() const { return toPlainText(); }
    void setText(const QString& text);
signals:
    void left();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    FocusLeaving m_leaving;
    int m_maxLength;
};
