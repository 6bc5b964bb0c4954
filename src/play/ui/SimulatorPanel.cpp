#include "play/ui/SimulatorPanel.h"

#include "context/AppContext.h"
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
    connect(m_cmbSim, &ListCombo::click, this,
            [this] { ctx().play.sim.setPlayersIndex(m_cmbSim->listIndex()); });
    connect(m_cmbTimeB, &ListCombo::click, this, &SimulatorPanel::cmbTimeB_Click);
    connect(m_cmbTable, &ListCombo::click, this, &SimulatorPanel::cmbTable_Click);
    SimulatorModel& model = ctx().play.sim;
    connect(&model, &SimulatorModel::openChanged, this, &QWidget::setVisible);
    connect(&model, &SimulatorModel::listChanged, this, &SimulatorPanel::showLists);
    connect(&model, &SimulatorModel::buttonsChanged, this, &SimulatorPanel::showButtons);
    showButtons();
}

void SimulatorPanel::fillLists() {
    const QString tag = QStringLiteral("PoolLoad");
    SimulatorModel& model = ctx().play.sim;
    guard(tag, [&] {
        m_cmbSim->clear();
        for (const QString& e : SimulatorModel::playerEntries()) m_cmbSim->addEntry(e);
        model.setPlayersIndex(14); // 16 players
        m_cmbSim->setListIndex(model.playersIndex());
    });
    guard(tag, [&] {
        for (const QString& e : SimulatorModel::minuteEntries()) m_cmbTimeB->addEntry(e);
        model.setMinutesIndex(2);
        m_cmbTimeB->setListIndex(model.minutesIndex());
    });
    guard(tag, [&] { ctx().mytour.GameMinutes = 15; });
    guard(tag, [&] {
        for (const QString& e : SimulatorModel::tableEntries()) m_cmbTable->addEntry(e);
        model.setTablesIndex(0);
        m_cmbTable->setListIndex(model.tablesIndex());
    });
    guard(tag, [&] {
        for (int i = 0; i <= 2; ++i) model.setFakeEnabled(i, false);
        model.setStpEnabled(false);
        showButtons();
    });
}

void SimulatorPanel::showButtons() {
    const SimulatorModel& model = ctx().play.sim;
    for (int i = 0; i <= 2; ++i) m_cmdFake(i)->setEnabled(model.fakeEnabled(i));
    m_cmdSTP->setEnabled(model.stpEnabled());
    m_cmdDef->setEnabled(model.defEnabled());
    m_cmbTable->setEnabled(model.listsEnabled());
    m_cmbTimeB->setEnabled(model.listsEnabled());
}

void SimulatorPanel::showLists() {
    const SimulatorModel& model = ctx().play.sim;
    m_cmbSim->setListIndex(model.playersIndex());
    m_cmbTimeB->setListIndex(model.minutesIndex());
    m_cmbTable->setListIndex(model.tablesIndex());
}

void SimulatorPanel::cmbTimeB_Click() {
    ctx().play.sim.setMinutesIndex(m_cmbTimeB->listIndex());
    guard(QStringLiteral("cmbTimeB"), [&] {
        ctx().mytour.GameMinutes = qint16(m_cmbTimeB->leadingNumber());
        emit minutesChosen(m_cmbTimeB->listIndex());
    });
}

void SimulatorPanel::cmbTable_Click() {
    ctx().play.sim.setTablesIndex(m_cmbTable->listIndex());
    guard(QStringLiteral("cmbTable"), [&] {
        const int n = m_cmbTable->leadingNumber();
        SimulatorModel& model = ctx().play.sim;
        const bool run = n > 0 && model.defEnabled() && !model.stpEnabled();
        for (int i = 0; i <= 2; ++i) model.setFakeEnabled(i, run);
        model.setStpEnabled(false);
        // Moved by the status board's recount: the tables are already as the list says.
        if (ctx().inCode) return;
        TableModel& tables = ctx().play.tables;
        for (int t = 0; t < TableModel::Count; ++t) tables.setOn(t, t < n);
    });
}
