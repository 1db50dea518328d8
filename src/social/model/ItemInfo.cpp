/*
 * Holds an amount within 0 and the largest int, and sees to it that a change is announced: at once
 * when it is local, through the bag's upload otherwise.
 */
#include "social/model/ItemInfo.h"

#include "client/core/Client.h"
#include "social/model/BagModule.h"
#include "social/model/ItemModule.h"

#include <limits>

namespace GameClient {

ItemInfo::ItemInfo(int id, int amount) : ItemInfo(Client::Ins->Item->FindItemById(id), amount) {}

void ItemInfo::SetAmount(int amount, bool upload, OnDone onUploaded) {
    // The amount is stored before Data is checked, so an entry of an unknown item still carries
    // its number.
    const int old = std::exchange(Amount, std::max(amount, 0));
    if (!Data)
        return;

    if (upload)
        Client::Ins->Bag->Upload(*this, old, std::move(onUploaded));
    else if (Amount != old)
        Data->OnNowAmountChange();
}

bool ItemInfo::ChangeAmount(int delta, bool upload, OnDone onUploaded) {
    // Summed in 64 bits so that it cannot overflow. From 3, a change of -5 gives -2 and is
    // refused; a sum above the int range is cut to the maximum and still succeeds.
    const qint64 result = qint64{Amount} + delta;
    if (delta == 0 || result < 0)
        return false;

    const qint64 most = std::numeric_limits<int>::max();
    SetAmount(static_cast<int>(std::min(result, most)), upload, std::move(onUploaded));
    return true;
}

void ItemInfo::Use(int amount, const QStringList& args, OnDone onDone) const {
    if (Data && Amount >= amount)
        Data->OnUse(amount, args, std::move(onDone));
    else
        onDone(false);
}

} // namespace GameClient
