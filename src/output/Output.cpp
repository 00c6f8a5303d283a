#include "output/Output.h"

#include "edit/EditContext.h"
#include "output/MapFiles.h"
#include "output/PreviewModel.h"
#include "picture/PictureFile.h"

#include <QFileInfo>
#include <optional>

namespace {

const QString kSaveFilter = QStringLiteral("PNGファイル|*.png|BMPファイル|*.bmp|JPGファイル|*.jpg|PDFファイル|*.pdf");
const QString kOpenFilter = QStringLiteral("ピクチャ (*.png;*.bmp;*.jpg;*.gif)|*.png;*.bmp;*.jpg;*.gif");
constexpr int kHideReadOnlyFlag = 4;

bool isPngName(const QString &name)
{
    // Exactly the spellings the PNG loader has always taken; others go to
    // the generic loader, which does not read PNG data.
    const QString last = name.right(4);
    return last == QLatin1String(".png") || last == QLatin1String(".PNG") || last == QLatin1String(".Png");
}

} // namespace

void RenderMapForOutput(EditContext &ctx)
{
    // The output picture takes the map's size and pixels; sharing the image
    // gives the same copy without clearing and copying 16 MB on every save.
    ctx.outputPicture.SetPicture(ctx.canvas.mapPicture.Image());
}

void SaveMapFile(EditContext &ctx)
{
    Interaction::FileDialog &dialog = ctx.fileDialog;
    // The type index is left alone so the last type chosen is offered again.
    dialog.fileName.clear();
    dialog.filter = kSaveFilter;
    if (!ctx.ui.saveFile(dialog))
        return;
    QString target = dialog.fileName;
    if (target.isEmpty())
        return;
    RenderMapForOutput(ctx);
    if (dialog.filterIndex < 1 || dialog.filterIndex > 4)
        return;
    const auto type = MapFileType(dialog.filterIndex);
    target = nameWithTypeEnding(target, type);
    if (asksBeforeOverwrite(type) && QFileInfo::exists(target)) {
        const auto answer = ctx.ui.message(QStringLiteral("名前を付けて保存"),
                                          target + QStringLiteral(" は既に存在します。上書き保存しますか？"),
                                          Interaction::Icon::Warning, Interaction::Buttons::YesNo,
                                          Interaction::Answer::No);
        if (answer != Interaction::Answer::Yes)
            return;
    }
    if (!writeMapFile(ctx.outputPicture.Image(), target, type)) {
        ctx.ui.message(saveFailureTitle(type), QStringLiteral("正しく保存できていない可能性があります"),
                      Interaction::Icon::Error, Interaction::Buttons::Ok, Interaction::Answer::Ok);
    }
}

namespace {

// LoadPngPicture, handing back the size the header gave (before the map's
// limit), so the open command need not read the header a second time.
std::optional<QSize> loadPng(Picture &picture, const QString &fileName)
{
    const std::optional<QSize> header = readPngHeaderSize(fileName);
    if (!header)
        return std::nullopt;
    const QSize size = header->boundedTo(QSize(kMaxLoadedSide, kMaxLoadedSide));
    const QImage image = picturefile::decode(fileName, "png", size);
    if (image.isNull())
        return std::nullopt;
    if (image.size() == size) {
        // The usual case: the decoded picture is the whole picture, and it
        // becomes the picture's image as it is, without a cleared canvas of
        // the same size to draw it into first.
        picture.SetPicture(image, true);
    } else {
        picture.Resize(size.width(), size.height());
        picture.SetPicture(image, false);
    }
    return header;
}

} // namespace

bool LoadPngPicture(Picture &picture, const QString &fileName)
{
    return loadPng(picture, fileName).has_value();
}

void OpenPictureAsMap(EditContext &ctx)
{
    Interaction::FileDialog &dialog = ctx.fileDialog;
    // The name is kept so the dialog offers the last file again.
    dialog.flags = kHideReadOnlyFlag;
    dialog.filter = kOpenFilter;
    if (!ctx.ui.openFile(dialog))
        return;
    const QString name = dialog.fileName;
    if (name.isEmpty())
        return;
    OpenPictureFileAsMap(ctx, name);
}

bool OpenPictureFileAsMap(EditContext &ctx, const QString &name)
{
    Picture &scratch = ctx.outputPicture;
    bool loaded = false;
    std::optional<QSize> pngSize;
    if (isPngName(name)) {
        // A width whose lower 16 bits are 0 leaves a picture with no pixels,
        // but its height still sizes the map.
        pngSize = loadPng(scratch, name);
        loaded = pngSize.has_value();
    } else {
        const QImage image = picturefile::decode(name, QByteArray(), QSize(kMaxLoadedSide, kMaxLoadedSide));
        if (!image.isNull()) {
            scratch.SetPicture(image, true);
            loaded = true;
        }
    }
    // The scratch picture starts each open cleared. A loaded picture
    // replaces all of it, so only a failed load leaves the clearing to see.
    scratch.CurrentX = 0;
    scratch.CurrentY = 0;
    if (!loaded) {
        scratch.Clear();
        // The map is untouched; say so rather than leave the user wondering
        // whether anything happened.
        ctx.say(QStringLiteral("読み込めません"), Interaction::Icon::Warning);
        return false;
    }

    const QSize size = mapSizeForPicture(pngSize ? *pngSize : scratch.size());
    scratch.Resize(size.width(), size.height());
    // The map takes the scratch picture's size and every one of its pixels,
    // so it takes the image itself: no map-sized canvas is made, cleared and
    // drawn over on the way.
    Picture &map = ctx.canvas.mapPicture;
    ctx.replacingMap();
    map.SetPicture(scratch.Image(), true);
    map.CurrentX = 0;
    map.CurrentY = 0;
    return true;
}

void ShowMapPreview(EditContext &ctx)
{
    RenderMapForOutput(ctx);
    PreviewModel preview(ctx.outputPicture.Image(), ctx.previewCaption);
    ctx.ui.runPreview(preview);
}

void CopyWholeMap(EditContext &ctx)
{
    const auto answer = ctx.say(QStringLiteral("地図全体をコピーしますか？"), Interaction::Icon::None,
                               Interaction::Buttons::YesNo, Interaction::Answer::Yes);
    if (answer != Interaction::Answer::Yes)
        return;
    ctx.ui.setClipboardImage(ctx.canvas.mapPicture.Image());
}
