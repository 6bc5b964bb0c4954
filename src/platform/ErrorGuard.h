#pragma once

#include "platform/RunError.h"

#include <QString>
#include <new>
#include <stdexcept>

// Where the guard sends a failure: the error reporter of the program, or a recorder in tests.
class ErrorSink {
public:
    virtual ~ErrorSink() = default;
    virtual void report(const RunError& error, const QString& procedureTag) = 0;
};

namespace errorguard {

// Runs one step of a procedure that reports and carries on: a failure inside the step reaches
// the sink under the procedure's tag, and the caller goes on with its next step.
template <class F>
bool step(ErrorSink* sink, const QString& tag, F&& fn) {
    auto send = [&](const RunError& e) {
        if (sink) sink->report(e, tag);
    };
    try {
        fn();
        return true;
    } catch (const RunError& e) {
        send(e);
    } catch (const std::out_of_range& e) {
        send(RunError(RunError::SubscriptOutOfRange, QString::fromLocal8Bit(e.what())));
    } catch (const std::bad_alloc&) {
        send(RunError(7, QStringLiteral("Out of memory")));
    } catch (const std::exception& e) {
        send(RunError(0, QString::fromLocal8Bit(e.what())));
    }
    return false;
}

} // namespace errorguard
