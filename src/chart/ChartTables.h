#pragma once

#include <QString>
#include <array>

// The fixed tables of the 64-player chart. They never change.
namespace chart {

// Positions 1..127 are the winners' side, 129..253 the losers' side.
constexpr int FirstPos = 1;
constexpr int LastPos = 255;
// The winners' side champion (the champion of a single elimination), who meets the losers' side
// champion in the final.
constexpr int WinnersChampPos = 127;
constexpr int FirstLosersPos = 129;
constexpr int LosersChampPos = 253;
// When the losers' side champion wins the final, the two meet again in the second final: the
// winners' side champion on 128, the losers' side champion on 254.
constexpr int SecondFinalWinnersPos = 128;
constexpr int SecondFinalLosersPos = 254;
// The champion of a double elimination.
constexpr int ChampionPos = 255;
constexpr int Slots = 64;

// drawOrder(k): the first-round position of registration slot k (1..64); element 0 unused.
// Slots 1..32 lie on odd positions, 33..64 on even ones.
constexpr std::array<int, 65> drawOrder = {
    0,                                                             //
    1,  33, 49, 17, 25, 57, 41, 9,  13, 45, 61, 29, 21, 53, 37, 5, // 1..16
    7,  39, 55, 23, 31, 63, 47, 15, 11, 43, 59, 27, 19, 51, 35, 3, // 17..32
    4,  36, 52, 20, 28, 60, 44, 12, 16, 48, 64, 32, 24, 56, 40, 8, // 33..48
    10, 42, 58, 26, 34, 2,  50, 18, 14, 46, 62, 30, 22, 54, 38, 6, // 49..64
};

// The 63 losers'-side positions where a loser from the winners' side drops in; element 0 unused.
constexpr std::array<int, 64> LoserDrop = [] {
    std::array<int, 64> t{};
    int k = 1;
    for (int p = 129; p <= 160; ++p) t[size_t(k++)] = p;
    for (int p = 161; p <= 191; p += 2) t[size_t(k++)] = p;
    for (int p = 210; p <= 224; p += 2) t[size_t(k++)] = p;
    for (int p : {234, 235, 238, 239, 246, 247, 252}) t[size_t(k++)] = p;
    return t;
}();

constexpr bool isLoserDrop(int p) {
    for (size_t k = 1; k < LoserDrop.size(); ++k)
        if (LoserDrop[k] == p) return true;
    return false;
}

// Finishing places by place group; element 0 unused.
inline const std::array<QString, 13>& PlaceLabelD() {
    static const std::array<QString, 13> t = {
        QString(),
        QStringLiteral("Tournament winner"),
        QStringLiteral("Second"),
        QStringLiteral("Third"),
        QStringLiteral("fourth"),
        QStringLiteral("5th & 6th"),
        QStringLiteral("7th & 8th"),
        QStringLiteral("9th to 12th"),
        QStringLiteral("13th to 16th"),
        QStringLiteral("17th to 24th"),
        QStringLiteral("25th to 32nd"),
        QStringLiteral("33rd to 48th"),
        QStringLiteral("49th to 64th"),
    };
    return t;
}
inline const std::array<QString, 8>& PlaceLabelS() {
    static const std::array<QString, 8> t = {
        QString(),
        QStringLiteral("Tournament winner"),
        QStringLiteral("Second"),
        QStringLiteral("3rd & 4th"),
        QStringLiteral("5th to 8th"),
        QStringLiteral("9th to 16th"),
        QStringLiteral("17th to 32nd"),
        QStringLiteral("33rd to 64th"),
    };
    return t;
}

// The colour of each round group 1..6, &H00BBGGRR; element 0 unused.
constexpr std::array<quint32, 7> RoundColour = {
    0, 0x00DCD1CB, 0x0000C000, 0x0000C0C0, 0x00BEBEDA, 0x00FFC0C0, 0x00C0C000,
};

// The round group 1..6 of a position: races and colours follow it.
constexpr int RoundGroup(int p) {
    if ((p >= 1 && p <= 64) || (p >= 129 && p <= 192)) return 1;
    if ((p >= 65 && p <= 96) || (p >= 193 && p <= 224)) return 2;
    if ((p >= 97 && p <= 112) || (p >= 225 && p <= 240)) return 3;
    if ((p >= 113 && p <= 120) || (p >= 241 && p <= 248)) return 4;
    if ((p >= 121 && p <= 124) || (p >= 249 && p <= 252)) return 5;
    return 6;
}

// The rack of a position's match: numbered by the pair's odd position; both finals use 127.
constexpr int rackOf(int p) {
    if (p == WinnersChampPos || p == SecondFinalWinnersPos || p == LosersChampPos ||
        p == SecondFinalLosersPos)
        return WinnersChampPos;
    return (p % 2 == 1) ? p : p - 1;
}

} // namespace chart
