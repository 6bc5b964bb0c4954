#include "play/ui/StatusBoardPanel.h"

#include "context/AppContext.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"

#include <QLabel>

namespace {
// In twips: the board's place in the chart's top right corner, and one line of it.
constexpr int BoardLeft = 9930;
constexpr int BoardTop = 90;
constexpr int LineWidth = 1470;
constexpr int LineHeight = 195;
constexpr quint32 Figures = 0x0000FFFF; // yellow on the dark chart
} // namespace

StatusBoardPanel::StatusBoardPanel(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("StatusBoard"));
    setGeometry(twips::rect(BoardLeft, BoardTop, LineWidth, 6 * LineHeight));
    // The lines have no click of their own: a click is the board's (its information box).
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QFont face = fontfaces::font(fontfaces::Face::MSSansSerif, 8.25);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, vbcolour::toQColor(Figures));
    for (int i = 0; i <= 5; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("lblStatus%1").arg(i));
        l->setGeometry(twips::rect(0, i * LineHeight, LineWidth, LineHeight));
        l->setFont(face);
        l->setPalette(pal);
        // A line is a count, never markup.
        l->setTextFormat(Qt::PlainText);
        m_lines(i) = l;
    }
    connect(&ctx().play.board, &StatusBoard::changed, this, &StatusBoardPanel::showBoard);
    showBoard();
}

void StatusBoardPanel::showBoard() {
    const StatusBoard& board = ctx().play.board;
    for (int i = 0; i <= 5; ++i) m_lines(i)->setText(board.line(i));
}
