/*
 * Draws the payout table and edits it in place with two text boxes moved over the clicked cell:
 * m_txtPlay for the bounds in row 1 and m_txtTop for the percentages below. A click or a
 * navigation key writes the open cell into the shared grid model, then opens the next one;
 * m_curRow and m_curCol tell the write where the text belongs, so writing must come before
 * opening. After each write the column sums or the order of the ranges are checked, and
 * markChanged reports whether the table is balanced. Hiding a box takes its focus away, so
 * m_committing is set around it to keep the focus handler from writing again.
 */
#include "hall/ui/PayoutGridEditor.h"

#include "context/AppContext.h"
#include "hall/PayoutTableGrid.h"
#include "platform/Format.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/WidgetColour.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int PixelTwips = twips::PerPixel;
constexpr quint32 GridBack = vbcolour::LightGrey;
// The lowest byte is red and the next one green: 0x8000 is a dark green, 0x80 a dark red.
constexpr quint32 Green = 0x8000;
constexpr quint32 DarkRed = 0x80;
constexpr int CheckHeight = 270;
constexpr int ResultPitch = 630;

QString refusal(bool bound) {
    return bound ? u"Only digits are accepted in this field."_qs
                 : u"Only Digits and the decimal separator are accepted in this field."_qs;
}
} // namespace

PayoutGridEditor::PayoutGridEditor(PayoutTableGrid& grid, QWidget* parent,
                                   const PayoutGridLook& look)
    : QWidget(parent)
    , m_grid(grid)
    , m_look(look) {
    // The look comes from the caller; the clamp keeps the loops over the result labels between 0
    // and ResultCount.
    m_look.resultCount = std::clamp(m_look.resultCount, 0, ResultCount);
    const QFont font = fontfaces::font(fontfaces::Face::MSSerif, 8.25);
    m_picGrid = new QWidget(this);
    m_picGrid->setObjectName(u"PicGrid"_qs);
    m_picGrid->setAutoFillBackground(true);
    setColour(m_picGrid, QPalette::Window, GridBack);
    m_picGrid->setFont(fontfaces::font(fontfaces::Face::MSSerif, 8));
    m_picGrid->installEventFilter(this);

    auto makeEditor = [&](const QString& name, quint32 back) {
        auto* e = new TextBox(m_picGrid, name, QRect());
        e->setSelectOnFocus(false); // opening a cell selects its text
        e->setFrame(false);
        e->setAlignment(Qt::AlignCenter);
        e->setMaxLength(8);
        e->setFont(font);
        e->setTextMargins(0, 0, 0, 0);
        e->setStyleSheet(u"QLineEdit { border: none; padding: 0; background: %1; }"_qs.arg(
            vbcolour::toQColor(back).name()));
        e->setGeometry(QRect(twips::point(PixelTwips, PixelTwips),
                             twips::size(PayoutTableGrid::CellWidth, PayoutTableGrid::CellHeight)));
        e->hide();
        // Returns true for a character that may go on. Enter (13) and Escape (27) pass without the
        // refusal message, since keyDown gives them their meaning; others go through keyPress,
        // which returns true when it refuses.
        e->setKeyFilter([this, e](QChar& c) {
            return c == QChar(13) || c == QChar(27) || !keyPress(e, c);
        });
        e->installEventFilter(this);
        connect(e, &TextBox::left, this, [this, e] {
            // Closing a cell is no leaving; a click on the grid commits itself.
            if (m_committing || !e->isVisible()) return;
            // Set while a click on the grid commits the open cell. That path writes and closes the
            // box itself, so this leaving is used up without a second write.
            if (m_clickPending) {
                m_clickPending = false;
                return;
            }
            if (e == m_txtPlay) PlayWrite(); else CellWrite();
            close(e);
        });
        return e;
    };
    m_txtPlay = makeEditor(u"txtPlay"_qs, 0xFFC0C0);
    m_txtTop = makeEditor(u"txtTop"_qs, 0x80C0FF);

    m_label6 = new QLabel(u"Error -->"_qs, m_picGrid);
    m_label6->setObjectName(u"Label6"_qs);
    m_label6->setAlignment(Qt::AlignCenter);
    m_label6->setAutoFillBackground(true);
    m_label6->setFont(font);
    setColour(m_label6, QPalette::Window, 0x8080FF);
    m_label6->setGeometry(QRect(twips::point(PixelTwips, PixelTwips),
                                twips::size(PayoutTableGrid::CellWidth, PayoutTableGrid::CellHeight)));
    m_label6->hide();

    m_fraCheck = new QWidget(this);
    m_fraCheck->setObjectName(u"fraCheck"_qs);
    for (int i = 0; i < m_look.resultCount; ++i) {
        auto* l = new QLabel(m_fraCheck);
        l->setObjectName(u"lblCP%1"_qs.arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setFont(font);
        setColour(l, QPalette::Window, Green);
        setColour(l, QPalette::WindowText, 0xFFFFFF);
        // Labels are 615 wide at a pitch of 630, which leaves a gap of 15 twips. Label i belongs
        // to grid column i + 2, as in CheckPer.
        l->setGeometry(twips::rect(m_look.resultLeft + ResultPitch * i, 0, 615, 210));
        m_lblCP(i) = l;
    }
    connect(&m_grid, &PayoutTableGrid::tableChanged, this, &PayoutGridEditor::redraw);
    // One cell changed: only its square is drawn again.
    connect(&m_grid, &PayoutTableGrid::cellChanged, this,
            [this](int row, int col) { m_picGrid->update(cellRect(row, col)); });
}

// Rows and columns count from 1. The same rectangle places the editor, limits the repaint and
// positions the text, so the three agree.
QRect PayoutGridEditor::cellRect(int row, int col) const {
    const QPoint o = PayoutTableGrid::cellOrigin(row, col, PixelTwips);
    return QRect(twips::point(o.x(), o.y()),
                 twips::size(PayoutTableGrid::CellWidth, PayoutTableGrid::CellHeight));
}

// Fits the widgets to a changed table and checks all of it again. An empty table is left alone.
void PayoutGridEditor::redraw() {
    if (m_grid.rows() == 0) return;
    // The open boxes are dropped without a write: their text belongs to the table before the
    // change, and the flag stops the focus handler from committing it into the new one.
    m_committing = true;
    m_txtPlay->hide();
    m_txtTop->hide();
    m_committing = false;
    const QSize s = m_grid.size(PixelTwips);
    m_picGrid->setGeometry(QRect(QPoint(0, 0), twips::size(s.width(), s.height())));
    const int checkWidth = m_look.resultLeft + ResultPitch * m_look.resultCount;
    m_fraCheck->setGeometry(QRect(twips::point(m_look.checkLeft, s.height()),
                                  twips::size(checkWidth, CheckHeight)));
    // The panel must hold the wider of the grid and the result strip, with the strip directly
    // below the grid.
    resize(twips::size(std::max(s.width(), m_look.checkLeft + checkWidth),
                       s.height() + CheckHeight));
    m_picGrid->update();
    CheckPer(2, false);
    CheckRange();
}

// Writes and closes whichever box is open, and does nothing when neither is.
void PayoutGridEditor::commitEditor() {
    if (m_txtPlay->isVisible()) {
        PlayWrite();
        close(m_txtPlay);
    } else if (m_txtTop->isVisible()) {
        CellWrite();
        close(m_txtTop);
    }
}

void PayoutGridEditor::PicGrid_MouseDown(QPoint px) {
    if (!m_clicksEnabled || m_grid.rows() == 0) return;
    // The mouse gives pixels while the grid model works in twips, hence the conversion. Column 1
    // is never opened, and positions beyond the table are dropped before editable is asked.
    const PayoutTableGrid::Cell c =
        PayoutTableGrid::cellAt({twips::fromPx(px.x()), twips::fromPx(px.y())}, PixelTwips);
    if (c.col < 2) return;
    if (c.row > m_grid.rows() || c.col > m_grid.cols() || !m_grid.editable(c.row, c.col)) return;
    // Noted before the commit, which hides the box and so changes the answer.
    m_clickPending = m_txtPlay->isVisible() || m_txtTop->isVisible();
    commitEditor();
    m_clickPending = false;
    open(c.row == 1 ? m_txtPlay : m_txtTop, c.row, c.col);
}

// Overwrites the current cell and the box's text without saving them, so callers write the
// previous cell first. Moving within the same box needs no close, as it only changes place.
void PayoutGridEditor::open(QLineEdit* editor, int row, int col) {
    m_curRow = row;
    m_curCol = col;
    editor->move(cellRect(row, col).topLeft());
    editor->setText(m_grid.editText(row, col));
    editor->show();
    editor->raise();
    editor->setFocus(Qt::MouseFocusReason);
    editor->selectAll();
}

// Hides without writing; the flag marks the loss of focus as the editor's own doing.
void PayoutGridEditor::close(QLineEdit* editor) {
    m_committing = true;
    editor->hide();
    m_committing = false;
}

void PayoutGridEditor::PlayWrite() {
    if (!m_txtPlay->isVisible()) return;
    // The row is fixed at 1, the row of bounds, so only the column comes from the current cell.
    m_grid.commit(1, m_curCol, m_txtPlay->text());
    // The model has already been given the text as typed; this only brings the number in the box
    // down to the limit.
    if (format::leadingNumber(m_txtPlay->text()) > PayoutTableGrid::MaxBound)
        m_txtPlay->setText(QString::number(PayoutTableGrid::MaxBound));
    CheckRange();
}

void PayoutGridEditor::CellWrite() {
    if (!m_txtTop->isVisible()) return;
    m_grid.commit(m_curRow, m_curCol, m_txtTop->text());
    // A percentage affects only its own column's sum, so just that label is refreshed.
    CheckPer(m_curCol, true);
}

// Shows the error label while the bounds are out of order and returns whether they are in order.
// The mark is refreshed as well, because a changed bound can alter the model's answer on balance.
bool PayoutGridEditor::CheckRange() {
    const bool ok = m_grid.rangesInOrder();
    m_label6->setVisible(!ok);
    if (!ok) m_label6->raise();
    updateMark();
    return ok;
}

// Checks one column or, with oneColumn false, column 2 to the last. Columns without a label are
// skipped: with three labels, columns 2 to 4 use labels 0 to 2, and column 5 ends the loop.
void PayoutGridEditor::CheckPer(int col, bool oneColumn) {
    const int first = oneColumn ? col : 2;
    const int last = oneColumn ? col : m_grid.cols();
    for (int c = first; c <= last; ++c) {
        if (c - 2 >= m_look.resultCount) break;
        const PayoutTableGrid::ColumnSum s = m_grid.columnSum(c);
        QLabel* l = m_lblCP(c - 2);
        l->setText(s.text());
        setColour(l, QPalette::Window, s.balanced() ? Green : DarkRed);
    }
    updateMark();
}

// The mark covers the whole table, not just the column checked. The signal is sent on each call,
// even when the state is unchanged, so a listener must accept repeats.
void PayoutGridEditor::updateMark() {
    m_unbalanced = !m_grid.balanced();
    emit markChanged(m_unbalanced);
}

bool PayoutGridEditor::keyDown(QLineEdit* editor, int key) {
    const bool bound = editor == m_txtPlay;
    // The last range has no bound to edit, so row 1 ends one column earlier. With lastRange 5,
    // Left from column 2 goes to column 4 in row 1 but to column 5 in the rows below, and Right
    // from there goes back to 2.
    const int last = bound ? m_grid.lastRange() - 1 : m_grid.lastRange();
    auto write = [&] { bound ? PlayWrite() : CellWrite(); };
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: // commits as Enter does
        write();
        close(editor);
        return true;
    case Qt::Key_Left:
        write();
        open(editor, m_curRow, m_curCol <= 2 ? last : m_curCol - 1);
        return true;
    case Qt::Key_Right:
        write();
        open(editor, m_curRow, m_curCol >= last ? 2 : m_curCol + 1);
        return true;
    case Qt::Key_Down:
        write();
        // Leaving the bounds changes the box as well, so the old one is closed before the other
        // opens in row 2. From the bottom row, Down returns to row 2 and not to the bounds.
        if (bound) {
            close(m_txtPlay);
            open(m_txtTop, 2, m_curCol);
        } else
            open(editor, m_curRow >= m_grid.rows() ? 2 : m_curRow + 1, m_curCol);
        return true;
    case Qt::Key_Up:
        // The key is consumed and the cell stays open, with nothing written.
        if (bound) return true;
        write();
        // Only columns before the last range have a bound above them. With lastRange 5, Up from
        // row 2 reaches row 1 in column 4, but in column 5 it wraps to the bottom row.
        if (m_curRow == 2 && m_curCol < m_grid.lastRange()) {
            close(m_txtTop);
            open(m_txtPlay, 1, m_curCol);
        } else
            open(editor, m_curRow <= 2 ? m_grid.rows() : m_curRow - 1, m_curCol);
        return true;
    default: return false;
    }
}

// Returns true when the character is refused, after telling the user. Bounds take digits only,
// while percentages also take a point; backspace in a bound depends on the look.
bool PayoutGridEditor::keyPress(QLineEdit* editor, QChar c) {
    const bool bound = editor == m_txtPlay;
    const bool backspace = c == u'\b' && (!bound || m_look.boundBackspace);
    const bool passes = (c >= u'0' && c <= u'9') || backspace || (!bound && c == u'.');
    if (passes) return false;
    ctx().msgBox(refusal(bound), Msg::OkOnly);
    return true;
}

bool PayoutGridEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_picGrid) {
        if (event->type() == QEvent::Paint) {
            QPainter p(m_picGrid);
            const QSize s = m_grid.size(PixelTwips);
            const int w = twips::toPx(s.width() - PixelTwips);
            const int h = twips::toPx(s.height() - PixelTwips);
            p.setPen(Qt::black);
            // Only inner lines are drawn here, one fewer than there are columns; the frame below
            // closes the outer edge.
            for (int i = 1; i < m_grid.cols(); ++i) {
                const int x = twips::toPx((PixelTwips + PayoutTableGrid::CellWidth) * i);
                p.drawLine(x, 1, x, h);
            }
            for (int i = 1; i < m_grid.rows(); ++i) {
                const int y = twips::toPx((PixelTwips + PayoutTableGrid::CellHeight) * i);
                p.drawLine(1, y, w, y);
            }
            p.setPen(m_picGrid->palette().color(QPalette::ButtonText));
            p.drawRect(0, 0, w, h);
            // A single changed cell asks for only its square, so text outside the area to repaint
            // is skipped.
            const QRect dirty = static_cast<QPaintEvent*>(event)->rect();
            for (int row = 1; row <= m_grid.rows(); ++row)
                for (int col = 1; col <= m_grid.cols(); ++col) {
                    const QRect cell = cellRect(row, col);
                    if (!dirty.intersects(cell)) continue;
                    const QString text = m_grid.cellText(row, col);
                    if (text.isEmpty()) continue;
                    // Centred across the cell; a wider text overflows on both sides.
                    p.drawText(cell.adjusted(-cell.width(), 0, cell.width(), 0),
                               Qt::AlignHCenter | Qt::AlignTop, text);
                }
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            PicGrid_MouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        }
        return false;
    }
    auto* editor = qobject_cast<QLineEdit*>(watched);
    if (!editor || (editor != m_txtPlay && editor != m_txtTop)) return false;
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Ctrl and Alt combinations stay with the text box, so its own shortcuts keep working.
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        // True consumes a navigation key; for others, such as digits, false lets the box receive
        // them.
        return keyDown(editor, k->key());
    }
    return false;
}
