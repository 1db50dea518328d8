#pragma once

#include "framework/store/WebRequest.h"
#include "toolkit/Callback.h"

namespace Tessel::UI {

/// A picture from the web, of which a copy is kept on disk. A load that fails is logged and leaves `Pic`
/// empty, and the next one tries again.
class DownloadTexture : public Toolkit::Owning {
public:
    /// `dir` ends in a slash.
    DownloadTexture(QString dir, QString url) : URL(std::move(url)), Dir(std::move(dir)) {}

    /// Waits for the network, so screens use `LoadAsync`.
    void Load();
    /// `onDone` runs whatever came of it, and at once when there is nothing to load.
    void LoadAsync(Toolkit::Callback<> onDone);
    void SetPic(const Http::WebRequest& download);

    QString URL;
    QString Dir;
    Toolkit::Sprite Pic;

private:
    bool NeedsLoad() const { return !Pic && !URL.isEmpty(); }
};

} // namespace Tessel::UI
