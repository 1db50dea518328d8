#pragma once

#include "client/net/rpc/RPCResp.h"

/// The log lines that show what travels over the game socket. Every one of them is written here, so that
/// none can show a token or a password.
namespace Tessel::RPC::TrafficLog {

/// Who made the request or the push.
enum class From { Client, Server };

void Received(const JObject& frame);
void Push(From from, const RPCReq& push);
/// An error line when the reply is a failure.
void Reply(From from, const RPCResp& reply);

/// A frame that lacks a member, or has one of the wrong kind.
void Malformed(const JObject& frame, const std::exception& error);
/// A text that is no JSON object. Its secrets cannot be found, so only its length is shown.
void Unreadable(const QString& text);

} // namespace Tessel::RPC::TrafficLog
