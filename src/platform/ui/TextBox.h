#pragma once

#include "platform/ui/FocusLeaving.h"

#include <QLineEdit>
#include <functional>

// The entry box every window uses.
// - Leaving: `left` is emitted each time the focus really leaves the box (FocusLeaving), however
//   it goes: Tab or a click, or the program moving it, also while a message box is up or the
//   window is inactive. A message box or a menu coming and going is no leaving.
// - Select on focus: the whole text is selected when the box takes the focus from another
//   control (and, with setSelectOnClick, at every click), not when it comes back from a
//   message box.
// - Key filter: every typed character, and Backspace, Enter and Esc as 8, 13 and 27, goes
//   through the filter first; a key it refuses (the filter shows its message) is not entered,
//   and the text, the caret and the selection stay exactly as they were. The filter may change
//   a typed character: the box takes the changed one in its place. Shortcuts with Ctrl or Alt
//   and keys that type nothing pass.
// - Enter and Esc: the commit keys are taken by the box and reported by commitKeyPressed;
//   others go where a line edit sends them.
// Setting the text by code runs nothing.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    enum CommitKey { NoKey = 0, Enter = 1, Escape = 2 };
    Q_DECLARE_FLAGS(CommitKeys, CommitKey)
    // Whether `key` goes in, as it is left; a refusal shows its own message.
    using KeyFilter = std::function<bool(QChar& key)>;

    explicit TextBox(QWidget* parent = nullptr);
    // Named and placed where the window's layout puts it.
    TextBox(QWidget* parent, const QString& name, const QRect& place);
    ~TextBox() override;

    void setKeyFilter(KeyFilter filter) { m_filter = std::move(filter); }
    void setCommitKeys(CommitKeys keys) { m_commitKeys = keys; }
    void setSelectOnFocus(bool on) { m_selectOnFocus = on; }
    void setSelectOnClick(bool on) { m_selectOnClick = on; }

signals:
    void left();
    void commitKeyPressed(TextBox::CommitKey key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The characters the filter is asked about, each in turn; none for a key it is not asked
    // about.
    static QString filtered(const QKeyEvent* event);

    FocusLeaving m_leaving;
    KeyFilter m_filter;
    CommitKeys m_commitKeys = NoKey;
    bool m_selectOnFocus = true;
    bool m_selectOnClick = false;
    bool m_selectPending = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TextBox::CommitKeys)
