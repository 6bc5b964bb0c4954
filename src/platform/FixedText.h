#pragma once

#include "platform/Cp1252.h"

#include <QString>
#include <array>
#include <cstring>

// A fixed-width text field of a record, held as its bytes on disk: assigned text is encoded,
// padded with blanks and cut to the width; a field never assigned holds NUL bytes.
template <int N>
class FixedText {
public:
    static constexpr int width = N;

    FixedText& operator=(QStringView text) {
        assign(text);
        return *this;
    }
    FixedText& operator=(const QString& text) { return *this = QStringView(text); }

    void assign(QStringView text) {
        const qsizetype n = encodeCp1252Into(text, m_bytes.data(), N);
        std::memset(m_bytes.data() + n, ' ', size_t(N - n));
    }

    // The value as stored, padding included.
    QString raw() const { return decodeCp1252(QByteArrayView(m_bytes.data(), N)); }

    // The value as readers see it: without the blanks (and NULs) around it.
    QString text() const {
        int b = 0, e = N;
        while (b < e && isPad(m_bytes[size_t(b)])) ++b;
        while (e > b && isPad(m_bytes[size_t(e - 1)])) --e;
        return decodeCp1252(QByteArrayView(m_bytes.data() + b, e - b));
    }

    // Blank after trimming, or never assigned.
    bool isEmpty() const {
        for (char c : m_bytes)
            if (!isPad(c)) return false;
        return true;
    }

    const char* data() const { return m_bytes.data(); }
    char* data() { return m_bytes.data(); }
    friend bool operator==(const FixedText&, const FixedText&) = default;

private:
    static constexpr bool isPad(char c) { return c == ' ' || c == '\0'; }
    std::array<char, N> m_bytes{};
};
