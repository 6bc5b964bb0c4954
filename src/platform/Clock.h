#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// The time of day and the date, as one reading so that the two always belong together.
class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;

    QTime timeOfDay() const { return now().time(); }
    QDate date() const { return now().date(); }
    // Seconds, with their fraction, on a count that runs on across midnight and clock changes.
    virtual double seconds() const { return double(now().toMSecsSinceEpoch()) / 1000.0; }
};

// The computer's own clock.
class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    // The same count without a detour through the local time (and its zone, asked of the
    // system each time): the table clocks and every save read it.
    double seconds() const override { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }
};

// The clock every context starts with.
Clock& systemClock();
