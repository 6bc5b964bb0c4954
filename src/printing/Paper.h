#pragma once

#include <QSize>

// The two sheets the reports are laid out for: letter in portrait, and 11 x 17 inches in
// landscape for the large chart.
enum class Paper { Letter, Tabloid };

namespace paper {
// The whole sheet in twips, as it lies on the printer.
constexpr QSize sheet(Paper p) {
    return p == Paper::Letter ? QSize(12240, 15840) : QSize(24480, 15840);
}
// The preview's page picture: a little shorter than the sheet, and the 11 x 17 one a little
// narrower, as the preview window lays them out.
constexpr QSize preview(Paper p) {
    return p == Paper::Letter ? QSize(12240, 15581) : QSize(24161, 15581);
}
} // namespace paper
