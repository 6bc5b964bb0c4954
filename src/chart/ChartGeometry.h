#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <vector>

// Where everything of the chart picture and the tables stands, in twips (x to the right, y down,
// origin at the top-left corner of the chart picture, or of the table grid for tables). The
// windows place their controls from here and nowhere else.
namespace chartgeo {

constexpr int PictureWidth = 11400;
constexpr int PictureHeight = 10695;
constexpr int LabelWidth = 765;
constexpr int LabelHeight = 135;
constexpr int TemplateLeft = 6450; // the hidden template label; the first round keeps its Left
constexpr int TemplateTop = 0;
constexpr int RackWidth = 270;
constexpr int RackHeight = 210;

constexpr quint32 LineColour = 0x00C0C0C0;         // every connector
constexpr quint32 LosersNumberColour = 0x00C0C000; // drop number right of a losers' label
constexpr quint32 WinnersNumberColour = 0x0000C0C0;
constexpr quint32 MarkColour = 0x0000C0C0; // the tick before a losers' side number

// Left and Top of position label p, 1..255.
QPoint positionPlace(int p);
// The whole label of position p.
QRect positionRect(int p);

// A straight connector from (x1, y1) to (x2, y2).
struct Segment {
    int x1, y1, x2, y2;
    friend bool operator==(const Segment&, const Segment&) = default;
};
// The connectors drawn right after position p is placed (most positions: none).
std::vector<Segment> connectorsAfter(int p);
// Every connector, in the order construction draws them.
const std::vector<Segment>& connectors();

// A drop number: drawn beside a winners' side position from the third round on and beside the
// losers' side position where the loser of the match feeding it drops in.
struct DropNumber {
    int position;
    int value;       // 1..31
    bool losersSide; // losers' numbers stand right of the label behind a tick
    QPoint text;     // top-left of the text
    bool hasMark;
    QPoint markFrom, markTo;
    quint32 colour;
    // Digits after one blank, where the sign would go.
    QString caption() const { return QStringLiteral(" ") + QString::number(value); }
};
// The 62 drop numbers in drawing order: the losers' side first, then 97..127.
const std::vector<DropNumber>& dropNumbers();

// Left and Top of rack k (odd, 1..251).
QPoint rackPlace(int k);
bool isRack(int k);

// The 32 tables 0..31 in the table grid, each 1050 x 705.
constexpr int TableCount = 32;
constexpr int TableWidth = 1050;
constexpr int TableHeight = 705;
QPoint tablePlace(int t);

// The labels of one table, in the table's own twips.
namespace table {
constexpr QRect TabNum(0, 0, 285, 195);
constexpr QRect raceBox(870, 45, 150, 165);
constexpr QRect clockBox(195, 45, 600, 120);
constexpr QRect player1Box(30, 255, 1000, 165);
constexpr QRect player2Box(30, 420, 1000, 165);
} // namespace table

// The minutes-per-game list at the foot of the table grid.
constexpr QRect minutesListPlace(2700, 7335, 1005, 285);

} // namespace chartgeo
