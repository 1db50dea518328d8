#pragma once

#include "server/base/Language.h"
#include "server/model/World.h"

namespace Server {

/// The operator's announcements, which the game's main menu shows, with their pictures.
class Activities {
public:
    explicit Activities(World& world) : _world(world) {}

    /// Replaces them all with those of a JSON file and gives their number. Pictures are read from beside
    /// it. Throws std::runtime_error with one line for the operator, and then changes nothing.
    int Load(const QString& file);
    /// The built-in ones, on a server that never had any.
    void LoadBuiltInOnce();

    /// What a client that holds `held` ([[id, version], …]) is to learn: the record of each activity that
    /// is new to it or changed, and null for each that is gone or over. A picture's address starts with
    /// `servicesUrl`.
    JObject ChangesFor(const JArray& held, Language language, const QString& servicesUrl);

    struct Picture {
        QByteArray Bytes;
        QByteArray Type;
    };
    std::optional<Picture> PictureOf(int id);

private:
    World& _world;
};

} // namespace Server
