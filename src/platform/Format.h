#pragma once

#include <QString>

namespace format {
// The whole number a text starts with (0 when it starts with none).
int leadingInt(const QString& text);
} // namespace format
