#pragma once

#include <QString>

/// Making secrets, and the forms in which they are stored. Safe to call from any thread.
namespace Server::Secrets {

/// 256 random bits in hexadecimal.
QString NewToken();

/// A random password that the game's login page accepts and a person can copy by hand.
QString NewPassword();

/// What is stored in place of a token or a device id: its SHA-256. Those are random and long, so
/// they need neither salt nor a slow hash.
QString Digest(const QString& secret);

/// "scrypt$N$r$p$salt$key" with a fresh salt. Slow on purpose: keep it off the server's thread.
QString HashPassword(const QString& password);

/// As slow as HashPassword, also for an empty `hash`, so that time does not tell which names exist.
bool PasswordMatches(const QString& password, const QString& hash);

} // namespace Server::Secrets
