#pragma once

#include "app/FrameState.h"

#include <QLabel>
#include <QMainWindow>
#include <memory>

class ChartPlate;
class ChartView;
class ExitDialog;
class Forms;
class HallIdentityPanel;
class PoolAnimations;
class Piccalc;
class PoolLinkPictures;
class PoolMenus;
class PoolToolbar;
class PlayerInfoPanel;
class QScrollBar;
class SearchPanel;
class QLabel;
class ResourcePictures;
class SimulatorPanel;
class StatusBoardPanel;
class TablesPanel;
class TournamentPanel;

// The main window: the frame that holds the chart, the tables and the panels. Building it builds
// the chart, the racks, the idle tables and the simulator lists; its load, once every window of
// the program is built, runs the first procedures: the status, the setup window's load and a
// blank tournament. It shows the frame's state (menus, captions, the status line, the champion
// panel) as procedures set it, and builds its own panels.
class Pool : public QMainWindow {
    Q_OBJECT
public:
    // `pictures` replaces the program's pictures (tests); the window does not own it.
    explicit Pool(Forms& forms, ResourcePictures* pictures = nullptr);
    ~Pool() override;

    // The procedures of the window's load and initialisation; run once, after the window
    // service is installed.
    void load();

    ChartView* chartView() const { return m_chart; }
    TablesPanel* tablesPanel() const { return m_tables; }
    SimulatorPanel* PicSim() const { return m_sim; }
    StatusBoardPanel* statusBoard() const { return m_status; }
    QWidget* Cap() const { return m_cap; }

    PoolMenus* menus() const { return m_menus; }
    PoolToolbar* toolbar() const { return m_toolbar; }
    ExitDialog* exitDialog() const { return m_exit; }
    QScrollBar* HScroll1() const { return m_hScroll; }
    // The program's windows, which the commands open.
    Forms& forms() const { return m_forms; }
    PoolAnimations* animations() const { return m_animations; }
    HallIdentityPanel* identity() const { return m_identity; }

    // The tournament panel Picture2 (the name, the status line, the hall page link) at the top
    // left of the chart picture, and the status board's panel Picture1 at its top right, which
    // holds the board's figures.
    TournamentPanel* tournamentPanel() const { return m_tour; }
    QWidget* Picture2() const;
    QWidget* Picture1() const;
    QLabel* Image4() const { return m_image4; }
    Piccalc* piccalc() const { return m_calc; }
    PoolLinkPictures* linkPictures() const { return m_links; }
    SearchPanel* searchPanel() const { return m_search; }
    // The player info panel laid over the chart.
    PlayerInfoPanel* picInfo() const { return m_info; }

    // The window's size with its title bar and borders, in pixels; the user cannot change it.
    void setOuterSize(const QSize& outer);

    // The table switch, for the other panels.
    void TableOn(int t, bool on);
    // "Show tables" of the compact layout.
    void ShowTable();
    // The player info panel's "Close".
    void cmdCloseInfo_Click();

protected:
    // Key preview: the window sees every key typed in it before the control that has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Keeps the outer size once the title bar and borders are known.
    bool event(QEvent* event) override;
    // Whatever asks the window to close goes through the exit dialogue.
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Initialize();
    void buildFrame(QWidget* client);
    void showText(FrameText t);
    void showChampion();
    void fitOuterSize();

    std::unique_ptr<ResourcePictures> m_ownPictures;
    ResourcePictures* m_pictures = nullptr;
    Forms& m_forms;
    ChartView* m_chart = nullptr;
    QWidget* m_cap = nullptr;
    TablesPanel* m_tables = nullptr;
    SimulatorPanel* m_sim = nullptr;
    TournamentPanel* m_tour = nullptr;
    ChartPlate* m_picture1 = nullptr;
    StatusBoardPanel* m_status = nullptr;
    QLabel* m_image4 = nullptr;
    Piccalc* m_calc = nullptr;
    PoolLinkPictures* m_links = nullptr;
    SearchPanel* m_search = nullptr;
    PlayerInfoPanel* m_info = nullptr;
    QWidget* m_picGuard = nullptr;
    PoolAnimations* m_animations = nullptr;
    HallIdentityPanel* m_identity = nullptr;
    PoolMenus* m_menus = nullptr;
    PoolToolbar* m_toolbar = nullptr;
    ExitDialog* m_exit = nullptr;
    QScrollBar* m_hScroll = nullptr;
    QSize m_outerSize;
    bool m_keyPreview = false; // KeyPreview: the window sees key presses before its controls
};
