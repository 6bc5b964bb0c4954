#pragma once

#include "platform/Arr.h"
#include "platform/FixedText.h"
#include "platform/RunError.h"

#include <QByteArray>
#include <QtEndian>
#include <concepts>
#include <cstring>

// Byte images of fixed-length records. A record type lists its fields in file order through
//     template <class Self, class V> static constexpr void visitFields(Self& r, V&& v)
// calling v("Name", r.Name) for each; the same list drives the writer, the reader, the length
// check and the dump tool. Fields: qint16 (integers and flags), qint32, double, FixedText<N>,
// a part record (a type with its own field list and length) and Arr / Arr2 of those,
// little-endian, with no gap between fields.
namespace record {

// A record laid out inside another one, element by element (a player's history entries).
template <class T>
concept Composite = requires {
    { T::length } -> std::convertible_to<int>;
};

template <class T>
struct Wire;
template <Composite T>
struct Wire<T> {
    static constexpr int size = T::length;
};
template <>
struct Wire<qint16> {
    static constexpr int size = 2;
};
template <>
struct Wire<qint32> {
    static constexpr int size = 4;
};
template <>
struct Wire<double> {
    static constexpr int size = 8;
};
template <int N>
struct Wire<FixedText<N>> {
    static constexpr int size = N;
};
template <class T, int Hi>
struct Wire<Arr<T, Hi>> {
    static constexpr int size = Arr<T, Hi>::size * Wire<T>::size;
};
template <class T, int A, int B>
struct Wire<Arr2<T, A, B>> {
    static constexpr int size = Arr2<T, A, B>::size * Wire<T>::size;
};

struct Sizer {
    int total = 0;
    template <class T>
    constexpr void operator()(const char*, const T&) {
        total += Wire<T>::size;
    }
};

// The length of R's byte image, computed from its field list at compile time.
template <class R>
constexpr int wireLength() {
    R r{};
    Sizer s;
    R::visitFields(r, s);
    return s.total;
}

class Writer {
public:
    explicit Writer(int length)
        : m_buf(length, '\0') {}
    QByteArray take() {
        if (m_pos != m_buf.size()) throw RunError(0, QStringLiteral("record image incomplete"));
        return std::move(m_buf);
    }

    void operator()(const char*, qint16 v) { put(qToLittleEndian(v)); }
    void operator()(const char*, qint32 v) { put(qToLittleEndian(v)); }
    void operator()(const char*, double v) {
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        put(qToLittleEndian(bits));
    }
    template <int N>
    void operator()(const char*, const FixedText<N>& t) {
        raw(t.data(), N);
    }
    template <Composite C>
    void operator()(const char*, const C& part) {
        C::visitFields(part, *this);
    }
    template <class A>
    requires requires(const A& a) { a.begin(); }
    void operator()(const char* name, const A& a) {
        for (const auto& e : a) (*this)(name, e);
    }

private:
    template <class T>
    void put(T v) {
        raw(reinterpret_cast<const char*>(&v), sizeof v);
    }
    void raw(const char* p, int n) {
        if (m_pos + n > m_buf.size()) throw RunError(0, QStringLiteral("record image overflow"));
        std::memcpy(m_buf.data() + m_pos, p, size_t(n));
        m_pos += n;
    }
    QByteArray m_buf;
    int m_pos = 0;
};

class Reader {
public:
    explicit Reader(QByteArrayView bytes)
        : m_bytes(bytes) {}
    bool atEnd() const { return m_pos == m_bytes.size(); }

    void operator()(const char*, qint16& v) { v = qFromLittleEndian<qint16>(take(2)); }
    void operator()(const char*, qint32& v) { v = qFromLittleEndian<qint32>(take(4)); }
    void operator()(const char*, double& v) {
        const quint64 bits = qFromLittleEndian<quint64>(take(8));
        std::memcpy(&v, &bits, 8);
    }
    template <int N>
    void operator()(const char*, FixedText<N>& t) {
        std::memcpy(t.data(), take(N), N);
    }
    template <Composite C>
    void operator()(const char*, C& part) {
        C::visitFields(part, *this);
    }
    template <class A>
    requires requires(A& a) { a.begin(); }
    void operator()(const char* name, A& a) {
        for (auto& e : a) (*this)(name, e);
    }

private:
    const char* take(int n) {
        if (m_pos + n > m_bytes.size()) throw RunError(0, QStringLiteral("record image too short"));
        const char* p = m_bytes.data() + m_pos;
        m_pos += n;
        return p;
    }
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

template <class R>
QByteArray toBytes(const R& r) {
    Writer w(R::length);
    R::visitFields(r, w);
    return w.take();
}

// Replaces every field of r from an image of exactly R::length bytes.
template <class R>
void fromBytes(R& r, QByteArrayView bytes) {
    if (bytes.size() != R::length)
        throw RunError(0, QStringLiteral("record image of %1 bytes, %2 expected")
                              .arg(bytes.size())
                              .arg(R::length));
    Reader rd(bytes);
    R::visitFields(r, rd);
}

} // namespace record
