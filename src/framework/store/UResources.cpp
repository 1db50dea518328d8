/*
 * Fetches files by path or address and hands back a WebRequest, so callers treat a disk file and a
 * download alike. Packaged files are looked for first among the downloaded patches, then in the
 * built-in folder. The download cache works out a file name from the address alone, so loading,
 * saving and removing must be given the same folder and address to meet at the same file.
 */
#include "framework/store/UResources.h"

#include "framework/store/HttpManager.h"
#include "toolkit/Files.h"
#include "toolkit/FrameLoop.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QtEndian>

namespace Tessel::Update {

using Http::WebRequest;

namespace {

WebRequest ReadFile(const QString& file) {
    const std::optional<QByteArray> content = Toolkit::Files::Read(file);
    const QString url = file.startsWith(':') ? "qrc" + file : "file://" + file;
    return content ? WebRequest{url, {}, *content} : WebRequest{url, "Cannot read " + file};
}

/// Named by a hash that, unlike Qt's own, is the same in every run and version.
QString LocalCopy(const QString& dir, const QString& url) {
    const QByteArray digest = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5);
    // The first four bytes of the digest are read as a signed number, so a name may begin with a
    // minus. Another derivation would orphan the copies already on disk.
    return dir + QString::number(qFromBigEndian<qint32>(digest.constData()));
}

} // namespace

WebRequest UResources::LoadStreamingAsset(const QString& path) {
    // This drops the folder and the last extension only: "Video/a.b.mp4" is asked for as "a.b".
    if (const std::optional<QString> downloaded = ReqFile(QFileInfo(path).completeBaseName()))
        return ReadFile(*downloaded);
    for (const QString& candidate : ResManager::Candidates(path)) {
        if (QFile::exists(BuiltInFolder + candidate))
            return ReadFile(BuiltInFolder + candidate);
    }
    return {path, "There is no packaged file " + path};
}

void UResources::LoadStreamingAssetAsync(const QString& path, OnFetched onDone) {
    // The reading too waits for the next frame, so the path is captured by value.
    Toolkit::NextFrame({Toolkit::Process(), [=] { onDone(LoadStreamingAsset(path)); }});
}

void UResources::ReqSceneAsync(const QString& path, Toolkit::Callback<bool> onDone) {
    LoadAsync<Toolkit::Template>(
        path, {Toolkit::Process(), [onDone](const auto& scene) { onDone(scene.has_value()); }});
}

WebRequest UResources::LoadAsset(const QString& dir, const QString& url) {
    const QString copy = LocalCopy(dir, url);
    return QFile::exists(copy) ? ReadFile(copy) : Http::HttpManager::GetAndWait(url);
}

void UResources::LoadAssetAsync(const QString& dir, const QString& url, OnFetched onDone) {
    if (const QString copy = LocalCopy(dir, url); QFile::exists(copy))
        Toolkit::NextFrame({Toolkit::Process(), [=] { onDone(ReadFile(copy)); }});
    else
        Http::HttpManager::Get(
            url, {Toolkit::Process(), [=](const QString&, const WebRequest& www) { onDone(www); }}, {}, 0);
}

bool UResources::SaveAsset(const QString& dir, const QString& url, const WebRequest& request) {
    const QString copy = LocalCopy(dir, url);
    // An existing copy is kept and counts as success; to replace it, call RemoveAsset first.
    return QFile::exists(copy) || Toolkit::Files::Write(copy, request.Bytes);
}

bool UResources::RemoveAsset(const QString& dir, const QString& url) {
    const QString copy = LocalCopy(dir, url);
    return !QFile::exists(copy) || QFile::remove(copy);
}

} // namespace Tessel::Update
