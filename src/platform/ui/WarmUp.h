#pragma once

#include <functional>
#include <thread>
#include <vector>

// Jobs start-up hands to other threads while it builds the windows (decoding pictures, filling
// the font database). Each runs on its own thread; all are joined when this goes, so none
// outlives the application object.
class WarmUp {
public:
    WarmUp() = default;
    WarmUp(const WarmUp&) = delete;
    WarmUp& operator=(const WarmUp&) = delete;
    ~WarmUp();

    void start(std::function<void()> job);

private:
    std::vector<std::thread> m_workers;
};
