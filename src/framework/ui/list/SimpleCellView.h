#pragma once

#include "toolkit/Node.h"

#include <any>

class SimpleViewHolder;

/// A node or component of a list's cell that wants to know which row the cell shows.
class ISimpleCellView {
public:
    /// `holder` is null for a cell that stands outside any list.
    virtual void UpdateCell(SimpleViewHolder* holder, const std::any& data) = 0;

protected:
    ~ISimpleCellView() = default;
};

/// Base of list cells; most derive from it through `CellOf`.
///
/// What a cell begins with `this` as the owner ends when it is filled again or leaves the view, so a
/// late answer never lands in a recycled cell. A cell therefore adds its listeners when it is filled.
class SimpleCellView : public Toolkit::Node, public ISimpleCellView {
    Q_OBJECT

public:
    void UpdateCell(SimpleViewHolder*, const std::any&) override {}

protected:
    [[noreturn]] void RejectRow(const std::any& data) const;
};

/// A cell whose rows are of type `Row`:
///
///     class FriendItem : public CellOf<FriendInfo> {
///         Q_OBJECT
///         void Fill(const FriendInfo& info) override { name->SetText(info.Name); }
template <class Row>
class CellOf : public SimpleCellView {
public:
    /// The row it shows.
    const Row& Data() const { return _data; }

    /// Fills a cell that stands outside any list, such as the player's own row under a ranking.
    void SetRow(Row row) {
        EndOwnedWork();
        _data = std::move(row);
        Fill(_data);
    }

    void UpdateCell(SimpleViewHolder*, const std::any& data) final {
        const Row* row = std::any_cast<Row>(&data);
        if (!row)
            RejectRow(data);
        SetRow(*row);
    }

protected:
    /// Must set everything that differs between rows: the cell may have shown another before.
    virtual void Fill(const Row& row) = 0;

private:
    Row _data{};
};
