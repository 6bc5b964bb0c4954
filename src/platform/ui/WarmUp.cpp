#include "platform/ui/WarmUp.h"

#include <system_error>

WarmUp::~WarmUp() {
    for (std::thread& t : m_workers) t.join();
}

namespace {
// Only speed is at stake here: a job that fails leaves the work to its first user.
void runQuietly(const std::function<void()>& job) {
    try {
        job();
    } catch (...) {
    }
}
} // namespace

void WarmUp::start(std::function<void()> job) {
    try {
        m_workers.emplace_back([job] { runQuietly(job); });
    } catch (const std::system_error&) {
        runQuietly(job); // no thread to be had: do it now
    }
}
