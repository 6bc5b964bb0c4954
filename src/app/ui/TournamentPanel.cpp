/*
 * Fills the tournament plate with two text lines and a picture link that starts hidden, and
 * reports which part of its top band is left free beside the link. Places are worked out in twips
 * from the panel's constants and turned into pixels on use.
 */
#include "app/ui/TournamentPanel.h"

#include "platform/ui/FitLabel.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/ResourcePictures.h"

#include <QLabel>

namespace {
FitLabel* line(QWidget* panel, const QString& name, const QFont& font, quint32 colour,
               const QRect& place) {
    // The panel becomes the label's parent and deletes it, so callers keep a plain pointer.
    auto* l = new FitLabel(font, panel);
    l->setObjectName(name);
    l->setGeometry(place);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, vbcolour::toQColor(colour));
    l->setPalette(pal);
    return l;
}
} // namespace

TournamentPanel::TournamentPanel(QWidget* chartPicture)
    : ChartPlate(chartPicture, QStringLiteral("Picture2"), QRect(Left, Top, Width, Height),
                 BandHeight, QStringLiteral("Tournament")) {
    using fontfaces::Face;
    // Starting at 60 and being 120 narrower than the panel leaves a margin of 60 twips on both
    // sides.
    m_tourId = line(this, QStringLiteral("lblTourID"), fontfaces::font(Face::Arial, 12, true),
                    0x0080FFFF, twips::rect(60, 450, Width - 120, 360));
    m_mess = line(this, QStringLiteral("lblMess"), fontfaces::font(Face::MSSansSerif, 8.25),
                  0x00C0C000, twips::rect(60, 840, Width - 120, 330));

    m_image4 = new QLabel(this);
    m_image4->setObjectName(QStringLiteral("Image4"));
    m_image4->setGeometry(twips::rect(LinkLeft, LinkTop, LinkSize, LinkSize));
    m_image4->setPixmap(pictures::pixmap(QStringLiteral(":/pictures/hallweb.png")));
    // The picture is stretched to the LinkSize square, whatever its own size.
    m_image4->setScaledContents(true);
    m_image4->hide();
}

QRect TournamentPanel::openArea() const {
    // The free part starts 4 pixels right of the link's square, and that room is kept even while
    // the link is hidden. Taking the same amount off the width makes the area end at the panel's
    // right edge.
    const int left = twips::toPx(LinkLeft + LinkSize) + 4;
    return {left, 0, width() - left, twips::toPx(BandHeight)};
}
