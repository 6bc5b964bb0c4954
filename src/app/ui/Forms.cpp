#include "app/ui/Forms.h"

#include "app/ui/FrmSplash.h"
#include "app/ui/FrmWelcome.h"
#include "app/ui/HallIdentityPanel.h"
#include "app/ui/Pool.h"
#include "app/ui/PoolAnimations.h"
#include "app/ui/PoolMenus.h"
#include "calcutta/ui/FrmCalcutta.h"
#include "context/AppContext.h"
#include "hall/ui/FrmHall.h"
#include "play/ui/FrmWinConf.h"
#include "printing/ui/FrmDraw.h"
#include "printing/ui/FrmPrint.h"
#include "printing/ui/FrmWinner.h"
#include "setup/SetupWindowProcedures.h"
#include "setup/ui/FrmTour.h"
#include "web/ui/FrmAccess.h"
#include "web/ui/FrmUpload.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>

Forms::Forms(ResourcePictures* pictures) {
    // The windows that live for the whole run, built before any procedure runs.
    m_pool = std::make_unique<Pool>(*this, pictures);
    frmTour();
    frmWinConf();
    m_windowsBefore = ctx().windows.installed();
    ctx().windows = this;
    // Now the procedures find every window they may ask for.
    m_pool->load();
}

Forms::~Forms() {
    setWaitCursor(false);
    Form_Unload();
    m_frmCalcutta.reset();
    m_pool.reset();
    if (ctx().windows.installed() == this) ctx().windows = m_windowsBefore;
}

template <class W>
W& Forms::load(std::unique_ptr<W>& window) {
    if (!window) window = std::make_unique<W>(m_pool.get());
    return *window;
}

FrmTour& Forms::frmTour() {
    if (!m_frmTour) m_frmTour = std::make_unique<FrmTour>(m_pool.get());
    return *m_frmTour;
}
FrmWinConf& Forms::frmWinConf() {
    return load(m_frmWinConf);
}
FrmPrint& Forms::frmPrint() {
    return load(m_frmPrint);
}
FrmDraw& Forms::frmDraw() {
    return load(m_frmDraw);
}
FrmWinner& Forms::frmWinner() {
    return load(m_frmWinner);
}
FrmCalcutta& Forms::frmCalcutta() {
    return load(m_frmCalcutta);
}

FrmHall& Forms::frmHall() {
    if (!m_frmHall) {
        m_frmHall = std::make_unique<FrmHall>(ctx().hall, m_pool.get());
    }
    return *m_frmHall;
}

bool Forms::isLoaded(const QObject* window) const {
    for (const QObject* w : std::initializer_list<const QObject*>{
             m_frmTour.get(), m_frmHall.get(), m_frmPrint.get(), m_frmDraw.get(),
             m_frmWinner.get(), m_frmWinConf.get(), m_frmCalcutta.get()})
        if (w && w == window) return true;
    return false;
}

void Forms::showTourSetup() {
    emit opened(u"frmTour"_qs);
    frmTour().Show();
}

void Forms::showHall() {
    // Loaded for each showing: its load reads the hall afresh.
    for (;;) {
        m_frmHall.reset();
        emit opened(u"frmHall"_qs);
        frmHall().exec();
        const bool exitRequested = m_frmHall->exitRequested();
        m_frmHall.reset();
        // Ending from the hall window goes through the program's closing, which may offer to
        // save the tournament; when that is refused, the hall window comes back.
        if (!exitRequested || ctx().closing || m_pool->close()) break;
    }
    // The hall's identity and contacts may have changed under the locked summary.
    if (ctx().setup.summaryVisible()) DrawPicLock();
}

std::optional<PrintChoice> Forms::showPrint(Report report) {
    // The print window reads its preselection when it loads.
    ctx().printing.printKind = int(report);
    emit opened(QStringLiteral("frmPrint %1").arg(int(report)));
    std::optional<PrintChoice> choice = frmPrint().Show(report);
    // Print and Cancel unload it: the next showing loads afresh with its preselection.
    m_frmPrint.reset();
    return choice;
}

void Forms::showPreview(Preview page, Report report) {
    frmDraw().setPreview(std::move(page), report);
    emit opened(u"frmDraw"_qs);
    frmDraw().Show();
    // Closed, it is unloaded: its page and its selector start afresh next time.
    m_frmDraw.reset();
}

void Forms::showPublish(UploadMode mode) {
    emit opened(QStringLiteral("frmUpload %1").arg(int(mode)));
    // Loaded for each showing; it unloads itself when it is done.
    FrmUpload upload(m_pool.get());
    upload.Show(mode);
}

bool Forms::showWebKeys() {
    emit opened(u"frmAccess"_qs);
    // Over the window that asked for it (the hall window), loaded for this showing.
    QWidget* over = QApplication::activeModalWidget();
    FrmAccess access(over ? over : m_pool.get());
    access.load();
    return access.exec() == QDialog::Accepted;
}

void Forms::showRanking() {
    emit opened(u"frmWinner"_qs);
    frmWinner().Show();
}

void Forms::showCalcutta() {
    // Loaded for each showing and unloaded when it closes: every opening starts from mytour.
    m_frmCalcutta.reset();
    emit opened(u"frmCalcutta"_qs);
    frmCalcutta().Show();
    m_frmCalcutta.reset();
}

void Forms::showWelcome() {
    emit opened(u"frmWelcome"_qs);
    FrmWelcome welcome(m_pool.get(), welcomeLocale);
    welcome.exec();
}

void Forms::showAbout() {
    FrmSplash::mnuATovik_Click(m_pool.get());
}

void Forms::Form_Unload() {
    const QString tag = QStringLiteral("PoolUnload");
    guard(tag, [&] { m_frmTour.reset(); });
    guard(tag, [&] { m_frmHall.reset(); });
    guard(tag, [&] { m_frmPrint.reset(); });
    guard(tag, [&] { m_frmDraw.reset(); });
    guard(tag, [&] { m_frmWinner.reset(); });
    guard(tag, [&] { m_frmWinConf.reset(); });
}

bool Forms::confirmWin(int /*position*/) {
    emit opened(u"frmWinConf"_qs);
    return frmWinConf().confirm();
}

void Forms::showPopup(Popup menu) {
    PoolMenus* menus = m_pool->menus();
    QMenu* m = menu == Popup::Match ? menus->mnuMatch() : menus->mnuPopPlayer();
    emit opened(m->objectName());
    m->exec(QCursor::pos());
}

void Forms::setWaitCursor(bool on) {
    if (on == m_waitCursor) return;
    m_waitCursor = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void Forms::beginBusy() {
    m_pool->animations()->beginBusy();
}

void Forms::endBusy() {
    m_pool->animations()->endBusy();
}
