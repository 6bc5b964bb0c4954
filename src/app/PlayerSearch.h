#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class ChartModel;

// The chart positions whose caption, trimmed and in upper case, contains the trimmed text in
// upper case: the first 30 in ascending order (all that BlinkList holds), and how many matched
// in all. A text of fewer than 2 characters after trimming searches nothing.
struct ChartSearch {
    bool tooShort = false;
    QList<int> hits;
    int matches = 0;
};
ChartSearch searchChart(const ChartModel& chart, const QString& text);

// The keys the search box takes: Enter, letters, digits, the blank, Backspace and the hyphen.
bool isAliasKey(int keyAscii);

// The player search of the chart: the magnifier, the 8-character box with its idle timer
// (Timer12) and the "No match" label, as state. The search panel shows what this holds and
// passes the user's clicks, keys and edits in.
class PlayerSearch : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxLength = 8; // the width of an alias
    static constexpr int IdleLimit = 8; // idle ticks before the box hides, on the next one
    static constexpr int IdleTickMs = 1000;

    explicit PlayerSearch(QObject* parent = nullptr);

    // The magnifier: opens the box once the draw took place, or searches when it is open.
    void magnifierClicked();
    // A key typed in the box: the key to keep, or 0 when it is dropped. Enter searches.
    int keyTyped(int keyAscii);
    // The box's text changed.
    void textChanged(const QString& text);
    // Blinks every position whose caption holds the box's text.
    void Locate();
    // One idle second.
    void idleTick();

    bool boxVisible() const { return m_boxVisible; }
    bool noMatchVisible() const { return m_noMatchVisible; }
    const QString& text() const { return m_text; }
    int SearchIdle = 0;
    const QTimer& idleTimer() const { return m_timer12; }

signals:
    void boxVisibleChanged(bool visible);
    void noMatchVisibleChanged(bool visible);
    // The box takes the focus with its whole text selected, so the next key replaces it.
    void selectAllRequested();

private:
    void setBoxVisible(bool on);
    void setNoMatchVisible(bool on);

    QString m_text;
    bool m_boxVisible = false;
    bool m_noMatchVisible = false;
    QTimer m_timer12;
};
