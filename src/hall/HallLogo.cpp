/*
 * Builds the texts the user sees about the hall's logo and tests whether a picture's path survives
 * being stored in the hall record. The functions keep no state and only return values, so showing
 * a message or refusing a path is left to the caller. The two refusals quote their limits from the
 * same constants the checks use, so text and check stay in step.
 */
#include "hall/HallLogo.h"

#include "hall/HallModel.h"
#include "platform/Cp1252.h"
#include "records/HallRecord.h"

#include <QDir>

namespace halllogo {

QString filter() {
    return QStringLiteral("Logo format (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp");
}

bool recordKeeps(const QString& path) {
    // The width is compared in encoded bytes, not in QString characters. Decoding again exposes
    // any character the code page could not hold, because the result then differs from the path.
    const QByteArray bytes = encodeCp1252(path);
    return bytes.size() <= decltype(HallRecord::Logo)::width && decodeCp1252(bytes) == path;
}

QString loadFailedMessage(const QString& path) {
    return QStringLiteral("Error loading your Logo ") + QDir::toNativeSeparators(path) +
           QStringLiteral(".  Please ensure that the format is of .BMP .GIF or .JPG, and that "
                          "the image is still available.");
}

QString chooseFailedMessage() {
    return QStringLiteral("Error loading your image.  Please ensure that format is of .BMP .GIF "
                          "or .JPG, and that the image is available.");
}

QString oversizeMessage() {
    return QStringLiteral("This logo exceeds 88 pixels high by 256 pixels wide, it will now be "
                          "adjusted to fit this space.");
}

QString tooLargeMessage(const QString& path) {
    // The call to arg binds to the last literal alone, before the joining, so a "%1" inside the
    // path itself is left untouched.
    return QStringLiteral("The picture ") + QDir::toNativeSeparators(path) +
           QStringLiteral(" is too large for a logo (more than %1 pixels wide or high).  Please "
                          "use a picture within 88 pixels high by 256 wide; your current logo "
                          "is kept.")
               .arg(HallModel::MaxLogoPixels);
}

QString pathNotKeptMessage(const QString& path) {
    return QStringLiteral("The logo's location ") + QDir::toNativeSeparators(path) +
           QStringLiteral(" cannot be kept in the hall setup: it must be at most %1 characters "
                          "long, of Western European letters, digits and signs.  Please move "
                          "the picture to a shorter folder name; your current logo is kept.")
               .arg(decltype(HallRecord::Logo)::width);
}

} // namespace halllogo
