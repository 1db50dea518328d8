// The pictures of the puzzle chapters and the layout that the level maps place their points by.
#include "framework/json/Json.h"
#include "xiangqi-tool/Text.h"

#include <gmock/gmock.h>

#include <QRegularExpression>
#include <QSizeF>
#include <cmath>
#include <filesystem>

namespace {

constexpr int LEVELS = 90;
/// The least distance between two points that a finger can tell apart.
constexpr double TOUCH = 88;
/// How much of the map an upright phone shows at once, the map being as wide as the screen.
constexpr double PHONE_VIEW = 1280;
/// How far a level's point lies at least from the edges of its group, so that the road before and
/// after it shows with it.
constexpr double ROAD_AROUND = 150;

const std::string ASSETS = XQ_ROOT "/assets/";

JObject Layout() {
    const auto layout =
        JObject::Parse(QString::fromStdString(Tool::ReadFile(ASSETS + "EndGameMap/layout.json")));
    EXPECT_TRUE(layout);
    return layout.value_or(JObject());
}

/// The size an SVG picture declares, or nothing when the file is missing.
std::optional<QSizeF> PictureSize(const QString& name) {
    const std::string file = ASSETS + name.toStdString() + ".svg";
    if (!std::filesystem::exists(file))
        return std::nullopt;
    static const QRegularExpression root(R"re(<svg\b[^>]*\swidth="([\d.]+)"[^>]*\sheight="([\d.]+)")re");
    const QRegularExpressionMatch match = root.match(QString::fromStdString(Tool::ReadFile(file)));
    if (!match.hasMatch())
        return QSizeF();
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

struct Point {
    double x, y;
};

/// Every level's point on the whole map, level 1 first: from the last group up to the first.
std::vector<Point> LevelPoints(const JObject& layout) {
    std::vector<Point> points;
    const JArray groups = layout["groups"].AsArray();
    for (int g = groups.Count() - 1; g >= 0; --g)
        for (const JToken& slot : groups[g]["slots"].AsArray())
            points.push_back({groups[g]["x"].AsDouble() + slot["x"].AsDouble(),
                              groups[g]["y"].AsDouble() + slot["y"].AsDouble()});
    return points;
}

} // namespace

TEST(MapLayout, ThePicturesStackToTheWholeMapAndEveryGroupShowsItsLevelsWithTheRoadAround) {
    const JObject layout = Layout();
    const double width = layout["width"].AsDouble(), height = layout["height"].AsDouble();
    EXPECT_EQ(layout["top"]["y"].AsDouble(), 0);
    EXPECT_EQ(layout["middle"]["y"].AsDouble(), layout["top"]["height"].AsDouble());
    EXPECT_EQ(layout["bottom"]["y"].AsDouble(),
              layout["middle"]["y"].AsDouble() + layout["middle"]["height"].AsDouble());
    EXPECT_EQ(height, layout["bottom"]["y"].AsDouble() + layout["bottom"]["height"].AsDouble());
    double below = layout["middle"]["y"].AsDouble();
    for (const JToken& band : layout["middle"]["pictures"].AsArray()) {
        EXPECT_EQ(band["y"].AsDouble(), below) << band["picture"].AsString().toStdString();
        below += band["height"].AsDouble();
    }
    EXPECT_EQ(below, layout["bottom"]["y"].AsDouble());

    // A group's number is what its name ends in, after the last "_". The screen brings a level's
    // group to the top or the bottom edge of the view, so each group keeps its slots well inside
    // and a view of an upright phone's height from either edge stays on the map.
    static const QRegularExpression named(R"(^.+_(\d+)$)");
    std::set<int> numbers;
    for (const JToken& group : layout["groups"].AsArray()) {
        const std::string name = group["name"].AsString().toStdString();
        const QRegularExpressionMatch match = named.match(group["name"].AsString());
        ASSERT_TRUE(match.hasMatch()) << name;
        EXPECT_TRUE(numbers.insert(match.captured(1).toInt()).second) << name;
        const double top = group["y"].AsDouble(), bottom = top + group["height"].AsDouble();
        EXPECT_EQ(group["x"].AsDouble(), 0) << name;
        EXPECT_EQ(group["width"].AsDouble(), width) << name;
        EXPECT_GE(top, 0) << name;
        EXPECT_LE(top + PHONE_VIEW, height) << name;
        EXPECT_GE(bottom - PHONE_VIEW, 0) << name;
        for (const JToken& slot : group["slots"].AsArray()) {
            EXPECT_THAT(slot["x"].AsDouble(),
                        testing::AllOf(testing::Ge(TOUCH / 2), testing::Le(width - TOUCH / 2)))
                << name;
            EXPECT_THAT(top + slot["y"].AsDouble(),
                        testing::AllOf(testing::Ge(top + ROAD_AROUND), testing::Le(bottom - ROAD_AROUND)))
                << name;
        }
    }
    EXPECT_EQ(LevelPoints(layout).size(), static_cast<std::size_t>(LEVELS));
}

TEST(MapLayout, LevelsFollowTheRoadUphillWithRoomForAFingerBetweenThem) {
    const std::vector<Point> points = LevelPoints(Layout());
    ASSERT_EQ(points.size(), static_cast<std::size_t>(LEVELS));
    const auto distance = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
    for (std::size_t level = 1; level < points.size(); ++level) {
        // The next level is the neighbour along the road, not a point across the map.
        EXPECT_THAT(distance(points[level - 1], points[level]),
                    testing::AllOf(testing::Ge(TOUCH), testing::Le(260)))
            << "levels " << level << " and " << level + 1;
        for (std::size_t other = 0; other < level; ++other)
            EXPECT_GE(distance(points[other], points[level]), TOUCH)
                << "levels " << other + 1 << " and " << level + 1;
    }
    // The road climbs: half a group on, a level always lies higher up the map.
    for (std::size_t level = 5; level < points.size(); ++level)
        EXPECT_LT(points[level].y, points[level - 5].y) << "level " << level + 1;
}

TEST(MapLayout, EveryPictureOfBothLooksFillsItsPlaceOnTheMap) {
    const JObject layout = Layout();
    const double width = layout["width"].AsDouble();
    std::vector<std::pair<QString, double>> pictures = {
        {layout["top"]["picture"].AsString(), layout["top"]["height"].AsDouble()},
        {layout["bottom"]["picture"].AsString(), layout["bottom"]["height"].AsDouble()},
    };
    for (const JToken& band : layout["middle"]["pictures"].AsArray())
        pictures.emplace_back(band["picture"].AsString(), band["height"].AsDouble());
    // The coloured look: one map for each chapter up to the sixth, with its top and bottom.
    for (int map = 1; map <= 6; ++map) {
        const QString name = QString("Map/map_%1").arg(map);
        pictures.emplace_back(name, layout["middle"]["height"].AsDouble());
        pictures.emplace_back(name + "_top", layout["top"]["height"].AsDouble());
        pictures.emplace_back(name + "_bottom", layout["bottom"]["height"].AsDouble());
    }
    for (const auto& [name, height] : pictures) {
        const std::optional<QSizeF> size = PictureSize(name);
        ASSERT_TRUE(size) << name.toStdString() << " is missing";
        EXPECT_EQ(*size, QSizeF(width, height)) << name.toStdString();
    }
}

TEST(ChapterPictures, EveryChapterOfTheIndexHasItsPicture) {
    const auto index =
        JArray::Parse(QString::fromStdString(Tool::ReadFile(ASSETS + "Book/EndGame/index.json")));
    ASSERT_TRUE(index);
    for (int chapter = 1; chapter <= index->Count(); ++chapter) {
        const std::optional<QSizeF> size = PictureSize(QString("Book/EndGame/EndGame/Img%1").arg(chapter));
        ASSERT_TRUE(size) << "chapter " << chapter;
        EXPECT_GT(size->width(), 2 * size->height()) << "chapter " << chapter << " is not a wide cell";
    }
}
