// recdump: prints the fields of a data file one per line, and writes new or rewritten records.
//   recdump FILE.tor | FILE.hal      every field: "Field=value", "Field(i)=value",
//                                    "Field(i,j)=value"
//   recdump FILE.plr                 every record: "Record=n", then its fields, the parts of
//                                    an entry as "Field(i).Part=value"
//   recdump --new-tor OUT            a new tournament of a first-run hall (data folder ./Data/);
//                                    what the program would say on the way goes to standard
//                                    error
//   recdump --new-hal OUT            a first-run hall record
//   recdump --new-plr N OUT          a player database of N active players (1..9999), each
//                                    with distinct card data that the card's checks accept
//   recdump FILE.mxw                 the web keys as stored: User=, Password=, Host=, DB=
//   recdump --roundtrip IN OUT       reads IN and writes it again as OUT (same kind)
#include "BuildSettings.h"
#include "context/AppContext.h"
#include "platform/InputFile.h"
#include "platform/MessageService.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "records/HallFile.h"
#include "records/PlayerRecord.h"
#include "records/TourFile.h"
#include "records/LoadTour.h"
#include "web/WebKeys.h"

#include <cstdio>
#include <utility>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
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

    template <record::Composite C>
    void operator()(const char* name, const C& part) {
        const QString outer = m_prefix;
        m_prefix += QLatin1String(name) + m_index + QLatin1Char('.');
        const QString index = std::exchange(m_index, QString());
        C::visitFields(part, *this);
        m_index = index;
        m_prefix = outer;
    }

private:
    QTextStream& line(const char* name) {
        return out() << m_prefix << QLatin1String(name) << m_index << '=';
    }
    QString m_prefix;
    QString m_index;
};

int usage() {
    err() << "usage: recdump FILE.tor | FILE.hal | FILE.plr | FILE.mxw | --new-tor OUT | --new-hal OUT"
             " | --new-plr N OUT | --roundtrip IN OUT\n";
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
bool isPlr(const QString& path) {
    return hasSuffix(path, "plr");
}
bool isMxw(const QString& path) {
    return hasSuffix(path, "mxw");
}

int failed(const QString& message) {
    err() << message << '\n';
    return 1;
}

int readMxw(const QString& path, WebKeysRecord& r) {
    const webkeys::Read got = webkeys::read(path, r);
    return got == webkeys::Read::Ok ? 0 : failed(webkeys::notRegistered(path, got));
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

// Every record of a player database; a file that is not a whole number of records is refused.
int readPlr(const QString& path, QList<PlayerRecord>& records) {
    QFile f(path);
    if (!inputfile::open(f)) return failed(QStringLiteral("cannot read %1").arg(path));
    const QByteArray bytes = f.readAll();
    if (bytes.size() % PlayerRecLen != 0)
        return failed(QStringLiteral("%1: %2 bytes are not whole records of %3 bytes")
                          .arg(path)
                          .arg(bytes.size())
                          .arg(PlayerRecLen));
    for (qsizetype at = 0; at < bytes.size(); at += PlayerRecLen) {
        PlayerRecord r;
        record::fromBytes(r, QByteArrayView(bytes.constData() + at, PlayerRecLen));
        records.append(r);
    }
    return 0;
}

int savePlr(const QString& path, const QList<PlayerRecord>& records) {
    QByteArray bytes;
    for (const PlayerRecord& r : records) bytes += record::toBytes(r);
    if (RecordFile(path, PlayerRecLen).saveWhole(bytes) != RecordFile::Save::Ok)
        return failed(QStringLiteral("cannot write %1").arg(path));
    return 0;
}

// Letters for a number, so names (letters only) stay distinct: 0 -> "a", 26 -> "ba".
QString letters(int n) {
    QString s;
    do {
        s.prepend(QChar(u'a' + n % 26));
        n /= 26;
    } while (n > 0);
    return s;
}

// Player `id` of a made-up database: the alias, full name and evening phone are the player's
// own; every field as the card would store it.
PlayerRecord madePlayer(int id) {
    static const char* const first[] = {"Ann",  "Bob", "Carl", "Dina", "Eve",  "Frank", "Gus",
                                        "Hana", "Ivan", "Jill", "Kurt", "Lena", "Max",   "Nora",
                                        "Otto", "Pia",  "Quin", "Rosa", "Sam",  "Tess"};
    static const char* const last[] = {"Smith", "Nguyen", "Garcia", "Brown", "Dubois",
                                       "Keller", "Olsen", "Moreau", "Rossi", "Tanaka",
                                       "Novak", "Ortiz", "Walsh"};
    static const char* const cities[] = {"Springfield", "Riverton", "Lakeside", "Hillview"};
    const int f = (id - 1) % 20;
    const int l = ((id - 1) / 20) % 13;
    const QString name = QString::fromLatin1(first[f]);
    QString tag = letters(id);
    tag[0] = tag[0].toUpper();
    PlayerRecord r;
    r.Active = -1;
    r.Alias = name.left(3) + QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0'));
    r.FullName = name + u' ' + QString::fromLatin1(last[l]) + u'-' + tag;
    r.Street = QStringLiteral("%1 Cue Street").arg(id);
    r.City = QString::fromLatin1(cities[id % 4]);
    r.State = QStringLiteral("Ontario");
    r.Zip = QStringLiteral("K%1A 1B%2").arg(id % 10).arg(id % 7);
    r.PhoneDay = QStringLiteral("555-1%1").arg(id, 4, 10, QLatin1Char('0'));
    r.Ext = QString::number(id % 100);
    r.PhoneEvg = QStringLiteral("555-2%1").arg(id, 4, 10, QLatin1Char('0'));
    r.Email = r.Alias.text().toLower() + QStringLiteral("@example.com");
    r.EmailTours = id % 2 ? -1 : 0;
    r.Handicap = QString::number(id % 9);
    r.Note = id % 5 ? QString() : QStringLiteral("Plays on Tuesdays");
    r.Male = id % 3 ? -1 : 0;
    r.Female = id % 3 ? 0 : -1;
    // A few past results for every third player, the newest last.
    if (id % 3 == 1) {
        for (int e = 1; e <= 3; ++e) {
            HistoryEntry& h = r.History(e);
            h.Used = -1;
            h.Date = QStringLiteral("Mar %1/26").arg(e + 2);
            h.Prize = e == 2 ? 0 : 40.0 * e;
            h.Place = e == 1 ? QStringLiteral("1st") : QStringLiteral("5th-6th");
            h.Tour = QStringLiteral("Weekly %1").arg(e);
        }
    }
    return r;
}

int newPlr(const QString& count, const QString& path) {
    bool ok = false;
    const int n = count.toInt(&ok);
    if (!ok || n < 1 || n > 9999)
        return failed(QStringLiteral("the number of players must be 1 to 9999, not %1").arg(count));
    QList<PlayerRecord> records;
    records.reserve(n);
    for (int id = 1; id <= n; ++id) records.append(madePlayer(id));
    records[0].DbId = QStringLiteral("RCD00001");
    records[0].RecordCount = qint16(n);
    return savePlr(path, records);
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

// So does every message the program would show while it makes it (a data folder whose player
// database cannot be used, say); each box takes its first button.
class StderrMessages : public MessageService {
public:
    int show(const QString& text, int style, const QString&) override {
        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
        return Msg::firstAnswer(style);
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
        StderrMessages messages;
        c.errors = &errors;
        c.messages = &messages;
        c.setAppPath(QDir::currentPath());
        c.myhall.setFirstRunValues(QStringLiteral(MAROVEX_INFO_URL), calcutta::builtinDouble(),
                                   calcutta::builtinSingle());
        LoadTour(TourLoad::NewBlank);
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
    if (args.size() == 3 && args[0] == QLatin1String("--new-plr")) return newPlr(args[1], args[2]);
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
        if (isPlr(args[1])) {
            QList<PlayerRecord> records;
            if (int rc = readPlr(args[1], records)) return rc;
            return savePlr(args[2], records);
        }
        if (isMxw(args[1])) {
            WebKeysRecord r;
            if (int rc = readMxw(args[1], r)) return rc;
            if (webkeys::write(args[2], r) != RecordFile::Save::Ok)
                return failed(QStringLiteral("cannot write %1").arg(args[2]));
            return 0;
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
    if (isPlr(args[0])) {
        QList<PlayerRecord> records;
        if (int rc = readPlr(args[0], records)) return rc;
        for (qsizetype n = 0; n < records.size(); ++n) {
            out() << "Record=" << n + 1 << '\n';
            dump(records[n]);
        }
        return 0;
    }
    if (isMxw(args[0])) {
        WebKeysRecord r;
        if (int rc = readMxw(args[0], r)) return rc;
        return dump(r);
    }
    return failed(QStringLiteral("not a known file kind: %1").arg(args[0]));
}
