#pragma once

#include <QFont>
#include <QLabel>

// A one-line label that always shows its whole text: in its design type while the text fits,
// otherwise condensed (to two thirds at most) and then smaller, as far as it takes. The ink of
// the text is centred in the label a pixel clear of its edges, whatever the face's own spacing
// above and below. A strip at the left can be kept clear (where another label lies over this
// one): the text then moves right as far as it must.
class FitLabel : public QLabel {
    Q_OBJECT
public:
    explicit FitLabel(const QFont& design, QWidget* parent = nullptr);

    // The ink stays x pixels or more right of where the label's contents begin; 0 for no such
    // strip.
    void setKeepClearLeft(int x);
    // The type the text is shown in now.
    QFont shownFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect room() const;    // where the ink may go
    int keepClear() const; // where it may begin at the left, at the earliest

    QFont m_design;
    int m_keepLeft = 0;
    // The last fitting worked out, kept while the text and the room stay the same.
    mutable QString m_fitText;
    mutable QSize m_fitRoom;
    mutable QFont m_fitFont;
};
