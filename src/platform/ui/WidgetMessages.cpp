/*
 * Shows a message box and translates the pressed button into a Msg answer. The style is split in
 * two: buttonsFor() gives the buttons paired with their answers, and iconFor() gives the icon.
 * show() uses the same list to build the box and to look up the result. keptWhole() prepares the
 * text by controlling where its lines may break.
 */
#include "platform/ui/WidgetMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {
struct ButtonDef {
    QMessageBox::StandardButton button;
    int answer;
};

// Order matters: show() makes the first entry the default button. The list is never empty, because
// an unknown style falls back to OK alone.
QList<ButtonDef> buttonsFor(int style) {
    switch (Msg::buttonsOf(style)) {
    case Msg::OkCancel: return {{QMessageBox::Ok, Msg::Ok}, {QMessageBox::Cancel, Msg::Cancel}};
    case Msg::AbortRetryIgnore:
        return {{QMessageBox::Abort, Msg::Abort},
                {QMessageBox::Retry, Msg::Retry},
                {QMessageBox::Ignore, Msg::Ignore}};
    case Msg::YesNoCancel:
        return {{QMessageBox::Yes, Msg::Yes},
                {QMessageBox::No, Msg::No},
                {QMessageBox::Cancel, Msg::Cancel}};
    case Msg::YesNo: return {{QMessageBox::Yes, Msg::Yes}, {QMessageBox::No, Msg::No}};
    case Msg::RetryCancel:
        return {{QMessageBox::Retry, Msg::Retry}, {QMessageBox::Cancel, Msg::Cancel}};
    default: return {{QMessageBox::Ok, Msg::Ok}};
    }
}

QMessageBox::Icon iconFor(int style) {
    switch (Msg::iconOf(style)) {
    case Msg::Critical: return QMessageBox::Critical;
    case Msg::Question: return QMessageBox::Question;
    case Msg::Exclamation: return QMessageBox::Warning;
    case Msg::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}
// The text as the box lays it out: its lines break only at blanks, and never before a word of
// punctuation alone, so a web address stays whole on its line and a question keeps its mark.
// Only invisible characters change: it reads as the text it is.
QString keptWhole(const QString& text) {
    constexpr QChar wordJoiner(0x2060);
    constexpr QChar noBreakSpace(0x00A0);
    const auto punctuation = [](QChar c) { return c.isPunct() || c.isSymbol(); };
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    QString shown;
    shown.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Between two visible characters, a word joiner goes in wherever the line breaker would
        // allow a break, such as after a slash in an address. Places next to a blank are left
        // alone.
        if (i > 0 && !text[i - 1].isSpace() && !text[i].isSpace()) {
            breaks.setPosition(i);
            if (breaks.isAtBoundary()) shown += wordJoiner;
        }
        QChar c = text[i];
        // Looks ahead at the word after the blank. In "Really ?" that word is "?", so the blank
        // becomes a no-break space; in "Save (all)" the letters keep it ordinary. A blank followed
        // by another blank has an empty word and stays as it is.
        if (c == u' ') {
            qsizetype end = i + 1;
            while (end < text.size() && !text[end].isSpace()) ++end;
            const auto word = QStringView(text).mid(i + 1, end - i - 1);
            if (!word.isEmpty() && std::all_of(word.begin(), word.end(), punctuation))
                c = noBreakSpace;
        }
        shown += c;
    }
    return shown;
}
} // namespace

int WidgetMessages::show(const QString& text, int style, const QString& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Marovex") : title);
    // Plain text keeps Qt from interpreting markup in the message.
    box.setTextFormat(Qt::PlainText);
    box.setText(keptWhole(text));
    box.setIcon(iconFor(style));
    const QList<ButtonDef> defs = buttonsFor(style);
    for (const ButtonDef& d : defs) box.addButton(d.button);
    box.setDefaultButton(defs.first().button);
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const ButtonDef& d : defs)
        if (d.button == pressed) return d.answer;
    // Closed without a button: the box's cancel answer, or its only one.
    for (const ButtonDef& d : defs)
        if (d.answer == Msg::Cancel) return Msg::Cancel;
    // Sets with several buttons but no Cancel, such as Yes/No, end up at firstAnswer().
    return defs.size() == 1 ? defs.first().answer : Msg::firstAnswer(style);
}
