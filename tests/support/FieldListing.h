#pragma once

#include "platform/Arr.h"
#include "platform/FixedText.h"
#include "platform/RecordCodec.h"
#include "support/Bytes.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QTest>

// A listing of a record's values written beside a known-answer file, one "Field=value",
// "Field(i)=value" or "Field(i,j)=value" line per element in file order. A test names each
// member of the record itself and compares it with the listing, or assigns it the listed value,
// so a field read into or written from the wrong member shows.
class FieldListing {
public:
    explicit FieldListing(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return;
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            const qsizetype eq = line.indexOf(u'=');
            m_values.insert(line.left(eq), line.mid(eq + 1));
        }
    }
    qsizetype size() const { return m_values.size(); }

    // Compares member `name` with the listing; differences gather in wrong().
    template <class T>
    void compare(const char* name, const T& member) {
        each(name, member, [this](const QString& k, const auto& v) { check(k, v); });
    }
    // Gives member `name` its listed values.
    template <class T>
    void assign(const char* name, T& member) {
        each(name, member, [this](const QString& k, auto& v) { take(k, v); });
    }

    // What differed, and the listed elements no member was compared with or assigned to.
    QStringList wrong() const {
        QStringList w = m_wrong;
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
            if (!m_seen.contains(it.key())) w << it.key() + QStringLiteral(": not named");
        return w;
    }

private:
    template <class T, class F>
    void each(const char* name, T& member, F&& leaf) {
        leaf(QLatin1String(name), member);
    }
    template <class T, int Hi, class F>
    void each(const char* name, Arr<T, Hi>& a, F&& leaf) {
        for (int i = 0; i <= Hi; ++i)
            leaf(QLatin1String(name) + QStringLiteral("(%1)").arg(i), a(i));
    }
    template <class T, int Hi, class F>
    void each(const char* name, const Arr<T, Hi>& a, F&& leaf) {
        for (int i = 0; i <= Hi; ++i)
            leaf(QLatin1String(name) + QStringLiteral("(%1)").arg(i), a(i));
    }
    template <class T, int A, int B, class F>
    void each(const char* name, Arr2<T, A, B>& a, F&& leaf) {
        for (int j = 0; j <= B; ++j)
            for (int i = 0; i <= A; ++i)
                leaf(QLatin1String(name) + QStringLiteral("(%1,%2)").arg(i).arg(j), a(i, j));
    }
    template <class T, int A, int B, class F>
    void each(const char* name, const Arr2<T, A, B>& a, F&& leaf) {
        for (int j = 0; j <= B; ++j)
            for (int i = 0; i <= A; ++i)
                leaf(QLatin1String(name) + QStringLiteral("(%1,%2)").arg(i).arg(j), a(i, j));
    }

    QString listed(const QString& k) {
        if (!m_values.contains(k)) m_wrong << k + QStringLiteral(": not listed");
        m_seen.insert(k);
        return m_values.value(k);
    }
    void differ(const QString& k, const QString& actual, const QString& expected) {
        m_wrong << k + QStringLiteral(": ") + actual + QStringLiteral(", listed ") + expected;
    }
    void check(const QString& k, qint16 v) { checkNumber(k, QString::number(v)); }
    void check(const QString& k, qint32 v) { checkNumber(k, QString::number(v)); }
    void check(const QString& k, double v) {
        const QString e = listed(k);
        if (e.toDouble() != v) differ(k, QString::number(v, 'g', 17), e);
    }
    template <int N>
    void check(const QString& k, const FixedText<N>& t) {
        checkNumber(k, t.text());
    }
    void checkNumber(const QString& k, const QString& actual) {
        const QString e = listed(k);
        if (e != actual) differ(k, actual, e);
    }
    void take(const QString& k, qint16& v) { v = listed(k).toShort(); }
    void take(const QString& k, qint32& v) { v = listed(k).toInt(); }
    void take(const QString& k, double& v) { v = listed(k).toDouble(); }
    template <int N>
    void take(const QString& k, FixedText<N>& t) {
        t = listed(k);
    }

    QMap<QString, QString> m_values;
    QSet<QString> m_seen;
    QStringList m_wrong;
};

// Every field of a record R reads and writes its own value: `image` is a known file in which
// each field and element holds a value of its own, listed (`listed` elements) in `image`.txt;
// `eachMember(r, f)` calls f(name, member) for every member of R, named by itself rather than
// through the record's own field list. Read, each member shows its listed value; given the
// listed values, the record writes the file byte for byte.
namespace everyfield {

template <class R, class EachMember>
void readsItsOwnValue(const QString& image, qsizetype listed, EachMember&& eachMember) {
    R r;
    record::fromBytes(r, readAll(image));
    FieldListing listing(image + QStringLiteral(".txt"));
    QCOMPARE(listing.size(), listed);
    eachMember(r, [&](const char* name, const auto& m) { listing.compare(name, m); });
    const QStringList wrong = listing.wrong();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 8).join(u'\n')));
}

template <class R, class EachMember>
void writesItsOwnValue(const QString& image, EachMember&& eachMember) {
    R r;
    FieldListing listing(image + QStringLiteral(".txt"));
    eachMember(r, [&](const char* name, auto& m) { listing.assign(name, m); });
    QVERIFY(listing.wrong().isEmpty());
    const QByteArray expected = readAll(image);
    const QByteArray written = record::toBytes(r);
    QCOMPARE(written.size(), expected.size());
    for (int i = 0; i < written.size(); ++i)
        if (written[i] != expected[i])
            QFAIL(qPrintable(QStringLiteral("first difference at byte %1").arg(i)));
}

} // namespace everyfield
