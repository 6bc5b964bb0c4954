#include "platform/Cp1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
// The encoders are not shared between threads; one pair per thread is opened once.
QStringEncoder& encoder() {
    thread_local QStringEncoder e("windows-1252", QStringConverter::Flag::Stateless);
    return e;
}
QStringDecoder& decoder() {
    thread_local QStringDecoder d("windows-1252", QStringConverter::Flag::Stateless);
    return d;
}
} // namespace

QByteArray encodeCp1252(QStringView text) {
    QByteArray out;
    out.reserve(text.size());
    // Encode character by character so that an unmappable one becomes exactly one "?".
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            out.append(char(c.unicode()));
            continue;
        }
        qsizetype len = 1;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) len = 2;
        QByteArray one = encoder().encode(text.mid(i, len));
        if (encoder().hasError() || one.size() != 1 || one[0] == '\x1a') {
            encoder().resetState();
            one = QByteArray(1, '?');
        }
        out.append(one);
        i += len - 1;
    }
    return out;
}

QString decodeCp1252(QByteArrayView bytes) {
    QString out = decoder().decode(bytes);
    decoder().resetState();
    return out;
}
