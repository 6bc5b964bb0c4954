#include "app/ui/HallIdentityPanel.h"

#include "platform/InputFile.h"
#include "platform/RunError.h"
#include "platform/Twips.h"
#include "platform/ui/ResourcePictures.h"
#include "records/HallRecord.h"
#include "platform/ui/FontFaces.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

HallIdentityPanel::HallIdentityPanel(QWidget* cap)
    : QObject(cap) {
    setObjectName(QStringLiteral("HallIdentityPanel"));
    m_picNew = new QWidget(cap);
    m_picNew->setObjectName(QStringLiteral("picNew"));
    m_picNew->setGeometry(
        twips::rect(0, 0, startup::LogoLeft + startup::LogoWidth + 15, startup::LogoHeight));
    m_picNew->lower(); // the table grid overlaps its foot
    m_logo = new QLabel(m_picNew);
    m_logo->setObjectName(QStringLiteral("imaLogo"));

    const QFont big = fontfaces::font(fontfaces::Face::Arial, 12, true);
    const QFont small = fontfaces::font(fontfaces::Face::Arial, 8);
    for (int i = 0; i <= 4; ++i) {
        auto* l = new QLabel(cap);
        l->setObjectName(QStringLiteral("lblHID%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(i == 0 ? big : small);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(pal);
        const int top = i == 0 ? 8880 : 8880 + 420 + (i - 1) * 300;
        l->setGeometry(twips::rect(0, top, 3840, i == 0 ? 420 : 300));
        m_hid(i) = l;
    }
    place(startup::builtInLogoPlacement());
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
