#pragma once

#include <QString>

namespace Tessel::Update {

/// Hears how an update check and the download of its patches go.
class IUpdateListener {
public:
    virtual void OnPassUpdate() = 0;
    virtual void OnFindMainUpdate(const QString& info) = 0;
    virtual void OnFindPatchUpdate(const QString& info, float size) = 0;
    /// `currentPatch` counts from 1; `currentProgress` is that patch's own, from 0 to 1.
    virtual void OnPatchDownloadProgress(const QString& patchName, float currentProgress, int currentPatch,
                                         int totalPatch) = 0;
    virtual void OnPatchDownloadFail(const QString& error) = 0;
    virtual void OnPatchDownloadFinish() = 0;
    virtual void OnVerifyStart() = 0;
    virtual void OnVerifyFail() = 0;
    virtual void OnVerifySuccess() = 0;
    virtual void OnError(const QString& error) = 0;

protected:
    ~IUpdateListener() = default;
};

} // namespace Tessel::Update
