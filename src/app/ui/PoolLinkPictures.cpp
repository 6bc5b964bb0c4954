/*
 * Makes the clickable pictures that open web pages and the invisible area that opens a tournament.
 * Two of the pictures are drawn here with plate, while Image4 is handed in by the caller. All of
 * them share one event filter, which compares the watched object with the stored pointers and
 * calls the matching function of links.
 */
#include "app/ui/PoolLinkPictures.h"

#include "context/AppContext.h"
#include "app/Links.h"
#include "app/ui/TournamentPanel.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"
#include "records/TourCommands.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
// A small picture of ours: a word on a rounded plate.
QPixmap plate(const QString& word, const QSize& size, const QColor& back) {
    QPixmap pm(size);
    // A new pixmap's contents are undefined; the transparent fill lets the chart show around the
    // rounded corners.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(back);
    p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
    // The pen is one pixel wide and centred on the path, so the half pixel inset puts the outline
    // on whole pixels. At a width of 60 it runs from 0.5 to 59.5 and covers pixels 0 to 59.
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
    p.setPen(Qt::white);
    p.setFont(fontfaces::font(fontfaces::Face::Tahoma, 8.25, true));
    p.drawText(pm.rect(), Qt::AlignCenter, word);
    return pm;
}

QLabel* picture(QWidget* parent, const QString& name, const QRect& place, const QString& tip) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setToolTip(tip);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}
} // namespace

// The chart picture owns this object. image4 may be null, but tournamentPanel may not, since its
// openArea is called directly.
PoolLinkPictures::PoolLinkPictures(QWidget* chartPicture, QLabel* image4,
                                   TournamentPanel* tournamentPanel)
    : QObject(chartPicture)
    , m_image4(image4) {
    m_image1 = picture(chartPicture, QStringLiteral("Image1"), twips::rect(9000, 120, 900, 300),
                       QStringLiteral("Delvarin online FAQ's"));
    m_image1->setPixmap(plate(QStringLiteral("FAQ"), m_image1->size(), QColor(0x30, 0x60, 0xA0)));
    m_logo = picture(chartPicture, QStringLiteral("imamxloGo"), twips::rect(420, 8775, 1500, 450),
                     QStringLiteral("Marovex Home page"));
    m_logo->setPixmap(plate(QStringLiteral("Marovex"), m_logo->size(), QColor(0x20, 0x70, 0x30)));
    m_open = new QWidget(tournamentPanel);
    m_open->setObjectName(QStringLiteral("imaBCA"));
    m_open->setGeometry(tournamentPanel->openArea());
    m_open->setToolTip(QStringLiteral("Open existing Tournament..."));
    if (m_image4) m_image4->setCursor(Qt::PointingHandCursor);
    for (QObject* o : {static_cast<QObject*>(m_image1), static_cast<QObject*>(m_logo),
                       static_cast<QObject*>(m_open), static_cast<QObject*>(m_image4)})
        if (o) o->installEventFilter(this);
}

bool PoolLinkPictures::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested first because the cast is valid only for mouse events.
    if (event->type() != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    // The hall's record is read at the click, so a changed address takes effect without rebuilding
    // the pictures.
    const HallRecord& h = ctx().myhall;
    if (watched == m_image1)
        links::openFaq(h.InfoUrl.text());
    else if (watched == m_image4)
        links::openHallPage(h.InfoUrl.text(), h.WebUser.text());
    else if (watched == m_logo)
        links::openHomePage(h.InfoUrl.text());
    else if (watched == m_open)
        links::openExistingTour([] { mnuOpen_Click(); });
    else
        return false;
    return true;
}
