#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QString>

struct HallRecord;
struct TourRecord;
class QPainter;

// The flyer-like summary of a tournament's setup that takes the place of its sections while
// the setup is locked: the hall's address, the title, who may enter, the draw, the format, the
// money, the break pool and Calcutta, the entry limit and the contacts, each line centred, with
// a small picture of the game in the top left corner. Its lines are plain values, so the same
// drawing serves the window and the printed page.
namespace summary {

// One line, its top in twips and its size in points.
struct Line {
    QString text;
    int top = 0;
    int points = 0;
    bool bold = false;
    friend bool operator==(const Line&, const Line&) = default;
};

// The picture's place in the window, in twips.
constexpr int Width = 3480;
constexpr int Height = 4365;
// What a line keeps clear of the picture's sides, in twips.
constexpr int EdgeMargin = 30;

// The game pictures, by resource number; 0 for none.
constexpr int NoPicture = 0;
constexpr int EightBall = 112;
constexpr int NineBall = 113;
constexpr int StraightPool = 114;

// The picture for a game type: 9 Ball, 8 Ball and 14.1 have theirs, another game has none, and
// a game not answered keeps `current`.
int picture(int gameType, int current);

// The lines of the summary, in order; a hall without e-mail or web site has no line for it.
QList<Line> lines(const HallRecord& hall, const TourRecord& tour);

// Draws the summary on `painter` at `dotsPerInch` (places and font sizes follow it): `picture`
// at the top left, then each line centred across `widthTwips` in `face` at the line's size; a
// line too wide for that is condensed (then made smaller) to stay whole inside it.
void draw(QPainter& painter, double dotsPerInch, int widthTwips, const QList<Line>& lines,
          const QImage& picture, const QFont& face);

} // namespace summary
