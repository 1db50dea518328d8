/*
 * Filters a member list by id or by part of a name, keeping the order of the list and leaving the
 * input untouched.
 */
#include "stall/screens/StallMemberSearch.h"

#include <QRegularExpression>

namespace GameClient {

std::vector<std::shared_ptr<StallMemberInfo>>
SearchMembers(const std::vector<std::shared_ptr<StallMemberInfo>>& members, const QString& text) {
    if (text.isEmpty())
        return members;
    std::vector<std::shared_ptr<StallMemberInfo>> found;
    static const QRegularExpression number(R"(^[+-]?[0-9]*$)");
    if (number.match(text).hasMatch()) {
        // Text made of digits never falls back to names: "007" finds id 7, while a lone "+" or a
        // number too large for int finds nobody.
        bool fits = false;
        const int id = text.toInt(&fits, 10);
        if (!fits)
            return found;
        for (const auto& member : members)
            if (member->id == id) {
                found.push_back(member);
                break;
            }
        return found;
    }
    for (const auto& member : members)
        if (member->Info.Name.contains(text, Qt::CaseSensitive))
            found.push_back(member);
    return found;
}

} // namespace GameClient
