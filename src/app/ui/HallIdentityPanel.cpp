#include "app/ui/HallIdentityPanel.h"

#include "app/ui/FitLabel.h"
#include "platform/InputFile.h"
#include "platform/RunError.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/ResourcePictures.h"
#include "records/HallRecord.h"

#include <QFile>
#include <QImageReader>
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
    place(startup::builtInLogoPlacement());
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
        m_hid(i)->setGeometry(twips::rect(0, top, startup::LogoWidth, height));
        m_hid(i)->setVisible(room);
        top += height;
    }
    m_picNew->setGeometry(twips::rect(-startup::LogoLeft, gridBottom,
                                      startup::LogoLeft + startup::LogoWidth + startup::LogoLeft,
                                      startup::LogoHeight));
    m_picNew->setVisible(room);
}

void HallIdentityPanel::showIdentity(const HallRecord& hall) {
    const std::array<QString, 5> texts = startup::hallIdentityLabels(hall);
    for (int i = 0; i <= 4; ++i) m_hid(i)->setText(texts[size_t(i)]);
}

void HallIdentityPanel::place(const startup::LogoPlacement& p) {
    m_placement = p;
    m_logo->setScaledContents(p.stretch);
    m_logo->setGeometry(twips::rect(p.place.x(), p.place.y(), p.place.width(), p.place.height()));
}

void HallIdentityPanel::showBuiltIn() {
    m_logo->setPixmap(pictures::pixmap(ResourcePictures::picturePath(106)));
    place(startup::builtInLogoPlacement());
}

bool HallIdentityPanel::showLogo(const HallRecord& hall) {
    if (hall.Logo.isEmpty()) {
        showBuiltIn();
        return true;
    }
    try {
        QFile file(hall.Logo.text());
        if (!inputfile::open(file))
            throw RunError(53, QStringLiteral("File not found: ") + file.fileName());
        QImageReader reader(&file);
        const QImage image = reader.read();
        if (image.isNull())
            throw RunError(481, QStringLiteral("Invalid picture: ") + reader.errorString());
        m_logo->setPixmap(QPixmap::fromImage(image));
        place(startup::hallLogoPlacement(
            {twips::fromPx(image.width()), twips::fromPx(image.height())}));
        return false;
    } catch (const std::exception&) {
        showBuiltIn();
        return true;
    }
}
