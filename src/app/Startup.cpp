/*
 * Answers start-up questions from plain numbers and fills fixed tables, without touching a window
 * or the application context. The layout choice goes by screen width first, then by whether the
 * free area holds the wide window. The splash functions share one convention: the start is kept in
 * rounded whole seconds, the current time in milliseconds.
 */
#include "app/Startup.h"

#include "platform/Format.h"
#include "platform/Twips.h"

namespace startup {

Layout layoutFor(int screenWidthPx) {
    if (screenWidthPx < 800) return Layout::TooNarrow;
    if (screenWidthPx < 1024) return Layout::Compact;
    return Layout::Wide;
}

Layout layoutFor(int screenWidthPx, int availableWidthPx, int availableHeightPx) {
    const Layout byWidth = layoutFor(screenWidthPx);
    // The free area can only turn Wide into Compact. A screen of 900 pixels stays Compact however
    // much room is free.
    if (byWidth != Layout::Wide) return byWidth;
    // Both sides must fit, and an exact fit counts. At 15 twips per pixel the wide window needs
    // 1024 by 734 pixels.
    const bool holdsWide = twips::fromPx(availableWidthPx) >= WideWindowWidth &&
                           twips::fromPx(availableHeightPx) >= WideWindowHeight;
    return holdsWide ? Layout::Wide : Layout::Compact;
}

int screenWidthPixels(int screenWidthTwips, int twipsPerPixel) {
    // 15360 twips at 15 per pixel give 1024. A zero or negative ratio gives 0 instead of a
    // division by zero, and `layoutFor` takes 0 as TooNarrow.
    return twipsPerPixel > 0 ? screenWidthTwips / twipsPerPixel : 0;
}

void fillMonthNames(Arr<QString, 12>& names) {
    for (int i = 1; i <= 12; ++i) names(i) = format::monthName(i);
}

void fillSimNames(Arr<QString, 64>& names) {
    static const char* const sim[] = {
        "Tony",    "Jinny",  "Tommy",    "Alice",   "Corwen",   "Maryeve",  "Shaina",   "Arthur",
        "Marylou", "Johnny", "Wendy",    "Victor",  "Emily",    "Cor Jr",   "Suzy",     "Peter",
        "Marlene", "Robert", "Tanya",    "Alex",    "Veronik",  "Francois", "Stephany", "Ray",
        "Marie",   "Steve",  "Amelie",   "Bruce",   "Paula",    "Homer",    "Lisa",     "Bart",
        "Marge",   "Jimbo",  "SuzyQ",    "Krusty",  "Monique",  "Mario",    "Melanie",  "Patrick",
        "Judy",    "Jack",   "Kristine", "Richard", "Pamela",   "Billy",    "Roxane",   "Tavo",
        "Jacky",   "Sam",    "Shania",   "Carlos",  "Madeline", "Yoland",   "Connie",   "Dale",
        "Denyse",  "Norman", "Dianne",   "Andre",   "Patricia", "Roger",    "MaryAnn",  "Benny"};
    // The loop below reads exactly 64 entries, so a name added or dropped stops the build rather
    // than shifting or overrunning the list.
    static_assert(sizeof(sim) / sizeof(sim[0]) == 64);
    for (int i = 1; i <= 64; ++i) names(i) = QString::fromLatin1(sim[i - 1]);
}

QString todayText(const QDate& date) {
    // Six digits without separators, day first; an invalid date gives an empty string.
    return date.toString(u"ddMMyy"_qs);
}

qint64 roundedSeconds(qint64 ms) {
    // Half a second rounds up: 1499 ms gives 1, 1500 ms gives 2.
    return (ms + 500) / 1000;
}

bool splashWaitOver(qint64 startSeconds, qint64 nowMs) {
    // Rounding the start shifts the real wait by up to half a second. A start at 1600 ms counts as
    // 2 s, so the wait is over from 4001 ms, 2401 ms later; a start at 1400 ms counts as 1 s and
    // is over from 3001 ms.
    return nowMs - startSeconds * 1000 > 2000;
}

QString firstSetupOfferText() {
    const QString crlf = u"\r\n"_qs;
    return u"This main chart is where the tournament action takes place.  You may experiment "
           "using the simulator, accessible from the Help menu, or hit \"New\" to plan and setup "
           "your first tournament.  Please do not hesitate to contact us if you have any "
           "questions or comments.  You may also sign-up to automatically receive updates & "
           "upgrade information using the \"Help - Sign-up\" menu item."_qs +
           crlf + crlf + u"Thank you for using Marovex V2.0"_qs + crlf + u"The Delvarin team"_qs +
           crlf + crlf + u"Would you like to go to Tournament setup now?"_qs;
}

} // namespace startup
