#include "platform/Format.h"

int format::leadingInt(const QString& text) {
    qsizetype n = 0;
    while (n < text.size() && text[n].isDigit()) ++n;
    return text.left(n).toInt();
}
