/*
 * Carries one match result from the tournament record into the window's model and back.
 * PrepareWinConf fills the model, winConfShown then brings the check boxes into line with the
 * record's flags, and winConfAnswered either checks and stores the entries or leaves them
 * unstored. The procedures share ctx().play.winConf and call notify to have the window redrawn.
 * The check boxes write their flags to the record at once, so answering "Incorrect" does not take
 * those back.
 */
#include "play/WinConf.h"

#include "chart/BracketMath.h"
#include "context/AppContext.h"
#include "play/Corrections.h"
#include "play/ScoreCalc.h"
#include "platform/Format.h"
#include "play/Tables.h"
#include "records/ValueRange.h"

#include <algorithm>

namespace {
using Box = WinConfModel::Box;

// A negative value means nothing was entered, so -1 gives an empty box while 0 gives "0";
// storedValue turns the empty box back into -1.
QString storedText(qint16 value) {
    return value >= 0 ? QString::number(value) : QString();
}

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

// Blank text passes, since all_of is true for an empty range; accept tests for blanks separately.
bool allDigits(const QString& text) {
    const QString t = text.trimmed();
    return std::all_of(t.begin(), t.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

// What a box stores: -1 when blank, else its number, kept within what the record holds.
qint16 storedValue(const QString& text, int max) {
    if (isBlank(text)) return -1;
    const double v = format::leadingNumber(text);
    // The limit is applied while the number is still a double, because narrowing an oversized
    // entry to qint16 first could wrap it. With a max of 99, 250 becomes 99.
    return qint16(v > max ? max : v < 0 ? 0 : v);
}

int gameOf(int position) {
    return GameID(position);
}

QString& boxText(WinConfModel& m, Box box) {
    switch (box) {
    case Box::LoserGames: return m.loserGames;
    case Box::WinnerScore: return m.scores(0);
    case Box::LoserScore: return m.scores(1);
    }
    return m.loserGames;
}

// The colour is reset as well, because the blink may be stopped while the name is in BlinkColour.
void endBlink(WinConfModel& m) {
    m.blinking = false;
    m.nameColour = WinConfModel::NameColour;
}

// A refusal of "Correct": its message, then the box it names.
bool refuse(WinConfModel& m, const QString& text, Box box) {
    ctx().msgBox(text);
    m.focus(box);
    return false;
}

const QString scoreTail =
    QStringLiteral(".\r\n\r\nDe-select \"Record score\" if you are not recording scores for this "
                   "tournament (and to eliminate this warning message).");

// Every check comes before the first write to the record, so a refusal leaves the record and
// winConfOk as they were. Only ticked parts are checked; the texts of an unticked part still go
// through storedValue into the record.
bool accept(AppContext& c, WinConfModel& m) {
    TourRecord& r = c.mytour;
    const QString& winner = m.names(0);
    const QString& loser = m.names(1);
    if (m.championMode) {
        c.play.winConfOk = -1;
        endBlink(m);
        return true;
    }
    if (m.recordGames) {
        // Typed boxes take digits only; what else reached one (a paste) is refused the same way.
        if (!allDigits(m.loserGames))
            return refuse(m, QString::fromUtf16(DigitsOnlyText), Box::LoserGames);
        // The winner's games equal the race, so the loser must have fewer: in a race to 7, 6
        // passes and 7 is refused.
        if (format::leadingNumber(m.loserGames) >= m.race)
            return refuse(
                m, loser + QStringLiteral("'s game(s) won may not exceed or equal ") + winner,
                Box::LoserGames);
        if (isBlank(m.loserGames))
            return refuse(m,
                          QStringLiteral("Please enter how many game(s) won by ") + loser +
                              QLatin1Char('.'),
                          Box::LoserGames);
    }
    if (m.recordScores) {
        for (int i = 0; i <= 1; ++i)
            if (!allDigits(m.scores(i)))
                return refuse(m, QString::fromUtf16(DigitsOnlyText),
                              i == 0 ? Box::WinnerScore : Box::LoserScore);
        // A blank beside a 0 is accepted and stored as -1 and 0, whereas a blank beside 45 is
        // refused, as are two blanks.
        const bool blank0 = isBlank(m.scores(0));
        const bool blank1 = isBlank(m.scores(1));
        if (blank0 && !blank1 && format::leadingNumber(m.scores(1)) > 0)
            return refuse(m,
                          QStringLiteral("You did not record any score for ") + winner + scoreTail,
                          Box::WinnerScore);
        if (blank1 && !blank0 && format::leadingNumber(m.scores(0)) > 0)
            return refuse(m,
                          QStringLiteral("You did not record any score for ") + loser + scoreTail,
                          Box::LoserScore);
        if (blank0 && blank1)
            return refuse(m,
                          QStringLiteral("You did not record any score for both ") + winner +
                              QStringLiteral(" and ") + loser + scoreTail,
                          Box::WinnerScore);
    }
    // The game written is that of resultPosition, while PrepareWinConf read the texts at its own
    // position, so the two must belong to the same match.
    const int g = gameOf(c.play.resultPosition);
    c.play.winConfOk = -1;
    r.RecordScores = m.recordScores ? -1 : 0;
    r.RecordGames = m.recordGames ? -1 : 0;
    r.Score(g, 1) = storedValue(m.scores(0), valuerange::ScoreMax);
    r.Score(g, 2) = storedValue(m.scores(1), valuerange::ScoreMax);
    // Clearing comes after the store, since hidden boxes carry scores to write back; cleared
    // earlier, they would be saved as -1.
    if (r.RecordScores == 0) m.scores(0).clear(), m.scores(1).clear();
    r.LoserGames(g) = storedValue(m.loserGames, valuerange::LoserGamesMax);
    if (r.RecordGames == 0) m.loserGames.clear();
    endBlink(m);
    return true;
}
} // namespace

void PrepareWinConf(int position, bool editMode) {
    AppContext& c = ctx();
    WinConfModel& m = c.play.winConf;
    const TourRecord& r = c.mytour;
    const ChartModel& chart = c.chart.model;
    const QString tag = QStringLiteral("PrepareWinConf");
    const int g = gameOf(position);
    m.position = position;
    m.championMode = false;
    m.frameShown = true;
    m.race = TellGame(position, Tell::Race); // reports its own failure
    m.checksShown = m.loserShown = true;
    m.gamesShown = r.RecordGames == -1;
    guard(tag, [&] {
        m.names(0) = chart.caption(position);
        m.names(1) = chart.caption(Opponent(position));
        m.blinking = true;
    });
    m.editMode = editMode;
    m.buttons(0) = editMode ? QStringLiteral("Save and Exit") : QStringLiteral("Correct");
    m.buttons(1) = editMode ? QStringLiteral("Cancel") : QStringLiteral("Incorrect");
    // The record's games and scores are read at the position's game number.
    guard(tag, [&] { m.loserGames = editMode ? storedText(r.LoserGames(g)) : QString(); });
    guard(tag, [&] {
        m.scoresShown = r.RecordScores == -1;
        // Hidden score boxes keep the stored scores, so "Correct" writes them back unchanged;
        // a correction that changes the winner keeps each player's own score.
        const bool fromRecord = editMode || !m.scoresShown;
        // True only when a finished match is corrected to another winner. Slot 1 holds the
        // winner's score and slot 2 the loser's, so the slots are then read crosswise: with hidden
        // score boxes, stored 120 and 95 become 95 for the new winner and 120 for the new loser.
        const bool newWinner = !editMode && c.play.CorrectionMode &&
                               chart.state(position) == PosState::PosDone &&
                               completedWinner(chart, position, c.doubleElimination()) != position;
        for (int i = 0; i <= 1; ++i)
            m.scores(i) =
                fromRecord ? storedText(r.Score(g, newWinner ? 2 - i : i + 1)) : QString();
    });
    m.notify();
}

void play::winConfShown() {
    AppContext& c = ctx();
    WinConfModel& m = c.play.winConf;
    // Each handler reports its own failure.
    const bool rs = c.mytour.RecordScores == -1;
    if (m.recordScores != rs) {
        m.recordScores = rs;
        play::recordScoresChanged();
    }
    const bool rw = c.mytour.RecordGames == -1;
    // Calling the handler without a change would load the stored games over what PrepareWinConf
    // put in the box.
    if (m.recordGames != rw) {
        m.recordGames = rw;
        play::recordGamesChanged();
    }
    m.notify();
}

// Unticking hides the games box but keeps its text. Ticking replaces that text with the stored
// games, so anything typed before is lost.
void play::recordGamesChanged() {
    AppContext& c = ctx();
    WinConfModel& m = c.play.winConf;
    TourRecord& r = c.mytour;
    guard(QStringLiteral("chkRW"), [&] {
        if (m.recordGames) {
            r.RecordGames = -1;
            m.gamesShown = true;
            m.loserGames = storedText(r.LoserGames(gameOf(c.play.resultPosition)));
            // The window must show the box before the focus is requested, since focusBox passes
            // over a hidden one.
            m.notify();
            m.focus(Box::LoserGames);
        } else {
            r.RecordGames = 0;
            m.gamesShown = false;
            m.notify();
            if (r.RecordScores == -1) m.focus(Box::WinnerScore);
        }
    });
}

void play::recordScoresChanged() {
    AppContext& c = ctx();
    WinConfModel& m = c.play.winConf;
    TourRecord& r = c.mytour;
    if (m.recordScores) {
        r.RecordScores = -1;
        m.scoresShown = true;
        m.notify();
        // The scores are not reloaded here, unlike the games, so a filled winner's box sends the
        // focus on to the loser's.
        m.focus(m.scores(0).isEmpty() ? Box::WinnerScore : Box::LoserScore);
    } else {
        r.RecordScores = 0;
        m.scoresShown = false;
        scorecalc::dismiss();
        m.notify();
        if (r.RecordGames == -1) m.focus(Box::LoserGames);
    }
}

bool play::winConfAnswered(int index) {
    AppContext& c = ctx();
    WinConfModel& m = c.play.winConf;
    // Stays false after a refusal, which keeps the window open and leaves the adding machine as it
    // is.
    bool answered = false;
    guard(QStringLiteral("cmdTell"), [&] {
        if (index == 0) {
            answered = accept(c, m);
        } else {
            c.play.winConfOk = 0;
            endBlink(m);
            answered = true;
        }
    });
    if (answered) scorecalc::dismiss();
    m.notify();
    return answered;
}

void play::winConfClosing() {
    play::winConfAnswered(1);
}

void play::winConfBlinkTick() {
    WinConfModel& m = ctx().play.winConf;
    if (!m.blinking) return;
    m.nameColour = m.nameColour == WinConfModel::NameColour ? WinConfModel::BlinkColour
                                                            : WinConfModel::NameColour;
    m.notify();
}

void play::winConfTyped(WinConfModel::Box box, const QString& keys) {
    AppContext& c = ctx();
    WinConfModel& m = c.play.winConf;
    QString& text = boxText(m, box);
    const bool score = box != Box::LoserGames;
    text.clear();
    for (QChar ch : keys) {
        if (ch == u'*') ch = u'x';
        if (ch >= u'0' && ch <= u'9') {
            // A score digit beyond the fourth is dropped without a message: 12345 leaves 1234. The
            // games box has no such limit here.
            if (!score || text.size() < WinConfModel::ScoreLength) text += ch;
            continue;
        }
        // In the window these open the adding machine (scorecalc::boxKey).
        if (score && (ch == u'+' || ch == u'-' || ch == u'x' || ch == u'\r')) continue;
        if (!score && ch == u'\r') continue;
        c.msgBox(QString::fromUtf16(DigitsOnlyText));
    }
    m.notify();
}
