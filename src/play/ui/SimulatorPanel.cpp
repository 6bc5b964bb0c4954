#include "play/ui/SimulatorPanel.h"

#include "app/AppContext.h"
#include "platform/Format.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/ListCombo.h"

#include <QLabel>
#include <QPushButton>

namespace {
template <class W>
W* place(W* w, const QString& name, int left, int top, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(twips::rect(left, top, width, height));
    return w;
}
} // namespace

SimulatorPanel::SimulatorPanel(QWidget* parent)
    : QWidget(parent) {
    place(this, QStringLiteral("PicSim"), 7680, 675, 2730, 6450);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25));

    m_cmbSim = place(new ListCombo(this), QStringLiteral("cmbSim"), 765, 1335, 1125, 315);
    m_cmbTimeB = place(new ListCombo(this), QStringLiteral("cmbTimeB"), 360, 2325, 1740, 315);
    m_cmbTable = place(new ListCombo(this), QStringLiteral("cmbTable"), 360, 2655, 1740, 315);

    struct Button {
        int index, left, width;
        const char16_t* caption;
    };
    for (const Button& b : {Button{1, 375, 645, u"Result"}, Button{0, 1065, 645, u"Auto"},
                            Button{2, 1755, 615, u"Step"}}) {
        m_cmdFake(b.index) =
            place(new QPushButton(QString::fromUtf16(b.caption), this),
                  QStringLiteral("cmdFake%1").arg(b.index), b.left, 3135, b.width, 300);
    }
    m_cmdSTP = place(new QPushButton(QStringLiteral("Stp"), this), QStringLiteral("cmdSTP"), 1755,
                     3495, 615, 300);
    m_cmdDef = place(new QPushButton(QStringLiteral("Show races"), this), QStringLiteral("cmdDef"),
                     390, 5730, 1185, 300);
    const QString legend[] = {QStringLiteral("32th of final"), QStringLiteral("16th of final"),
                              QStringLiteral("8th of final"),  QStringLiteral("4th of final"),
                              QStringLiteral("Semi final"),    QStringLiteral("Final")};
    for (int i = 0; i <= 5; ++i) {
        m_lblDef(i) = place(new QLabel(legend[i], this), QStringLiteral("lblDef%1").arg(i), 390,
                            4200 + 240 * i, 1605, 225);
        m_lblDef(i)->setAutoFillBackground(true);
    }
    hide();

    // cmbSim has no click handler: the simulator reads it when players are placed.
    connect(m_cmbTimeB, &ListCombo::click, this, &SimulatorPanel::cmbTimeB_Click);
    connect(m_cmbTable, &ListCombo::click, this, &SimulatorPanel::cmbTable_Click);
}

void SimulatorPanel::fillLists() {
    const QString tag = QStringLiteral("PoolLoad");
    guard(tag, [&] {
        m_cmbSim->clear();
        for (int n = 2; n <= 64; ++n)
            m_cmbSim->addEntry(QString::number(n) + QStringLiteral("  players"));
        m_cmbSim->setListIndex(14); // 16 players
    });
    guard(tag, [&] {
        for (int m = 5; m <= 120; m += 5)
            m_cmbTimeB->addEntry(format::mask(m, u"00") + QStringLiteral(" minutes per game"));
        m_cmbTimeB->setListIndex(2);
    });
    guard(tag, [&] { ctx().mytour.GameMinutes = 15; });
    guard(tag, [&] {
        for (int n = 0; n <= 32; ++n)
            m_cmbTable->addEntry(QString::number(n) + (n <= 1 ? QStringLiteral(" table open")
                                                              : QStringLiteral(" tables open")));
        m_cmbTable->setListIndex(0);
    });
    guard(tag, [&] {
        for (int i = 0; i <= 2; ++i) m_cmdFake(i)->setEnabled(false);
        m_cmdSTP->setEnabled(false);
    });
}

void SimulatorPanel::setVisible(bool visible) {
    QWidget::setVisible(visible);
    ctx().simulation = visible;
}

void SimulatorPanel::cmbTimeB_Click() {
    guard(QStringLiteral("cmbTimeB"), [&] {
        ctx().mytour.GameMinutes = qint16(m_cmbTimeB->leadingNumber());
        emit minutesChosen(m_cmbTimeB->listIndex());
    });
}

void SimulatorPanel::cmbTable_Click() {
    guard(QStringLiteral("cmbTable"), [&] {
        const int n = m_cmbTable->leadingNumber();
        const bool run = n > 0 && m_cmdDef->isEnabled() && !m_cmdSTP->isEnabled();
        for (int i = 0; i <= 2; ++i) m_cmdFake(i)->setEnabled(run);
        m_cmdSTP->setEnabled(false);
        // Moved by the status board's recount: the tables are already as the list says.
        if (ctx().inCode) return;
        TableModel& tables = ctx().tables;
        for (int t = 0; t < TableModel::Count; ++t) tables.setOn(t, t < n);
    });
}
