/*
 * Opens a chapter's map, puts its levels on the slots the template lays out and keeps the current
 * level in view. `OnUIShowArgs` stores the chapter, scales the map, binds the points and only then
 * scrolls, since the scroll reads both the scale and `list`. A resume or a change of size goes
 * through parts of the same path again. The standard skin works out its scroll offset from scale,
 * group and slot, while the second skin replaces that through virtual methods and loads its
 * pictures by chapter number.
 */
#include "endgame/screens/EndGameMapBoard.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "endgame/screens/MapPointFocusItem.h"
#include "framework/store/UResources.h"
#include "shop/model/AdsModule.h"
#include "toolkit/Log.h"
#include "toolkit/Template.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

namespace UI {

using GameClient::Client;
using Tessel::Update::UResources;

static const Toolkit::QmlType<EndGameMapBoard> qmlType("EndGameMapBoard");
static const Toolkit::QmlType<EndGameMapBoard_BVQM> qmlTypeBvqm("EndGameMapBoard_BVQM");

void EndGameMapBoard::Show(std::shared_ptr<Game::EndGameChapter> chapter, const QString& titleLabel) {
    const QString name = Client::Ins->Config->TVMode ? "UI/EndGameMapBoard" : "UI/EndGameMapBoard_BVQM";
    ModMenu::Ins->Cover({name}, Lumo::Args<EndGameMapBoard>(std::move(chapter), titleLabel));
}

QVariantMap EndGameMapBoard::MapLayout() {
    const std::optional<TextAsset> text = UResources::Load<TextAsset>("EndGameMap/layout");
    // A missing file gives an empty byte array, which parses to a null document, so it ends in the
    // same branch as broken JSON or a root that is no object.
    const QJsonDocument layout = QJsonDocument::fromJson(text ? text->Bytes : QByteArray());
    if (!layout.isObject()) {
        Toolkit::Log::Error("The level map has no layout");
        return {};
    }
    return layout.object().toVariantMap();
}

int EndGameMapBoard::GroupNumber(const QString& groupName) {
    // `group_12` gives 12. A name without such an ending gives 0, by which `Groups` leaves other
    // children of the map out.
    static const QRegularExpression suffix("_(\\d+)$");
    const QRegularExpressionMatch match = suffix.match(groupName);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

double EndGameMapBoard::ScrollOffset(double scale, const QString& groupName, int slotIndex) {
    if (scale > 1.7) {
        // The two low bits are zero for multiples of four, the long groups: slot index 4 there
        // gives 4 * 0.4 = 1.6 heights, while index 3 in group 5 gives 0.6.
        if ((GroupNumber(groupName) & 3) != 0)
            return slotIndex >= 3 ? slotIndex * 0.2 : 0;
        return slotIndex >= 4 ? slotIndex * 0.4 : 0;
    }
    // Up to a scale of 1.7 the group does not matter: half a height from slot index 5 on, and
    // nothing at 1.1 or below.
    return slotIndex > 4 && scale > 1.1 ? 0.5 : 0;
}

double EndGameMapBoard::FocusOffset(const QString& groupName, int slotIndex) {
    const bool longGroup = (GroupNumber(groupName) & 3) == 0;
    // The factor multiplies the index, so the offset jumps where the factor changes: in a long
    // group from 0.9 at index 3 to 1.6 at index 4, in the others from 1.2 at index 4 to 1.75 at
    // index 5.
    const double factor = longGroup ? (slotIndex <= 3 ? 0.3 : 0.4) : (slotIndex <= 4 ? 0.3 : 0.35);
    return factor * slotIndex;
}

void EndGameMapBoard::OnUIShowArgs(std::shared_ptr<Game::EndGameChapter> chapter, const QString& titleLabel) {
    this->chapter = std::move(chapter);
    FitMap();
    BindPoints();
    OnMapBuilt(titleLabel);
    ScrollToCurLevel();
    Client::Ins->Ads->HideBanner();
}

void EndGameMapBoard::FitMap() {
    // This goes through a virtual method because each skin has its own `contentScale`: the second
    // skin's map leaves the static one, which the remote's focus reads, as it is.
    KeepScale(Scale());
    mapContent->setScale(Scale());
}

void EndGameMapBoard::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    UIBehaviour::geometryChange(newGeometry, oldGeometry);
    // There is nothing to fit before `OnUIShowArgs` has set the chapter, and a mere move changes
    // neither the scale nor the height of the view.
    if (!chapter || newGeometry.size() == oldGeometry.size())
        return;
    FitMap();
    ScrollToCurLevel();
}

void EndGameMapBoard::OnUIResume(bool fromCover) {
    UIBehaviour::OnUIResume(fromCover);
    Refresh();
    Client::Ins->Ads->HideBanner();
}

double EndGameMapBoard::Scale() const {
    // A map without a width yet would mean a division by zero. A board 1920 wide over a map 1080
    // wide gives about 1.78, enough for the steeper offsets of `ScrollOffset`.
    return mapContent->width() > 0 ? width() / mapContent->width() : 1;
}

QList<QQuickItem*> EndGameMapBoard::Groups() const {
    QList<QQuickItem*> groups;
    for (QQuickItem* child : mapContent->childItems())
        if (GroupNumber(child->objectName()) > 0)
            groups.push_back(child);
    return groups;
}

QList<QQuickItem*> EndGameMapBoard::Slots(QQuickItem* group) {
    QList<QQuickItem*> found;
    for (QQuickItem* child : group->childItems())
        if (child->objectName() == "slot")
            found.push_back(child);
    return found;
}

void EndGameMapBoard::BindPoints() {
    list.clear();
    const int curIndex = chapter->CurrentIndex();
    const QList<QQuickItem*> groups = Groups();
    int number = 1;
    // `Groups` runs from the top down while level 1 is at the bottom, hence the walk in reverse.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        for (QQuickItem* slot : Slots(*group)) {
            // The number goes up for every slot, even one left without a level, so it depends only
            // on the slot's place in the template.
            const std::shared_ptr<Game::EndGameLevel> level = chapter->GetLevel(number++);
            // A point from an earlier call is looked for as the slot's first child and used again,
            // so binding twice does not stack points.
            auto* point = slot->childItems().isEmpty()
                              ? nullptr
                              : Toolkit::GetComponent<EndGameMapPoint>(slot->childItems().front());
            if (!level) {
                if (point)
                    point->setVisible(false);
                continue;
            }
            if (!point)
                point = dynamic_cast<EndGameMapPoint*>(Toolkit::Template::Instantiate(*mapPoint, slot));
            if (!point)
                continue;
            point->setVisible(true);
            point->SetLevel(level);
            point->RefreshByCurIndex(curIndex);
            list.push_back(point);
        }
    }
}

void EndGameMapBoard::Refresh() {
    if (list.empty())
        return;
    const int curIndex = chapter->CurrentIndex();
    for (EndGameMapPoint* point : list)
        point->RefreshByCurIndex(curIndex);
    ScrollToCurLevel();
}

double EndGameMapBoard::CurLevelOffset(const QString& groupName, int slotIndex) const {
    return ScrollOffset(contentScale, groupName, slotIndex);
}

void EndGameMapBoard::ScrollToCurLevel() {
    if (list.empty())
        return;
    // A chapter may have more levels than the map has slots: the last point then stands for the rest.
    const int last = std::min(chapter->MaxIndex(), int(list.size()));
    // With 20 levels, 15 points and level 18 current, both `last` and `current` become 15. The
    // upper bound is held at 1 or more because `std::clamp` needs its bounds in order.
    const int current = std::clamp(chapter->CurrentIndex(), 1, std::max(last, 1));
    QQuickItem* slot = list[current - 1]->parentItem();
    QQuickItem* group = slot->parentItem();
    const int slotIndex = int(Slots(group).indexOf(slot));
    if (TakesRemote() && Client::Ins->Config->TVMode) {
        // Every focus item is written, not just the current one, so that a `FirstFocus` set for an
        // earlier level is cleared.
        for (EndGameMapPoint* point : list)
            if (auto* focus = Toolkit::GetComponent<MapPointFocusItem>(point->parentItem()))
                focus->FirstFocus = point == list[current - 1];
    }
    ScrollTo(group, slot, CurLevelOffset(group->objectName(), slotIndex));
}

double EndGameMapBoard::ViewTargetFor(QQuickItem* group, QQuickItem* slot, double offset) const {
    const double scale = mapContent->scale();
    const double view = mapView->height();
    // The furthest the view can scroll. It is 0 for a map shorter than the view, which also keeps
    // the bounds of the clamp below in order.
    const double reach = std::max(0.0, mapContent->height() * scale - view);
    // Places inside the map are unscaled, hence the factor. At scale 1, a group at 1000 that is
    // 800 high, in a view of 600 with offset 0.5, gives 1800 - 600 - 300 = 900.
    double target = (group->y() + group->height()) * scale - view - offset * view;
    const double top = (group->y() + slot->y()) * scale;
    const double bottom = top + slot->height() * scale;
    // With that target the view spans 900 to 1500. A slot from 1100 to 1200 leaves it alone, while
    // one from 1700 to 1800 moves it to (1700 + 1800 - 600) / 2 = 1450.
    if (top < target || bottom > target + view)
        target = (top + bottom - view) / 2;
    return std::clamp(target, 0.0, reach);
}

void EndGameMapBoard::ScrollTo(QQuickItem* group, QQuickItem* slot, double offset) {
    targetY = ViewTargetFor(group, slot, offset);
    mapView->setProperty("contentY", targetY);
}

void EndGameMapBoard::OnMapBuilt(const QString& title) {
    Title->SetText(title);
}

void EndGameMapBoard_BVQM::OnMapBuilt(const QString& title) {
    EndGameMapBoard::OnMapBuilt(title);
    GetMapImg(chapter->Index);
}

double EndGameMapBoard_BVQM::CurLevelOffset(const QString&, int slotIndex) const {
    return slotIndex > 4 ? 0.5 : 0;
}

void EndGameMapBoard_BVQM::GetMapImg(int index) {
    // Chapter 7 takes picture 2, so it loads `Map/map_2`, `Map/map_2_top` and `Map/map_2_bottom`.
    const QString name = "Map/map_" + QString::number(MapNumber(index));
    const std::pair<Toolkit::Image*, QString> parts[] = {
        {mapBG, name}, {mapBgTop, name + "_top"}, {mapBgBottom, name + "_bottom"}};
    // A picture that cannot be loaded is replaced by an empty sprite, so the image does not keep
    // what it showed before.
    for (const auto& [image, path] : parts)
        image->SetSprite(UResources::Load<Toolkit::Sprite>(path).value_or(Toolkit::Sprite()));
}

} // namespace UI
