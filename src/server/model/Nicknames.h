#pragma once

#include "server/base/Language.h"

namespace Server {

/// A name for a player who has not chosen one yet, such as "Quiet Crane". Nicknames need not be unique.
QString RandomNickname(Language language);

/// Something visible, and free of characters that would hide it or disturb the text around it: what a
/// player may write for others to read.
bool IsPlainText(const QString& text);

/// Short enough, and plain text.
bool IsValidNickname(const QString& name);

} // namespace Server
