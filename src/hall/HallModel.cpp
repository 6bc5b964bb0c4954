#include "hall/HallModel.h"

#include "platform/InputFile.h"
#include "platform/Twips.h"
#include "records/HallRecord.h"

#include <QFile>
#include <QImageReader>

HallModel::LogoPlacement HallModel::builtInLogoPlacement() {
    return {QRect(LogoLeft, LogoTop, LogoWidth, LogoHeight), true};
}

HallModel::LogoPlacement HallModel::hallLogoPlacement(QSize pictureTwips) {
    if (pictureTwips.width() > LogoWidth || pictureTwips.height() > LogoHeight)
        return builtInLogoPlacement();
    return {QRect((LogoWidth - pictureTwips.width()) / 2 + LogoLeft,
                  (LogoHeight - pictureTwips.height()) / 2, pictureTwips.width(),
                  pictureTwips.height()),
            false};
}

std::array<QString, 5> HallModel::identityLines(const HallRecord& hall) {
    QString phone;
    if (!hall.Area.isEmpty()) phone = u'(' + hall.Area.text() + u")-"_qs;
    phone += hall.Phone.text();
    if (!hall.Ext.isEmpty()) phone += u" Ext. "_qs + hall.Ext.text();
    return {hall.Hall.text(), hall.Street.text(), hall.City.text() + u' ' + hall.State.text(),
            phone, hall.Email.text()};
}

bool HallModel::identityIncomplete(const HallRecord& h) {
    return h.Hall.isEmpty() || h.Street.isEmpty() || h.City.isEmpty() || h.State.isEmpty() ||
           h.Country.isEmpty() || h.Area.isEmpty() || h.Phone.isEmpty();
}

void HallModel::setIdentity(const HallRecord& hall) {
    std::array<QString, 5> lines = identityLines(hall);
    if (lines == m_identity) return;
    m_identity = std::move(lines);
    emit identityChanged();
}

bool HallModel::loadLogo(const HallRecord& hall) {
    QImage image;
    if (!hall.Logo.isEmpty()) {
        QFile file(hall.Logo.text());
        QImageReader reader(&file);
        if (inputfile::open(file)) image = reader.read();
        // The built-in logo stands in, as it would for a blank path; the log says why.
        if (image.isNull())
            qInfo("The hall's logo %s did not load: %s", qUtf8Printable(file.fileName()),
                  qUtf8Printable(file.isOpen() ? reader.errorString()
                                               : QStringLiteral("not a readable file")));
    }
    m_defaultLogo = image.isNull();
    m_logo = image;
    m_placement =
        m_defaultLogo
            ? builtInLogoPlacement()
            : hallLogoPlacement({twips::fromPx(image.width()), twips::fromPx(image.height())});
    emit logoChanged();
    return m_defaultLogo;
}

bool HallModel::needsFirstSetup(const HallRecord& hall) const {
    return m_firstRun || identityIncomplete(hall);
}

void HallModel::beginFirstSetup() {
    m_hallFirstSetupDone = false;
    m_hallFirstSetup = true;
}

void HallModel::hallSetupAccepted() {
    if (m_hallFirstSetup) m_hallFirstSetupDone = true;
}

bool HallModel::takeFirstSetupOffer() {
    if (!(m_hallFirstSetup && m_hallFirstSetupDone)) return false;
    m_hallFirstSetup = false;
    m_hallFirstSetupDone = false;
    return true;
}
