/*
 * Supplies the fixed wording of the information boxes and puts a chosen text on the screen. The
 * text functions depend on their arguments alone and change nothing; show is the one that reaches
 * into the application context, so a caller first asks for a text and then passes it on.
 */
#include "app/InfoTexts.h"

#include "context/AppContext.h"

namespace info {

QString statusLine() {
    return u"Any message appearing on this board is for information purpose only."_qs;
}
QString messageBoard() {
    return u"Any messages appearing on this board are for information purpose only."_qs;
}
QString figuresBoard() {
    return u"Figures on this board are for information purpose only."_qs;
}
QString statusBoard() {
    return u"All these figures are for information purpose only."_qs;
}

QString tableRace(int race) {
    if (race >= 1)
        return u"This is the currently ongoing race taking place at this table."_qs;
    // The pieces join with nothing between them, so the blank at the break has to be inside one of
    // them. The u in front and the _qs at the end hold for the joined whole.
    return u"The current race is represented within this triangle when 2 players are assigned "
           "to this table.  (Which is accomplished by dragging their rack to this table."_qs;
}

QString tableClock() {
    return u"This table timer starts when a rack is dragged to the table.  If the time at the "
           "table is excessive (based on the averaged time per game set at the bottom), the "
           "timer's digits will turn Yellow and a beep will sound."_qs;
}

QString autoSaveBall(bool tournamentClosed) {
    // Tested first, since the advice on switching Auto-save no longer applies to a closed
    // tournament.
    if (tournamentClosed) return u"This tournament is now closed.  No saving required."_qs;
    return u"When Auto-save is selected from the 'Setup' menu (Defaults to ON as soon as a "
           "tournament is created, named and saved once, and disabled until then.), any changes "
           "to tournaments are saved automatically.  This 8 ball spins to reflect this action.  "
           "If you switch Auto-save to Off, you will be prompted to save when closing or "
           "switching tournaments.  We recommend leaving the option ON, and don't get bother "
           "with saving, or worry about unexpected power failure."_qs;
}

QString helpIcon(int index) {
    const QString crlf = u"\r\n"_qs;
    switch (index) {
    case 0:
        return u"Alias and sex cannot be changed while a tournament is in progress.  If you "
               "REALLY need to make changes to these fields at this time, proceed to the main "
               "database in 'Tournament setup'.  Any other changes are allowed and will not "
               "disrupt the current tournament."_qs;
    case 1:
        // Races to 1 and 2 have their own lines because the formula does not give their figures:
        // it would make 0 and 2 games of them, not 1 and 3. A race to 5 gives (5 * 2) - 2 = 8
        // games.
        return u"Select the average time required to play one game, and the timer's digits "
               "above the Pool tables will turn yellow when reasonnable duration is exceeded, "
               "which is determined as follow..."_qs +
               crlf + crlf + u"-Race to 1: 1 game"_qs + crlf + u"-Race to 2: 3 games"_qs + crlf +
               u"-All others: ((Race * 2) - 2) games"_qs + crlf + crlf +
               u"(Point your mouse at the timer to reveal the time allowed.)"_qs;
    case 2:
        return u"Select the estimated time per game, and compute the approximate time required "
               "to complete the tournament using Result-Auto-Step.  Note that you must have at "
               "least 1 table open."_qs;
    case 3:
        return u"Select how many tables are available for the tournament, and compute the "
               "approximate time required to complete the tournament using Result-Auto-Step.  "
               "You may also click on any table to turn it 'on' manually."_qs;
    // An index outside 0 to 3 gives a null string, which show would pass on as it is.
    default: return QString();
    }
}

void show(const QString& text) {
    ctx().msgBox(text, Msg::OkOnly, u"Marovex"_qs);
}

} // namespace info
