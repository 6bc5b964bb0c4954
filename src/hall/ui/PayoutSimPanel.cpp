/*
 * Builds the strip of simulation controls and draws their outcome over the hall table's grid. A
 * moved scroll bar or a finished box ends in SimPO, the button in Command2_Click. Both read the
 * table, the offset and the prize percentage anew on each run, so the panel keeps no amounts of
 * its own.
 */
#include "hall/ui/PayoutSimPanel.h"

#include "context/AppContext.h"
#include "hall/PayoutSimulation.h"
#include "hall/PayoutTableGrid.h"
#include "platform/Twips.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/WidgetColour.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

// The grid is held by reference and must outlive the panel. elimOffset is called unchecked and so
// must hold a function, while commitPending may be empty.
PayoutSimPanel::PayoutSimPanel(PayoutTableGrid& grid, std::function<int()> elimOffset,
                               std::function<void()> commitPending, QWidget* parent)
    : QFrame(parent)
    , m_grid(grid)
    , m_elimOffset(std::move(elimOffset))
    , m_commitPending(std::move(commitPending)) {
    setObjectName(QStringLiteral("fraSim"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    resize(twips::size(WidthTwips, HeightTwips));

    m_players = new QScrollBar(Qt::Horizontal, this);
    m_players->setObjectName(QStringLiteral("HScroll1"));
    m_players->setRange(payoutsim::MinPlayers, payoutsim::MaxPlayers);
    m_players->setGeometry(twips::rect(75, 60, 1140, 240));
    {
        // Set before anything is drawn: switching the simulation on computes it afresh.
        const QSignalBlocker quiet(m_players);
        m_players->setValue(payoutsim::StartPlayers);
    }
    // Connected after setRange, which can itself move the value up to the minimum and would
    // otherwise start a simulation before the boxes and lblEx exist.
    connect(m_players, &QScrollBar::valueChanged, this, [this] { SimPO(); });

    auto box = [this](const QString& name, const QString& text, int left) {
        auto* b = new NumberBox(NumberBox::Keys::DigitsAndPoint, payoutsim::keyRefusal(), this);
        b->setObjectName(name);
        b->setText(text);
        b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        b->setCommitKeys(NumberBox::Enter);
        b->setGeometry(twips::rect(left, 45, 660, 285));
        connect(b, &NumberBox::message, this, [](const QString& t) { ctx().msgBox(t, Msg::OkOnly); });
        connect(b, &NumberBox::commitKeyPressed, this, [this, b] { boxDone(b); });
        // A commit that reaches a hidden panel is dropped, so the grid and the explanation line
        // stay as they were.
        connect(b, &NumberBox::committed, this, [this, b] {
            if (!isHidden()) boxDone(b);
        });
        return b;
    };
    auto caption = [this](int i, const QString& text, int left, int width) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QStringLiteral("lblSPF%1").arg(i));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setGeometry(twips::rect(left, 75, width, 240));
        m_lblSPF(i) = l;
    };
    caption(0, QStringLiteral("Fee:"), 1245, 390);
    m_fee = box(QStringLiteral("txtSP"), payoutsim::StartFee, 1665);
    caption(1, QStringLiteral("Added:"), 2355, 570);
    m_added = box(QStringLiteral("txtAD"), payoutsim::StartAdded, 2955);
    m_allRange = new QPushButton(QStringLiteral("All range"), this);
    m_allRange->setObjectName(QStringLiteral("Command2"));
    // In a dialog an auto-default button answers Enter. With that off, Enter in a box finishes the
    // box without also pressing this button.
    m_allRange->setAutoDefault(false);
    m_allRange->setGeometry(twips::rect(3675, 30, 1290, 315));
    // The callback runs first so that an edit still open elsewhere in the window can reach the
    // table before the amounts are computed from it.
    connect(m_allRange, &QPushButton::clicked, this, [this] {
        if (m_commitPending) m_commitPending();
        Command2_Click();
    });
    m_lblEx = new QLabel(this);
    m_lblEx->setObjectName(QStringLiteral("lblEx"));
    m_lblEx->setAlignment(Qt::AlignCenter);
    setColour(m_lblEx, QPalette::WindowText, 0x004000);
    m_lblEx->setGeometry(twips::rect(60, 345, WidthTwips - 120, 225));
}

void PayoutSimPanel::boxDone(NumberBox* box) {
    // Written back before SimPO runs, because SimPO reads the fee and the added money from the
    // boxes' text.
    box->setText(payoutsim::boxText(box->text()));
    SimPO();
}

void PayoutSimPanel::SimPO() {
    const AppContext& c = ctx();
    guard(QStringLiteral("SimPO"), [&] {
        const std::optional<payoutsim::Shown> shown =
            payoutsim::simulate(c.myhall.dbltable, m_elimOffset(), c.myhall.PrizePct,
                                m_players->value(), m_fee->text(), m_added->text());
        // No range holds this number of players. The return leaves only the lambda, and the grid
        // and lblEx keep what they showed before.
        if (!shown) {
            ctx().msgBox(payoutsim::noRangeMessage(), Msg::OkOnly);
            return;
        }
        // Drawn only while the simulation shows; the grid shows the table otherwise.
        if (!isHidden()) m_grid.showAmounts(*shown);
        m_lblEx->setText(shown->explanation);
    });
}

void PayoutSimPanel::Command2_Click() {
    const AppContext& c = ctx();
    guard(QStringLiteral("command2CHall"), [&] {
        // The number of players is not passed, so the scroll bar has no say here.
        const payoutsim::Shown shown = payoutsim::allRanges(
            c.myhall.dbltable, m_elimOffset(), c.myhall.PrizePct, m_fee->text(), m_added->text());
        m_grid.showAmounts(shown);
        m_lblEx->setText(shown.explanation);
    });
}
