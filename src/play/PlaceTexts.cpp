/*
 * Turns chart positions into place texts and place groups, and reads the standing from them.
 * SetPositionLabels prepares the headings and group map for the field's size, and GetRank depends
 * on them in double elimination, so it has to run first; single elimination uses a fixed table.
 * GetRank hands back the group through the shared PlaceGroup, which standingScan collects for each
 * alias and TopPlaces sorts into eight slots.
 */
#include "play/PlaceTexts.h"
#include "chart/ChartTables.h"

#include "context/AppContext.h"

#include <algorithm>

namespace {
const QString joiner = QStringLiteral(", battling for ");
const QString divA = QStringLiteral(", battling for (Div A) ");

// heading indexes roundHeading (1 to 11) and entry indexes placeGroupMap (1 to 12). The rows below
// cover positions 1 to 254 without gap or overlap, so their order does not matter.
struct Class {
    int from, to, heading;
    const char16_t* suffix;
    int entry;
};
// Double elimination's position classes: heading, suffix and placeGroupMap entry.
constexpr Class doubleClasses[] = {
    {1, 64, 1, u"33th to 48th", 12},    {129, 160, 1, u"33th to 48th", 12},
    {65, 96, 2, u"17th to 24th", 11},   {161, 192, 2, u"25th to 32th", 11},
    {193, 208, 3, u"17th to 24th", 10}, {97, 112, 4, u"9-10-11-12th", 9},
    {209, 224, 4, u"13-14-15-16th", 9}, {225, 232, 5, u"9-10-11-12th", 8},
    {113, 120, 6, u"5th-6th", 7},       {233, 240, 6, u"7th-8th", 7},
    {241, 244, 7, u"5th-6th", 6},       {121, 124, 8, u"3rd", 5},
    {245, 248, 8, u"4th", 5},           {249, 250, 9, u"3rd", 4},
    {125, 126, 10, u"2nd", 3},          {251, 252, 10, u"2nd", 3},
    {127, 128, 11, u"championship", 2}, {253, 254, 11, u"championship", 2},
};

struct Single {
    int from, to;
    const char16_t* text;
    int group;
};
constexpr Single singleClasses[] = {
    {1, 64, u"Position 33rd to 64th, battling for 17th to 32th", 7},
    {65, 96, u"Position 17th to 32th, battling for 9th to 16th", 6},
    {97, 112, u"Position 9th to 16th, battling for 5th to 8th", 5},
    {113, 120, u"Position 5th to 8th, battling for 3rd-4th", 4},
    {121, 124, u"Position 3rd-4th, battling for 2nd", 3},
    {125, 126, u"Position 2nd, battling for 1st", 2},
    {127, 127, u"Tournament winner", 1},
};

struct Adjustment {
    int upTo, heading;
    const char16_t* stem;
    bool divA;
    int entry, group;
};
// The one change a small field makes, by the largest field it applies to.
constexpr Adjustment adjustments[] = {
    {2, 10, u"Position 2nd ", true, 3, 2},
    {3, 8, u"Position 3rd ", true, 5, 3},
    {4, 8, u"Position 4th ", false, 5, 4},
    {6, 6, u"Position 5th - 6th ", true, 7, 5},
    {8, 6, u"Position 7th - 8th ", false, 7, 6},
    {11, 4, u"Position 9th to 12th ", true, 9, 7},
    {16, 4, u"Position 13th to 16th ", false, 9, 8},
    {24, 2, u"Position 17th to 24th ", true, 11, 9},
    {32, 2, u"Position 25th to 32nd ", false, 11, 10},
    {48, 1, u"Position 33rd to 48th ", false, 12, 11},
};
} // namespace

void SetPositionLabels(int players) {
    PlayState& play = ctx().play;
    static constexpr const char16_t* stems[] = {
        u"Position 49th TO 64th", u"Position 33rd to 48th", u"Position 25th to 32nd",
        u"Position 17th to 24th", u"Position 13th to 16th", u"Position 9th to 12th",
        u"Position 7th-8th",      u"Position 5th-6th",      u"Position 4th ",
        u"Position 3rd ",         u"Position 2nd "};
    // The defaults are rebuilt on each call, so a change made for an earlier field size does not
    // linger.
    for (int h = 1; h <= 11; ++h) play.roundHeading(h) = QString::fromUtf16(stems[h - 1]) + joiner;
    for (int k = 1; k <= 12; ++k) play.placeGroupMap(k) = k;
    for (const Adjustment& a : adjustments) {
        // The first row large enough wins, so the rows must stay in ascending order of upTo; above
        // 48 players the defaults stand. With 8 players the row for 8 sets heading 6 to "Position
        // 7th - 8th , battling for " and entry 7 to group 6. GetRank(115) then gives that heading
        // followed by "5th-6th (info)", and PlaceGroup 6.
        if (players > a.upTo) continue;
        play.roundHeading(a.heading) = QString::fromUtf16(a.stem) + (a.divA ? divA : joiner);
        play.placeGroupMap(a.entry) = a.group;
        break;
    }
}

QString GetRank(int p) {
    AppContext& c = ctx();
    PlayState& play = c.play;
    const QString suffix = QStringLiteral(" (info)");
    play.PlaceGroup = 0;
    // The classes' headings and entries lie within the tables, so nothing here can fail.
    if (c.mytour.doubleElimination()) {
        if (p == chart::ChampionPos) {
            play.PlaceGroup = 1;
            return QStringLiteral("Tournament winner") + suffix;
        }
        for (const Class& k : doubleClasses) {
            if (p < k.from || p > k.to) continue;
            play.PlaceGroup = play.placeGroupMap(k.entry);
            return play.roundHeading(k.heading) + QString::fromUtf16(k.suffix) + suffix;
        }
    } else {
        for (const Single& k : singleClasses) {
            if (p < k.from || p > k.to) continue;
            play.PlaceGroup = k.group;
            return QString::fromUtf16(k.text) + suffix;
        }
    }
    // Reached by a position outside every class, such as one above 127 in single elimination;
    // PlaceGroup is then still 0.
    return QStringLiteral("Not set") + suffix;
}

QList<Standing> standingScan() {
    const ChartModel& chart = ctx().chart.model;
    QList<Standing> list;
    // Going downwards makes the first sighting of an alias its furthest position, so later
    // sightings are skipped as duplicates. The list stops at 64 aliases.
    for (int p = 255; p >= 1 && list.size() < 64; --p) {
        const QString& a = chart.caption(p);
        if (a.isEmpty() || chart.isBye(p) || a == u"N/A") continue;
        if (std::any_of(list.cbegin(), list.cend(),
                        [&](const Standing& s) { return s.alias == a; }))
            continue;
        // Called for its side effect on PlaceGroup, not for the text; the scan therefore
        // overwrites whatever group was there before.
        GetRank(p);
        list.append({a, ctx().play.PlaceGroup});
    }
    return list;
}

int TopPlaces() {
    AppContext& c = ctx();
    const QList<Standing> list = standingScan();
    c.play.TopAlias.fill(QString());
    for (int i = 1; i <= 8; ++i) c.play.TopAlias(i) = QStringLiteral("Not set ");
    const int groups = c.mytour.single() ? 4 : 6;
    // Slots fill group by group, and within a group in scan order. A finished single elimination
    // with a full chart gives 1, 1, 2 and 4 aliases for groups 1 to 4, which is exactly eight;
    // with fewer, the remaining slots keep "Not set ".
    int slot = 1;
    for (int g = 1; g <= groups && slot <= 8; ++g)
        for (const Standing& s : list)
            if (s.placeGroup == g && slot <= 8)
                c.play.TopAlias(slot++) = s.alias.left(8).leftJustified(8, u' ');
    return 0;
}
