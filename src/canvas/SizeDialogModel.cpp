/*
 * Keeps width and height as list indexes, where index i means i + kFirst cells and a cell is 32
 * pixels. Every accepted change goes through click(), which refreshes the pixel labels, resizes
 * the map while the dialog is visible and notifies the view.
 */
#include "canvas/SizeDialogModel.h"

SizeDialogModel::SizeDialogModel() = default;

QStringList SizeDialogModel::items()
{
    QStringList list;
    for (int n = kFirst; n <= kLast; ++n)
        list << QString::number(n);
    return list;
}

QString SizeDialogModel::listText(int which) const
{
    return index_[which] < 0 ? QString() : QString::number(index_[which] + kFirst);
}

void SizeDialogModel::setListIndex(int which, int index)
{
    if (index < 0 || index > kLast - kFirst || index == index_[which])
        return;
    index_[which] = index;
    click();
}

void SizeDialogModel::setListText(int which, const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (ok)
        setListIndex(which, n - kFirst);
}

// While visible_ is false these clicks only set labels; a 640-pixel-wide map gives tag "20" and
// index 17. A size outside 3..64 cells is refused and leaves the old index.
void SizeDialogModel::prepare(int mapWidth, int mapHeight)
{
    tag_[0] = QString::number(mapWidth / 32);
    setListIndex(0, mapWidth / 32 - kFirst);
    tag_[1] = QString::number(mapHeight / 32);
    setListIndex(1, mapHeight / 32 - kFirst);
    // Needed because setListIndex runs click() only when an index changes.
    click();
}

void SizeDialogModel::cancel()
{
    // If the dialog is still visible, going back to the tags resizes the map to the size it opened
    // with.
    setListText(0, tag_[0]);
    setListText(1, tag_[1]);
    visible_ = false;
}

void SizeDialogModel::click()
{
    for (int i = 0; i < 2; ++i)
        pixelLabel_[i] = index_[i] < 0 ? QString() : QString::number((index_[i] + kFirst) * 32);
    if (visible_ && applySize && index_[0] >= 0 && index_[1] >= 0)
        applySize((index_[0] + kFirst) * 32, (index_[1] + kFirst) * 32);
    if (onChanged)
        onChanged();
}
