#pragma once

#include <QString>

// The fields the player database search looks in: the options optSearchBank(0..3).
enum class SearchField { None = -1, Alias = 0, Name = 1, EvgPhone = 2, PlayerNumber = 3 };

// The search's state between its steps, and what its timers and options do to it. A step
// itself (Engine) reads the file: players/SearchEngine.
class DatabaseSearch {
public:
    // The caption of the search button cmdSearchBank for a field.
    static QString buttonCaption(SearchField field);
    // The card box a hit in the field is shown in (green and bold for 3 s); -1 for none.
    static int foundBox(SearchField field);
    // The searched key of the box's text: trimmed, in upper case.
    static QString keyOf(const QString& boxText) { return boxText.trimmed().toUpper(); }
    // A field's text, trimmed and in upper case, holds `key` (made by keyOf) anywhere.
    static bool matches(const QString& fieldText, const QString& key);

    bool findNextEnabled() const { return m_findNext; }
    int searchFrom() const { return m_searchFrom; }
    // The box of the last hit while it is shown highlighted; -1 when none is.
    int highlighted() const { return m_highlight; }
    // The searched text put back after a not-found notice.
    const QString& searchText() const { return m_searchText; }
    // Enter in the search box continues a search after a hit, else starts a new one.
    bool enterContinues() const { return m_findNext; }

    // The search box's text changed (typed, or replaced by a notice): "Find next" goes off.
    void textChanged() { m_findNext = false; }
    // Another field was chosen; "Player #" turns "Find next" off.
    void fieldChosen(SearchField field);
    // Timer1, 1 s after a not-found notice: "Find next" off; returns the text the box shows
    // again, selected, in its usual colour.
    QString noticeOver();
    // Timer2, 3 s after a hit (or at the next search): returns the box to show plain again, -1
    // when none is highlighted.
    int highlightOver();

    // What a step of the search changes (used by Engine).
    void start() {
        m_findNext = false;
        m_searchFrom = 1;
    }
    void hit(int id, int box, bool findNext);
    // No hit: the notice the box shows in red for 1 s ("No more found" when a search was being
    // continued, else "No record found"); the box's text is kept to come back.
    QString notFound(const QString& boxText);

private:
    bool m_findNext = false;
    int m_searchFrom = 1;
    int m_highlight = -1;
    QString m_searchText;
};
