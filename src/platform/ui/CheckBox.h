#pragma once

#include <QCheckBox>
#include <functional>

// A check box whose change runs its click, whether the user clicked it or code set it
// (setChecked); setting the value it already has runs nothing. While the guard (when given)
// answers true, changes run no click: the caller's "code is changing the control itself".
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& text, QWidget* parent = nullptr);

    void setGuard(std::function<bool()> quiet) { m_quiet = std::move(quiet); }

signals:
    // The box's Click event (click() itself is the button's slot that clicks it).
    void clickEvent();

private:
    std::function<bool()> m_quiet;
};
