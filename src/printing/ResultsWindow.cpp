/*
 * Composes the results window's texts and draws them on a ResultsPage at fixed heights in twips.
 * PFR takes no page argument, so DrawPicWin first publishes its page in ctx().printing.frmWinner
 * and withdraws it when it leaves. The title comes from results::title, which the printed ranking
 * report uses as well.
 */
#include "printing/ResultsWindow.h"

#include "context/AppContext.h"
#include "play/FinalResults.h"
#include "printing/ResultsPage.h"
#include "records/DrawText.h"

namespace results {

QString caption(const TourRecord& r) {
    return QStringLiteral("Marovex / ") + r.TourName.text() + QStringLiteral(" tournament results");
}

QString title(const TourRecord& r, bool simulation) {
    if (simulation) return QStringLiteral("Simulated Tournament results / Ranking");
    QString state;
    switch (r.TourState) {
    case 2: state = QStringLiteral(" tournament / Final results / "); break;
    case 1: state = QStringLiteral(" tournament / Current ranking / "); break;
    // Any other state has no ranking to head; the callers test for the empty title and print no
    // line.
    default: return {};
    }
    return r.TourName.text() + state + QStringLiteral("Draw : ") +
           drawtext::dateAndTime(r, u" / ");
}

} // namespace results

void DrawPicWin(ResultsPage& page, const QImage& picture) {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("DrawPicWin");
    // PFR prints on this page while it is drawn, and nowhere once it is done.
    struct Printing {
        // A reference to the context's pointer itself, so the destructor clears the shared slot
        // and not a copy, also when an exception leaves DrawPicWin.
        ResultsPage*& at;
        explicit Printing(ResultsPage*& slot, ResultsPage& page)
            : at(slot) {
            at = &page;
        }
        ~Printing() { at = nullptr; }
    } printing(c.printing.frmWinner, page);
    page.clear(picture);
    c.printing.reportTop = 0;
    const QString title = results::title(c.mytour, c.simulation());
    if (!title.isEmpty()) PFR(title, Across::Centred, 12, true, 200);
    PFR(QString(200, u'-'), Across::Centred, 8, false, 500);
    // Guarded apart from the rest, so that a failure in the table still lets the footer be drawn.
    guard(tag, [&] {
        int y = 800;
        GetResult(y, false);
    });
    const HallRecord& h = c.myhall;
    if (c.mytour.inProgress())
        PFR(QStringLiteral("Note: Above listing represents the CURRENT position of each player "
                           "registered to the tournament currently in progress"),
            Across::Centred, 7, false, 6500);
    PFR(h.Hall.text(), Across::Centred, 7, false, 6800);
    QString inquiry =
        QStringLiteral("Inquiry: ") + h.Inquiry.text() + QLatin1Char(' ') + h.Phone.raw();
    if (!h.Ext.isEmpty()) inquiry += QStringLiteral(" Ext: ") + h.Ext.text();
    PFR(inquiry, Across::Centred, 7, false, 7000);
    // Each contact line has its own height: without an e-mail the website stays at 7400.
    if (!h.Email.isEmpty()) PFR(QStringLiteral("Email: ") + h.Email.text(), Across::Centred, 7, false, 7200);
    if (!h.Web.isEmpty()) PFR(QStringLiteral("Website: ") + h.Web.text(), Across::Centred, 7, false, 7400);
}
