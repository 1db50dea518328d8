/*
 * Carries a grid's layout between the live item, JSON and the fields of the config. Reading a grid
 * and ApplyTo follow the same half-turn rule, so a change to one needs its mirror in the other.
 * ApplyTo sets rotation, cells, paddings and direction, then leaves the number of columns or rows
 * to ApplyConstraint.
 */
#include "framework/ui/fit/LayoutAdaptorConfig.h"

#include <QQuickItem>

namespace Tessel::UI {

namespace {

// A grid can start on the right but not at the bottom. For that it is turned upside down, and each
// child back again; left and right, top and bottom then change places.
constexpr qreal upsideDown = 180;

// Flipping the lowest bit swaps the sides within a pair: turned, side 2 (top) becomes 3 and gives
// bottomPadding.
const char* PaddingProperty(int side, bool turned) {
    static constexpr const char* names[] = {"leftPadding", "rightPadding", "topPadding", "bottomPadding"};
    return names[turned ? side ^ 1 : side];
}

// The last cell needs no spacing after it, so one is added to the room: 320 with cells of 100 and
// spacing 10 gives 330 / 110 = 3. The result is at least 1, and the divisor too, even where the
// room or cell is nothing.
int FittingCount(qreal room, qreal cell, qreal spacing) {
    return std::max(1, int((room + spacing) / std::max(1.0, cell + spacing)));
}

} // namespace

LayoutAdaptorConfig::LayoutAdaptorConfig(const QQuickItem* grid) {
    const auto read = [grid](const char* name) { return grid->property(name).toInt(); };
    const bool turned = grid->rotation() == upsideDown;
    // A half turn swaps left and right, so a turned grid that runs left to right starts on the
    // right as seen.
    const bool right = (read("layoutDirection") == Qt::RightToLeft) != turned;

    for (int side = 0; side < 4; ++side)
        Padding[side] = read(PaddingProperty(side, turned));
    // An empty grid has no cell to measure, and the default size stays.
    if (const QQuickItem* cell = grid->childItems().value(0))
        CellSize = {cell->width(), cell->height()};
    Spacing = {grid->property("columnSpacing").toReal(), grid->property("rowSpacing").toReal()};
    // Adding `right` relies on each right corner following its left one in StartCorner.
    Corner = (turned ? LowerLeft : UpperLeft) + right;
    Axis = read("flow");
    // Columns win where both are set; Qt's -1 for an unset count falls through.
    Constraint = read("columns") > 0 ? FixedColumnCount : read("rows") > 0 ? FixedRowCount : Flexible;
    ConstraintCount = std::max({1, read("columns"), read("rows")});
}

LayoutAdaptorConfig::LayoutAdaptorConfig(const Data::Json::JObject& json)
    : CellSize(ReadPair(json["cellSize"])), Spacing(ReadPair(json["spacing"])),
      Corner(json["corner"].AsInt()), Axis(json["axis"].AsInt()), Constraint(json["constraint"].AsInt()),
      ConstraintCount(json["constraintCount"].AsInt()) {
    for (int side = 0; side < 4; ++side)
        Padding[side] = json["padding"][side].AsInt();
}

Data::Json::JObject LayoutAdaptorConfig::ToJson() const {
    return {{"padding", Data::Json::JArray::From(Padding)},
            {"cellSize", Write(CellSize)},
            {"spacing", Write(Spacing)},
            {"corner", Corner},
            {"axis", Axis},
            {"constraint", Constraint},
            {"constraintCount", ConstraintCount}};
}

void LayoutAdaptorConfig::ApplyTo(QQuickItem* grid) const {
    const bool turned = Corner == LowerLeft || Corner == LowerRight;
    const bool right = Corner == UpperRight || Corner == LowerRight;

    grid->setRotation(turned ? upsideDown : 0);
    // The cells copy the grid's rotation, so that must be set first. Two half turns leave their
    // content upright.
    for (QQuickItem* cell : grid->childItems()) {
        cell->setSize({CellSize.x(), CellSize.y()});
        cell->setRotation(grid->rotation());
    }
    // A list with fewer than four paddings gives 0 for the rest.
    for (int side = 0; side < 4; ++side)
        grid->setProperty(PaddingProperty(side, turned), Padding.value(side));
    grid->setProperty("columnSpacing", Spacing.x());
    grid->setProperty("rowSpacing", Spacing.y());
    // The inverse of the reading above: LowerRight is turned and needs left to right, UpperRight
    // is not turned and needs right to left.
    grid->setProperty("layoutDirection", right != turned ? Qt::RightToLeft : Qt::LeftToRight);
    grid->setProperty("flow", Axis);
    ApplyConstraint(grid);
}

// Flexible derives the count from the room along the start axis, so it depends on the grid's
// present size and has to be worked out again when that changes.
void LayoutAdaptorConfig::ApplyConstraint(QQuickItem* grid) const {
    const bool limitsColumns = Constraint == Flexible ? Axis == Horizontal : Constraint == FixedColumnCount;
    int count = ConstraintCount;
    if (Constraint == Flexible && limitsColumns)
        count = FittingCount(grid->width() - Padding.value(0) - Padding.value(1), CellSize.x(), Spacing.x());
    else if (Constraint == Flexible)
        count = FittingCount(grid->height() - Padding.value(2) - Padding.value(3), CellSize.y(), Spacing.y());

    // The other count is set to -1, Qt's value for unset, so the grid can grow that way.
    grid->setProperty("columns", limitsColumns ? count : -1);
    grid->setProperty("rows", limitsColumns ? -1 : count);
}

} // namespace Tessel::UI
