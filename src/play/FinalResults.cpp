#include "play/FinalResults.h"

#include "chart/ChartTables.h"
#include "context/AppContext.h"
#include "platform/Format.h"
#include "play/PlaceTexts.h"
#include "play/PlayerNames.h"
#include "printing/ResultsPage.h"
#include "records/PlayerFile.h"
#include "records/TourCommands.h"

#include <array>

namespace {

constexpr int MaxNameLines = 20;
constexpr int PrintedNameLines = 12;
const QString noPrize = QStringLiteral("--------");

// A place's lines of names, each as wide as the results window shows in one line.
class NameLines {
public:
    void add(const QString& name) {
        const QString candidate =
            m_lines[size_t(m_at)] + (m_lines[size_t(m_at)].isEmpty() ? QString() : sep()) + name;
        if (resultsTextWidth(candidate, 8, false) <= ResultsNameLineWidth) {
            m_lines[size_t(m_at)] = candidate;
            return;
        }
        if (m_at + 1 >= MaxNameLines) return; // the place is full
        QString& next = m_lines[size_t(++m_at)];
        next = next + (next.isEmpty() ? QString() : sep()) + name;
    }
    const QString& line(int i) const { return m_lines[size_t(i)]; }

private:
    static QString sep() { return QStringLiteral(" - "); }
    std::array<QString, MaxNameLines> m_lines;
    int m_at = 0;
};

QString historyTour(const QString& tourName) {
    const QString name = tourName.trimmed();
    return name.size() > 12 ? name.left(9) + QStringLiteral("...") : name;
}

// One read and one write of the player's record, at once. A record that cannot be read again
// is not written: the buffer would still hold the player read before.
void appendResult(AppContext& c, int id, const QString& place, const QString& prize) {
    PlayerRecord& p = c.myplayer;
    if (!playerfile::read(c.setup.playerFile, id, p)) {
        c.errors->report(playerfile::unreadable(id), QStringLiteral("GetResult"));
        return;
    }
    HistoryEntry e;
    e.Used = -1;
    e.Date = c.records.tourDateText;
    e.Prize = format::leadingNumber(prize);
    e.Place = place.trimmed();
    e.Tour = historyTour(c.mytour.TourName.text());
    p.appendHistory(e);
    if (!playerfile::write(c.setup.playerFile, id, p))
        c.msgBox(notAbleToSave(QStringLiteral("player tournament date"),
                               c.dataPath + QStringLiteral("Player.plr")),
                 Msg::OkOnly);
}

} // namespace

int GetResult(int& y, bool record) {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("GetResult");
    QList<Standing> standing;
    guard(tag, [&] { standing = standingScan(); });
    const bool single = c.mytour.Elimination == 1;
    const int groups = single ? 7 : 12;
    const int paid = single ? 5 : 8;
    for (int g = 1; g <= groups; ++g) {
        QString place, prize = noPrize;
        guard(tag, [&] {
            if (g <= paid) {
                place = c.setup.optDP(g - 1).leftJustified(13, u' ');
                const QString amount = c.setup.txtDcent(g - 1).trimmed();
                if (format::leadingNumber(amount) > 0) prize = amount;
            } else {
                place = single ? chart::PlaceLabelS()[size_t(g)] : chart::PlaceLabelD()[size_t(g)];
            }
        });
        NameLines names;
        for (const Standing& s : standing) {
            if (s.placeGroup != g) continue;
            guard(tag, [&] {
                const MainId id = lookupMainId(s.alias);
                if (y != 0) names.add(id.name); // measured only where they are printed
                // Only a player found on a registration line has a record to extend.
                if (record && c.records.dbLinked && id.playerId)
                    appendResult(c, *id.playerId, place, prize);
            });
        }
        if (record && !c.records.dbLinked && g == 1)
            c.msgBox(QStringLiteral("Original database missing, cannot record player's history."),
                     Msg::OkOnly);
        if (y == 0 || place.isEmpty()) continue;
        const int off = c.printing.reportTop;
        PFR(prize, 1, 8, true, y + off);
        PFR(place, 4, 8, true, y + off);
        PFR(names.line(0), 5, 8, false, y + off);
        y += 200;
        for (int i = 1; i < PrintedNameLines; ++i) {
            if (names.line(i).isEmpty()) continue;
            PFR(names.line(i), 5, 8, false, y + off);
            y += 200;
        }
        y += 100;
    }
    return 0;
}
