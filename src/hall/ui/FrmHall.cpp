#include "hall/ui/FrmHall.h"

#include "context/AppContext.h"
#include "hall/HallModel.h"
#include "records/HallCommands.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {
// The record's field behind each box, with its width.
template <class F>
void eachField(HallRecord& h, F&& f) {
    f(0, h.Hall);
    f(1, h.Street);
    f(2, h.City);
    f(3, h.State);
    f(4, h.Country);
    f(5, h.Area);
    f(6, h.Phone);
    f(7, h.Ext);
    f(8, h.Email);
}
} // namespace

QString FrmHall::fieldName(int i) {
    static const char* const names[FieldCount] = {"Hall", "Street", "City", "State", "Country",
                                                  "Area", "Phone",  "Ext",  "Email"};
    return QString::fromLatin1(names[qBound(0, i, FieldCount - 1)]);
}

QString FrmHall::firstSetupText() {
    return u"All tournaments created with Marovex are linked to this Hall (or organization) "
           "identity.  Please complete the minimum required fields (shown in red) prior to "
           "accessing other features.  You may return and change this information at any time "
           "by selecting 'Pool Hall setup' from the main window's setup menu."_qs;
}

QString FrmHall::requiredText() {
    return u"Please complete the minimum required fields (shown in red)."_qs;
}

FrmHall::FrmHall(HallModel& hall, QWidget* parent)
    : QDialog(parent)
    , m_hall(hall) {
    setObjectName(QStringLiteral("frmHall"));
    setWindowTitle(QStringLiteral("Pool Hall setup"));
    setModal(true);
    auto* form = new QFormLayout(this);
    for (int i = 0; i < FieldCount; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txt") + fieldName(i));
        auto* caption = new QLabel(fieldName(i), this);
        if (i < RequiredCount) caption->setStyleSheet(QStringLiteral("color: red;"));
        form->addRow(caption, box);
        m_fields(i) = box;
    }
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    form->addRow(m_ok);
    connect(m_ok, &QPushButton::clicked, this, &QWidget::close);
    Form_Load();
}

void FrmHall::Form_Load() {
    LoadHall();
    HallRecord& h = ctx().myhall;
    eachField(h, [&](int i, auto& text) {
        m_fields(i)->setMaxLength(std::remove_reference_t<decltype(text)>::width);
        m_fields(i)->setText(text.text());
    });
}

void FrmHall::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once the window is up: a message box opened from here must not re-trigger it.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void FrmHall::Form_Activate() {
    if (m_hall.hallFirstSetup()) ctx().msgBox(firstSetupText(), Msg::OkOnly);
}

bool FrmHall::HallSave() {
    for (int i = 0; i < RequiredCount; ++i)
        if (m_fields(i)->text().trimmed().isEmpty()) {
            ctx().msgBox(requiredText(), Msg::Exclamation);
            m_fields(i)->setFocus();
            return false;
        }
    HallRecord& h = ctx().myhall;
    const HallRecord before = h;
    eachField(h, [&](int i, auto& text) { text = m_fields(i)->text().trimmed(); });
    if (!SaveHall()) {
        h = before; // nothing stored: the record stays as the file has it
        return false;
    }
    m_hall.setIdentity(h);
    return true;
}

void FrmHall::reject() {
    close();
}

void FrmHall::closeEvent(QCloseEvent* event) {
    if (ctx().closing) {
        event->accept();
        QDialog::done(Rejected);
        return;
    }
    // Commit the edit under way: the boxes hold their text already.
    if (!HallSave()) {
        event->ignore();
        return;
    }
    m_hall.hallSetupAccepted();
    event->accept();
    QDialog::done(Accepted);
}
