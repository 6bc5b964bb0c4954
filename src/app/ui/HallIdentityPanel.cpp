#include "app/ui/HallIdentityPanel.h"

#include "platform/ui/FitLabel.h"
#include "context/AppContext.h"
#include "hall/HallModel.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/ResourcePictures.h"

#include <QLabel>
#include <QPixmap>

namespace {
// The five lines' heights, in twips: the hall's name in the larger type, then four lines. They
// fill the band above the table grid exactly.
constexpr int NameHeight = 285;
constexpr int LineHeight = 195;
constexpr int LinesHeight = NameHeight + 4 * LineHeight;
} // namespace

HallIdentityPanel::HallIdentityPanel(QWidget* cap, QWidget* grid)
    : QObject(cap)
    , m_hall(ctx().hall)
    , m_grid(grid) {
    setObjectName(QStringLiteral("HallIdentityPanel"));
    // The frame holds the logo box at 15 twips from its left edge; it stands that far left of
    // the panel, so the logo's box is the panel's width exactly.
    m_picNew = new QWidget(cap);
    m_picNew->setObjectName(QStringLiteral("picNew"));
    m_logo = new QLabel(m_picNew);
    m_logo->setObjectName(QStringLiteral("imaLogo"));

    const QFont big = fontfaces::font(fontfaces::Face::Arial, 12, true);
    const QFont small = fontfaces::font(fontfaces::Face::Arial, 8);
    for (int i = 0; i <= 4; ++i) {
        auto* l = new FitLabel(i == 0 ? big : small, cap);
        l->setObjectName(QStringLiteral("lblHID%1").arg(i));
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(pal);
        m_hid(i) = l;
    }
    layOut();
    showIdentity();
    showLogo();
    connect(&m_hall, &HallModel::identityChanged, this, &HallIdentityPanel::showIdentity);
    connect(&m_hall, &HallModel::logoChanged, this, &HallIdentityPanel::showLogo);
}

void HallIdentityPanel::layOut() {
    // The lines above the grid, the logo below it; with the grid at the panel's top there is
    // no room for either, and they are not shown.
    const int gridTop = m_grid ? twips::fromPx(m_grid->y()) : LinesHeight;
    const bool room = gridTop >= LinesHeight;
    const int gridBottom = m_grid ? twips::fromPx(m_grid->geometry().bottom() + 1) : 0;
    int top = gridTop - LinesHeight;
    for (int i = 0; i <= 4; ++i) {
        const int height = i == 0 ? NameHeight : LineHeight;
        m_hid(i)->setGeometry(twips::rect(0, top, HallModel::LogoWidth, height));
        m_hid(i)->setVisible(room);
        top += height;
    }
    m_picNew->setGeometry(twips::rect(
        -HallModel::LogoLeft, gridBottom,
        HallModel::LogoLeft + HallModel::LogoWidth + HallModel::LogoLeft, HallModel::LogoHeight));
    m_picNew->setVisible(room);
}

void HallIdentityPanel::showIdentity() {
    for (int i = 0; i <= 4; ++i) m_hid(i)->setText(m_hall.identity()[size_t(i)]);
}

void HallIdentityPanel::showLogo() {
    // Until the hall's logo is loaded the box stands empty where the built-in one would go.
    if (m_hall.defaultLogo())
        m_logo->setPixmap(pictures::pixmap(ResourcePictures::picturePath(106)));
    else if (!m_hall.logo().isNull())
        m_logo->setPixmap(QPixmap::fromImage(m_hall.logo()));
    const HallModel::LogoPlacement p = m_hall.logoPlacement();
    m_logo->setScaledContents(p.stretch);
    m_logo->setGeometry(twips::rect(p.place.x(), p.place.y(), p.place.width(), p.place.height()));
}
