// The 8.5 x 11 Tour report of a 64-player double elimination in play drawn by the print run
// into a PDF file, against a bare QPdfWriter drawing the same texts, lines, boxes and pictures
// (as the recording surface kept them) into a file of the same folder, in the same run, turn
// about. Prints the medians and their ratio.
#include "Median.h"
#include "play/PlayFixture.h"
#include "printing/LetterheadPictures.h"
#include "printing/PrintRun.h"
#include "printing/TourReport85x11.h"
#include "support/RecordingSurface.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTest>

namespace {

// What the recording kept, drawn straight on a PDF writer in the recording's twips.
void bareDrawing(const RecordingPaintDevice& d, const QString& path) {
    QPdfWriter writer(path);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter p(&writer);
    p.scale(writer.logicalDpiX() / 1440.0, writer.logicalDpiY() / 1440.0);
    QPen pen;
    pen.setCosmetic(true);
    for (const auto& pic : d.pictures)
        p.drawImage(pic.place, pic.size == letterhead::banner().size()
                                   ? letterhead::banner()
                                   : letterhead::defaultPicture());
    for (const auto& t : d.texts) {
        p.setFont(t.font);
        p.setPen(t.colour);
        p.drawText(t.at, t.text);
    }
    for (const auto& l : d.lines) {
        pen.setColor(l.colour);
        p.setPen(pen);
        p.drawLine(l.line);
    }
    for (const auto& b : d.boxes) {
        pen.setColor(b.colour);
        p.setPen(pen);
        p.drawRect(b.box);
    }
}

} // namespace

class BenchPrintReport : public QObject {
    Q_OBJECT
private slots:
    void tourReportAgainstBarePdf() {
        Field f(64, 2);
        AppContext& c = f.c();
        c.records.dbLinked = false; // each player by his alias
        c.mytour.TourName = QStringLiteral("Spring Open");
        c.mytour.GameType = 1;
        for (int k = 1; k <= 64; ++k) {
            c.mytour.Alias(k) = Field::player(k);
            c.mytour.Sex(k) = 1;
        }
        // Half its matches played, the first ready one each time.
        for (int i = 0; i < 63; ++i) {
            int m = 0;
            for (int p = 1; p <= 253 && !m; p += 2)
                if (f.state(p) == PosState::PosReady && f.state(Opponent(p)) == PosState::PosReady)
                    m = p;
            QVERIFY(m);
            f.win(i % 3 == 1 ? Opponent(m) : m);
        }

        RecordingSurface recording;
        prepareSurface(recording.surface());
        QCOMPARE(PrintTour(recording.surface(), 1, Report::Tour8x11).result,
                 PrintOutcome::Result::Done);
        const RecordingPaintDevice& drawn = recording.device();

        const QString report = c.dataPath + QStringLiteral("report.pdf");
        const QString bare = c.dataPath + QStringLiteral("bare.pdf");
        std::vector<double> run, plain;
        for (int i = 0; i < 31; ++i) {
            QElapsedTimer timer;
            timer.start();
            QCOMPARE(printToPdf(report, 1, Report::Tour8x11).result, PrintOutcome::Result::Done);
            run.push_back(double(timer.nsecsElapsed()));
            timer.restart();
            bareDrawing(drawn, bare);
            plain.push_back(double(timer.nsecsElapsed()));
        }
        QVERIFY(f.t.messages.texts().isEmpty());
        const double ratio = median(run) / median(plain);
        qInfo().noquote() << QStringLiteral("Tour report to PDF median %1 ms (%2 bytes), bare "
                                            "QPdfWriter of its %3 texts, %4 lines and %5 boxes "
                                            "%6 ms (%7 bytes), ratio %8 (target 1.5)")
                                 .arg(median(run) / 1e6, 0, 'f', 2)
                                 .arg(QFileInfo(report).size())
                                 .arg(drawn.texts.size())
                                 .arg(drawn.lines.size())
                                 .arg(drawn.boxes.size())
                                 .arg(median(plain) / 1e6, 0, 'f', 2)
                                 .arg(QFileInfo(bare).size())
                                 .arg(ratio, 0, 'f', 2);
    }
};

QTEST_MAIN(BenchPrintReport)
#include "bench_printreport.moc"
