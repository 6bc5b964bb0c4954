/*
 * Keeps what the main window shows as plain values and signals changes to them. The constructor
 * fills the menu items from one table of names and captions; after that, callers go through the
 * setters. A setter stores the new value before it emits, so a slot that reads the state back gets
 * the new one. Setting a value that is already there emits nothing, except in showChampion, which
 * signals on every call.
 */
#include "app/FrameState.h"

namespace {
struct First {
    MenuItem item;
    const char16_t* name;
    const char16_t* caption;
};
// Rows stand in the order of MenuItem, because itemName picks a row by the item's number. The
// constructor goes by the row's own item instead, so two swapped rows would keep their captions
// right but exchange their names.
constexpr First captions[] = {
        {MenuItem::mnuOpen, u"mnuOpen", u"OpenTournament"},
        {MenuItem::mnuNew, u"mnuNew", u"New Tournament"},
        {MenuItem::mnuSave, u"mnuSave", u"Save Tournament"},
        {MenuItem::mnuSaveAs, u"mnuSaveAs", u"Save tournament as..."},
        {MenuItem::mnuExit, u"mnuExit", u"Exit Marovex"},
        {MenuItem::mnuTourSet, u"mnuTourSet", u"Tournament setup..."},
        {MenuItem::mnuHall, u"mnuHall", u"Local Pool Hall set-up..."},
        {MenuItem::mnuTAS, u"mnuTAS", u"Tournament Auto-save"},
        {MenuItem::mnuSound, u"mnuSound", u"Sound On"},
        {MenuItem::mnuRank, u"mnuRank", u"Current ranking..."},
        {MenuItem::mnuCalcMan, u"mnuCalcMan", u"Calcutta Manager..."},
        {MenuItem::mnuOnline, u"mnuOnline", u"Online FAQ..."},
        {MenuItem::mnuReach, u"mnuReach", u"How to reach us..."},
        {MenuItem::mnuTovikHelp, u"mnuTovikHelp", u"Marovex Help and Billiard rules"},
        {MenuItem::mnuSignUp, u"mnuSignUp", u"Sign-up for update info... (web connection required)"},
        {MenuItem::mnuSim, u"mnuSim", u"Tournament simulator..."},
        {MenuItem::mnuATovik, u"mnuATovik", u"About Marovex..."},
        {MenuItem::mnuRS, u"mnuRS", u"Edit match result and scores"},
        {MenuItem::mnuMess, u"mnuMess", u"Tournament in setup"},
        {MenuItem::mnuPosi, u"mnuPosi", u"Position"},
        {MenuItem::mnuWin, u"mnuWin", u"Register WIN"},
        {MenuItem::mnuLose, u"mnuLose", u"Register LOST"},
        {MenuItem::mnuDefeat, u"mnuDefeat", u"Show loser's game path"},
        {MenuItem::mnuReturn, u"mnuReturn", u"Return players to \"Waiting for table\" status"},
        {MenuItem::mnuRT, u"mnuRT", u"Return match to \"In progress\" status"},
        {MenuItem::mnuInfo, u"mnuInfo", u"View player's info..."},
};
// Stops the build when an item is added before Count without its row; it checks the number of
// rows, not their order.
static_assert(std::size(captions) == size_t(MenuItem::Count));
} // namespace

QString FrameState::itemName(MenuItem m) {
    return QString::fromUtf16(captions[size_t(m)].name);
}

FrameState::FrameState() {
    // Written straight into the array, without signals: no one can be connected yet.
    for (const First& f : captions) m_items[size_t(f.item)].caption = QString::fromUtf16(f.caption);
    Item& tas = m_items[size_t(MenuItem::mnuTAS)];
    tas.checkable = tas.checked = true;
    // Sound is switched off at every start.
    m_items[size_t(MenuItem::mnuSound)].checkable = true;
    // Only a press on a player at a table shows it.
    m_items[size_t(MenuItem::mnuReturn)].visible = false;
    m_texts[size_t(FrameText::PoolCaption)] =
        QStringLiteral("Marovex V2.0 / 64 Players Billiard Tournament Manager");
}

void FrameState::setEnabled(MenuItem m, bool enabled) {
    setItem(m, &Item::enabled, enabled);
}

void FrameState::setCaption(MenuItem m, const QString& caption) {
    setItem(m, &Item::caption, caption);
}

void FrameState::setChecked(MenuItem m, bool checked) {
    setItem(m, &Item::checked, checked);
}

void FrameState::setVisible(MenuItem m, bool visible) {
    setItem(m, &Item::visible, visible);
}

void FrameState::setText(FrameText t, const QString& text) {
    QString& now = m_texts[size_t(t)];
    if (now == text) return;
    now = text;
    emit textChanged(t);
}

void FrameState::showHallLink(const QString& toolTip) {
    // The flag is tested as well as the text: on a first call an empty tooltip equals the stored
    // one, yet the link still has to appear.
    if (m_hallLinkShown && m_hallLinkTip == toolTip) return;
    m_hallLinkShown = true;
    m_hallLinkTip = toolTip;
    emit hallLinkChanged();
}

void FrameState::setLocalServer(bool on) {
    if (m_localServer == on) return;
    m_localServer = on;
    emit localServerChanged();
}

void FrameState::showChampion(const QString& champion, const QString& tourName,
                              const QString& calcWinner) {
    // Replaces the whole panel, so one that was moved starts again at 3330, 2685. That return is
    // signalled by championChanged alone, not by championMoved.
    m_champion = {true, champion, tourName, calcWinner, Champion::HomeLeft, Champion::HomeTop};
    emit championChanged();
}

void FrameState::moveChampion(int left, int top) {
    if (left == m_champion.left && top == m_champion.top) return;
    m_champion.left = left;
    m_champion.top = top;
    emit championMoved();
}

void FrameState::hideChampion() {
    if (!m_champion.shown) return;
    // Names and place stay stored; the next showChampion overwrites them.
    m_champion.shown = false;
    emit championChanged();
}
