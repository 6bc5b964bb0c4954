// recdump: prints the fields of a data file one per line, and writes new or rewritten records.
//   recdump FILE.tor                 every field, "Field=value", "Field(i)=value", "Field(i,j)=value"
//   recdump --new-tor OUT            a new tournament (data folder: ./Data/)
//   recdump --roundtrip IN OUT       reads IN and writes it again as OUT
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "records/NewTour.h"
#include "records/TourFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}
QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

class Dumper {
public:
    void operator()(const char* name, qint16 v) { line(name) << v << '\n'; }
    void operator()(const char* name, qint32 v) { line(name) << v << '\n'; }
    void operator()(const char* name, double v) {
        line(name) << QString::number(v, 'f', 6) << '\n';
    }
    template <int N>
    void operator()(const char* name, const FixedText<N>& t) {
        line(name) << t.text() << '\n';
    }
    template <class T, int Hi>
    void operator()(const char* name, const Arr<T, Hi>& a) {
        for (int i = 0; i <= Hi; ++i) {
            m_index = QStringLiteral("(%1)").arg(i);
            (*this)(name, a(i));
        }
        m_index.clear();
    }
    template <class T, int A, int B>
    void operator()(const char* name, const Arr2<T, A, B>& a) {
        for (int j = 0; j <= B; ++j)
            for (int i = 0; i <= A; ++i) {
                m_index = QStringLiteral("(%1,%2)").arg(i).arg(j);
                (*this)(name, a(i, j));
            }
        m_index.clear();
    }

private:
    QTextStream& line(const char* name) {
        return out() << QLatin1String(name) << m_index << '=';
    }
    QString m_index;
};

int usage() {
    err() << "usage: recdump FILE.tor | --new-tor OUT | --roundtrip IN OUT\n";
    return 2;
}

bool isTor(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("tor"), Qt::CaseInsensitive) == 0;
}

int failed(const QString& message) {
    err() << message << '\n';
    return 1;
}

int saveTor(const QString& path, const TourRecord& r) {
    if (tourfile::write(path, r) != RecordFile::Save::Ok)
        return failed(QStringLiteral("cannot write %1").arg(path));
    return 0;
}

int readTor(const QString& path, TourRecord& r) {
    QString why;
    if (!tourfile::read(path, r, &why)) return failed(why);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--new-tor")) {
        TourRecord r;
        setNewTourValues(r, QDir::currentPath() + QStringLiteral("/Data/"));
        return saveTor(args[1], r);
    }
    if (args.size() == 3 && args[0] == QLatin1String("--roundtrip")) {
        if (!isTor(args[1])) return failed(QStringLiteral("not a known file kind: %1").arg(args[1]));
        TourRecord r;
        if (int rc = readTor(args[1], r)) return rc;
        return saveTor(args[2], r);
    }
    if (args.size() != 1 || args[0].startsWith(QLatin1String("--"))) return usage();
    if (!isTor(args[0])) return failed(QStringLiteral("not a known file kind: %1").arg(args[0]));
    TourRecord r;
    if (int rc = readTor(args[0], r)) return rc;
    Dumper d;
    TourRecord::visitFields(r, d);
    out().flush();
    return 0;
}
