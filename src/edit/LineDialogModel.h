#pragma once

#include "picture/Picture.h"

#include <QImage>
#include <QString>
#include <array>
#include <functional>

class Interaction;

// The line dialog: pen width and colour for the range's line, rectangle and
// circle. It is hidden, never destroyed, between uses, so the last width and
// colour carry over. The result is read after it has closed.
class LineDialogModel {
public:
    static constexpr std::array<int, 5> kWidths{1, 3, 5, 8, 16};
    static constexpr Colour kStartColour = 0xC0C0C0; // silver

    QString caption;
    // The sheet whose first icon's centre "道路の色" takes, as shown when the
    // dialog opens.
    QImage sheetA;

    int widthChoice() const { return widthChoice_; }
    int width() const { return kWidths[std::size_t(widthChoice_)]; }
    Colour colour() const { return colour_; }
    bool visible() const { return visible_; }
    // "True" after OK, "Cancel" after any cancel; what stood there before
    // the first use otherwise.
    QString result() const { return result_; }
    bool cancelled() const { return result_ == QStringLiteral("Cancel"); }

    void show() { visible_ = true; }
    void chooseWidth(int choice);
    // The colour button: the chooser starts from the colour it last
    // returned; a cancelled chooser changes nothing.
    void pickColour(Interaction &ui);
    // "道路の色": the colour at the centre of the sheet's first icon.
    void takeRoadColour();
    void ok();
    // The cancel button, Esc and the close box alike.
    void cancel();

    // Lets a view follow changes made by the model itself.
    std::function<void()> onChanged;

private:
    void changed()
    {
        if (onChanged)
            onChanged();
    }

    int widthChoice_ = 0;
    Colour colour_ = kStartColour;
    Colour chooserColour_ = kBlack;
    QString result_ = QStringLiteral("キャンセルフラグ");
    bool visible_ = false;
};
