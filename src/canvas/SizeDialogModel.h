#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// The map size dialog's two lists (width and height in cells), their pixel
// labels and the tags holding the size the dialog opened with. Choosing an
// entry while the dialog is shown resizes the map at once.
class SizeDialogModel {
public:
    static constexpr int kFirst = 3;
    static constexpr int kLast = 64;

    SizeDialogModel();

    static QStringList items();

    int listIndex(int which) const { return index_[which]; }
    QString listText(int which) const;
    QString tag(int which) const { return tag_[which]; }
    QString pixelLabel(int which) const { return pixelLabel_[which]; }
    bool visible() const { return visible_; }

    // Runs the list's click handler when the index changes.
    void setListIndex(int which, int index);
    // Selecting by text, as the cancel button does with the tags.
    void setListText(int which, const QString &text);

    // Before showing: tags and indexes from the map's size in pixels.
    void prepare(int mapWidth, int mapHeight);
    void show() { visible_ = true; }
    void ok() { visible_ = false; }
    void cancel();

    // Resizes the map; receives width and height in pixels.
    std::function<void(int, int)> applySize;
    // Lets a view follow changes made by the model itself.
    std::function<void()> onChanged;

private:
    void click();

    std::array<int, 2> index_{-1, -1};
    std::array<QString, 2> tag_;
    std::array<QString, 2> pixelLabel_;
    bool visible_ = false;
};
