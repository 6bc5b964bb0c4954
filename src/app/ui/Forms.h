#pragma once

#include "platform/WindowService.h"

#include <QObject>
#include <memory>

class FrmCalcutta;
class FrmDraw;
class FrmHall;
class FrmPrint;
class FrmTour;
class FrmWinConf;
class FrmWinner;
class Pool;
class ResourcePictures;

// The owner of the program's windows and the window service. Start-up comes in two phases: the
// main window and the setup and winner-confirmation windows are built first and Forms installs
// itself as the window service; only then does the main window run its load, the first
// procedures of the run. The other windows are loaded on their first reference. Form_Unload
// unloads them in their fixed order.
class Forms : public QObject, public WindowService {
    Q_OBJECT
public:
    // `pictures` replaces the program's pictures (tests); not owned.
    explicit Forms(ResourcePictures* pictures = nullptr);
    ~Forms() override;

    Pool& pool() const { return *m_pool; }
    FrmTour& frmTour();
    FrmWinConf& frmWinConf();
    FrmHall& frmHall();
    FrmPrint& frmPrint();
    FrmDraw& frmDraw();
    FrmWinner& frmWinner();
    FrmCalcutta& frmCalcutta();
    bool isLoaded(const QObject* window) const;

    // Unloads the setup, hall, print, preview, results and winner-confirmation windows, in
    // that order; one that is not loaded is passed over, one that fails does not stop the rest.
    void Form_Unload();

    // The window service.
    void showTourSetup() override;
    void showHall() override;
    void showCalcutta() override;
    std::optional<PrintChoice> showPrint(Report report) override;
    void showPreview(Preview page, Report report) override;
    void showPublish(UploadMode mode) override;
    bool showWebKeys() override;
    void showRanking() override; // mnuRank_Click
    void showWelcome() override;
    void showAbout() override;
    bool confirmWin() override;
    void showPopup(Popup menu) override;
    void setWaitCursor(bool on) override;
    void beginBusy() override;
    void endBusy() override;

    // The welcome window's locale (-1: the system's); set by tests.
    int welcomeLocale = -1;

signals:
    // A window of that name opened (its object name; "frmPrint 0" with the print window's
    // report, "frmUpload 1" with the publishing window's mode).
    void opened(const QString& window);

private:
    template <class W>
    W& load(std::unique_ptr<W>& window);

    std::unique_ptr<FrmTour> m_frmTour;
    std::unique_ptr<FrmHall> m_frmHall;
    std::unique_ptr<FrmPrint> m_frmPrint;
    std::unique_ptr<FrmDraw> m_frmDraw;
    std::unique_ptr<FrmWinner> m_frmWinner;
    std::unique_ptr<FrmWinConf> m_frmWinConf;
    std::unique_ptr<FrmCalcutta> m_frmCalcutta;
    std::unique_ptr<Pool> m_pool; // last made, first gone: the others are its children
    WindowService* m_windowsBefore = nullptr;
    bool m_waitCursor = false;
};
