#pragma once

#include "platform/Arr.h"

#include <QObject>
#include <QString>

// The winner-confirmation window frmWinConf as the procedures fill and read it: its texts, its
// check boxes and boxes, what shows, its buttons and the winner's blinking name. The window is
// loaded once and only hidden between uses, so everything here carries over from one use to the
// next. The window shows it, writes what the user types back and forwards its buttons.
class WinConfModel : public QObject {
    Q_OBJECT
public:
    // The boxes the focus is sent to, with their whole text selected.
    // The typed boxes (once `txtMatch`, `txtScore(0..1)`).
    enum class Box { LoserGames, WinnerScore, LoserScore };
    static constexpr quint32 NameColour = 0x00808000;  // the names, &H00BBGGRR
    static constexpr quint32 BlinkColour = 0x00FFFF00; // the winner's name every other blink
    static constexpr int ScoreLength = 4;              // characters a score box takes

    // Shown by lblMain, lblMess, lblPLY(0..1), lblMatch, txtMatch, txtScore(0..1), chkRW, chkRS.
    QString heading = QStringLiteral("Updating match result and scores");
    QString message;
    int position = 0;         // the chart position of the winner being confirmed
    Arr<QString, 1> names;    // the winner's and the loser's names
    int race = 0;             // the match's race: the games the winner won
    QString loserGames;       // the loser's games as typed
    Arr<QString, 1> scores;   // the winner's and the loser's scores as typed
    bool recordGames = true;  // "Record games won"
    bool recordScores = true; // "Record scores"

    bool frameShown = true;    // Frame1, the result boxes
    bool checksShown = true;   // the two check boxes
    bool loserShown = true;    // the loser's name
    bool gamesShown = true;    // the games boxes and their labels "Won:"
    bool scoresShown = true;   // the score boxes, their labels and adding-machine buttons
    bool editMode = false;     // "Save and Exit" / "Cancel" instead of "Correct" / "Incorrect"
    bool championMode = false; // the champion's confirmation: no result boxes, no checks
    // The captions of the two answer buttons (once `cmdTell(0..1)`).
    Arr<QString, 1> buttons{};

    bool blinking = false; // Timer1
    quint32 nameColour = NameColour;

    WinConfModel();
    // Everything above was changed: the window shows it anew.
    void notify() { emit changed(); }
    // The focus goes to `box` with its text selected (when the box shows).
    void focus(Box box) { emit focusRequested(box); }
    // The window moves to (left, top) of the screen, in twips, and stays there for later uses.
    void moveTo(int toLeft, int toTop) {
        placed = true;
        left = toLeft;
        top = toTop;
        emit moved();
    }
    bool placed = false; // moved by code; else where the window first showed
    int left = 0, top = 0;

signals:
    void changed();
    void focusRequested(WinConfModel::Box box);
    void moved();
};
