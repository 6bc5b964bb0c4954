/*
 * Keeps the hall's identity lines, its logo with the logo's placement, and the flags of the first
 * setup, and signals when lines or logo change. A logo path runs through readLogo, which yields an
 * image or a reason, and then through showLogo or showBuiltInLogo, which set image, flag and
 * placement together. The first setup is a small sequence: beginFirstSetup, hallSetupAccepted,
 * then takeFirstSetupOffer.
 */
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
    return fitLogo(pictureTwips, LogoLeft);
}

bool HallModel::exceedsBox(QSize pictureTwips) {
    return pictureTwips.width() > LogoWidth || pictureTwips.height() > LogoHeight;
}

HallModel::LogoPlacement HallModel::fitLogo(QSize pictureTwips, int left) {
    if (exceedsBox(pictureTwips)) return {QRect(left, LogoTop, LogoWidth, LogoHeight), true};
    // The spare space is halved on both sides. A picture of 1920 x 660 twips with left at 15 lands
    // at x = (3840 - 1920) / 2 + 15 = 975 and y = (1320 - 660) / 2 = 330.
    return {QRect((LogoWidth - pictureTwips.width()) / 2 + left,
                  (LogoHeight - pictureTwips.height()) / 2, pictureTwips.width(),
                  pictureTwips.height()),
            false};
}

HallModel::LogoFile HallModel::readLogo(const QString& path) {
    LogoFile l;
    QFile file(path);
    if (!inputfile::open(file)) {
        l.why = QStringLiteral("not a readable file");
        return l;
    }
    QImageReader reader(&file);
    // The size is asked for before decoding. When the reader cannot tell it, the size is invalid
    // with negative sides, passes the limit below, and read() decides.
    const QSize size = reader.size();
    if (size.width() > MaxLogoPixels || size.height() > MaxLogoPixels) {
        l.outcome = LogoRead::TooLarge;
        l.why = QStringLiteral("%1 x %2 pixels").arg(size.width()).arg(size.height());
        return l;
    }
    l.image = reader.read();
    if (l.image.isNull()) {
        l.why = reader.errorString();
        return l;
    }
    l.outcome = LogoRead::Ok;
    return l;
}

void HallModel::showLogo(const QImage& picture) {
    m_defaultLogo = false;
    m_logo = picture;
    // The placement is worked out in twips, so the pixel size is converted first. All three
    // members are set before the signal, so a viewer that reads them in its slot sees one
    // consistent logo.
    m_placement = hallLogoPlacement({twips::fromPx(picture.width()), twips::fromPx(picture.height())});
    emit logoChanged();
}

void HallModel::showBuiltInLogo() {
    m_defaultLogo = true;
    m_logo = QImage();
    m_placement = builtInLogoPlacement();
    emit logoChanged();
}

std::array<QString, 5> HallModel::identityLines(const HallRecord& hall) {
    QString phone;
    // Area 555, phone 123-4567 and extension 12 give "(555)-123-4567 Ext. 12"; a blank area or
    // extension drops its punctuation too.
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
    if (hall.Logo.isEmpty()) {
        showBuiltInLogo();
        return true;
    }
    const LogoFile l = readLogo(hall.Logo.text());
    if (l.outcome == LogoRead::Ok) {
        showLogo(l.image);
        return false;
    }
    // The built-in logo stands in, as it would for a blank path; the log says why.
    qInfo("The hall's logo %s did not load: %s", qUtf8Printable(hall.Logo.text()),
          qUtf8Printable(l.why));
    showBuiltInLogo();
    return true;
}

bool HallModel::needsFirstSetup(const HallRecord& hall) const {
    return m_firstRun || identityIncomplete(hall);
}

void HallModel::beginFirstSetup() {
    // Clearing the done flag keeps an earlier acceptance from counting for this run.
    m_hallFirstSetupDone = false;
    m_hallFirstSetup = true;
}

void HallModel::hallSetupAccepted() {
    // Outside the forced setup an accepted hall window leaves the flags alone.
    if (m_hallFirstSetup) m_hallFirstSetupDone = true;
}

bool HallModel::takeFirstSetupOffer() {
    if (!(m_hallFirstSetup && m_hallFirstSetupDone)) return false;
    m_hallFirstSetup = false;
    m_hallFirstSetupDone = false;
    return true;
}
