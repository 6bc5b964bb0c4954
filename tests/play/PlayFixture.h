#pragma once

#include "chart/BracketMath.h"
#include "chart/ChartTables.h"
#include "play/StartPlay.h"
#include "play/Results.h"
#include "records/LoadTour.h"
#include "support/TestContext.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// A tournament of n players P1..Pn on their drawn starting positions (byes on the others),
// just started, as a draw leaves it. The hall is complete and the tournament untitled, so the
// start's save asks for a name and is cancelled. Results need no confirmation unless asked for.
struct Field {
    TestContext t;
    // The program's windows, when a test drives them: made by `makeWindows` before play
    // starts, gone before the context.
    std::unique_ptr<QObject> windows;

    Field(int n, int elimination, bool confirm = false,
          const std::function<std::unique_ptr<QObject>()>& makeWindows = {}) {
        AppContext& c = t.app();
        t.completeHall();
        if (makeWindows) windows = makeWindows();
        LoadTour(TourLoad::NewBlank);
        c.mytour.Elimination = qint16(elimination);
        c.setup.setOptionSelected(SetupOption::Elimination, elimination - 1);
        c.mytour.ConfirmResults = confirm ? -1 : 0;
        c.mytour.RecordGames = c.mytour.RecordScores = -1;
        for (int g = 0; g <= 127; ++g) {
            c.mytour.LoserGames(g) = -1;
            c.mytour.Score(g, 1) = c.mytour.Score(g, 2) = -1;
        }
        for (int i = 1; i <= 6; ++i) c.mytour.Race(i) = qint16(i + 1);
        c.mytour.GameMinutes = 15;
        for (int k = 1; k <= chart::Slots; ++k) {
            const int p = chart::drawOrder[size_t(k)];
            c.chart.model.setCaption(p, k <= n ? player(k) : ChartModel::byeCaption());
            c.chart.model.setState(p, k <= n ? PosState::PosPlaced : PosState::PosBye);
        }
        play::startPlay();
        t.messages.clear();
        t.fileDialog.clear();
        t.sound.clear();
    }
    AppContext& c() { return t.app(); }
    ChartModel& chart() { return t.app().chart.model; }
    PosState state(int p) { return chart().state(p); }
    const QString& at(int p) { return chart().caption(p); }

    // Register WIN on p, as the player pop-up offers it: a correction on a completed match.
    void win(int p) {
        c().play.resultPosition = p;
        c().play.CorrectionMode = state(p) == PosState::PosDone;
        play::playerWon();
    }
    void lose(int p) {
        c().play.resultPosition = p;
        c().play.CorrectionMode = state(p) == PosState::PosDone;
        play::playerLost();
    }

    static QString player(int slot) { return QStringLiteral("P%1").arg(slot); }
    // The position that holds `name` highest up the chart, 0 for none.
    int whereIs(const QString& name) {
        for (int p = 254; p >= 1; --p)
            if (at(p) == name) return p;
        return 0;
    }
};

// Every cell's state and caption and every rack shown, one text per cell: what two plays must
// agree on to leave the same chart.
inline QStringList chartOf(Field& f) {
    QStringList cells;
    for (int p = 1; p <= 255; ++p)
        cells << QStringLiteral("%1 %2 %3").arg(p).arg(int(f.state(p))).arg(f.at(p));
    for (int k = 1; k <= 251; k += 2)
        if (f.chart().rackShown(k)) cells << QStringLiteral("rack %1").arg(k);
    return cells;
}
