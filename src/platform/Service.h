#pragma once

#include <QtGlobal>

// A service the program or a test installs into the context. Using one that was never installed
// is a fault of the program, so it stops at once instead of answering for the user.
template <class T>
class Service {
public:
    explicit Service(const char* name)
        : m_name(name) {}

    Service& operator=(T* service) {
        m_service = service;
        return *this;
    }
    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }
    T& get() const {
        if (!m_service) qFatal("No %s service is installed", m_name);
        return *m_service;
    }
    T* installed() const { return m_service; }
    explicit operator bool() const { return m_service != nullptr; }

private:
    const char* m_name;
    T* m_service = nullptr;
};
