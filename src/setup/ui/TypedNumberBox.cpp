/*
 * Makes a number box that passes text changes to `typed` unless `showing` is set, and shows its
 * messages through the application context.
 */
#include "setup/ui/TypedNumberBox.h"

#include "context/AppContext.h"

NumberBox* typedNumberBox(QWidget* parent, const QString& name, const QRect& place,
                          NumberBox::Keys keys, const bool& showing,
                          std::function<void(const QString&)> typed) {
    const QString refusal =
        keys == NumberBox::Keys::Digits
            ? QStringLiteral("Only Digits are accepted in this field.")
            : QStringLiteral("Only Digits and the decimal separator are accepted in this field.");
    auto* box = new NumberBox(keys, refusal, parent);
    box->setObjectName(name);
    box->setGeometry(place);
    // textChanged also fires when the program sets the text, hence the flag. It is captured by
    // reference to be read at each change, so it must outlive the box.
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [&showing, typed = std::move(typed)](const QString& t) {
                         if (!showing) typed(t);
                     });
    QObject::connect(box, &NumberBox::message, box,
                     [](const QString& text) { ctx().msgBox(text); });
    return box;
}
