/*
 * Finds players on the chart by part of their caption and keeps the state of the search box. Edits
 * arrive through textChanged; Enter, or the magnifier while the box is open, runs Locate, which
 * hands the hits of searchChart to the chart's blink list. The timer starts when the box opens and
 * stops when idleTick hides it, and keys and edits set its count back to 0.
 */
#include "app/PlayerSearch.h"

#include "chart/ChartModel.h"
#include "context/AppContext.h"

ChartSearch searchChart(const ChartModel& chart, const QString& text) {
    ChartSearch found;
    const QString needle = text.trimmed().toUpper();
    // Measured after trimming, so " a " counts as one character and is refused.
    if (needle.size() < 2) {
        found.tooShort = true;
        return found;
    }
    for (int p = chart::FirstPos; p <= chart::LastPos; ++p) {
        if (!chart.caption(p).trimmed().toUpper().contains(needle)) continue;
        // Counts on when the list is full: with 35 matching positions, matches is 35 and hits
        // holds the first 30.
        ++found.matches;
        if (found.hits.size() < ChartBlink::ListMax) found.hits.append(p);
    }
    return found;
}

bool isAliasKey(int k) {
    return k == 13 || k == 8 || k == ' ' || k == '-' || (k >= 'A' && k <= 'Z') ||
           (k >= 'a' && k <= 'z') || (k >= '0' && k <= '9');
}

PlayerSearch::PlayerSearch(QObject* parent)
    : QObject(parent) {
    m_timer12.setInterval(IdleTickMs);
    connect(&m_timer12, &QTimer::timeout, this, &PlayerSearch::idleTick);
}

void PlayerSearch::setBoxVisible(bool on) {
    if (m_boxVisible == on) return;
    m_boxVisible = on;
    emit boxVisibleChanged(on);
}

void PlayerSearch::setNoMatchVisible(bool on) {
    if (m_noMatchVisible == on) return;
    m_noMatchVisible = on;
    emit noMatchVisibleChanged(on);
}

void PlayerSearch::magnifierClicked() {
    if (ctx().mytour.inSetup()) {
        ctx().msgBox(
            QStringLiteral("Use this icon to find players on the chart once the draw took place."));
        return;
    }
    if (m_boxVisible) {
        Locate();
        return;
    }
    setBoxVisible(true);
    emit selectAllRequested();
    SearchIdle = 0;
    m_timer12.start();
}

int PlayerSearch::keyTyped(int keyAscii) {
    // Reset before the key is checked, so a refused key also keeps the box open.
    SearchIdle = 0;
    if (!isAliasKey(keyAscii)) {
        ctx().msgBox(QStringLiteral("Alias are made of letters & digits only."));
        return 0;
    }
    if (keyAscii == 13) {
        Locate();
        return 0;
    }
    return keyAscii;
}

void PlayerSearch::textChanged(const QString& text) {
    m_text = text.left(MaxLength);
    setNoMatchVisible(false);
    SearchIdle = 0;
}

void PlayerSearch::Locate() {
    AppContext& c = ctx();
    const ChartSearch found = searchChart(c.chart.model, m_text);
    if (found.tooShort) {
        c.msgBox(QStringLiteral("You must enter at least 2 characters."));
        emit selectAllRequested();
        return;
    }
    // The old list goes before new hits are added, and also when nothing matches; a text that is
    // too short leaves the blinking as it was.
    c.chart.blink.StopFlash();
    c.chart.blink.clearList();
    // Matches past the 30th are left out without a word: the list blinks its first 30.
    for (int p : found.hits) c.chart.blink.addToList(p);
    if (c.chart.blink.BlinkCount == 0) {
        setNoMatchVisible(true);
        emit selectAllRequested();
        return;
    }
    c.chart.blink.startList();
}

void PlayerSearch::idleTick() {
    ++SearchIdle;
    // Ticks 1 to 8 return here and the ninth hides the box, eight to nine seconds after the last
    // key or edit.
    if (SearchIdle <= IdleLimit) return;
    setBoxVisible(false);
    setNoMatchVisible(false);
    SearchIdle = 0;
    // Nothing is left to hide until the magnifier opens the box again.
    m_timer12.stop();
}
