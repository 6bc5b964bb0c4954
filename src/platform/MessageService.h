#pragma once

#include <QString>

// The standard message box: a text, a set of buttons with an icon, and a title. The answer is
// the number of the button pressed.
namespace Msg {
// A box's style: one set of buttons plus one icon.
enum Style : int {
    OkOnly = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,

    NoIcon = 0,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
};
enum Answer : int {
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
};
constexpr int buttonsOf(int style) {
    return style & 0x0F;
}
constexpr int iconOf(int style) {
    return style & 0x70;
}
// The answer a box gives when the user accepts its first button.
constexpr int firstAnswer(int style) {
    switch (buttonsOf(style)) {
    case AbortRetryIgnore: return Abort;
    case YesNoCancel:
    case YesNo: return Yes;
    case RetryCancel: return Retry;
    default: return Ok;
    }
}
} // namespace Msg

class MessageService {
public:
    virtual ~MessageService() = default;
    // style: Msg buttons plus a Msg icon. An empty title shows the program's title.
    virtual int show(const QString& text, int style, const QString& title) = 0;
};
