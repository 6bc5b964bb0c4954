/*
 * Keeps the last values the program showed through its windows and frame signals in plain fields
 * that a test can read. A test calls attach first: it resets the recorder, installs it as the
 * context's windows, copies the present menu states and then connects to the signals that keep the
 * fields current. Requests it doesn't override go to ScriptedWindows.
 */
#pragma once

#include "context/AppContext.h"
#include "platform/Format.h"
#include "support/ScriptedWindows.h"

#include <QMap>
#include <QStringList>
#include <memory>

// What applying a tournament and the file commands showed: the windows' requests, and the frame's
// menus, status line and champion panel as they were last set.
class WindowsRecorder : public ScriptedWindows {
public:
    // Starts afresh on `c`, as the windows it installs itself as.
    void attach(AppContext& c) {
        *this = WindowsRecorder();
        m_c = &c;
        c.windows = this;
        // Receiver of every connection below. A later attach move-assigns a fresh recorder, which
        // destroys this object and so ends the old connections; otherwise closeSimCalls would
        // count twice.
        m_watch = std::make_unique<QObject>();
        FrameState& f = c.app.frame;
        // The signals tell only of later changes, so the present state of each menu item is copied
        // before connecting.
        for (int m = 0; m < int(MenuItem::Count); ++m) {
            enabled[FrameState::itemName(MenuItem(m))] = f.enabled(MenuItem(m));
            captions[FrameState::itemName(MenuItem(m))] = f.caption(MenuItem(m));
        }
        QObject::connect(&f, &FrameState::itemChanged, m_watch.get(), [this, &f](MenuItem m) {
            enabled[FrameState::itemName(m)] = f.enabled(m);
            captions[FrameState::itemName(m)] = f.caption(m);
        });
        QObject::connect(&f, &FrameState::textChanged, m_watch.get(), [this, &f](FrameText t) {
            if (t == FrameText::StatusLine) status = f.text(t);
        });
        QObject::connect(&f, &FrameState::championChanged, m_watch.get(), [this, &f] {
            const FrameState::Champion& ch = f.champion();
            championShown = ch.shown;
            // A hidden panel leaves the three texts as they were last shown.
            if (!ch.shown) return;
            champion = ch.champion;
            winTour = ch.tourName;
            calcWinner = ch.calcWinner;
        });
        QObject::connect(&c.play.sim, &SimulatorModel::openChanged, m_watch.get(),
                         [this](bool open) { closeSimCalls += open ? 0 : 1; });
        QObject::connect(&c.play.tables, &TableModel::minutesListChanged, m_watch.get(),
                         [this, &c] {
                             const int i = c.play.tables.minuteIndex();
                             const QStringList& e = c.play.tables.minuteEntries();
                             // An index outside the entries leaves the last value, so -1 means no
                             // entry has been read since attach. An entry without a leading number
                             // gives 0.
                             if (i >= 0 && i < e.size()) tableMinutes = format::leadingWhole(e[i]).value_or(0);
                         });
    }
    WindowsRecorder& operator=(WindowsRecorder&& other) = default;
    WindowsRecorder() = default;

    void showTourSetup() override {
        ScriptedWindows::showTourSetup();
        ++setupShown;
    }

    int tableMinutes = -1;
    bool championShown = false;
    QString champion, winTour, calcWinner;
    QMap<QString, QString> captions;
    QMap<QString, bool> enabled;
    QString status;
    int closeSimCalls = 0;
    int setupShown = 0;

private:
    AppContext* m_c = nullptr;
    std::unique_ptr<QObject> m_watch;
};
