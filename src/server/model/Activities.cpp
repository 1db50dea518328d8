/*
 * Loads the operator's activities from a JSON file into the database and tells clients what
 * changed since they last asked. Load reads and checks the whole file through ReadList and
 * ReadEntry before it writes anything. Each new or changed activity gets the next number of one
 * shared counter as its version. ChangesFor compares these versions with the ones a client holds,
 * and PictureOf serves the image that its records point to.
 */
#include "server/model/Activities.h"

#include "server/base/Files.h"
#include "server/base/Refusal.h"

#include <QDir>
#include <QFileInfo>

#include <set>

namespace Server {
namespace {

constexpr int MaxActivities = 100;
constexpr int MaxTextLength = 2000;
constexpr int MaxArgsLength = 64;
// 1,048,576 bytes, the 1 MiB that the message in ReadEntry speaks of.
constexpr qint64 MaxPictureBytes = 1 << 20;
constexpr char BuiltInFile[] = ":/server/activities/activities.json";

/// The screens that an activity may open: those of the game that stand alone. Its start screen and its
/// notice of a lost connection are left out, since nothing good comes of opening them from the menu.
const std::set<QString> OpenableScreens{
    "BattleSelectBoard",   "BookBoard",         "CDKeyDialog",
    "ChangeAvatarDialog",  "ChatDialog",        "ChatListBoard",
    "ChooseLangDialog",    "DailySignDialog",   "EndGameChapterBoard",
    "EndGameRankDialog",   "FirstPayDialog",    "FollowBoard",
    "FriendBoard",         "GiftDialog",        "GuideMobileDialog",
    "LocalSelectBoard",    "LocationDialog",    "LuckyTurnNoticeDialog",
    "MainBoard",           "NewYearGiftDialog", "OnlineGiftDialog",
    "OnlineSelectBoard",   "PostDialog",        "RankDialog",
    "RankMatchDialog",     "RemoveAdsDialog",   "ReportDialog",
    "RequestPraiseDialog", "SeasonManual",      "SeasonRankDialog",
    "SeasonRecord",        "SettingDialog",     "SignDialog",
    "StoreBoard",          "VipDialog",         "ShopBoard",
};

// ChangesFor indexes this with the Language value, so the order must be that of the enumeration.
// The names are also the keys in the file and in the stored records.
const char* const LanguageNames[] = {"zh", "zht", "en", "vi"};

[[noreturn]] void Fail(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

void Expect(bool condition, const QString& reason) {
    if (!condition)
        Fail(reason);
}

/// A text in each language: one text for all, or an object with exactly the four.
JObject Texts(const JToken& value, const QString& where) {
    JObject texts;
    // A missing text is no error: it is treated as a single text and gives every language the same
    // value.
    if (value.IsNone() || value.IsString()) {
        for (const char* language : LanguageNames)
            texts.Add(language, value.OptString());
    } else {
        // A count of four, together with the test for each name below, leaves no room for another
        // key.
        Expect(value.IsObject() && value.Count() == 4,
               where + " needs a text, or one for each of zh, zht, en and vi");
        for (const char* language : LanguageNames) {
            Expect(value[language].IsString(), QString("%1 has no text for %2").arg(where, language));
            texts.Add(language, value[language].AsString());
        }
    }
    // size counts UTF-16 units, so a character such as an emoji counts as two towards the limit.
    for (const char* language : LanguageNames)
        Expect(texts[language].AsString().size() <= MaxTextLength,
               QString("%1 is longer than %2 characters").arg(where).arg(MaxTextLength));
    return texts;
}

// A missing value gives 0 without a look at the range, even where 0 lies outside it; a caller that
// needs the value must test for that.
qint64 WholeNumber(const JToken& value, const QString& where, qint64 min, qint64 max) {
    if (value.IsNone())
        return 0;
    const std::optional<qint64> number = value.GetLong();
    // The comparison as doubles turns away fractions: 2.5 could come as the whole number 2, and
    // 2.5 is not equal to 2.0.
    Expect(number && value.GetDouble() == double(*number) && *number >= min && *number <= max,
           QString("%1 must be a whole number from %2 to %3").arg(where).arg(min).arg(max));
    return *number;
}

/// "png" or "jpeg", from the bytes themselves; the game shows nothing else.
QByteArray PictureType(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "image/png";
    if (bytes.startsWith("\xff\xd8\xff"))
        return "image/jpeg";
    return {};
}

/// A whole number written with digits alone, as every request's parameters.
std::optional<int> WholeInt(const JToken& value) {
    const std::optional<QVariant> number = value.GetValue();
    // The type is tested because QVariant's toInt would also convert a text or a fraction.
    if (!number || number->typeId() != QMetaType::Int)
        return std::nullopt;
    return number->toInt();
}

// One checked activity on its way from the file to the database. Without a picture, both Picture
// and Type stay empty.
struct Entry {
    int Id;
    JObject Record;
    QByteArray Picture;
    QByteArray Type;
};

Entry ReadEntry(const JToken& item, const QDir& folder) {
    Expect(item.IsObject(), "Each activity must be a JSON object");
    const int id = int(WholeNumber(item["id"], "An id", 1, 1'000'000'000));
    // A missing id came back as 0 from WholeNumber, despite its minimum of 1, and is caught here.
    Expect(id > 0, "Each activity needs an id");
    const QString where = QString("Activity %1").arg(id);
    // Numbers left out of the file are stored as 0. For endTime that means no end, as the query in
    // ChangesFor reads it.
    JObject record{
        {"sortId", WholeNumber(item["sortId"], where + ": sortId", -1'000'000, 1'000'000)},
        {"beginTime", WholeNumber(item["beginTime"], where + ": beginTime", 0, 1LL << 40)},
        {"endTime", WholeNumber(item["endTime"], where + ": endTime", 0, 1LL << 40)},
        {"gotoType", WholeNumber(item["gotoType"], where + ": gotoType", 0, 2)},
        {"title", Texts(item["title"], where + ": title")},
        {"content", Texts(item["content"], where + ": content")},
    };
    const QString screen = item["gotoViewName"].OptString();
    Expect(screen.isEmpty() || OpenableScreens.contains(screen),
           QString("%1: an activity cannot open %2").arg(where, screen));
    const QString args = item["gotoViewArgs"].OptString();
    Expect(args.size() <= MaxArgsLength, where + ": gotoViewArgs is too long");
    record.Add("gotoViewName", screen);
    record.Add("gotoViewArgs", args);

    Entry entry{id, record, {}, {}};
    if (const QString name = item["picture"].OptString(); !name.isEmpty()) {
        // Only a file beside the list: a name is not a way to reach elsewhere.
        Expect(QFileInfo(name).fileName() == name && !name.startsWith('.'),
               where + ": the picture must be a file name beside the list");
        const QFileInfo file(folder.filePath(name));
        // The size is checked before reading, so a huge file is never loaded into memory.
        Expect(file.isFile() && file.size() <= MaxPictureBytes,
               QString("%1: %2 is not a file of at most 1 MiB").arg(where, name));
        entry.Picture = ReadFile(file.filePath());
        entry.Type = PictureType(entry.Picture);
        Expect(!entry.Type.isEmpty(), QString("%1: %2 is not a PNG or JPEG picture").arg(where, name));
    }
    return entry;
}

std::vector<Entry> ReadList(const QString& path) {
    const QByteArray text = ReadFile(path);
    const JToken list = JToken::OptParse(QString::fromUtf8(text));
    Expect(list.IsArray(), "The file must hold a JSON array of activities");
    Expect(list.Count() <= MaxActivities, QString("At most %1 activities").arg(MaxActivities));
    std::vector<Entry> entries;
    std::set<int> ids;
    for (const JToken item : list.AsArray()) {
        // Pictures are looked up in the list's own folder, whatever the working directory is.
        entries.push_back(ReadEntry(item, QFileInfo(path).dir()));
        // insert reports false for an id already seen. Without this check the later of two entries
        // would silently replace the earlier one in Load.
        Expect(ids.insert(entries.back().Id).second,
               QString("Activity %1 comes twice").arg(entries.back().Id));
    }
    return entries;
}

} // namespace

int Activities::Load(const QString& file) {
    Expect(QFileInfo(file).isFile(), QString("There is no file %1").arg(file));
    // The whole list is read and checked before the transaction opens, so a mistake in its last
    // entry leaves the stored activities as they were.
    const std::vector<Entry> entries = ReadList(file);
    _world.Db.Transact([&] {
        // The table's one row holds the last version given out. Its presence also records that a
        // list was once loaded, even an empty one, and LoadBuiltInOnce relies on that.
        if (_world.Db.Number("SELECT count(*) FROM activity_list") == 0)
            _world.Db.Run("INSERT INTO activity_list (last_version) VALUES (0)");
        std::set<int> kept;
        for (const Entry& entry : entries) {
            kept.insert(entry.Id);
            const QString record = entry.Record.ToJsonString();
            const std::optional<Row> before =
                _world.Db.First("SELECT record, picture FROM activity WHERE id = ?", {entry.Id});
            // An unchanged activity keeps its version, so clients that have it are not sent it
            // again. A new picture alone is enough to count as a change.
            if (before && before->Text("record") == record && before->Bytes("picture") == entry.Picture)
                continue;
            // The counter only rises and is shared by all activities. With last_version at 7, two
            // changed entries get 8 and 9. An activity that is removed and later returns gets a
            // fresh number too, so a client with the old one still notices.
            _world.Db.Run("UPDATE activity_list SET last_version = last_version + 1");
            _world.Db.Run(
                "INSERT INTO activity (id, version, record, picture, picture_type) "
                "VALUES (?, (SELECT last_version FROM activity_list), ?, ?, ?) "
                "ON CONFLICT (id) DO UPDATE SET version = excluded.version, record = excluded.record, "
                "picture = excluded.picture, picture_type = excluded.picture_type",
                {entry.Id, record, entry.Picture.isEmpty() ? QVariant() : QVariant(entry.Picture),
                 QString::fromLatin1(entry.Type)});
        }
        // Whatever is stored but not in the file is removed; ChangesFor then reports it as gone to
        // clients that still hold it.
        for (const Row& row : _world.Db.All("SELECT id FROM activity")) {
            if (!kept.contains(row.Int("id")))
                _world.Db.Run("DELETE FROM activity WHERE id = ?", {row.Int("id")});
        }
    });
    // This counts all activities in the file, not just those that changed.
    return int(entries.size());
}

// Once any list was loaded this does nothing, so an operator's choice to have no activities
// survives a restart.
void Activities::LoadBuiltInOnce() {
    if (_world.Db.Number("SELECT count(*) FROM activity_list") == 0)
        Load(BuiltInFile);
}

JObject Activities::ChangesFor(const JArray& held, Language language, const QString& servicesUrl) {
    // Starts with all that the client holds and loses each id that is still running; what remains
    // at the end is gone or over. If an id is sent twice, the last version counts.
    std::map<int, int> versions;
    for (const JToken pair : held) {
        Require(pair.IsArray() && pair.Count() == 2);
        const std::optional<int> id = WholeInt(pair[0]), version = WholeInt(pair[1]);
        Require(id && version);
        versions[*id] = *version;
    }
    const char* name = LanguageNames[int(language)];
    JObject changes;
    // Suppose the client holds [[1, 3], [2, 5], [9, 1]] and the table has 1 at version 3 and 2 at
    // version 6. Then 1 is skipped, 2 is sent in full, and 9 is answered with null. Activities
    // that have not begun are sent too, with their beginTime.
    for (const Row& row :
         _world.Db.All("SELECT id, version, record, picture IS NOT NULL AS pictured FROM activity "
                       "WHERE json_extract(record, '$.endTime') = 0 "
                       "OR json_extract(record, '$.endTime') > ? ORDER BY id",
                       {_world.Now()})) {
        const int id = row.Int("id");
        const auto held = versions.find(id);
        const bool current = held != versions.end() && held->second == row.Int("version");
        // This must come before the skip below, or an activity that the client has in its current
        // version would be reported as gone.
        if (held != versions.end())
            versions.erase(held);
        if (current)
            continue;
        const JToken stored = JToken::Parse(row.Text("record"));
        JObject record{
            {"_id", id},
            {"sortId", stored["sortId"].AsLong()},
            {"version", row.Int("version")},
            {"title", stored["title"][name].AsString()},
            {"beginTime", stored["beginTime"].AsLong()},
            {"endTime", stored["endTime"].AsLong()},
            {"gotoType", stored["gotoType"].AsLong()},
            {"content", stored["content"][name].AsString()},
            {"gotoViewName", stored["gotoViewName"].AsString()},
            {"gotoViewArgs", stored["gotoViewArgs"].AsString()},
        };
        // The version is part of the address, so a changed picture gets a new address, although
        // PictureOf looks it up by id alone.
        if (row.Int("pictured"))
            record.Add(
                "image",
                QString("%1/activity/picture?id=%2&v=%3").arg(servicesUrl).arg(id).arg(row.Int("version")));
        changes.Add(QString::number(id), record);
    }
    for (const auto& [id, version] : versions)
        changes.Add(QString::number(id), nullptr);
    return changes;
}

// Gives nothing both for an unknown id and for an activity without a picture. The end time is not
// looked at, so a picture stays available until a later Load removes or replaces it.
std::optional<Activities::Picture> Activities::PictureOf(int id) {
    const std::optional<Row> row = _world.Db.First(
        "SELECT picture, picture_type FROM activity WHERE id = ? AND picture IS NOT NULL", {id});
    if (!row)
        return std::nullopt;
    return Picture{row->Bytes("picture"), row->Text("picture_type").toLatin1()};
}

} // namespace Server
