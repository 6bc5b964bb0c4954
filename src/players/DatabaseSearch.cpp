/*
 * Keeps the state of a player search between its steps: where to continue, whether it can
 * continue, which box is highlighted and what text was searched. A hit sets the first three, and a
 * miss keeps the text until noticeOver hands it back.
 */
#include "players/DatabaseSearch.h"

#include "players/PlayerCardValues.h"

QString DatabaseSearch::buttonCaption(SearchField field) {
    switch (field) {
    case SearchField::Alias: return QStringLiteral("Search Alias...");
    case SearchField::Name: return QStringLiteral("Search in full name...");
    case SearchField::EvgPhone: return QStringLiteral("Search in Evg. phone...");
    case SearchField::PlayerNumber: return QStringLiteral("Retrieve player #...");
    case SearchField::None: break;
    }
    return QStringLiteral("Search database");
}

int DatabaseSearch::foundBox(SearchField field) {
    switch (field) {
    case SearchField::Alias:
    case SearchField::PlayerNumber: return cardbox::Alias;
    case SearchField::Name: return cardbox::FullName;
    case SearchField::EvgPhone: return cardbox::PhoneEvg;
    case SearchField::None: break;
    }
    return -1;
}

// The key must already be trimmed and in upper case, since only the field is converted here. An
// empty key matches every field.
bool DatabaseSearch::matches(const QString& fieldText, const QString& key) {
    return fieldText.trimmed().toUpper().contains(key);
}

void DatabaseSearch::fieldChosen(SearchField field) {
    if (field == SearchField::PlayerNumber) m_findNext = false;
}

QString DatabaseSearch::noticeOver() {
    m_findNext = false;
    return m_searchText;
}

// The box is forgotten as it is returned, so a second call gives -1.
int DatabaseSearch::highlightOver() {
    const int box = m_highlight;
    m_highlight = -1;
    return box;
}

void DatabaseSearch::hit(int id, int box, bool findNext) {
    m_highlight = box;
    m_findNext = findNext;
    // After a hit on player 7 the search continues at 8.
    m_searchFrom = id + 1;
}

QString DatabaseSearch::notFound(const QString& boxText) {
    m_searchText = boxText;
    // Chosen before m_findNext is cleared, because that flag tells a continued search from a new
    // one.
    const QString notice =
        m_findNext ? QStringLiteral("No more found") : QStringLiteral("No record found");
    m_findNext = false; // the notice replaces the box's text
    return notice;
}
