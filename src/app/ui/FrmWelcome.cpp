/*
 * Shows a modal greeting over a background picture, with three mail pictures, a closing picture
 * and, for some locales, a moving flag. The pictures are plain labels without click signals, so
 * the dialog filters their mouse events and turns releases into `imaMail_Click` or `reject`. The
 * flag object picks the strip and the position in it; a timer copies one frame at a time into
 * `Picture1` and stops when the dialog finishes.
 */
#include "app/ui/FrmWelcome.h"

#include "BuildSettings.h"
#include "context/AppContext.h"
#include "app/Links.h"
#include "app/ui/FrmSplash.h"
#include "platform/Twips.h"
#include "platform/ui/ResourcePictures.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/LabelAndFrame.h"
#include "platform/ui/WindowLook.h"

#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace {
QLabel* label(QWidget* parent, const QString& name, const QRect& place) {
    return kit::label(parent, name, QString(), place);
}
} // namespace

QString FrmWelcome::mailAddress(int index) {
    switch (index) {
    case 0: return QStringLiteral("info@marovex.example");
    case 1: return QStringLiteral("sales@marovex.example");
    // Index 2 lands here, as does any index outside the list; the address is set at build time.
    default: return QStringLiteral(MAROVEX_SUPPORT_EMAIL);
    }
}

QString FrmWelcome::welcomeText() {
    return u"Addicts of this fascinating game are always on the lookout for a friendly "
           "competition and meeting other fans.  Hopefully, Marovex will assist in making such "
           "sought-after event occur more often, turning out tons of exciting new competitions "
           "at your local pool halls.\r\n\r\n  We welcome any suggestion for improvements, "
           "comments, errata, flames, or any other communication that you care to send our "
           "way."_qs;
}

FrmWelcome::FrmWelcome(QWidget* parent, int localeId)
    : QDialog(parent, windowlook::FixedDialog)
    , m_flag(localeId >= 0 ? localeId : anim::windowsLocaleId(QLocale::system().name())) {
    setObjectName(QStringLiteral("frmWelcome"));
    setWindowTitle(QStringLiteral("Welcome to Marovex V2.0"));
    setModal(true);
    setFixedSize(twips::size(8265, 3960));
    setAutoFillBackground(true);
    QPalette pal = palette();
    // Black shows wherever the background picture does not reach, or everywhere if it fails to
    // load. `Picture1` gets the same palette below.
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    m_background = pictures::pixmap(QStringLiteral(":/pictures/welcome.png"));

    m_label1 = label(this, QStringLiteral("Label1"), twips::rect(1770, 1065, 4995, 2055));
    m_label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_label1->setWordWrap(true);
    m_label1->setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25, true));
    QPalette lp = m_label1->palette();
    lp.setColor(QPalette::WindowText, vbcolour::toQColor(0x00004000));
    m_label1->setPalette(lp);

    m_picture1 = label(this, QStringLiteral("Picture1"), twips::rect(315, 945, 1155, 735));
    m_picture1->setAutoFillBackground(true);
    m_picture1->setPalette(pal);
    m_picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A narrow grey bar that begins exactly where `Picture1` ends (945 + 735 = 1680), so the two
    // are shown or hidden together.
    m_image1 = label(this, QStringLiteral("Image1"), twips::rect(375, 1680, 45, 1920));
    m_image1->setStyleSheet(QStringLiteral("background-color: #c0c0c0;"));

    m_image2 = label(this, QStringLiteral("Image2"), twips::rect(7080, 2955, 810, 510));
    m_image2->setPixmap(pictures::pixmap(QStringLiteral(":/pictures/close.png")));
    m_image2->setScaledContents(true);
    m_image2->setFrameStyle(QFrame::Panel | QFrame::Plain);
    // Needed for `eventFilter` to see the label's presses and releases; without it the picture
    // would not close the window.
    m_image2->installEventFilter(this);

    const QPoint mailAt[3] = {{7050, 1605}, {7050, 2025}, {7035, 2445}};
    // The index ties each picture to its address here and to its subject in `imaMail_Click`, so
    // the three lists must keep the same order.
    for (int i = 0; i <= 2; ++i) {
        QLabel* m = label(this, QStringLiteral("imaMail%1").arg(i),
                          twips::rect(mailAt[i].x(), mailAt[i].y(), 930, 300));
        m->setCursor(Qt::PointingHandCursor);
        m->setToolTip(mailAddress(i));
        m->installEventFilter(this);
        m_mail(i) = m;
    }

    m_timer1.setInterval(100);
    connect(&m_timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // Accepting, rejecting and closing a shown dialog all end in `finished`, so one connection
    // covers them.
    connect(this, &QDialog::finished, this, [this] { m_timer1.stop(); }); // ends with the window

    // Load: placed like the splash, the text, the flag of the user's locale.
    move(placeOnScreen(frameGeometry().size()));
    m_label1->setText(welcomeText());
    // Without an animated flag the timer never starts and no strip is loaded.
    if (m_flag.animated()) {
        m_strip = pictures::pixmap(QStringLiteral(":/pictures/flag%1.png").arg(m_flag.strip()));
        m_timer1.start();
    } else {
        m_image1->hide();
        m_picture1->hide();
    }
}

void FrmWelcome::Timer1_Timer() {
    // The flag advances even when the strip is missing; only the drawing is skipped then.
    const int x = m_flag.tick();
    const int s = anim::WelcomeFlag::frameSize;
    if (m_strip.isNull()) return;
    QPixmap frame(s, anim::WelcomeFlag::stripHeight);
    // A new pixmap has undefined content. The square copied below fills only `s` pixels of the
    // height, so any rest has to be blackened first.
    frame.fill(Qt::black);
    QPainter p(&frame);
    // Cuts the square that starts `x` pixels into the strip and puts it at the frame's top left.
    p.drawPixmap(0, 0, m_strip, x, 0, s, s);
    // The painter has to let go of the pixmap before the label takes it.
    p.end();
    m_picture1->setPixmap(frame);
}

void FrmWelcome::imaMail_Click(int index) {
    static const char* const subjects[] = {"Marovex_Info", "Marovex_Sales", "Marovex_Support"};
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    link.setPath(mailAddress(index));
    // The subjects hold only letters and underscores, so they go into the query without escaping.
    // The bound keeps the array access inside 0 to 2: index 5 would take the third subject, just
    // as it takes the last address.
    link.setQuery(
        QStringLiteral("subject=%1&body=").arg(QLatin1String(subjects[qBound(0, index, 2)])));
    ShellOpen(link);
}

bool FrmWelcome::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_image2) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The raised frame lasts while the button is held; the release sets it flat again.
            m_image2->setFrameStyle(QFrame::Panel | QFrame::Raised);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            m_image2->setFrameStyle(QFrame::Panel | QFrame::Plain);
            // Painted at once, because `reject` hides the window before a queued repaint could
            // run.
            m_image2->repaint();
            reject();
            return true;
        }
    }
    // Releases on the closing picture have already returned above, so only the mail pictures are
    // left to match.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i <= 2; ++i)
            if (watched == m_mail(i)) {
                imaMail_Click(i);
                return true;
            }
    }
    // Everything not consumed, presses on the mail pictures included, takes its normal course.
    return QDialog::eventFilter(watched, event);
}

void FrmWelcome::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Drawn unscaled from the top left corner; the labels are child widgets and appear above it.
    if (!m_background.isNull()) p.drawPixmap(0, 0, m_background);
}
