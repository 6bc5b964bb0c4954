/*
 * Shows a drawn report page in a fixed-size modal dialog and slides it behind a viewport with two
 * scroll bars. setPreview comes first: it takes over the page and its surface, points the picture
 * at the page's image and lays out the bars; Show then blocks until the dialog closes. The wheel
 * and the keys act on the bars, whose valueChanged signals do the moving. For the Calcutta report
 * a selector on the page itself redraws onto the kept surface, and the picture is painted again.
 */
#include "printing/ui/FrmDraw.h"

#include "context/AppContext.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/WidgetColour.h"
#include "printing/CalcuttaReport.h"
#include "printing/PrintRun.h"
#include "printing/PrintSurface.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace {

// The page picture: what the preview's page holds, drawn 1:1 at the screen's reference.
class PagePicture : public QWidget {
public:
    explicit PagePicture(QWidget* parent)
        : QWidget(parent) {
        setAutoFillBackground(true);
        setColour(this, QPalette::Window, 0x00FFFFFF);
    }
    // Not owned: it points into FrmDraw's m_preview, so setPreview renews it whenever it replaces
    // the preview. Null leaves just the white background.
    const QImage* image = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!image) return;
        QPainter p(this);
        // One rectangle serves as target and source, so only the exposed part is copied and
        // nothing is scaled.
        p.drawImage(event->rect(), *image, event->rect());
    }
};

constexpr int WindowWidth = 12600;
constexpr int ViewWidth = 12240; // PicBack
constexpr int ViewHeight = 9500;
constexpr int ScrollBarWidth = 345;
// The horizontal bar lies below the viewport; the window is just tall enough to show it whole.
constexpr int HScrollTop = 9525;
constexpr int WindowHeight = HScrollTop + ScrollBarWidth;

} // namespace

FrmDraw::FrmDraw(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmDraw"));
    setWindowTitle(QStringLiteral("Marovex Tournament / Print Preview"));
    setModal(true);
    setFixedSize(twips::size(WindowWidth, WindowHeight));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, 0x00C0C0C0);
    move(twips::point(45, 435));

    m_picBack = new QWidget(this);
    m_picBack->setObjectName(QStringLiteral("PicBack"));
    m_picBack->setGeometry(twips::rect(0, 0, ViewWidth, ViewHeight));
    auto* page = new PagePicture(m_picBack);
    m_picDraw = page;
    m_picDraw->setObjectName(QStringLiteral("picDraw"));
    m_picDraw->setGeometry(twips::rect(15, 15, 12240, 10830));

    m_fraPage = new QWidget(m_picDraw);
    m_fraPage->setObjectName(QStringLiteral("fraPage"));
    m_fraPage->setGeometry(twips::rect(10515, 1395, 945, 570));
    m_fraPage->hide();
    m_hScroll2 = new QScrollBar(Qt::Horizontal, m_fraPage);
    m_hScroll2->setObjectName(QStringLiteral("HScroll2"));
    m_hScroll2->setGeometry(twips::rect(60, 30, 825, 255));
    // Range and value are set before the signal is connected below; otherwise the step from 0 to 1
    // would already call HScroll2_Change. The 12 is only a start, as showPageSelector sets the
    // maximum from calcPages.
    m_hScroll2->setRange(1, 12);
    m_hScroll2->setValue(1);
    m_lblPage = new QLabel(m_fraPage);
    m_lblPage->setObjectName(QStringLiteral("lblPage"));
    m_lblPage->setGeometry(twips::rect(15, 330, 945, 210));
    m_lblPage->setAlignment(Qt::AlignCenter);
    m_lblPage->setFont(fontfaces::font(fontfaces::Face::MSSerif, 8.25));
    connect(m_hScroll2, &QScrollBar::valueChanged, this, &FrmDraw::HScroll2_Change);

    m_hScroll1 = new QScrollBar(Qt::Horizontal, this);
    m_hScroll1->setObjectName(QStringLiteral("HScroll1"));
    m_hScroll1->setGeometry(twips::rect(0, HScrollTop, 9675, ScrollBarWidth));
    m_vScroll1 = new QScrollBar(Qt::Vertical, this);
    m_vScroll1->setObjectName(QStringLiteral("VScroll1"));
    m_vScroll1->setGeometry(twips::rect(12255, 15, ScrollBarWidth, 4875));
    // The page moves inside the viewport, also while a thumb is dragged.
    connect(m_hScroll1, &QScrollBar::valueChanged, this,
            [this](int v) { m_picDraw->move(-twips::toPx(v), m_picDraw->y()); });
    connect(m_vScroll1, &QScrollBar::valueChanged, this,
            [this](int v) { m_picDraw->move(m_picDraw->x(), -twips::toPx(v)); });
}

FrmDraw::~FrmDraw() = default;

void FrmDraw::setPreview(Preview preview, Report report) {
    m_preview = std::move(preview);
    // The constructor made m_picDraw as a PagePicture, which makes this cast valid. The old
    // pointer referred to the preview just replaced, so it must be renewed before the next paint.
    static_cast<PagePicture*>(m_picDraw)->image =
        m_preview.page ? &m_preview.page->image() : nullptr;
    const QSize pageTwips = paper::preview(reports::paperFor(report));
    m_picDraw->setGeometry(QRect(QPoint(0, 0), twips::size(pageTwips.width(), pageTwips.height())));
    m_vScroll1->setGeometry(twips::rect(12255, 0, ScrollBarWidth, ViewHeight));
    m_hScroll1->setGeometry(
        twips::rect(0, HScrollTop, WindowWidth - ScrollBarWidth - 60, ScrollBarWidth));
    // The range is what does not fit in the viewport: a page 15840 twips high would give 0 to
    // 6340. A page no wider than 12240 leaves the horizontal bar nothing to scroll.
    m_vScroll1->setRange(0, pageTwips.height() - ViewHeight);
    m_hScroll1->setRange(0, std::max(0, pageTwips.width() - ViewWidth));
    m_hScroll1->setEnabled(report == Report::Tour11x17);
    for (QScrollBar* s : {m_vScroll1, m_hScroll1}) {
        s->setPageStep(2000);
        s->setSingleStep(100);
        // A bar already at 0 emits nothing here, so the page's own position had to be set to 0, 0
        // above.
        s->setValue(0);
    }
    // The page selector belongs to the Calcutta report's pages alone.
    m_fraPage->hide();
    {
        // Silenced, since going back to page 1 would otherwise run HScroll2_Change and draw the
        // report again over the page just received.
        const QSignalBlocker quiet(m_hScroll2);
        m_hScroll2->setValue(1);
    }
    if (report == Report::CalcuttaReport) showPageSelector();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        move(free.left() + (free.width() - width()) / 2, free.top());
    }
    m_picDraw->update();
}

void FrmDraw::wheelEvent(QWheelEvent* event) {
    // A wheel turned over the page reaches the bar of its direction, which scrolls as it does
    // under the pointer.
    const QPoint delta = event->angleDelta();
    // The larger movement decides: (120, 40) goes across, while equal amounts go to the vertical
    // bar.
    QScrollBar* bar = qAbs(delta.x()) > qAbs(delta.y()) ? m_hScroll1 : m_vScroll1;
    if (!bar->isEnabled()) {
        event->ignore();
        return;
    }
    QCoreApplication::sendEvent(bar, event);
}

void FrmDraw::keyPressEvent(QKeyEvent* event) {
    QScrollBar* bar = m_vScroll1;
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Up: action = QAbstractSlider::SliderSingleStepSub; break;
    case Qt::Key_Down: action = QAbstractSlider::SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = QAbstractSlider::SliderPageStepSub; break;
    case Qt::Key_PageDown: action = QAbstractSlider::SliderPageStepAdd; break;
    case Qt::Key_Home: action = QAbstractSlider::SliderToMinimum; break;
    case Qt::Key_End: action = QAbstractSlider::SliderToMaximum; break;
    case Qt::Key_Left:
        bar = m_hScroll1;
        action = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_Right:
        bar = m_hScroll1;
        action = QAbstractSlider::SliderSingleStepAdd;
        break;
    // Other keys keep the dialog's own handling, such as Escape to close.
    default: QDialog::keyPressEvent(event); return;
    }
    // triggerAction uses the steps from setPreview, 100 twips for an arrow and 2000 for a page
    // key, and stays within the range. A key for a disabled bar is still accepted, so it does
    // nothing.
    if (bar->isEnabled()) bar->triggerAction(action);
    event->accept();
}

const QImage* FrmDraw::page() const {
    return m_preview.page ? &m_preview.page->image() : nullptr;
}

void FrmDraw::Show() {
    m_hScroll1->setValue(0);
    m_vScroll1->setValue(0);
    QCoreApplication::processEvents();
    exec();
}

void FrmDraw::showPageSelector() {
    const PrintingState& s = ctx().printing;
    {
        const QSignalBlocker quiet(m_hScroll2);
        // Lowering the maximum can pull the value down, say from 3 to 2 when two pages remain, and
        // without the blocker that would re-enter HScroll2_Change. The floor of 1 keeps the range
        // valid when calcPages is 0.
        m_hScroll2->setMaximum(std::max(1, s.calcPages));
    }
    if (!s.calcPageSelector) return;
    m_fraPage->show();
    m_lblPage->setText(QStringLiteral("Page %1 of %2").arg(m_hScroll2->value()).arg(s.calcPages));
}

void FrmDraw::HScroll2_Change(int page) {
    AppContext& c = ctx();
    m_lblPage->setText(QStringLiteral("Page %1 of %2").arg(page).arg(c.printing.calcPages));
    if (!m_preview.surface) return;
    PrintSurface& out = *m_preview.surface;
    // The report's own failures come here: reported, and the preview stays.
    guard(QStringLiteral("HScroll2_Change"), [&] {
        // While inCode is set, page 1 too goes through PrintPage, without the preparation done
        // here.
        if (!c.inCode && page == 1) {
            // Cleared and prepared as the print window leaves it, so page 1 shows as it first did.
            prepareSurface(out);
            PrintCalcutta(out);
        } else {
            PrintPage(out, page);
        }
    });
    // Reads calcPages again after the drawing, so the label and the maximum agree with the run
    // just made.
    showPageSelector();
    m_picDraw->update();
}
