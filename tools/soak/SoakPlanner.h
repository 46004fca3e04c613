#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Tools::Soak {

/// The board as a player reads it, and a model of what a drop does to it: the block lands on
/// its column, then falls and merges settle as the game settles them (a block takes in every
/// equal block beside it or below it and rises one level for each, up to the goal; the most
/// recently moved block takes first; the board falls after each round). Coins and chests are
/// passed through by a falling block and count as empty; a raise-top lifts the block that
/// lands on it by one level.
class PlannedBoard {
public:
    static constexpr int columns = 5;
    static constexpr int rows = 8;
    static constexpr int bottomRow = rows - 1;
    static constexpr int raiseTop = -1;

    explicit PlannedBoard(int goalLevel) : goal(goalLevel) {
        for (auto& column : cells)
            column.fill(Cell{});
    }

    /// A block (level above 0) or a raise-top (`raiseTop`) standing on a cell.
    void Put(int x, int y, int level) {
        if (x >= 0 && x < columns && y >= 0 && y < rows)
            cells[x][y] = Cell{level, ++clock};
    }

    int At(int x, int y) const { return x >= 0 && x < columns && y >= 0 && y < rows ? cells[x][y].level : 0; }

    /// The row a unit dropped on the column stops at; below 1 when the column has no room.
    int Landing(int x) const {
        int y = bottomRow;
        while (y >= 0 && cells[x][y].level != 0)
            --y;
        return y;
    }

    bool HasRoom(int x) const { return cells[x][1].level == 0; }
    bool Dead() const {
        for (int x = 0; x < columns; ++x)
            if (HasRoom(x))
                return false;
        return true;
    }

    int Highest() const {
        int best = 0;
        for (const auto& column : cells)
            for (const Cell& cell : column)
                best = std::max(best, cell.level);
        return best;
    }

    int Empty() const {
        int count = 0;
        for (const auto& column : cells)
            for (int y = 1; y < rows; ++y)
                count += column[y].level == 0 ? 1 : 0;
        return count;
    }

    /// Drops a block or a raise-top on the column and settles the board; false where the
    /// column has no room.
    bool Drop(int x, int level) {
        if (x < 0 || x >= columns)
            return false;
        const int y = Landing(x);
        if (y < 1)
            return false;
        Put(x, y, level);
        Settle();
        return true;
    }

    /// Takes every block of the level off the board, as the bomb does, and settles.
    void Clear(int level) {
        for (auto& column : cells)
            for (Cell& cell : column)
                if (cell.level == level)
                    cell = Cell{};
        Settle();
    }

    /// How good the board is to go on playing from, for a player after the goal: high when
    /// the goal is made, very low when the board is full; otherwise room first, then big
    /// blocks kept low and in reach, then steps of one level between neighbours that the next
    /// drops can close.
    double Worth() const {
        // The goal made, the blocks left over are carried into the next stage, dealt anew.
        if (Highest() >= goal)
            return 1e9 + 100.0 * Empty();
        if (Dead())
            return -1e9;
        double worth = 0;
        int free = 0;
        for (int x = 0; x < columns; ++x) {
            const int height = bottomRow - Landing(x);
            free += HasRoom(x) ? 1 : 0;
            if (height >= 5)
                worth -= 40.0 * (height - 4) * (height - 4);
            for (int y = bottomRow; y >= 1; --y) {
                const int level = cells[x][y].level;
                if (level <= 0)
                    continue;
                // A bigger block on a smaller one shuts the smaller in.
                const int above = cells[x][y - 1].level;
                if (above > level)
                    worth -= 6.0 * (above - level);
                const int right = x + 1 < columns ? cells[x + 1][y].level : 0;
                if (right > 0 && std::abs(right - level) == 1)
                    worth += 4.0;
                if (above > 0 && above == level - 1)
                    worth += 5.0;
                // Value grows twice as fast as the level: the big blocks make the goal.
                worth += 3.0 * static_cast<double>(1 << std::min(level, 24)) /
                         static_cast<double>(1 << std::min(std::max(goal - 3, 1), 24));
            }
        }
        if (free <= 2)
            worth -= 120.0 * (3 - free);
        worth += 18.0 * Empty() + 30.0 * Highest();
        return worth;
    }

private:
    struct Cell {
        int level = 0;
        int stamp = 0;
    };

    void Fall() {
        for (int x = 0; x < columns; ++x) {
            int to = bottomRow;
            for (int y = bottomRow; y >= 0; --y) {
                if (cells[x][y].level == 0)
                    continue;
                if (to != y) {
                    cells[x][to] = Cell{cells[x][y].level, ++clock};
                    cells[x][y] = Cell{};
                }
                --to;
            }
        }
    }

    // One round of merges and raises; false when nothing changed.
    bool MergeRound() {
        struct Mover {
            int x, y, order;
        };
        std::vector<Mover> order;
        for (int x = 0; x < columns; ++x)
            for (int y = 0; y < rows; ++y)
                if (cells[x][y].level > 0) {
                    int equal = 0;
                    for (auto [nx, ny] : Neighbours(x, y))
                        equal += At(nx, ny) == cells[x][y].level ? 1 : 0;
                    // A block with two equal neighbours goes ahead of the rest.
                    order.push_back({x, y, cells[x][y].stamp + (equal >= 2 ? 1000000 : 0)});
                }
        std::stable_sort(order.begin(), order.end(),
                         [](const Mover& a, const Mover& b) { return a.order > b.order; });
        std::array<std::array<bool, rows>, columns> taken{};
        bool changed = false;
        for (const Mover& mover : order) {
            Cell& centre = cells[mover.x][mover.y];
            if (taken[mover.x][mover.y] || centre.level <= 0)
                continue;
            int absorbed = 0;
            for (auto [nx, ny] : Neighbours(mover.x, mover.y))
                if (At(nx, ny) == centre.level && !taken[nx][ny]) {
                    cells[nx][ny] = Cell{};
                    taken[nx][ny] = true;
                    ++absorbed;
                }
            if (absorbed == 0 && mover.y + 1 < rows && cells[mover.x][mover.y + 1].level == raiseTop) {
                cells[mover.x][mover.y + 1] = Cell{};
                absorbed = 1;
            }
            if (absorbed == 0)
                continue;
            centre.level = std::min(centre.level + absorbed, goal);
            centre.stamp = ++clock;
            taken[mover.x][mover.y] = true;
            changed = true;
        }
        return changed;
    }

    static std::array<std::pair<int, int>, 3> Neighbours(int x, int y) {
        return {std::pair{x - 1, y}, std::pair{x + 1, y}, std::pair{x, y + 1}};
    }

    void Settle() {
        do
            Fall();
        while (MergeRound());
    }

    int goal;
    int clock = 0;
    std::array<std::array<Cell, rows>, columns> cells;
};

/// The column among those given for the falling unit that leaves the best board after it and
/// the next unit, each dropped where it serves best; none when no column takes it.
inline std::optional<int> BestColumn(const PlannedBoard& board, int current, std::optional<int> next,
                                     const std::vector<int>& candidates) {
    std::optional<int> best;
    double bestWorth = -1e18;
    for (int x : candidates) {
        PlannedBoard after = board;
        if (!after.Drop(x, current))
            continue;
        double worth = after.Worth();
        if (next && worth > -1e9 && worth < 1e9) {
            double bestNext = -1e18;
            for (int x2 = 0; x2 < PlannedBoard::columns; ++x2) {
                PlannedBoard then = after;
                if (then.Drop(x2, *next))
                    bestNext = std::max(bestNext, then.Worth());
            }
            if (bestNext > -1e18)
                worth = 0.25 * worth + 0.75 * bestNext;
        }
        if (worth > bestWorth) {
            bestWorth = worth;
            best = x;
        }
    }
    return best;
}

}  // namespace Tools::Soak
