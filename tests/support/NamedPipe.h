#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A named pipe where a file is expected. Nothing writes to it, so a reader that opens it waits
// for ever; after a grace period a helper thread plays the writer once per waiting reader
// (opening and closing at once), so such a reader ends with nothing read and the test fails
// instead of hanging. readers() counts the readers it had to release.
class NamedPipe {
public:
    explicit NamedPipe(const QString& path,
                       std::chrono::milliseconds grace = std::chrono::seconds(2))
        : m_name(QFile::encodeName(path)) {
        m_made = ::mkfifo(m_name.constData(), 0644) == 0;
        if (m_made) m_writer = std::thread([this, grace] { serve(grace); });
    }
    ~NamedPipe() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_writer.joinable()) m_writer.join();
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool made() const { return m_made; }
    int readers() const { return m_readers; }

private:
    void serve(std::chrono::milliseconds grace) {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, grace, [this] { return m_stop; })) return;
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_stop; })) {
            // Succeeds only while a reader has the pipe open (or waits to).
            const int fd = ::open(m_name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) continue;
            ++m_readers;
            ::close(fd);
        }
    }

    QByteArray m_name;
    bool m_made = false;
    std::atomic<int> m_readers{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_writer;
};
