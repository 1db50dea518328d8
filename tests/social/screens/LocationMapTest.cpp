/*
 * Checks how a JSON list of provinces and their cities becomes the map that the dialog offers.
 */
#include "social/screens/LocationDialog.h"
#include "support/Test.h"

namespace {

using UI::LocationDialog;

TEST(LocationMapTest, TheMunicipalitiesFollowTheProvincesAsOneAndEmptyOrBrokenEntriesAreLeftOut) {
    const JToken list = JToken::OptParse(R"([
        {"label": "北京", "children": [{"label": "东城"}]},
        {"label": "河北", "children": [{"label": "石家庄"}, {"label": "唐山"}]},
        {"label": "西藏", "children": []},
        {"label": 5, "children": [{"label": "x"}]},
        "not a province",
        {"label": "上海", "children": [{"label": "黄浦"}]},
        {"label": "广东", "children": [{"label": "广州"}, {"name": "no label"}]}
    ])");
    const LocationDialog::Map map = LocationDialog::BuildMap(list);
    // The municipalities' entry is fixed: it names all four although the list holds only two, and
    // their districts, such as 东城, are dropped. 广东 stays, losing just the child without a label.
    const LocationDialog::Map expected{
        {"河北", {"石家庄", "唐山"}}, {"广东", {"广州"}}, {"直辖市", {"北京", "上海", "重庆", "天津"}}};
    EXPECT_EQ(map, expected);
    // Without a list there is still a province to pick.
    EXPECT_EQ(LocationDialog::BuildMap(JToken()).size(), 1u);
}

} // namespace
