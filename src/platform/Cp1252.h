#pragma once

#include <QByteArray>
#include <QString>

// Text of the data files: one byte per character in Windows-1252, so files stay exchangeable
// with Windows installations. Characters the code page lacks become "?".
QByteArray encodeCp1252(QStringView text);
QString decodeCp1252(QByteArrayView bytes);
