/*
 * Shows the upload window and drives one publishing run at a time. Publish passes the typed
 * account to m_run and returns only when the run is over; meanwhile the run calls back through
 * stageShown and pause, and showView copies its view to the widgets. Those callbacks let events
 * run in the middle of the work, so every way to start or close first has to ask
 * m_run.inProgress() or be switched off. How the run ended then decides whether the window closes
 * or waits for another try.
 */
#include "web/ui/FrmUpload.h"

#include "app/Links.h"
#include "context/AppContext.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/LabelAndFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace {

using fontfaces::Face;

const QString orange = QStringLiteral("color: #FFC080;");

QLabel* label(QWidget* parent, const QString& text, QRect r, const QFont& f, const QString& style,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
    QLabel* l = kit::label(parent, QString(), text, r, align);
    l->setFont(f);
    l->setStyleSheet(style);
    l->setWordWrap(true);
    return l;
}

// The lamp of a stage: a small lit (or unlit) light.
QPixmap lampPicture(publish::Lamp lamp) {
    // Grey is the unlit colour, so the Unlit case has nothing to change.
    QColor c(0x80, 0x80, 0x80);
    switch (lamp) {
    case publish::Lamp::Unlit: break;
    case publish::Lamp::Red: c = QColor(0xe0, 0x20, 0x20); break;
    case publish::Lamp::Amber: c = QColor(0xf0, 0xa0, 0x10); break;
    case publish::Lamp::Green: c = QColor(0x20, 0xc0, 0x30); break;
    case publish::Lamp::Blue: c = QColor(0x30, 0x60, 0xe0); break;
    }
    // At 15 twips to the pixel, the lamp's 360 by 225 twips are 24 by 15 pixels. The label does
    // not scale this picture, unlike the bars.
    QPixmap p(24, 15);
    p.fill(Qt::black);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(c);
    g.setPen(Qt::darkGray);
    g.drawEllipse(QRectF(6, 1, 12, 12));
    return p;
}

// The knobs are 7 wide on a bar of 189: one at the far end starts at 189 - 7 = 182, one in the
// middle at (189 - 7) / 2 = 91.
QPixmap barPicture(bool knobsAtEnds) {
    QPixmap p(189, 7);
    p.fill(QColor(0x20, 0x20, 0x20));
    QPainter g(&p);
    g.setPen(QColor(0xe0, 0xd0, 0x40));
    g.drawLine(0, 3, 188, 3);
    g.setBrush(QColor(0xb0, 0x70, 0x30));
    g.setPen(Qt::NoPen);
    if (knobsAtEnds) {
        g.drawEllipse(0, 0, 7, 7);
        g.drawEllipse(182, 0, 7, 7);
    } else {
        g.drawEllipse(91, 0, 7, 7);
    }
    return p;
}

} // namespace

// The window flags leave out the title bar's close button, so the small x made below is the
// visible way to close.
FrmUpload::FrmUpload(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmUpload"));
    setWindowTitle(QStringLiteral("Marovex Online"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    using twips::rect;
    m_type = label(this, QString(), rect(1590, 1395, 2460, 240), fontfaces::font(Face::MSSerif, 8.25, true),
                   orange, Qt::AlignHCenter | Qt::AlignTop);
    for (int i = 0; i < 2; ++i) {
        m_bar[i] = new QLabel(this);
        m_bar[i]->setGeometry(rect(1410, 1650, 2835, 105));
        // Bar 0 has its knob in the middle and bar 1 has one at each end; showView picks between
        // them by this index.
        m_bar[i]->setPixmap(barPicture(i == 1));
        m_bar[i]->setScaledContents(true);
        m_bar[i]->hide();
    }
    m_mess = label(this, QString(), rect(555, 1920, 3870, 240),
                   fontfaces::font(Face::MSSansSerif, 8.25, true), orange, Qt::AlignHCenter | Qt::AlignTop);
    m_mess->setObjectName(QStringLiteral("lblMess"));
    m_light = new QLabel(this);
    m_light->setGeometry(rect(4425, 1935, 360, 225));
    m_messS = label(this, QString(), rect(465, 2205, 4665, 180),
                    fontfaces::font(Face::SmallFonts, 6.75), QStringLiteral("color: white;"),
                    Qt::AlignHCenter | Qt::AlignTop);
    label(this, QStringLiteral("User name:"), rect(540, 2535, 1020, 270),
          fontfaces::font(Face::Tahoma, 8.25, true), orange);
    label(this, QStringLiteral("Password:"), rect(555, 2940, 990, 270),
          fontfaces::font(Face::Tahoma, 8.25, true), orange);
    m_user = new QLineEdit(this);
    m_user->setObjectName(QStringLiteral("txtUser"));
    m_user->setGeometry(rect(1695, 2505, 1500, 300));
    m_user->setMaxLength(20);
    m_user->setFont(fontfaces::font(Face::MSSerif, 8.25));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("txtPassword"));
    m_password->setGeometry(rect(1695, 2895, 1500, 300));
    m_password->setMaxLength(20);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setFont(fontfaces::font(Face::MSSerif, 8.25));
    m_publish = new QPushButton(QStringLiteral("Upload"), this);
    m_publish->setObjectName(QStringLiteral("cmdPublish"));
    m_publish->setGeometry(rect(3615, 2610, 1380, 465));
    m_publish->setFont(fontfaces::font(Face::MSSansSerif, 8.25, true));
    // As an auto-default button, Upload could be pressed by QDialog on an Enter that keyPressEvent
    // passes on; Enter is meant to start a run from the two text boxes only.
    m_publish->setAutoDefault(false);
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("imaClose"));
    m_close->setGeometry(rect(5295, 45, 195, 180));
    m_close->setText(QStringLiteral("x"));
    m_close->setToolTip(QStringLiteral("Close"));
    label(this,
          QStringLiteral("Click the following link for an example of a Web published tournament "
                         "(internet connection required)."),
          rect(375, 5730, 4845, 435), fontfaces::font(Face::MSSerif, 8.25),
          QStringLiteral("color: %1;").arg(vbcolour::toQColor(vbcolour::LightGrey).name()));
    QFont link = fontfaces::font(Face::MSSansSerif, 8.25);
    link.setUnderline(true);
    m_example = label(this, QString(), rect(480, 6285, 4575, 210), link,
                      QStringLiteral("color: #00C0C0;"), Qt::AlignHCenter | Qt::AlignTop);
    m_example->setObjectName(QStringLiteral("Label3"));
    m_example->setText(publish::examplePage());
    // Keeps the address from being read as rich text.
    m_example->setTextFormat(Qt::PlainText);
    m_example->setWordWrap(false); // an address is one line
    m_example->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter watches for the mouse release.
    m_example->installEventFilter(this);
    QObject::connect(m_publish, &QPushButton::clicked, this, [this] { Publish(); });
    // A run holds the window until its last message has been read.
    QObject::connect(m_close, &QToolButton::clicked, this, [this] {
        if (!m_run.inProgress()) reject();
    });
    m_run.stageShown = [this] {
        // The view comes first: it disables Upload and hides the x while the run is on, before
        // processEvents can deliver a waiting click.
        showView();
        repaint();
        // Events run at the stage changes; a second start, or a close, is refused until the
        // run's last message has been read.
        QCoreApplication::processEvents();
    };
    m_run.pause = [this](int seconds) {
        // With m_pauses off, a run goes through without waiting.
        if (!m_pauses) return;
        // The window keeps painting, but takes no input: the run holds it until it ends.
        QEventLoop wait;
        QTimer::singleShot(seconds * 1000, &wait, &QEventLoop::quit);
        // Input held back here is not thrown away: Qt delivers it once events are processed
        // without this flag, so the checks on inProgress() are needed even so.
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    };
    showView();
}

// Sets the mode that Publish later hands to the run, and sizes the window. For a hall already
// published the height is 3690 twips, which cuts off the example text at 5730 and the link at
// 6285; otherwise 6870 shows both.
void FrmUpload::load(UploadMode mode) {
    m_mode = mode;
    const bool published = ctx().myhall.Published != 0;
    setFixedSize(twips::toPx(5610), twips::toPx(published ? 3690 : 6870));
    m_type->setText(mode == UploadMode::Tournament
                        ? QStringLiteral("Publishing tournament")
                        : QStringLiteral("Publishing Hall Info"));
    if (const QScreen* s = screen()) {
        const QRect a = s->availableGeometry();
        move(a.x() + (a.width() - width()) / 2, a.y() + (a.height() - height()) / 3);
    }
}

bool FrmUpload::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_example && e->type() == QEvent::MouseButtonRelease) {
        // The page opened is built from the hall's InfoUrl and the example's id, not read from the
        // label's text.
        ShellOpen(links::tourPage(ctx().myhall.InfoUrl.text(), publish::ExampleTourId));
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

// load has to come before exec, which blocks until the window is closed.
void FrmUpload::Show(UploadMode mode) {
    load(mode);
    exec();
}

// Covers closing by the system, such as Alt+F4 on Windows, which does not pass through the x
// button's own check.
void FrmUpload::closeEvent(QCloseEvent* e) {
    if (m_run.inProgress()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// Enter in either text box starts a run and goes no further, so QDialog does not act on the same
// key press.
void FrmUpload::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (m_user->hasFocus() || m_password->hasFocus())) {
        Publish();
        return;
    }
    if (e->key() == Qt::Key_Escape) return; // only the close picture closes the window
    QDialog::keyPressEvent(e);
}

// The one place where the run's view reaches the widgets. A bar value other than 0 or 1 hides both
// bars. The buttons follow running and the cursor follows busy, so the two can differ.
void FrmUpload::showView() {
    const publish::View& v = m_run.view;
    m_light->setPixmap(lampPicture(v.lamp));
    m_mess->setText(v.message);
    m_messS->setText(v.note);
    for (int i = 0; i < 2; ++i) m_bar[i]->setVisible(v.bar == i);
    m_publish->setEnabled(!v.running);
    m_close->setVisible(!v.running);
    if (v.busy) setCursor(Qt::WaitCursor);
    else unsetCursor();
}

void FrmUpload::Publish() {
    // A disabled button does not stop Enter in a text box, which calls this directly and can
    // arrive while the run is processing events.
    if (m_run.inProgress()) return;
    m_publish->setEnabled(false);
    m_close->hide();
    // Blocks until the run is over, with stageShown and pause called along the way.
    const publish::Outcome o = m_run.Publish(m_user->text(), m_password->text(), m_mode,
                                                  ctx().app.frame.localServer());
    // Brings back the button and the x as the final view says, undoing the two lines before the
    // run.
    showView();
    if (o.end == publish::End::Close) {
        accept();
        return;
    }
    // Any focus other than Password goes to the user name. Selecting the text lets the next typing
    // replace it.
    QLineEdit* box = o.focus == publish::Focus::Password ? m_password : m_user;
    box->setFocus();
    box->selectAll();
}
