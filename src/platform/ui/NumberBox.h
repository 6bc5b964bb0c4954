#pragma once

#include "platform/ui/TextBox.h"

// A box into which a number is typed: a text box whose whole text is selected when it takes
// the focus or is clicked, so typing replaces it. Backspace and the digits pass its key filter
// (and the point, for Keys::DigitsAndPoint); Enter and Esc pass only where they commit
// (commitKeyPressed); any other character is refused with the caller's refusal message.
// Leaving the box commits it: a value above the upper limit shows the limit's message and
// becomes the limit, then `committed` gives the value. Setting the text by code commits nothing.
class NumberBox : public TextBox {
    Q_OBJECT
public:
    enum class Keys { Digits, DigitsAndPoint };

    explicit NumberBox(Keys keys, const QString& refusal, QWidget* parent = nullptr);

    // Leaving with a value above `limit` shows `message` and sets the box to the limit.
    void setUpperLimit(double limit, const QString& message);

    // The number the text starts with (blanks ignored, an empty box reads 0).
    double value() const;

signals:
    // A message box to show: a refused key, a value above the limit.
    void message(const QString& text);
    // The box was left; its value, after the limit.
    void committed(double value);

private:
    bool passes(QChar c) const;
    void commit();

    Keys m_keys;
    QString m_refusal;
    bool m_hasLimit = false;
    double m_limit = 0;
    QString m_limitMessage;
};
