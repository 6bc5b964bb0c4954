#pragma once

#include <QObject>
#include <QString>
#include <array>

// The main window's menu items, by their control names.
enum class MenuItem {
    mnuOpen,
    mnuNew,
    mnuSave,
    mnuSaveAs,
    mnuExit,
    mnuTourSet,
    mnuHall,
    mnuTAS,
    mnuSound,
    mnuRank,
    mnuCalcMan,
    mnuOnline,
    mnuReach,
    mnuTovikHelp,
    mnuSignUp,
    mnuSim,
    mnuATovik,
    mnuRS,   // of the closed tournament's pop-up mnuMatch
    mnuMess, // the player pop-up mnuPopPlayer: its state line, then its items
    mnuPosi,
    mnuWin,
    mnuLose,
    mnuDefeat,
    mnuReturn,
    mnuRT,
    mnuInfo,
    Count
};

// The texts of the main window that procedures set.
enum class FrameText {
    PoolCaption, // the window's caption
    TourLabel,   // lblTourID, the open tournament's name
    StatusLine,  // lblMess
    Count
};

// What the main window frame shows that procedures decide: each menu item's caption, whether it
// is enabled and checked, the window's texts, the champion panel and the flashing message line.
// Procedures write it; the window observes the signals and shows it.
class FrameState : public QObject {
    Q_OBJECT
public:
    struct Item {
        QString caption;
        bool enabled = true;
        bool checkable = false;
        bool checked = false;
        bool visible = true;
    };
    struct Champion {
        // Where the panel shows first, in twips of the chart.
        static constexpr int HomeLeft = 3330;
        static constexpr int HomeTop = 2685;
        bool shown = false;
        QString champion, tourName, calcWinner; // Label5, lblWinTour, lblCalcWinner
        int left = HomeLeft, top = HomeTop;     // PicWin, twips
    };

    FrameState();
    // The item's control name.
    static QString itemName(MenuItem m);

    const Item& item(MenuItem m) const { return m_items[size_t(m)]; }
    bool enabled(MenuItem m) const { return item(m).enabled; }
    bool checked(MenuItem m) const { return item(m).checked; }
    const QString& caption(MenuItem m) const { return item(m).caption; }
    void setEnabled(MenuItem m, bool enabled);
    void setCaption(MenuItem m, const QString& caption);
    void setChecked(MenuItem m, bool checked);
    bool visible(MenuItem m) const { return item(m).visible; }
    void setVisible(MenuItem m, bool visible);

    const QString& text(FrameText t) const { return m_texts[size_t(t)]; }
    void setText(FrameText t, const QString& text);

    const Champion& champion() const { return m_champion; }
    // The champion panel shows at its first place with its trophy turning from the first frame.
    void showChampion(const QString& champion, const QString& tourName, const QString& calcWinner);
    void hideChampion();
    // The operator moved the panel.
    void moveChampion(int left, int top);

    // The message line lblMessage flashes `text`, then shows it.
    void flashMessage(const QString& text) { emit messageFlashed(text); }
    // The player info panel closes, through its own Close, when it is open.
    void closeInfoPanel() { emit infoPanelClosing(); }

    // The hall page link Image4: shown once the hall is published, its tooltip the hall's name
    // followed by " on the Web".
    bool hallLinkShown() const { return m_hallLinkShown; }
    const QString& hallLinkTip() const { return m_hallLinkTip; }
    void showHallLink(const QString& toolTip);
    // Local test mode: the label lblLocal ("Local server") shows; publishing goes to the local
    // test server.
    bool localServer() const { return m_localServer; }
    void setLocalServer(bool on);

signals:
    void itemChanged(MenuItem m);
    void textChanged(FrameText t);
    void championChanged();
    void championMoved();
    void messageFlashed(const QString& text);
    void infoPanelClosing();
    void hallLinkChanged();
    void localServerChanged();

private:
    // Sets one attribute of item m; only a change is signalled.
    template <typename T, typename V>
    void setItem(MenuItem m, T Item::*field, const V& value) {
        T& now = m_items[size_t(m)].*field;
        if (now == value) return;
        now = value;
        emit itemChanged(m);
    }

    std::array<Item, size_t(MenuItem::Count)> m_items;
    std::array<QString, size_t(FrameText::Count)> m_texts;
    Champion m_champion;
    bool m_hallLinkShown = false;
    QString m_hallLinkTip;
    bool m_localServer = false;
};
