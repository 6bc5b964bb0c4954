#include "printing/PdfFileOutput.h"

#include "platform/RecordFile.h"
#include "printing/PrintSurface.h"
#include "records/TourCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QSaveFile>

PdfFileOutput::PdfFileOutput(const QString& path, Paper paper)
    : m_path(path)
    , m_paper(paper) {}

bool PdfFileOutput::open() {
    const QFileInfo target(m_path);
    if (m_path.isEmpty() || !target.absoluteDir().exists()) return false;
    // As every whole-file save does: a file without its owner's write permission is read-only,
    // whoever asks.
    if (target.exists() &&
        (!target.isFile() || !target.isWritable() || !target.permission(QFileDevice::WriteOwner)))
        return false;
    if (!m_bytes.open(QIODevice::WriteOnly)) return false;
    m_writer = std::make_unique<QPdfWriter>(&m_bytes);
    m_writer->setCreator(QStringLiteral("Marovex"));
    const bool letter = m_paper == Paper::Letter;
    m_writer->setPageLayout(QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::Tabloid),
                                        letter ? QPageLayout::Portrait : QPageLayout::Landscape,
                                        QMarginsF(0, 0, 0, 0)));
    return true;
}

bool PdfFileOutput::finish() {
    // Through a temporary file that takes the old one's place (its permissions, the file a link
    // names) only once it is whole. A report is made again at will: it is not synced to the disk
    // as the tournament's records are.
    QSaveFile file(m_path);
    return file.open(QIODevice::WriteOnly) && RecordFile::writeAll(file, m_bytes.data()) &&
           file.commit();
}

QString PdfFileOutput::failureText() const {
    return notAbleToSave(QStringLiteral("PDF file"), m_path);
}

std::unique_ptr<PrintSurface> openPdfSurface(const QString& path, Paper paper) {
    return std::make_unique<PrintSurface>(std::make_unique<PdfFileOutput>(path, paper),
                                          paper::sheet(paper));
}
