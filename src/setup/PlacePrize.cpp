#include "setup/PlacePrize.h"

#include "context/AppContext.h"
#include "play/PlaceTexts.h"

#include <algorithm>

int SetPlacePrize(bool championOnly) {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("SetPlacePrize");
    int champion = 0;
    guard(tag, [&] { TopPlaces(); });
    guard(tag, [&] {
        TourRecord& r = c.mytour;
        const int places = championOnly ? 1 : 8;
        const int lines = std::min(c.players.registrationCount(), 64);
        for (int i = 1; i <= places; ++i) {
            const QString alias = c.play.TopAlias(i).trimmed();
            for (int j = 1; j <= lines; ++j) {
                if (r.Alias(j).text() != alias) continue;
                r.CalcPrize(j) = c.calcutta.CalcPlacePrize(i);
                if (i == 1) champion = j;
            }
        }
    });
    return champion;
}
