/*
 * Turns the socket's traffic into log lines; parameters, results and whole frames pass through
 * Masked before they become text.
 */
#include "client/net/rpc/TrafficLog.h"

#include "toolkit/Log.h"

namespace Tessel::RPC::TrafficLog {

using namespace Toolkit;

namespace {

/// A copy with asterisks for the value of every secret member, however deep.
JToken Masked(const JToken& token) {
    // "data" is here because User.Login sends the account side's data under that name.
    static const QStringList secrets{"token", "password", "pwd", "passwd", "data"};

    if (token.IsObject()) {
        JObject object;
        // A new object is built, as the caller goes on using the real values. {"P": {"token": "x",
        // "id": 7}} is logged as {"P": {"token": "***", "id": 7}}.
        for (const JToken& member : token.AsObject())
            object.Add(member.Name(), secrets.contains(member.Name()) ? JToken("***") : Masked(member));
        return object;
    }
    if (token.IsArray()) {
        JArray array;
        for (const JToken& item : token.AsArray())
            array.Add(Masked(item));
        return array;
    }
    return token;
}

QString Describe(From from, const RPCReq& req) {
    // The arrow shows who made the call. A reply repeats its request's line, so our answer to the
    // server still carries "<<".
    return Format(from == From::Client ? "[WS] >> {0} P:{1}" : "[WS] << {0} P:{1}", req.Action,
                  req.Param ? Masked(*req.Param) : JToken(""));
}

} // namespace

void Received(const JObject& frame) {
    Log::Info("{0}", Masked(frame));
}

void Push(From from, const RPCReq& push) {
    Log::Info("{0}", Describe(from, push));
}

void Reply(From from, const RPCResp& reply) {
    Log::Write(reply.Success() ? QtInfoMsg : QtCriticalMsg,
               Format("{0} -> E:{1} R:{2}", Describe(from, reply.Req), reply.Error.value_or(QString()),
                      reply.Ret.IsNone() ? JToken("") : Masked(reply.Ret)));
}

void Malformed(const JObject& frame, const std::exception& error) {
    Log::Error("[WS] 收到数据格式异常：{0}: {1}", Masked(frame), error.what());
}

void Unreadable(const QString& text) {
    Log::Error("[WS] 收到数据格式异常：{0} characters that are no JSON object", text.size());
}

} // namespace Tessel::RPC::TrafficLog
