#include "iconmaker/IconMaker.h"

#include "iconmaker/IconFile.h"
#include "picture/PictureFile.h"
#include "picture/Raster.h"

#include <QFileInfo>
#include <algorithm>

namespace {

const QString kSaveFailed = QStringLiteral("正しく保存できていない可能性があります");

} // namespace

IconMaker::IconMaker(Interaction &ui_, IconMakerMemory &memory_, const QString &desktopDir, int slot,
                     const QImage &slotIcon, RegisterUserIcon registerUserIcon_)
    : ui(ui_)
    , memory(memory_)
    , editor(ui_)
    , openedPicture(0, 0, kWhite)
    , CurrentUserSlot(slot)
    , registerUserIcon(std::move(registerUserIcon_))
{
    // The dialog starts on the desktop, offering the last name used.
    fileDialog.initialDir = desktopDir;
    fileDialog.fileName = memory.LastFileTitle;
    if (!slotIcon.isNull()) {
        openedPicture.SetPicture(slotIcon);
        LoadIntoEditor(QString());
    }
}

void IconMaker::toolbar(int index)
{
    editor.toolbarPrelude(index);
    switch (index) {
    case 11: NewBlankIcon(); break;
    case 10: OpenPictureDialog(); break;
    case 9: closeRequested = true; break;
    default: editor.toolbarCommand(index); break;
    }
}

void IconMaker::NewBlankIcon()
{
    const Interaction::Answer a = ui.message(caption(), QStringLiteral("現在の編集を保存しますか?"),
                                             Interaction::Icon::Warning, Interaction::Buttons::YesNoCancel,
                                             Interaction::Answer::Yes);
    if (a == Interaction::Answer::Cancel)
        return;
    // A save the user asked for and the disk refused ends here: the icon
    // is all there is of the drawing.
    if (a == Interaction::Answer::Yes && SaveIconAs() == SaveOutcome::Failed)
        return;
    editor.clearIcon();
}

IconMaker::SaveOutcome IconMaker::SaveIconAs()
{
    fileDialog.filter = QStringLiteral("アイコンファイル (*.ico)|*.ico");
    if (!ui.saveFile(fileDialog))
        return SaveOutcome::Abandoned;
    const QString path = fileDialog.fileName;
    const QString title = QFileInfo(path).fileName();
    if (path.isEmpty() || title.isEmpty())
        return SaveOutcome::Abandoned;
    if (QFileInfo::exists(path)) {
        const QString question = path + QStringLiteral(" は既に存在します。\r\n上書きしますか?");
        if (ui.message(QStringLiteral("保　　存"), question, Interaction::Icon::Warning,
                       Interaction::Buttons::YesNo, Interaction::Answer::No)
            != Interaction::Answer::Yes)
            return SaveOutcome::Abandoned;
    }
    // No extension is added: a name typed without one is written as typed.
    memory.LastFileTitle = title;
    memory.IconSavePath = path;
    if (iconfile::WriteIconFile(editor.icon.Image(), memory.IconSavePath))
        return SaveOutcome::Written;
    ui.message(caption(), kSaveFailed, Interaction::Icon::Error, Interaction::Buttons::Ok,
               Interaction::Answer::Ok);
    return SaveOutcome::Failed;
}

bool IconMaker::loadPictureOpen(const QString &path)
{
    // The whole picture is wanted, whatever its size, since it is scaled down
    // to the icon rather than cut to the map's largest size; a large one is
    // read no larger than the icon needs.
    QImage img = picturefile::decodeFitted(path, iconfile::isPngName(path) ? QByteArray("png") : QByteArray(),
                                           QSize(32, 32), picturefile::kMaxDecodedBytes,
                                           picturefile::kMaxDecodedBytes, true);
    if (img.isNull())
        return false;
    img = iconfile::isIconName(path) ? iconfile::opaqueIcon(img) : raster::opaqueOver(img, qRgb(255, 255, 255));
    openedPicture.SetPicture(img);
    return true;
}

void IconMaker::cannotRead()
{
    ui.message(caption(), QStringLiteral("読み込めません"), Interaction::Icon::Warning,
               Interaction::Buttons::Ok, Interaction::Answer::Ok);
}

void IconMaker::OpenPictureDialog()
{
    fileDialog.filter = QStringLiteral("ピクチャ (*.ico;*.bmp;*.jpg;*.gif;*.png)|*.ico;*.bmp;*.jpg;*.gif;*.png");
    fileDialog.flags = 4;
    if (!ui.openFile(fileDialog))
        return;
    const QString path = fileDialog.fileName;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // A file that cannot be decoded is reported and the icon is kept, rather
    // than cleared without a word.
    if (!loadPictureOpen(path)) {
        cannotRead();
        return;
    }
    LoadIntoEditor(path);
}

void IconMaker::OpenPictureFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        return;
    if (!iconfile::acceptedPictureName(path) || !loadPictureOpen(path)) {
        cannotRead();
        return;
    }
    LoadIntoEditor(path);
}

void IconMaker::LoadIntoEditor(const QString &path)
{
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    memory.LastFileTitle = path.mid(slash + 1);
    fileDialog.fileName = path;
    editor.loadPicture(openedPicture.Image());
}

bool IconMaker::RegisterOnClose()
{
    if (ui.message(caption(), QStringLiteral("作成したアイコンを登録しますか?"), Interaction::Icon::None,
                   Interaction::Buttons::YesNo, Interaction::Answer::Yes)
        != Interaction::Answer::Yes)
        return true;
    if (registerUserIcon && registerUserIcon(CurrentUserSlot, editor.icon.Image().copy()))
        return true;
    ui.message(caption(), kSaveFailed, Interaction::Icon::Error, Interaction::Buttons::Ok,
               Interaction::Answer::Ok);
    return false;
}
