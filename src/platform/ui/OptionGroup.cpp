/*
 * Numbers radio buttons from 0 in the order they are added and emits click with the number of the
 * one that becomes checked. That number is both the button's id in the group and its place in
 * m_options, so add() must fill both.
 */
#include "platform/ui/OptionGroup.h"

#include <QButtonGroup>
#include <QRadioButton>

OptionGroup::OptionGroup(QObject* parent)
    : QObject(parent)
    , m_group(new QButtonGroup(this)) {
    // Going from option 0 to option 2 toggles both buttons; only the one turned on counts, so
    // click runs once, with 2.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked && !(m_quiet && m_quiet())) emit click(index);
    });
}

int OptionGroup::add(QRadioButton* option) {
    const int index = count();
    m_group->addButton(option, index);
    m_options.append(option);
    return index;
}

QRadioButton* OptionGroup::option(int index) const {
    return index >= 0 && index < count() ? m_options[index] : nullptr;
}

int OptionGroup::selected() const {
    // The group answers -1 while no option is checked.
    return m_group->checkedId();
}

void OptionGroup::setSelected(int index) {
    if (QRadioButton* o = option(index)) {
        o->setChecked(true);
        return;
    }
    // An exclusive group keeps one option checked; none is selected only with it lifted.
    if (QAbstractButton* on = m_group->checkedButton()) {
        m_group->setExclusive(false);
        // This toggle reports unchecked, so clearing the selection emits no click.
        on->setChecked(false);
        m_group->setExclusive(true);
    }
}

void OptionGroup::setEnabled(bool enabled) {
    for (QRadioButton* o : m_options) o->setEnabled(enabled);
}
