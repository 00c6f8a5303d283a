#include "output/Output.h"

#include "edit/EditContext.h"
#include "output/MapFiles.h"
#include "output/PreviewModel.h"
#include "picture/PictureFile.h"

#include <QFileInfo>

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

bool LoadPngPicture(Picture &picture, const QString &fileName)
{
    const std::optional<QSize> header = readPngHeaderSize(fileName);
    if (!header)
        return false;
    const QSize size = header->boundedTo(QSize(kMaxLoadedSide, kMaxLoadedSide));
    const QImage image = picturefile::decode(fileName, "png", size);
    if (image.isNull())
        return false;
    picture.Resize(size.width(), size.height());
    picture.SetPicture(image, false);
    return true;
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

    Picture &scratch = ctx.outputPicture;
    scratch.Clear();
    bool loaded = false;
    if (isPngName(name)) {
        loaded = LoadPngPicture(scratch, name);
    } else {
        const QImage image = picturefile::decode(name, QByteArray(), QSize(kMaxLoadedSide, kMaxLoadedSide));
        if (!image.isNull()) {
            scratch.SetPicture(image, true);
            loaded = true;
        }
    }
    if (!loaded) {
        // The map is untouched; say so rather than leave the user wondering
        // whether anything happened.
        ctx.say(QStringLiteral("読み込めません"), Interaction::Icon::Warning);
        return;
    }

    const QSize size = mapSizeForPicture(scratch.size());
    scratch.Resize(size.width(), size.height());
    Picture &map = ctx.canvas.mapPicture;
    ctx.canvas.resizeMap(size.width(), size.height());
    map.Clear();
    map.SetPicture(scratch.Image(), false);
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
