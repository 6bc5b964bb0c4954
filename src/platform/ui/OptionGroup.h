#pragma once

#include <QObject>
#include <QVector>
#include <functional>

class QButtonGroup;
class QRadioButton;

// A control array of option buttons of which at most one is selected, indexed 0.. in the order
// they are added. An option that becomes selected runs its click, whether the user chose it or
// code set it; choosing the option already selected changes nothing and runs nothing. While
// the guard (when given) answers true, changes run no click: the caller's "code is changing
// the control itself".
class OptionGroup : public QObject {
    Q_OBJECT
public:
    explicit OptionGroup(QObject* parent = nullptr);

    // Adds `option` (owned by its parent widget) as the next index; returns that index.
    int add(QRadioButton* option);
    int count() const { return int(m_options.size()); }
    QRadioButton* option(int index) const;

    // The selected index, -1 when none is.
    int selected() const;
    // Selects `index`; -1 (or an index outside the group) selects none, which runs no click.
    void setSelected(int index);
    void setEnabled(bool enabled);
    void setGuard(std::function<bool()> quiet) { m_quiet = std::move(quiet); }

signals:
    void click(int index);

private:
    QButtonGroup* m_group;
    QVector<QRadioButton*> m_options;
    std::function<bool()> m_quiet;
};
