// recdump: prints the fields of a data file one per line, and writes new or rewritten records.
//   recdump FILE.tor | FILE.hal      every field: "Field=value", "Field(i)=value",
//                                    "Field(i,j)=value"
//   recdump --new-tor OUT            a new tournament of a first-run hall (data folder ./Data/)
//   recdump --new-hal OUT            a first-run hall record
//   recdump --roundtrip IN OUT       reads IN and writes it again as OUT (same kind)
#include "BuildSettings.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "records/HallFile.h"
#include "context/AppContext.h"
#include "records/TourReset.h"
#include "records/TourFile.h"

#include <cstdio>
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
    QTextStream& line(const char* name) { return out() << QLatin1String(name) << m_index << '='; }
    QString m_index;
};

int usage() {
    err() << "usage: recdump FILE.tor | FILE.hal | --new-tor OUT | --new-hal OUT"
             " | --roundtrip IN OUT\n";
    return 2;
}

bool hasSuffix(const QString& path, const char* suffix) {
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}
bool isTor(const QString& path) {
    return hasSuffix(path, "tor");
}
bool isHal(const QString& path) {
    return hasSuffix(path, "hal");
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

int saveHal(const QString& path, const HallRecord& r) {
    if (hallfile::write(path, r) != RecordFile::Save::Ok)
        return failed(QStringLiteral("cannot write %1").arg(path));
    return 0;
}

int readHal(const QString& path, HallRecord& r) {
    QString why;
    switch (hallfile::read(path, r, &why)) {
    case hallfile::Read::Ok: return 0;
    case hallfile::Read::Missing:
        return failed(QStringLiteral("The hall file %1 is missing or empty.").arg(path));
    case hallfile::Read::Damaged: break;
    }
    return failed(why);
}

template <class R>
int dump(const R& r) {
    Dumper d;
    R::visitFields(r, d);
    out().flush();
    return 0;
}

// A failure while the blank tournament is made goes to standard error.
class StderrErrors : public ErrorSink {
public:
    void report(const RunError& e, const QString& tag) override {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(tag), qUtf8Printable(e.description()));
    }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--new-tor")) {
        // What the program holds after making a blank tournament on its first run.
        AppContext c;
        AppContext::install(&c);
        StderrErrors errors;
        c.errors = &errors;
        c.setAppPath(QDir::currentPath());
        c.myhall.setFirstRunValues(QStringLiteral(MAROVEX_INFO_URL), calcutta::builtinDouble(),
                                   calcutta::builtinSingle());
        LoadTour(-1);
        const int rc = saveTor(args[1], c.mytour);
        AppContext::install(nullptr);
        return rc;
    }
    if (args.size() == 2 && args[0] == QLatin1String("--new-hal")) {
        HallRecord r;
        r.setFirstRunValues(QStringLiteral(MAROVEX_INFO_URL), calcutta::builtinDouble(),
                            calcutta::builtinSingle());
        return saveHal(args[1], r);
    }
    if (args.size() == 3 && args[0] == QLatin1String("--roundtrip")) {
        if (isTor(args[1])) {
            TourRecord r;
            if (int rc = readTor(args[1], r)) return rc;
            return saveTor(args[2], r);
        }
        if (isHal(args[1])) {
            HallRecord r;
            if (int rc = readHal(args[1], r)) return rc;
            return saveHal(args[2], r);
        }
        return failed(QStringLiteral("not a known file kind: %1").arg(args[1]));
    }
    if (args.size() != 1 || args[0].startsWith(QLatin1String("--"))) return usage();
    if (isTor(args[0])) {
        TourRecord r;
        if (int rc = readTor(args[0], r)) return rc;
        return dump(r);
    }
    if (isHal(args[0])) {
        HallRecord r;
        if (int rc = readHal(args[0], r)) return rc;
        return dump(r);
    }
    return failed(QStringLiteral("not a known file kind: %1").arg(args[0]));
}
