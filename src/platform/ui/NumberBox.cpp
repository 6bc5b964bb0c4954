/*
 * Lets only number characters be typed and, once the text box reports that it was left, holds the
 * value to the limit and announces it.
 */
#include "platform/ui/NumberBox.h"

#include "platform/Format.h"

NumberBox::NumberBox(Keys keys, const QString& refusal, QWidget* parent)
    : TextBox(parent)
    , m_keys(keys)
    , m_refusal(refusal) {
    setSelectOnClick(true);
    setKeyFilter([this](QChar c) {
        if (passes(c)) return true;
        emit message(m_refusal);
        return false;
    });
    connect(this, &TextBox::left, this, &NumberBox::commit);
}

void NumberBox::setUpperLimit(double limit, const QString& message) {
    m_hasLimit = true;
    m_limit = limit;
    m_limitMessage = message;
}

double NumberBox::value() const {
    return format::leadingNumber(text());
}

bool NumberBox::passes(QChar c) const {
    if (c == QChar(8) || (c >= u'0' && c <= u'9')) return true;
    return c == u'.' && m_keys == Keys::DigitsAndPoint;
}

void NumberBox::commit() {
    // With a limit of 100, leaving the box at 250 shows the message, rewrites the text as 100 and
    // commits 100; a value of exactly 100 stays as typed.
    if (m_hasLimit && value() > m_limit) {
        emit message(m_limitMessage);
        setText(QString::number(m_limit, 'g', 15));
    }
    emit committed(value());
}
