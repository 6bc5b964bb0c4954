#pragma once

#include "app/Windows.h"
#include "app/ui/PoolOpeners.h"
#include "play/StatusStandIn.h"

#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <memory>

class ChartView;
class ExitDialog;
class Piccalc;
class PoolLinkPictures;
class PoolMenus;
class PoolToolbar;
class QScrollBar;
class SearchPanel;
class QLabel;
class ResourcePictures;
class SimulatorPanel;
class TablesPanel;

// The main window: the frame that holds the chart, the tables and the panels. Building it runs
// its load (the chart, the racks, the idle tables, the simulator lists) and then its
// initialisation. While it lives it answers model code's requests to the windows.
class Pool : public QMainWindow, public Windows {
    Q_OBJECT
public:
    // `pictures` replaces the program's pictures (tests); the window does not own it.
    explicit Pool(QWidget* parent = nullptr, ResourcePictures* pictures = nullptr);
    ~Pool() override;

    ChartView* chartView() const { return m_chart; }
    TablesPanel* tablesPanel() const { return m_tables; }
    SimulatorPanel* PicSim() const { return m_sim; }
    QWidget* Cap() const { return m_cap; }

    PoolMenus* menus() const { return m_menus; }
    PoolToolbar* toolbar() const { return m_toolbar; }
    ExitDialog* exitDialog() const { return m_exit; }
    QScrollBar* HScroll1() const { return m_hScroll; }
    // The other subsystems' windows and procedures the commands open.
    PoolOpeners& openers() { return m_openers; }

    QLabel* Image4() const { return m_image4; }
    Piccalc* piccalc() const { return m_calc; }
    PoolLinkPictures* linkPictures() const { return m_links; }
    SearchPanel* searchPanel() const { return m_search; }

    // The table switch and the reset of a table, for the other panels and model code.
    void TableOn(int t, bool on);
    void TableTime(int t, bool start) override;

    void UpdateStatus() override;
    const StatusCounts& status() const { return m_status; }
    void resetRackPictures() override;
    int simulatorMinutes() override;

    // Menu items by control name; an unknown name changes nothing.
    void setMenuEnabled(const QString& menuName, bool enabled) override;
    void setMenuCaption(const QString& menuName, const QString& caption) override;
    void setMenuChecked(const QString& menuName, bool checked) override;
    void setPoolCaption(const QString& caption) override;
    void CloseSim() override;
    void showSetupWindow() override;
    void setWaitCursor(bool on) override;
    void selectTableMinutes(int minutes) override;
    // The aids' busy 8-ball and message line, once start-up has given the window its aids.
    void showChampionPanel(const QString& champion, const QString& tourName,
                           const QString& calcWinner) override;
    void hideChampionPanel() override;
    void beginBusy() override;
    void endBusy() override;
    void flashMessage(const QString& message) override;
    // The tournament label lblTourID and the status line lblMess, once the panels have them.
    void setTourLabel(const QString& text) override;
    void setStatusMessage(const QString& text) override;

    // The player info panel's "Email tournaments" box and Male/Female options click.
    void chkEmail_Click();
    void optSex_Click(int index);

    bool FormLoading = false; // set while the window is being built
    bool debugArmed = false;
    bool KeyPreview = false;   // the window sees key presses before its controls
    bool RacesChanged = false; // race values were edited in the simulator panel

protected:
    // Key preview: the window sees every key typed in it before the control that has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Whatever asks the window to close goes through the exit dialogue.
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Initialize();
    void buildFrame(QWidget* client);
    void setLabel(const QString& name, const QString& text);

    std::unique_ptr<ResourcePictures> m_ownPictures;
    ResourcePictures* m_pictures = nullptr;
    Windows* m_windowsBefore = nullptr;
    ChartView* m_chart = nullptr;
    QWidget* m_cap = nullptr;
    TablesPanel* m_tables = nullptr;
    SimulatorPanel* m_sim = nullptr;
    QLabel* m_image4 = nullptr;
    Piccalc* m_calc = nullptr;
    PoolLinkPictures* m_links = nullptr;
    SearchPanel* m_search = nullptr;
    QHash<QString, QPointer<QLabel>> m_labels; // setLabel's, by name
    QWidget* m_picGuard = nullptr;
    PoolOpeners m_openers;
    PoolMenus* m_menus = nullptr;
    PoolToolbar* m_toolbar = nullptr;
    ExitDialog* m_exit = nullptr;
    QScrollBar* m_hScroll = nullptr;
    bool m_waitCursor = false;
    StatusCounts m_status;
};
