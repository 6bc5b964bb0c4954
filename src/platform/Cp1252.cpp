#include "platform/Cp1252.h"

#include <array>

namespace {
// Bytes 0x80..0x9F; every other byte is the code point of the same number. The five bytes the
// code page leaves undefined stand for the control characters of their own number, as Windows
// reads them.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char toByte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    for (size_t i = 0; i < High.size(); ++i)
        if (High[i] == c) return char(0x80 + i);
    return '?';
}
} // namespace

qsizetype encodeCp1252Into(QStringView text, char* out, qsizetype capacity) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size() && n < capacity; ++i) {
        const QChar c = text[i];
        // A character beyond the basic plane is one "?", not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out[n++] = '?';
            ++i;
            continue;
        }
        out[n++] = toByte(c.unicode());
    }
    return n;
}

QByteArray encodeCp1252(QStringView text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    out.truncate(encodeCp1252Into(text, out.data(), out.size()));
    return out;
}

QString decodeCp1252(QByteArrayView bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (const char b : bytes) {
        const auto u = uchar(b);
        *to++ = QChar(u >= 0x80 && u < 0xA0 ? High[u - 0x80] : char16_t(u));
    }
    return out;
}
