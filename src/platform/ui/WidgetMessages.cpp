#include "platform/ui/WidgetMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
struct ButtonDef {
    QMessageBox::StandardButton button;
    int answer;
};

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
} // namespace

int WidgetMessages::show(const QString& text, int style, const QString& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Marovex") : title);
    box.setText(text);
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
    return defs.size() == 1 ? defs.first().answer : Msg::firstAnswer(style);
}
