#pragma once

#include <QByteArray>
#include <QString>

// Text of the data files: one byte per character in Windows-1252, so files stay exchangeable
// with Windows installations. Characters the code page lacks become "?".
QByteArray encodeCp1252(QStringView text);
// The first bytes of the same encoding, at most `capacity`, written to `out`; returns how many.
// (Record fields are filled in place, without a buffer of their own per field.)
qsizetype encodeCp1252Into(QStringView text, char* out, qsizetype capacity);
QString decodeCp1252(QByteArrayView bytes);
