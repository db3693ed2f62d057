/*
 * Gives each Tracked a cell with its id and address, against which handles check their own id.
 * Expiring clears the cell and returns it to the pool. Its next user gets a higher id, so old
 * handles still read as empty.
 */
#include "engine/base/Ref.h"

#include "engine/base/Failure.h"
#include "engine/base/Strings.h"

#include <deque>
#include <vector>

namespace {

/// Cells are reused but never freed, so a stale handle always has one to look at.
template <class Cell> struct CellPool {
    // A deque, because growing at the end leaves the cells that handles point to in place.
    std::deque<Cell> cells;
    std::vector<Cell*> unused;
    std::uint64_t lastId = 0;

    static CellPool& Get() {
        static auto* const pool = new CellPool;
        return *pool;
    }
};

} // namespace

Tracked::Tracked() {
    auto& pool = CellPool<Life::Cell>::Get();
    if (pool.unused.empty()) pool.unused.push_back(&pool.cells.emplace_back());
    life.cell = pool.unused.back();
    pool.unused.pop_back();
    life.id = ++pool.lastId;
    *life.cell = {life.id, this};
}

void Tracked::Expire() {
    // The destructor comes here again after an early Expire, when the cell may already belong to
    // another object.
    if (!life.IsAlive()) return;
    *life.cell = {};
    CellPool<Life::Cell>::Get().unused.push_back(life.cell);
}

std::string Tracked::Whereabouts() const {
    return ClassName(typeid(*this));
}

void FailEmptyRef() {
    Fail("an empty reference was used");
}

void FailBadCast(const Tracked* from, const std::type_info& to) {
    Fail("{} is no {}", from ? from->Whereabouts() : "an empty reference", ClassName(to));
}
