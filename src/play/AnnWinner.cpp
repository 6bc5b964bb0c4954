#include "play/AnnWinner.h"
#include "chart/ChartTables.h"

#include "app/Sounds.h"
#include "calcutta/CalcuttaPrizes.h"
#include "context/AppContext.h"
#include "platform/WindowService.h"
#include "play/FinalResults.h"
#include "play/Status.h"
#include "records/TourCommands.h"
#include "records/TourName.h"

namespace {
using S = PosState;

// Where the champion confirmation shows (twips of the screen); later uses keep it.
constexpr int ConfirmLeft = 3855;
constexpr int ConfirmTop = 2565;

// The confirmation window becomes the champion's: no result boxes, no checks, no loser.
void prepareChampionConfirmation(AppContext& c) {
    WinConfModel& m = c.play.winConf;
    m.position = c.chart.EndPos;
    m.championMode = true;
    m.editMode = false;
    m.checksShown = false;
    m.frameShown = false;
    m.message = championConfirmationText();
    m.names(0) = c.chart.model.caption(c.chart.EndPos);
    m.blinking = true;
    m.moveTo(ConfirmLeft, ConfirmTop);
    m.loserShown = false;
    m.heading = QStringLiteral("Confirming tournament champion");
    m.buttons(0) = QStringLiteral("Correct");
    m.buttons(1) = QStringLiteral("Incorrect");
    m.notify();
}
} // namespace

QString championConfirmationText() {
    return QStringLiteral(
        "Please confirm tournament champion...\r\n\r\nNotes: Once the champion is confirmed, the "
        "tournament is automatically saved and closed and modifications are no longer allowed.  "
        "Final results will also be recorded in each player's database record.\r\n\r\n"
        "Tournament champion is: ");
}

void AnnWinner(int position) {
    AppContext& c = ctx();
    if (c.chart.EndPos > 0) return; // once per tournament
    ChartModel& chart = c.chart.model;
    guard(QStringLiteral("AnnWinner"), [&] {
        if (c.singleElimination()) {
            chart.setState(125, S::PosDone);
            chart.setState(126, S::PosDone);
            c.chart.EndPos = position;
            chart.setCaption(127, chart.caption(position));
            chart.setState(127, S::PosDone);
            return;
        }
        if (position == chart::WinnersChampPos) {
            // The winners' side champion won the first final: there is no second one.
            for (int p : {128, 254}) {
                chart.setState(p, S::PosPlaced);
                chart.setCaption(p, QStringLiteral("N/A"));
            }
        }
        c.chart.EndPos = position;
        if (c.players.numPlayers == 1) {
            for (int p : {127, 128, 254}) chart.setState(p, S::PosPlaced);
            chart.setState(253, S::PosBye);
        }
        chart.setCaption(255, chart.caption(position));
        chart.setState(255, S::PosDone);
    });
    // The board counts the deciding final terminated before the closing asks and saves, as
    // the tournament opened again does. (Its table was freed when the result was registered.)
    UpdateStatus();
    CloseTour();
}

void CloseTour() {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("CloseTour");
    if (c.play.tables.SimPlaying) return; // the run ends by itself
    TourRecord& r = c.mytour;
    FrameState& w = c.app.frame;
    r.TourState = 2;
    guard(tag, [] { SetPubStat(); });
    bool confirmed = false;
    guard(tag, [&] {
        prepareChampionConfirmation(c);
        confirmed = c.windows->confirmWin();
    });
    if (c.simulation()) {
        c.msgBox(QString::fromUtf16(confirmed ? SimulationRecordedText : SimulationDeclinedText));
        r.Closed = -1;
        return;
    }
    if (!confirmed) {
        c.msgBox(QString::fromUtf16(ChampionDeclinedText));
        return;
    }
    r.Closed = -1;
    // The file knows the history is still to come until every result is on the disk: a closing
    // stopped in between is finished when the tournament is opened again.
    r.markHistoryPending(c.records.dbLinked);
    QString calcWinner;
    guard(tag, [&] { calcWinner = settleChampionCalcutta(u"####0.0"); });
    bool saved = false;
    guard(tag, [&] { saved = SaveTour(); });
    w.showChampion(c.chart.model.caption(c.chart.EndPos), r.TourName.text(), calcWinner);
    PlaySound(Sound::Win);
    guard(tag, [] {
        int y = 0;
        GetResult(y, true);
    });
    // The history is whole: the file drops its mark.
    if (saved && c.records.dbLinked && !r.historyPending()) guard(tag, [] { SaveTour(); });
    if (!saved) {
        // The history is written but the file does not know: say so, and leave a way to save.
        w.setCaption(MenuItem::mnuSave, QStringLiteral("Save tournament"));
        w.setEnabled(MenuItem::mnuSave, true);
        w.setEnabled(MenuItem::mnuSaveAs, true);
        c.msgBox(QString::fromUtf16(ClosedUnsavedText), Msg::OkOnly | Msg::Exclamation);
    }
    w.setText(FrameText::StatusLine, QStringLiteral("Tournament closed"));
}

void play::winnerPanelPressed(int x, int y) {
    PlayState& p = ctx().play;
    p.PanelDragging = true;
    p.PanelGrabX = x;
    p.PanelGrabY = y;
}

void play::winnerPanelDragged(int x, int y) {
    AppContext& c = ctx();
    if (!c.play.PanelDragging) return;
    FrameState& w = c.app.frame;
    const FrameState::Champion& panel = w.champion();
    w.moveChampion(panel.left + (x - c.play.PanelGrabX), panel.top + (y - c.play.PanelGrabY));
}

void play::winnerPanelReleased() {
    ctx().play.PanelDragging = false;
}
