/*
 * Runs one step of the player search and returns what the caller has to show, without touching a
 * control itself. The step first takes back the previous highlight, then checks the input, scans
 * the record file and records a hit in the DatabaseSearch, which keeps the position between calls.
 * A player number goes straight to one record, while a text search walks from the stored position
 * to the first active match.
 */
#include "players/SearchEngine.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "players/PlayerDatabase.h"

SearchStep Engine(DatabaseSearch& search, OpenRecordFile& file, int playerCount, SearchField field,
                  const QString& boxText, bool newSearch) {
    SearchStep step;
    step.kind = SearchStep::Kind::Refused; // what a step that fails to read leaves
    guard(QStringLiteral("Engine"), [&] {
        // Taken before any check, so a refused or fruitless step still tells the caller which box
        // to show plain.
        step.unhighlight = search.highlightOver();
        // Comes before the length check, so even a refused new search has restarted the position.
        if (newSearch) search.start();
        const QString key = DatabaseSearch::keyOf(boxText);
        // The length is that of the prepared key, not of the raw text. Player numbers are exempt,
        // since a single digit can be a complete number.
        if (key.size() < 2 && field != SearchField::PlayerNumber) {
            step.kind = SearchStep::Kind::Refused;
            ctx().msgBox(QStringLiteral("You must be searching at least 2 characters or digits."),
                         Msg::OkOnly);
            return;
        }
        // The list's count and the file's count can differ; the smaller one bounds the text scan.
        const int last = std::min(playerCount, file.count());
        int found = 0;
        if (field == SearchField::PlayerNumber) {
            const double n = format::leadingNumber(boxText);
            // The range is checked before rounding: with 10 players, 0.6 and 10.4 are both
            // refused, while 2.5 passes and becomes record 2, and 3.5 becomes 4.
            if (n < 1 || n > playerCount) {
                step.kind = SearchStep::Kind::Refused;
                ctx().msgBox(QStringLiteral("You have ") + QString::number(playerCount) +
                                 QStringLiteral(" entries in your player database."),
                             Msg::OkOnly);
                return;
            }
            const int i = int(format::roundHalfEven(n));
            playerdb::scan(file, i, i, [&](const playerdb::Scanned& s) {
                // An inactive record leaves found at 0, so its number ends as not found rather
                // than as a refusal.
                if (s.active) found = i;
                return false;
            });
        } else if (field != SearchField::None) {
            playerdb::scan(file, search.searchFrom(), last, [&](const playerdb::Scanned& s) {
                if (!s.active) return true;
                // Alias and Name are picked by name; what remains compares the evening phone.
                const QString text = field == SearchField::Alias  ? s.Alias.text()
                                     : field == SearchField::Name ? s.FullName.text()
                                                                  : s.PhoneEvg.text();
                if (DatabaseSearch::matches(text, key)) found = s.id;
                return found == 0;
            });
        }
        if (found == 0) {
            step.kind = SearchStep::Kind::NotFound;
            step.notice = search.notFound(boxText);
            return;
        }
        step.kind = SearchStep::Kind::Hit;
        step.id = found;
        step.box = DatabaseSearch::foundBox(field);
        const bool textMode = field != SearchField::PlayerNumber;
        // After a text hit, a further search makes sense while records follow: a hit on 12 of 12
        // turns it off. A number search passes the present setting back unchanged.
        search.hit(found, step.box, textMode ? found < playerCount : search.findNextEnabled());
    });
    return step;
}
