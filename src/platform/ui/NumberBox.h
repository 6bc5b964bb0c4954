#pragma once

#include <QLineEdit>

// A box into which a number is typed. Its whole text is selected when it takes the focus or is
// clicked, so typing replaces it. Keys are filtered as they are typed: Backspace and the digits
// pass (and the point, for Keys::DigitsAndPoint); Enter and Esc pass only where they commit
// (commitKeyPressed); any other character is discarded with the caller's refusal message.
// Keys that type nothing (arrows, Delete, Home) and shortcuts with Ctrl or Alt work as in any
// box. Leaving the box commits it: a value above the upper limit shows the limit's message and
// becomes the limit, then `committed` gives the value. Setting the text by code commits nothing.
class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    enum class Keys { Digits, DigitsAndPoint };
    enum CommitKey { NoKey = 0, Enter = 1, Escape = 2 };
    Q_DECLARE_FLAGS(CommitKeys, CommitKey)

    explicit NumberBox(Keys keys, const QString& refusal, QWidget* parent = nullptr);

    void setCommitKeys(CommitKeys keys) { m_commitKeys = keys; }
    // Leaving with a value above `limit` shows `message` and sets the box to the limit.
    void setUpperLimit(double limit, const QString& message);

    // The number the text starts with (blanks ignored, an empty box reads 0).
    double value() const;

signals:
    // A message box to show: a refused key, a value above the limit.
    void message(const QString& text);
    // The box was left; its value, after the limit.
    void committed(double value);
    // Enter or Esc, where the caller commits on it (the limit is the leaving's only).
    void commitKeyPressed(NumberBox::CommitKey key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool passes(QChar c) const;

    Keys m_keys;
    QString m_refusal;
    CommitKeys m_commitKeys = NoKey;
    bool m_hasLimit = false;
    double m_limit = 0;
    QString m_limitMessage;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(NumberBox::CommitKeys)
