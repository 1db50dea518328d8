#include "server/http/Page.h"

#include "server/base/Files.h"

#include <QRegularExpression>

namespace Server {
namespace {

QString Load(const QString& name) {
    return QString::fromUtf8(ReadFile(":/server/pages/" + name + ".html"));
}

bool IsSet(const JToken& value) {
    return value.IsBool() ? value.AsBool() : !value.OptString().isEmpty();
}

// One pass over the template, so a value that looks like a mark is never taken for one.
QString Fill(const QString& text, const JObject& values) {
    static const QRegularExpression mark(
        R"({{(?<kind>[#^])(?<key>\w+)}}(?<body>.*?){{/\k<key>}}|{{(?<value>\w+)}})",
        QRegularExpression::DotMatchesEverythingOption);
    QString filled;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : mark.globalMatch(text)) {
        filled += text.sliced(position, match.capturedStart() - position);
        position = match.capturedEnd();

        const JToken section = values[match.captured("key")];
        if (match.hasCaptured("value")) {
            filled += values[match.captured("value")].OptString().toHtmlEscaped();
        } else if (section.IsArray()) {
            for (const JToken item : section.AsArray())
                filled += Fill(match.captured("body"), item.AsObject());
        } else if (IsSet(section) == (match.captured("kind") == "#")) {
            filled += Fill(match.captured("body"), values);
        }
    }
    return filled + text.sliced(position);
}

} // namespace

HttpResponse Page(const HttpRequest& request, const QString& name, JObject values) {
    values["chinese"] = request.Speaks == Language::zh || request.Speaks == Language::zht;
    return HttpResponse::Html(Fill(Load("layout").replace("{{>page}}", Load(name)), values));
}

HttpResponse RefusalPage(const HttpRequest& request, const Message& reason) {
    HttpResponse page = Page(request, "refused", {{"zh", reason.Zh}, {"en", reason.En}});
    page.Code = reason == Messages::ServerFault ? HttpResponse::Status::InternalServerError
                                                : HttpResponse::Status::BadRequest;
    return page;
}

} // namespace Server
