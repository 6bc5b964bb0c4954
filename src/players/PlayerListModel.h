#pragma once

#include "players/PlayerList.h"

#include <QAbstractListModel>

// The player list List1 as a list model: the lines in the list's order, each with its player.
// Rebuilding replaces them all at once; adding a player inserts one line in its sorted place;
// a line rewritten after a save keeps its place until the next rebuild.
class PlayerListModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int PlayerIdRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int count() const { return int(m_lines.size()); }
    const playerlist::Line& line(int row) const { return m_lines.at(row); }
    const QList<playerlist::Line>& lines() const { return m_lines; }
    // The first row that stands for player `id`; -1 when none does.
    int rowOfPlayer(int id) const { return playerlist::lineOfPlayer(m_lines, id); }

    // Every line replaced by `lines`, already in the list's order.
    void reset(QList<playerlist::Line> lines);
    void clear() { reset({}); }
    // Inserts a line where the sorted list puts it; returns its row.
    int add(const playerlist::Line& line);
    // Rewrites row `row` in place; a row outside the list is left alone (false).
    bool replace(int row, const playerlist::Line& line);

private:
    QList<playerlist::Line> m_lines;
};
