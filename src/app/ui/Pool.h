#pragma once

#include "app/Windows.h"
#include "play/StatusStandIn.h"

#include <QMainWindow>
#include <memory>

class ChartView;
class Piccalc;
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

    QLabel* Image4() const { return m_image4; }
    Piccalc* piccalc() const { return m_calc; }
    SearchPanel* searchPanel() const { return m_search; }

    // The table switch and the reset of a table, for the other panels and model code.
    void TableOn(int t, bool on);
    void TableTime(int t, bool start) override;

    void UpdateStatus() override;
    const StatusCounts& status() const { return m_status; }
    void resetRackPictures() override;
    int simulatorMinutes() override;

    bool FormLoading = false; // set while the window is being built
    bool debugArmed = false;
    bool KeyPreview = false; // the window sees key presses before its controls

protected:
    // Key preview: the window sees every key typed in it before the control that has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Initialize();

    std::unique_ptr<ResourcePictures> m_ownPictures;
    ResourcePictures* m_pictures = nullptr;
    Windows* m_windowsBefore = nullptr;
    ChartView* m_chart = nullptr;
    QWidget* m_cap = nullptr;
    TablesPanel* m_tables = nullptr;
    SimulatorPanel* m_sim = nullptr;
    QLabel* m_image4 = nullptr;
    Piccalc* m_calc = nullptr;
    SearchPanel* m_search = nullptr;
    QWidget* m_picGuard = nullptr;
    StatusCounts m_status;
};
