/*
 * Puts an AddingMachine on screen as two display boxes, a sign and two buttons. Keys and clicks
 * are passed to the machine, which does the arithmetic and holds the state; refresh then copies
 * its three texts into the labels. Typed keys and "C" also tell the machine whether the simulator
 * or the player info panel is open, asked afresh each time. The two helpers at the top give both
 * displays and both buttons their common look.
 */
#include "app/ui/Piccalc.h"

#include "platform/ui/FitLabel.h"
#include "context/AppContext.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/KeyPreview.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr int Left = 10035;
constexpr int Top = 3060;
constexpr int Width = 1110;
constexpr int Height = 1200;

constexpr quint32 DisplayBack = 0x00948C65;
constexpr quint32 SignColour = 0x00404040;
constexpr quint32 ButtonBack = vbcolour::LightGrey;

QFont msSerif(bool bold = false) {
    return fontfaces::font(fontfaces::Face::MSSerif, 8.25, bold);
}

// A display box: every value the machine shows fits it whole, centred.
FitLabel* display(QWidget* parent, const QString& name, int top) {
    auto* l = new FitLabel(msSerif(), parent);
    l->setObjectName(name);
    l->setGeometry(twips::rect(165, top, 750, 225));
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    // A label paints no background by default, so without this the Window colour set below would
    // not show.
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, vbcolour::toQColor(DisplayBack));
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const QRect& place) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(place);
    b->setFocusPolicy(Qt::NoFocus);
    QPalette pal = b->palette();
    pal.setColor(QPalette::Button, vbcolour::toQColor(ButtonBack));
    b->setPalette(pal);
    b->setFont(msSerif());
    return b;
}
} // namespace

Piccalc::Piccalc(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("Piccalc"));
    setGeometry(twips::rect(Left, Top, Width, Height));

    m_lblOutput = display(this, QStringLiteral("lblOutput"), 180);
    FitLabel* entry = display(this, QStringLiteral("lblinput"), 465);
    m_lblinput = entry;

    // Over the left end of the entry, without a background of its own; its foot, below the
    // entry box, is left out so the sign stands level with the figures.
    auto* sign = new FitLabel(msSerif(true), this);
    m_lblSign = sign;
    m_lblSign->setObjectName(QStringLiteral("lblSign"));
    m_lblSign->setText(QStringLiteral("+"));
    // Set before the margin and the entry's clear space, which are both worked out from it.
    // right() is the last pixel inside the sign, so right() + 2 leaves one pixel free: a sign at
    // 12, 9 wide, ends at 20 and the figures may start at 22. Taking off the entry's x and its
    // frame turns that into a distance within the entry's contents.
    m_lblSign->setGeometry(twips::rect(180, 465, 135, 255));
    // Both boxes start at 465, so the margin is the 30 twips by which the sign's 255 exceed the
    // entry's 225.
    m_lblSign->setContentsMargins(0, 0, 0, m_lblSign->height() - entry->height());
    QPalette signPal = m_lblSign->palette();
    signPal.setColor(QPalette::WindowText, vbcolour::toQColor(SignColour));
    m_lblSign->setPalette(signPal);
    m_lblSign->raise();
    // The figures typed keep clear of the sign, a pixel apart.
    entry->setKeepClearLeft(m_lblSign->geometry().right() + 2 - entry->x() -
                            entry->contentsRect().left());

    m_cmdProcess = button(this, QStringLiteral("cmdProcess"), QStringLiteral("="),
                          twips::rect(180, 765, 495, 195));
    m_cmdCancel = button(this, QStringLiteral("cmdCancel"), QStringLiteral("C"),
                         twips::rect(690, 765, 210, 195));
    connect(m_cmdProcess, &QPushButton::clicked, this, [this] { cmdProcess_Click(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    // Replaces the "+" set above with the machine's own sign, and fills both displays.
    refresh();
}

int Piccalc::characterCode(const QKeyEvent& event) {
    return keypreview::keyAscii(event);
}

void Piccalc::keyPress(const QKeyEvent& event) {
    // A code of 0 means the key gave no character, and it does not reach the machine.
    if (const int code = characterCode(event)) Form_KeyPress(code);
}

bool Piccalc::panelOpen() {
    const AppContext& c = ctx();
    return c.simulation() || c.players.info.visible();
}

void Piccalc::Form_KeyPress(int keyAscii) {
    m_machine.key(keyAscii, panelOpen());
    refresh();
}

void Piccalc::reset() {
    m_machine.reset();
    refresh();
}

// Unlike a typed key or "C", this does not pass on whether a panel is open.
void Piccalc::cmdProcess_Click() {
    m_machine.process();
    refresh();
}

void Piccalc::cmdCancel_Click() {
    m_machine.cancel(panelOpen());
    refresh();
    // Comes last because the main window's handler runs pending events: the labels already hold
    // the new values by then. It is sent even while a panel is open.
    emit guardFocusRequested();
}

// The labels do not follow the machine by themselves, so every change to it must end here; one
// made through machine() stays unseen until the next refresh.
void Piccalc::refresh() {
    m_lblOutput->setText(m_machine.output());
    m_lblinput->setText(m_machine.input());
    m_lblSign->setText(m_machine.sign());
}

void Piccalc::paintEvent(QPaintEvent*) {
    // The machine's body: a dark casing with a lighter rim, drawn at any size.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A one-pixel pen is centred on its path, so the half-pixel inset keeps the rim whole: in a
    // widget 74 wide the path runs from 0.5 to 73.5 and the line fills 0 to 74.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient shade(body.topLeft(), body.bottomRight());
    shade.setColorAt(0, QColor(0x5a, 0x5f, 0x66));
    shade.setColorAt(1, QColor(0x2b, 0x2e, 0x33));
    p.setPen(QPen(QColor(0x9a, 0xa0, 0xa8), 1));
    p.setBrush(shade);
    p.drawRoundedRect(body, 6, 6);
}
