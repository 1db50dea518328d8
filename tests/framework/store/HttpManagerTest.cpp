/*
 * Sends requests to a local test server and gathers their outcomes as lines of text in heard. Note
 * turns a reply or an error into such a line, Answer waits for the oldest and removes it, and
 * Fetch joins the two for one address. The time-out tests hold the reply back and move time on in
 * steps.
 */
#include "framework/store/HttpManager.h"

#include "framework/store/WebAddress.h"
#include "support/LoopbackServer.h"
#include "support/Test.h"

#include <QBuffer>

using namespace Tessel::Http;
using testing::ElementsAre;

namespace {

class HttpManagerTest : public Testing::Test {
protected:
    OnHttpResponse Note() {
        return {this, [this](const QString& error, const WebRequest& www) {
                    heard += error.isEmpty() ? www.Text() : "error: " + error;
                }};
    }
    QString Answer() {
        WaitUntil([&] { return !heard.isEmpty(); });
        return heard.takeFirst();
    }
    QString Fetch(const QString& url) {
        HttpManager::SimpleGet(url, Note());
        // The callback must not run inside the call itself, not even for an address that is
        // refused at once.
        EXPECT_TRUE(heard.isEmpty());
        return Answer();
    }

    Testing::LoopbackServer server;
    QStringList heard;
};

TEST_F(HttpManagerTest, PostsArriveAsSent) {
    server.Serve("/post", "好");
    // In a form, + and & and = carry meaning, so they are escaped in the value, and a space
    // becomes %20. The character 象 is sent as its three UTF-8 bytes.
    HttpManager::SimplePost(server.Url("/post"), {{"name", "a+b &c=象%"}, {"page", "1"}}, Note());
    EXPECT_EQ(Answer(), "好");
    EXPECT_EQ(server.Requests()[0].Body, "name=a%2Bb%20%26c%3D%E8%B1%A1%25&page=1");
    EXPECT_EQ(server.Requests()[0].Headers["content-type"], "application/x-www-form-urlencoded");

    const QByteArray body("\0\xff", 2);
    HttpManager::PostRaw(server.Url("/post"), {{"Content-Type", "a/b"}, {"Content-Encoding", "deflate"}},
                         body, Note());
    EXPECT_EQ(Answer(), "好");
    EXPECT_EQ(server.Requests()[1].Body, body);
    EXPECT_EQ(server.Requests()[1].Headers["content-encoding"], "deflate");

    // A 302 is followed without the body, while a 307 sends the same body again.
    for (const auto& [status, sent] : {std::pair(302, ""), std::pair(307, "a=b")}) {
        server.Redirect("/moved", "/post", status);
        HttpManager::SimplePost(server.Url("/moved"), {{"a", "b"}}, Note());
        EXPECT_EQ(Answer(), "好");
        EXPECT_EQ(server.Requests().back().Body, sent);
    }
}

TEST_F(HttpManagerTest, FailuresAndUnsafeAddressesAreErrors) {
    server.Serve("/fine", "fine");
    server.Redirect("/moved", "/fine");
    EXPECT_EQ(Fetch(server.Url("/moved")), "fine");

    server.Redirect("/away", "http://example.invalid/");
    server.Redirect("/loop", "/loop");
    server.Redirect("/file", "file:///etc/passwd");
    server.Serve("/huge", QByteArray(HttpTransfer::MaxReplyBytes + 1, 'x'));
    // Two bytes arrive where nine are promised, so the cut reply must not pass for a complete one.
    server.Handle("/cut", [](auto) {
        return Testing::LoopbackServer::Reply{"ab", 200, {{"Content-Length", "9"}}};
    });
    EXPECT_EQ(Fetch(server.Url("/missing")), "error: HTTP status 404");
    EXPECT_EQ(Fetch(server.Url("/away")), "error: Redirected to an unsafe address");
    EXPECT_EQ(Fetch(server.Url("/huge")).left(40), "error: The reply is too large");
    for (const QString& url : {server.Url("/loop"), server.Url("/file"), server.Url("/cut"),
                               QString("file:///etc/passwd"), QString("data:,text"), QString()})
        EXPECT_TRUE(Fetch(url).startsWith("error: ")) << qPrintable(url);
}

TEST_F(HttpManagerTest, OnlyARequestWithATimeOutGivesUp) {
    server.Serve("/slow", "late");
    server.Hold("/slow");
    float progress = -1;
    HttpManager::SimpleGet(server.Url("/slow"), Note());
    HttpManager::Get(server.Url("/slow"), Note(), {this, [&](float value) { progress = value; }}, 0);
    // SimpleGet gives up after about 20 seconds, between 19.9 and 20.1 here. The 0 passed to Get
    // means no limit, so that request still gets its answer an hour later.
    Step(19'900);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(progress, 0);
    Step(200);
    EXPECT_EQ(Answer(), "error: TimeOut");

    Step(3'600'000);
    server.Release("/slow");
    EXPECT_EQ(Answer(), "late");
    EXPECT_EQ(progress, 1);
}

TEST_F(HttpManagerTest, ATimeOutCallbackThatThrowsRunsOnceAndLosesNoOtherAnswer) {
    server.Hold("/slow");
    const auto fail = [this](const QString&, const WebRequest&) {
        heard += "thrown";
        throw std::runtime_error("from the callback");
    };
    // Both requests time out together. The exception from the first must not keep the second from
    // its callback, nor have the first called again.
    HttpManager::Get(server.Url("/slow"), {this, fail}, {}, 1);
    HttpManager::Get(server.Url("/slow"), Note(), {}, 1);
    Advance(2);
    EXPECT_THAT(heard, ElementsAre("thrown", "error: TimeOut"));
    ExpectLoggedError("from the callback");
}

TEST_F(HttpManagerTest, OnlyBitmapsOfBoundedSizeArePictures) {
    const auto png = [](int width) {
        QImage image(width, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer;
        image.save(&buffer, "png");
        return WebRequest{.Bytes = buffer.data()};
    };
    EXPECT_EQ(png(3).Texture().value().Size(), QSizeF(3, 2));
    // The limit holds per side: a strip just 2 pixels high is refused for its width.
    EXPECT_FALSE(png(WebRequest::MaxPictureSide + 1).Texture());
    // An SVG is a drawing and not a bitmap, so it is refused even at 4 by 4.
    EXPECT_FALSE(
        WebRequest{.Bytes = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)"}.Texture());
}

TEST_F(HttpManagerTest, AddressesAreJudgedByTheirRealSchemeAndHost) {
    for (const char* url :
         {"https://example.com/", "http://localhost:1/", "HTTP://127.0.0.1", "http://[::1]/"})
        EXPECT_TRUE(WebAddress::IsHttpsOrLoopback(QUrl(url))) << url;
    // Two of these carry a loopback name as a decoy, once as the front of a longer host name and
    // once as the user name before an @. The last address has no host.
    for (const char* url : {"http://example.com/", "http://127.0.0.1.example.com/",
                            "http://localhost@example.com/", "ftp://localhost/", "https:///path"})
        EXPECT_FALSE(WebAddress::IsHttpsOrLoopback(QUrl(url))) << url;

    const WebAddress::Interceptor browser([this](const QString& url) { heard += url; });
    // Open is wider than the check above: it takes plain http to a distant host, but refuses a
    // file address and logs that.
    EXPECT_TRUE(WebAddress::Open("http://example.com/page"));
    EXPECT_FALSE(WebAddress::Open("file:///usr/bin/xterm"));
    EXPECT_THAT(heard, ElementsAre("http://example.com/page"));
    ExpectLoggedError("Refused to open");
}

} // namespace
