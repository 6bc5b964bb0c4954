#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cstring>

// Field values as a record file holds them, to patch fixtures byte by byte.
inline QByteArray i16(qint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray f64(double v) {
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    QByteArray b(8, '\0');
    qToLittleEndian(bits, b.data());
    return b;
}
