#pragma once

#include "platform/Twips.h"

#include <QtGlobal>

// The seven states of a chart position, by the code a tournament file stores.
enum class PosState : qint16 {
    PosReset = 1,   // not in use: a new or reset chart
    PosPlaced = 2,  // drawn on the first round, or facing a bye; also 128/254 showing "N/A"
    PosEmpty = 3,   // waiting for the winner or loser of an earlier match
    PosReady = 4,   // both players known
    PosWaiting = 5, // a player waiting for an opponent not yet known
    PosDone = 6,    // match completed; also the champion's position
    PosBye = 7,
};

constexpr bool isStateCode(int code) {
    return code >= 1 && code <= 7;
}

// The colour each state paints, &H00BBGGRR.
constexpr quint32 stateColour(PosState s) {
    switch (s) {
    case PosState::PosReset: return 0x00808080;
    case PosState::PosPlaced: return vbcolour::LightGrey;
    case PosState::PosEmpty: return 0x0000C000;
    case PosState::PosReady: return 0x0000FFFF;
    case PosState::PosWaiting: return 0x0080C0FF;
    case PosState::PosDone: return 0x00FFC0C0;
    case PosState::PosBye: return 0x00948C65;
    }
    return 0x00808080;
}
