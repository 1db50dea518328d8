/*
 * Runs UpdateManager against a local HTTP server, from the first check to the patches in the
 * download folder. The fixture is itself the listener: callbacks append lines to heard, and those
 * that end a round also set the flag that Outcome waits for. A test typically publishes an offer,
 * calls Check and then Download; once the patches are applied the manager asks the server again,
 * which is why a full run ends with "pass". The manager is a singleton with its index on disk, so
 * calling Init again plays a restart of the app.
 */
#include "framework/store/UpdateManager.h"

#include "PatchBundle.h"
#include "framework/store/CipherFileUtil.h"
#include "framework/store/MD5Util.h"
#include "framework/store/UResources.h"
#include "framework/store/WebAddress.h"
#include "support/LoopbackServer.h"
#include "support/Test.h"
#include "toolkit/Format.h"

#include <QDir>
#include <QHttpServer>
#include <QUrlQuery>

using namespace Tessel::Update;
using testing::ElementsAre;
using testing::IsEmpty;
using Toolkit::Format;

namespace {

/// Plays the app's part: notes what it hears, and has a server whose answers the test sets.
class UpdateManagerTest : public Testing::Test, public IUpdateListener {
protected:
    // 5 is the app version, sent as "version" in a check, and true switches updating on. The
    // updater reference is bound by its own initializer before this body runs.
    UpdateManagerTest() { updater.Init(5, true); }

    void OnPassUpdate() override { End("pass"); }
    void OnFindMainUpdate(const QString& info) override { End("main " + info); }
    void OnFindPatchUpdate(const QString& info, float size) override {
        End(Format("patch {0} {1}", info, size));
    }
    // Only a completed file is noted, and only once, so the list does not depend on how many
    // progress calls a transfer makes. The first of two files gives "old 1/2".
    void OnPatchDownloadProgress(const QString& name, float progress, int current, int total) override {
        if (const QString line = Format("{0} {1}/{2}", name, current, total);
            progress == 1 && !heard.contains(line))
            heard += line;
    }
    void OnPatchDownloadFail(const QString& error) override { End("fail " + error); }
    // Not the end of a round: verification and another check still follow.
    void OnPatchDownloadFinish() override { heard += "finish"; }
    void OnVerifyStart() override { heard += "verify"; }
    // Does not end the round either. When damage is found, the offer of a repair is reported first
    // and ends it, so "bad" comes after the line that set the flag.
    void OnVerifyFail() override { heard += "bad"; }
    void OnVerifySuccess() override { heard += "good"; }
    void OnError(const QString& error) override { End("error " + error); }

    QStringList Check() {
        updater.CheckUpdate(server.Url("/check"), {{"appId", "x"}}, this);
        return Outcome();
    }
    QStringList Download() {
        updater.GotoPatchUpdate();
        return Outcome();
    }
    // Takes away both the flag and the lines, so that the next round starts empty.
    QStringList Outcome() {
        WaitUntil([&] { return std::exchange(_ended, false); });
        return std::exchange(heard, {});
    }

    // Serves the content at the address that the manager builds from name and version, and returns
    // the matching entry for Publish. The digest is put in capitals and must still match the one
    // the manager computes.
    JObject Offer(const QString& name, int version, const QByteArray& content) {
        server.Serve(Format("/files/{0}-{1}", name, version), content);
        return {{"Version", version},
                {"Size", 1.5},
                {"MD5", Tessel::Security::MD5Util::GetMD5(content).toUpper()}};
    }
    /// The server offers the patches to every client whose patch version is lower.
    void Publish(int patchVersion, const JObject& patches, const QString& url = {}) {
        // Captures by copy, since it answers requests after Publish has returned. A client whose
        // patchVersion equals the published one gets Type 0, nothing new; any other gets Type 2,
        // an offer of patches.
        server.Handle("/check", [=, this](const Testing::LoopbackServer::Request& request) {
            const bool current = JToken::Parse(request.Field("P"))["patchVersion"] == patchVersion;
            const JObject answer{{"Type", current ? 0 : 2},
                                 {"PatchVersion", patchVersion},
                                 {"Info", "news"},
                                 {"URL", url.isEmpty() ? server.Url("/files/{0}-{1}") : url},
                                 {"Patches", patches}};
            return Testing::LoopbackServer::Reply{JObject{{"P", answer}}.ToString().toUtf8()};
        });
    }
    // A failing ASSERT_EQ leaves only this helper; the calling test goes on.
    void Apply(int patchVersion, const JObject& patches) {
        Publish(patchVersion, patches);
        Check();
        ASSERT_EQ(Download().last(), "pass");
    }
    static QString Path(const QString& name) { return ResManager::FullDownloadDir() + name; }
    // Hidden files are included because the name of the index, .patchIndex, starts with a dot.
    // QDir sorts by name, so the tests can compare the list in order.
    static QStringList Folder() { return QDir(Path("")).entryList(QDir::Files | QDir::Hidden); }

    UpdateManager& updater = UpdateManager::Ins();
    Testing::LoopbackServer server;
    QStringList heard;

private:
    // Only sets a flag, so callbacks that follow in the same frame can still add lines before
    // Outcome looks at it.
    void End(const QString& line) {
        heard += line;
        _ended = true;
    }

    bool _ended = false;
};

TEST_F(UpdateManagerTest, PatchesAreFetchedAppliedAndRemembered) {
    const JObject text = Offer("zh_!_KeruText", 1, PatchBundle({{"KeruText.json", "patched"}}));
    Publish(1, {{"old", Offer("old", 1, "x")}, {"zh_!_KeruText", text}});
    // The sum of both offered sizes, 1.5 each.
    EXPECT_THAT(Check(), ElementsAre("patch news 3"));
    // The manager's own fields come first, then those that the caller gave to CheckUpdate.
    EXPECT_EQ(server.Requests()[0].Field("P"), R"({"version":5,"patchVersion":0,"appId":"x"})");
    EXPECT_THAT(Download(), ElementsAre("old 1/2", "zh_!_KeruText 2/2", "finish", "verify", "good", "pass"));
    EXPECT_EQ(UResources::Load<TextAsset>("zh/KeruText").value().Text(), "patched");

    // The patch version must come back from the index on disk, as after a restart.
    updater.Init(5, true);
    EXPECT_EQ(updater.PatchVersionCode(), 1);
    // An entry without an MD5 withdraws the patch. No old-2 is served, yet the run succeeds: the
    // file leaves the folder, while its entry stays in the index with version 2 and an empty MD5.
    Publish(2, {{"old", JObject{{"Version", 2}, {"Size", 9}}}, {"zh_!_KeruText", text}});
    EXPECT_THAT(Check(), ElementsAre("patch news 1.5"));
    EXPECT_THAT(Download(), ElementsAre("old 1/1", "finish", "verify", "good", "pass"));
    EXPECT_THAT(Folder(), ElementsAre(".patchIndex", "zh_!_KeruText"));
    // The index is stored encrypted, hence the DES reader.
    EXPECT_EQ(Tessel::Security::DESFileUtil::DefaultRead(Path(".patchIndex")),
              R"({"Version":5,"PatchVersion":2,"PatchBaseURL":null,"Patches":{"old":{"Version":2,"Size":9.0,)"
              R"("MD5":""},"zh_!_KeruText":)" +
                  text.ToString() + "}}");

    // Patches belong to one app version: under version 6 the folder is emptied and the built-in
    // text shows again.
    updater.Init(6, true);
    EXPECT_THAT(Folder(), IsEmpty());
    EXPECT_NE(UResources::Load<TextAsset>("zh/KeruText").value().Text(), "patched");
}

TEST_F(UpdateManagerTest, AStandardHttpServerCarriesTheWholeRun) {
    // Qt's own server reads the requests here, so a fault in how we speak HTTP cannot hide behind a parser of
    // ours.
    QHttpServer standard;
    // With no port given the system picks a free one; 0 means that listening failed.
    const quint16 port = standard.listen(QHostAddress::LocalHost);
    ASSERT_NE(port, 0);
    const QMap<QString, QByteArray> files{{"a-1", "A"},
                                          {"zh_!_KeruText-1", PatchBundle({{"KeruText.json", "patched"}})}};
    const auto digest = [&](const QString& file) { return Tessel::Security::MD5Util::GetMD5(files[file]); };
    const JObject offered{
        {"a", JObject{{"Version", 1}, {"Size", 1}, {"MD5", digest("a-1")}}},
        {"zh_!_KeruText", JObject{{"Version", 1}, {"Size", 2}, {"MD5", digest("zh_!_KeruText-1")}}}};
    QStringList asked;
    standard.route("/check", QHttpServerRequest::Method::Post, [&](const QHttpServerRequest& request) {
        // A form's blanks travel as "+", which the URL query reader leaves alone.
        const QUrlQuery form(QString::fromUtf8(request.body()).replace('+', ' '));
        // Decoding comes after the blanks are restored, so a real plus survives: "x y+z" arrives
        // as "x+y%2Bz", turns into "x y%2Bz" and only then back into "x y+z".
        const QString fields = form.queryItemValue("P", QUrl::FullyDecoded);
        asked += request.value("Content-Type") + " " + fields;
        const bool current = JToken::Parse(fields)["patchVersion"] == 1;
        // Format gets "{0}-{1}" as a value, so these placeholders are left for the manager to fill
        // with name and version: "/files/{0}-{1}" becomes "/files/a-1".
        const JObject answer{{"Type", current ? 0 : 2},
                             {"PatchVersion", 1},
                             {"Info", "news"},
                             {"URL", Format("http://127.0.0.1:{0}/files/{1}", port, "{0}-{1}")},
                             {"Patches", offered}};
        return QHttpServerResponse("application/json", JObject{{"P", answer}}.ToString().toUtf8());
    });
    standard.route("/files/<arg>", QHttpServerRequest::Method::Get, [&](const QString& file) {
        asked += "GET " + file;
        return files.contains(file) ? QHttpServerResponse("application/octet-stream", files[file])
                                    : QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
    });

    updater.CheckUpdate(Format("http://127.0.0.1:{0}/check", port), {{"appId", "x y+z"}}, this);
    EXPECT_THAT(Outcome(), ElementsAre("patch news 3"));
    EXPECT_THAT(Download(), ElementsAre("a 1/2", "zh_!_KeruText 2/2", "finish", "verify", "good", "pass"));
    const QString form = "application/x-www-form-urlencoded ";
    // The closing request carries patchVersion 1: the manager checks again after applying the
    // patches, and the answer to that gives the "pass".
    EXPECT_THAT(asked, ElementsAre(form + R"({"version":5,"patchVersion":0,"appId":"x y+z"})", "GET a-1",
                                   "GET zh_!_KeruText-1",
                                   form + R"({"version":5,"patchVersion":1,"appId":"x y+z"})"));
    EXPECT_EQ(Toolkit::Files::Read(Path("a")), "A");
    EXPECT_EQ(UResources::Load<TextAsset>("zh/KeruText").value().Text(), "patched");
}

TEST_F(UpdateManagerTest, DamageInTheFolderIsFoundAndRepaired) {
    Apply(1, {{"a", Offer("a", 1, "A")}, {"b", Offer("b", 1, "B")}});
    Toolkit::Files::Write(Path("b"), "damaged");
    // The server has nothing new for patch version 1, so the manager verifies the files it has.
    // Only b fails, hence a size of 1.5 rather than 3, and only b is fetched again.
    EXPECT_THAT(Check(), ElementsAre("verify", "patch news 1.5", "bad"));
    EXPECT_THAT(Download(), ElementsAre("b 1/1", "finish", "verify", "good", "pass"));

    // Without a readable index the files cannot be matched to their patches, so Init logs the
    // damage and starts over with an empty folder.
    Toolkit::Files::Write(Path(".patchIndex"), "damaged");
    updater.Init(5, true);
    ExpectLoggedError("[UPDATER_LOG] The patch index is damaged");
    EXPECT_THAT(Folder(), IsEmpty());
}

TEST_F(UpdateManagerTest, APatchWithTheWrongDigestNeverReachesTheFolder) {
    Apply(1, {{"b", Offer("b", 1, "sound")}});
    Publish(2, {{"a", Offer("a", 1, "A")}, {"b", Offer("b", 2, "B")}, {"c", Offer("c", 1, "C")}});
    // The published entry carries the digest of "B", which this content cannot match. The run
    // stops there: c is not fetched, and the earlier b and patch version 1 stay in force.
    server.Serve("/files/b-2", "forged");
    Check();
    EXPECT_THAT(Download(), ElementsAre("a 1/3", "fail The patch b does not have the announced MD5"));
    EXPECT_EQ(Toolkit::Files::Read(Path("b")), "sound");
    EXPECT_EQ(updater.PatchVersionCode(), 1);

    // Called only to serve the right content again; the offer already made still stands. The retry
    // needs no new Check and leaves out a, which had arrived before the failure.
    Offer("b", 2, "B");
    EXPECT_THAT(Download(), ElementsAre("b 1/2", "c 2/2", "finish", "verify", "good", "pass"));
}

TEST_F(UpdateManagerTest, TheServerCannotNameFilesOutsideTheFolderOrTheIndex) {
    const QString victim = Toolkit::Files::DataFolder() + "/victim";
    Toolkit::Files::Write(victim, "mine");
    // Names that lead out of the folder by a relative path, an absolute one or a backslash, that
    // name no file at all, or that would overwrite the index. On a file system that ignores case,
    // .PATCHINDEX is the index too.
    for (const QString& name :
         QStringList{"../victim", victim, "..\\victim", "..", "", ".patchIndex", ".PATCHINDEX"}) {
        Publish(1, {{name, JObject()}});
        EXPECT_THAT(Check(), ElementsAre("error The update server named a patch that is not a plain file"));
        // Even if the app carries on after the error, nothing may be written.
        updater.GotoPatchUpdate();
    }
    EXPECT_EQ(Toolkit::Files::Read(victim), "mine");
    EXPECT_THAT(Folder(), IsEmpty());
}

TEST_F(UpdateManagerTest, NothingIsFetchedInTheClear) {
    const QString refusal = "Updates are fetched only over https or from this machine";
    updater.CheckUpdate("http://example.invalid/check", {}, this);
    EXPECT_THAT(Outcome(), ElementsAre("error " + refusal));

    // The check goes to this machine and is allowed. The address of the patches is judged
    // separately, and refused once the download starts.
    Publish(1, {{"a", Offer("a", 1, "A")}}, "http://example.invalid/{0}");
    Check();
    EXPECT_THAT(Download(), ElementsAre("fail " + refusal));
}

TEST_F(UpdateManagerTest, OtherAnswersReachTheListener) {
    // A text under "E" is reported as an error, while a number there passes. The Type 1 case has
    // to stay last, since GoToMainUpdate below opens the address from that answer.
    const std::pair<QByteArray, QString> cases[] = {
        {R"({"E":"closed"})", "error closed"},
        {R"({"E":3})", "pass"},
        {"<html>", "error The update server's answer cannot be read"},
        {R"({"P":{"Type":1,"Info":"new","URL":"https://example.com/app"}})", "main new"},
    };
    // No answer is set for /check yet, hence the 404.
    EXPECT_THAT(Check(), ElementsAre("error HTTP status 404"));
    for (const auto& [answer, outcome] : cases) {
        server.Serve("/check", answer);
        EXPECT_EQ(Check().last(), outcome);
    }
    const Tessel::Http::WebAddress::Interceptor browser([this](const QString& url) { heard += url; });
    updater.GoToMainUpdate();
    EXPECT_THAT(heard, ElementsAre("https://example.com/app"));
}

TEST_F(UpdateManagerTest, SwitchedOffItAsksNothing) {
    // Switched off, the manager reports patch version -1 and does not call the listener at all.
    // There is no outcome to wait for, so the test steps two frames instead.
    updater.Init(5, false);
    EXPECT_EQ(updater.PatchVersionCode(), -1);
    updater.CheckUpdate(server.Url("/off"), {}, this);
    StepFrames(2);
    EXPECT_THAT(heard, IsEmpty());

    // A later request has come and gone, so an earlier one would have arrived.
    updater.Init(5, true);
    Check();
    EXPECT_EQ(server.Count("/off"), 0);
}

} // namespace
