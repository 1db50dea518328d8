/*
 * Exercises the JSON tree: building it from braces, sharing and copying, reading with and without
 * conversion, merging and editing. An object or array token is a handle to a shared tree, so a
 * change through one handle shows in the others, while Copy and Merge take values of their own. A
 * missing key gives a None token, but an index out of range throws.
 */
#include "framework/json/Json.h"

#include <QLocale>
#include <QPoint>
#include <cmath>
#include <gtest/gtest.h>

using namespace Tessel::Data::Json;

namespace {

enum class Side { Red, Black };

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const JException& error) {
        return error.what();
    }
    return "no error";
}

// A pointer turns into bool without a cast in C++, so a token that takes bool could silently
// swallow one.
static_assert(!std::convertible_to<int*, JToken>);
static_assert(!std::is_assignable_v<JToken, int>, "assigning to a temporary would be lost");

TEST(JToken, BracesBuildWhatTheyShow) {
    const JArray row{1};
    const JObject object{{"text", "x"},
                         {"empty", QString()},
                         {"size", size_t(2)},
                         {"side", Side::Black},
                         {"absent", std::optional<int>()},
                         {"one", JObject{{"a", "b"}}},
                         {"rows", JArray{row}},
                         {"list", JToken::Create(std::vector<QStringList>{{"a"}, {}})}};
    EXPECT_EQ(object.ToString().toStdString(),
              R"({"text":"x","empty":"","size":2,"side":1,"absent":null,"one":{"a":"b"},"rows":[[1]],)"
              R"("list":[["a"],[]]})");
    EXPECT_EQ(JToken::Create(QVariant(QVariantList{1, "a", {}})).ToString(), R"([1,"a",null])");
    EXPECT_EQ(ErrorOf([] { JToken::Create(QVariant(QPoint())); }), "Can not cast from QPoint to JToken!");
}

TEST(JToken, HandlesShareTheirTreeAndCopiesDoNot) {
    const JObject object{{"a", 1}, {"list", JArray{1, 2}}, {"b", 2}};
    const JObject copy = object.Copy();
    JObject same = object;
    // This copies the value 2 into a and does not tie the two members together. Likewise variable
    // below is a token of its own, and setting it to 9 leaves b at 2.
    same["a"] = same["b"];
    same["list"][1] = "x";
    same[7] = true;
    auto variable = same["b"];
    variable = 9;
    EXPECT_EQ(object.ToString(), R"({"a":2,"list":[1,"x"],"b":2,"7":true})");
    EXPECT_EQ(copy.ToString(), R"({"a":1,"list":[1,2],"b":2})");
    EXPECT_TRUE(object == same);
    // Containers are equal by identity: a copy with the same content is a different tree.
    EXPECT_FALSE(copy == copy.Copy());

    same.Remove("a");
    EXPECT_EQ(object.Keys(), (QStringList{"list", "b", "7"}));
    EXPECT_EQ(object["b"], 2);
}

// Small objects are searched, large ones indexed: both ways must agree across the change of size.
TEST(JToken, ObjectsOfAnySizeFindReplaceAndRemoveTheirMembersInOrder) {
    for (const int size : {3, 32, 33, 40}) {
        JObject object;
        QStringList keys;
        for (int index = 0; index < size; ++index) {
            keys << QString("k%1").arg(index);
            object.Add(keys.back(), index);
        }
        // Adding k1 again replaces the value in its old place, so keys needs no change here.
        object.Add("k1", "again");
        object.Remove("k0");
        object.Remove(keys.back());
        object.Remove("absent");
        keys.removeFirst();
        keys.removeLast();
        object["new"] = true;
        keys << "new";

        EXPECT_EQ(object.Keys(), keys) << size;
        EXPECT_EQ(object["k1"], "again") << size;
        EXPECT_FALSE(object.ContainsKey("k0")) << size;
        EXPECT_TRUE(object.ContainsKey("new")) << size;
        for (int index = 2; index < size - 1; ++index)
            EXPECT_EQ(object[QString("k%1").arg(index)], index) << size;
        EXPECT_EQ(JObject::OptParse(object.ToString()).Keys(), keys) << size;
    }
}

TEST(JToken, WhatIsMissingIsNoneAndKnowsItsName) {
    const JObject object = JObject::OptParse(R"({"list":[1,{"x":5}]})");
    EXPECT_TRUE(object["k"].IsNone());
    EXPECT_EQ(object["k"].Name(), "k");
    EXPECT_FALSE(object["k"] == nullptr);
    EXPECT_EQ(object.Count(), 1);
    EXPECT_EQ(object.Get("a.b.c").Name(), "b");
    EXPECT_EQ(object.Get("list.1.x"), 5);
    EXPECT_EQ(ErrorOf([&] { object["k"].AsInt(); }), R"(Try to do AsInt() on None token! (name="k"))");
    EXPECT_EQ(ErrorOf([&] { object.Get("list.x"); }),
              R"(Try to do Get[string]() on Array token! (name="list"))");
    EXPECT_EQ(ErrorOf([&] { object["list"][2]; }), R"(Index 2 out of array range! (count=2,name="list"))");
}

TEST(JToken, OnlyTheFallbackAccessorsReadAcrossKinds) {
    const JToken twelve = " +12 ";
    EXPECT_EQ(twelve.OptInt(), 12);
    EXPECT_FALSE(twelve.GetInt());
    EXPECT_FALSE(twelve.To<std::optional<int>>());
    EXPECT_THROW(twelve.To<int>(), JInvalidTypeException);
    // Text that is no number, a fraction, a value above INT_MAX and tokens of other kinds: the
    // fallback 5 comes back in place of a rounded or cut result.
    for (const JToken& token : JArray{"abc", "1.5", "3000000000", true, nullptr, JArray()})
        EXPECT_EQ(token.OptInt(5), 5) << qPrintable(token.ToString());
    EXPECT_TRUE(JToken(" TRUE ").OptBool());
    EXPECT_TRUE(JToken(0).OptBool(true));
    EXPECT_EQ(JToken(false).OptString("x"), "False");
    EXPECT_EQ(JToken(3.0f).OptString(), "3");
    EXPECT_EQ(JObject().OptString("x"), "x");
    EXPECT_EQ(JToken("1").OptEnum(Side::Red), Side::Black);
}

TEST(JToken, NumbersConvertSafely) {
    EXPECT_EQ(JToken(-2.7f).AsInt(), -2);
    // Between integers the low 32 bits are kept, so 0x100000005 becomes 5. Floating values are
    // held at the ends of the range instead, because C++ leaves an overflowing conversion from
    // them undefined.
    EXPECT_EQ(JLong(0x1'0000'0005).AsInt(), 5);
    EXPECT_EQ(JToken(1e30f).AsInt(), INT_MAX);
    EXPECT_EQ(JToken(0x1p63).AsLong(), INT64_MAX);
    EXPECT_EQ(JToken(-1e300).AsLong(), INT64_MIN);
    EXPECT_EQ(JToken(1e300).AsFloat(), std::numeric_limits<float>::max());
    EXPECT_EQ(JToken(NAN).AsInt(), 0);
}

TEST(JToken, PlainTextFollowsTheDeviceAndJsonDoesNot) {
    // The default locale is shared by the whole process, so it is put back at the end for the
    // tests that follow.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French));
    EXPECT_EQ(JToken(1234.5).ToString(), "1234,5");
    EXPECT_EQ(JToken("1234,5").OptDouble(), 1234.5);
    EXPECT_EQ(JToken::Parse("[1234.5]").ToString(), "[1234.5]");
    QLocale::setDefault(before);
}

TEST(JToken, MergeIsDeepAndTakesCopies) {
    JObject mine = JObject::OptParse(R"({"a":{"x":1},"l":[1,{"y":2}],"n":1,"keep":[1,2]})");
    const JObject theirs = JObject::OptParse(R"({"a":{"z":3},"l":[5,{"w":4},[6]],"n":null,"keep":[3]})");
    // Arrays merge index by index: l[0] becomes 5, the two objects at index 1 join, and [6] is
    // added. The shorter keep replaces just the first item, giving [3,2]. Merging mine with itself
    // has to change nothing.
    mine.Merge(theirs).Merge(mine);
    theirs["l"][2][0] = 0;
    EXPECT_EQ(mine.ToString(), R"({"a":{"x":1,"z":3},"l":[5,{"y":2,"w":4},[6]],"n":null,"keep":[3,2]})");
}

TEST(JToken, ArraysAreEditedByEqualityAndWhileWalked) {
    JArray array{JLong(1), 1, 1.0f};
    // Kind counts in equality, so JLong(1) at index 0 is passed over and the int at index 1 is
    // found.
    EXPECT_EQ(array.IndexOf(1), 1);
    EXPECT_FALSE(array.Remove("1"));
    array.Insert(3, "end");
    // Adding the array to itself must take the four items present at the call and not chase its
    // own growing end.
    array.AddRange(array);
    EXPECT_EQ(array.ToString(), R"([1,1,1.0,"end",1,1,1.0,"end"])");
    EXPECT_EQ(array.ToList(&JToken::IsString)[3], true);
    EXPECT_THROW(array.RemoveAt(8), JIndexOutOfRangeException);

    // Clearing in the middle of the walk must neither touch freed items nor go on.
    for (const JToken& item : array)
        if (item.IsString())
            array.Clear();
    EXPECT_TRUE(array.Last().IsNone());
}

} // namespace
