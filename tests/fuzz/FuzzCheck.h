#pragma once

#include "records/PayoutTable.h"
#include "support/TestContext.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What the fuzz targets share: the application object, the checks that abort (libFuzzer
// keeps the input that made them), and file helpers.
namespace fuzz {

inline void startApplication(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
}

inline void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// No procedure may fail while it takes a file: a report means a value got past the checks.
inline void noReports(const TestContext& t, const char* when) {
    if (t.errors.reports.isEmpty()) return;
    const RecordingErrors::Report& r = t.errors.reports.first();
    std::fprintf(stderr, "fuzz check failed: %s: %s %d %s\n", when, qPrintable(r.tag), r.number,
                 qPrintable(r.description));
    std::abort();
}

inline QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline bool within(double v, double lo, double hi) {
    return v >= lo && v <= hi; // false for NaN
}

// The cells of a payout table that are read, each within its range: each range's bound (0..64)
// and its places' shares (0..100). The ranges' arithmetic runs on them without a failure.
inline void checkPayouts(const PayoutTable& t) {
    for (int row = 1; row <= 8; ++row)
        for (int off : {payout::DoubleOffset, payout::SingleOffset}) {
            check(within(payout::Bound(t, off, row), 0, 64), "a payout bound out of range");
            for (int p = 1; p <= payout::placeCount(off); ++p)
                check(within(payout::Pct(t, off, row, p), 0, 100), "a payout share out of range");
            payout::rowBalanced(t, off, row);
        }
    for (int off : {payout::DoubleOffset, payout::SingleOffset})
        for (int players : {2, 16, 64}) {
            const int row = payout::rangeRow(t, off, players);
            check(row == 0 || (row >= payout::FirstRange && row <= 8),
                  "a range row that is no row of the table");
        }
}

// The context of a reader-level target: made once, since a fresh one per input (with its own
// folder) would cost more than the reading itself; what it recorded is cleared for each input.
inline TestContext& runContext() {
    static TestContext t;
    t.errors.reports.clear();
    t.messages.clear();
    return t;
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    check(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size(), "writing the input");
}

// The input made one record long, cut or filled with zeros, so most inputs also get past the
// length check.
inline QByteArray fitted(QByteArray bytes, int length) {
    bytes.resize(length, '\0');
    return bytes;
}

} // namespace fuzz

// Every target runs with the application object there.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApplication(argc, argv);
    return 0;
}
