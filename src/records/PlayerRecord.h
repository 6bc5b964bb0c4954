#pragma once

#include "platform/Arr.h"
#include "platform/FixedText.h"
#include "platform/RecordCodec.h"

#include <QtGlobal>

// One tournament result in a player's history.
struct HistoryEntry {
    qint16 Used = 0; // -1 holds a result
    FixedText<9> Date;
    double Prize = 0;
    FixedText<13> Place;
    FixedText<12> Tour;

    template <class Self, class V>
    static constexpr void visitFields(Self& r, V&& v) {
        v("Used", r.Used);
        v("Date", r.Date);
        v("Prize", r.Prize);
        v("Place", r.Place);
        v("Tour", r.Tour);
    }

    static constexpr int length = 44;
    friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

// One player of Player.plr, byte for byte; the record number is the player id. Record 1 also
// carries the database's id and its count of records.
struct PlayerRecord {
    FixedText<8> DbId;      // record 1 only
    qint16 Active = 0;      // -1 holds a player
    qint16 Male = 0;        // -1 / 0
    qint16 Female = 0;      // -1 / 0
    qint16 RecordCount = 0; // record 1 only: the highest player id
    qint16 Reserved1 = 0;   // kept as read
    FixedText<8> Alias;
    FixedText<25> FullName; // 25 NULs when never written
    FixedText<30> Street;
    FixedText<20> City;
    FixedText<20> State;
    FixedText<12> Zip;
    FixedText<13> PhoneDay;
    FixedText<5> Ext;
    FixedText<13> PhoneEvg;
    FixedText<50> Email;
    qint16 EmailTours = 0; // -1 wants to hear of new tournaments
    FixedText<6> Handicap;
    FixedText<65> Note;
    // Kept as read: nothing uses them.
    Arr<qint32, 10> Spare1;
    Arr<qint16, 10> Spare2;
    Arr<FixedText<20>, 10> Spare3;
    Arr<qint16, 10> Spare4;
    Arr<HistoryEntry, 25> History; // 1..25 used, 0 stays zero
    qint16 AliasChanged = 0;       // -1 once the alias was changed

    template <class Self, class V>
    static constexpr void visitFields(Self& r, V&& v) {
        v("DbId", r.DbId);
        v("Active", r.Active);
        v("Male", r.Male);
        v("Female", r.Female);
        v("RecordCount", r.RecordCount);
        v("Reserved1", r.Reserved1);
        v("Alias", r.Alias);
        v("FullName", r.FullName);
        v("Street", r.Street);
        v("City", r.City);
        v("State", r.State);
        v("Zip", r.Zip);
        v("PhoneDay", r.PhoneDay);
        v("Ext", r.Ext);
        v("PhoneEvg", r.PhoneEvg);
        v("Email", r.Email);
        v("EmailTours", r.EmailTours);
        v("Handicap", r.Handicap);
        v("Note", r.Note);
        v("Spare1", r.Spare1);
        v("Spare2", r.Spare2);
        v("Spare3", r.Spare3);
        v("Spare4", r.Spare4);
        v("History", r.History);
        v("AliasChanged", r.AliasChanged);
    }

    static constexpr int length = 1741;
    static constexpr int historySize = 25;

    friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;

    // Appends a result in the first free entry of 1..25; when all are used the oldest goes,
    // the others move down by one and the new one is entry 25.
    void appendHistory(const HistoryEntry& entry);
};

constexpr int PlayerRecLen = PlayerRecord::length;
