#pragma once

#include "edit/Label.h"
#include "picture/Picture.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class Interaction;
class MapCanvas;
class UndoRing;

// The label dialog: its controls with their defaults, the label buffer and
// the preview of the map around the cursor with the label in place. Every
// change of a setting re-renders both. Lives as long as the program, so the
// settings carry over from one use to the next.
class LabelDialogModel {
public:
    enum ColourButton { TextColour = 0, EdgeColour = 1, BackgroundColour = 2 };
    static constexpr int kPreviewSize = 365;  // inner pixels, inside a 2-pixel border
    static constexpr int kPreviewBorder = 2;
    // What the preview shows where the map does not reach.
    static constexpr Colour kPreviewBackground = 0xF0F0F0;
    static constexpr Colour kInterchangeGreen = 0x009000;

    // An empty list means the platform's faces, read once when first asked
    // for: reading the font database is start-up's costliest step, and the
    // window can be built meanwhile.
    explicit LabelDialogModel(QStringList faces = {});

    // Controls.
    const QStringList &faces() const
    {
        readFaces();
        return faces_;
    }
    static QStringList sizes(); // "8" ... "36"
    int faceIndex() const
    {
        readFaces();
        return faceIndex_;
    }
    QString face() const { return faceIndex() >= 0 ? faces_[faceIndex_] : QString(); }
    int sizeIndex() const { return sizeIndex_; }
    int points() const { return sizeIndex_ + 8; }
    bool vertical() const { return vertical_; }
    bool edge() const { return edge_; }
    bool background() const { return background_; }
    Colour colour(int button) const { return colours_[button]; }
    int alignment() const { return alignment_; }
    const QString &text() const { return text_; }
    const QString &caption() const { return caption_; }

    void setFaceIndex(int index);
    void setFace(const QString &face);
    void setSizeIndex(int index);
    void setVertical(bool on);
    void setEdge(bool on);
    void setBackground(bool on);
    void setAlignment(int option);
    void setText(const QString &text);
    void setCaption(const QString &caption) { caption_ = caption; }
    // A colour set by the program, not chosen by the user: the remembered
    // background colour stays as it is.
    void setColour(int button, Colour c);

    // A colour button: the chooser starts on the colour chosen last in this
    // dialog (black the first time); a choice recolours the button (and is
    // remembered, for the background), a cancel changes nothing.
    void chooseColour(int button, Interaction &ui);
    Colour lastChosenColour() const { return lastChosen_; }

    // The background colour the text tool brings back, as text: hexadecimal
    // after "&H", otherwise decimal.
    const QString &rememberedBackground() const { return rememberedBackground_; }
    Colour rememberedBackgroundColour() const;
    void restoreRememberedBackground() { setColour(BackgroundColour, rememberedBackgroundColour()); }

    // Road-number mode: the number is written over a plate the caller has
    // already stamped and recorded.
    bool roadNumberMode() const;

    // The label buffer and the preview, 365 x 365 without its border.
    const QImage &buffer() const { return renderedBuffer(); }
    QSize measured() const { return renderedBuffer().size() - QSize(2, 2); }
    const QImage &preview() const;
    // Where the cursor cell lies in the preview.
    static QPoint previewAnchor();

    void UpdateLabel();
    void RenderLabel();
    void RefreshLabelPreview();

    // Showing: the map and its undo ring while the dialog is open.
    void show(MapCanvas &canvas, UndoRing &undo);
    bool visible() const { return visible_; }
    void ok();     // ApplyLabel, then hide
    void cancel(); // Cancel, Esc and the close box: hide only
    void ApplyLabel();

    label::Style style() const;

    // Lets a form follow changes.
    std::function<void()> onChanged;

private:
    void hide();
    void readFaces() const;
    // The label as the settings give it, rendered on first need: nothing
    // shows it before the dialog opens, and its font is the start-up's
    // costliest text.
    const QImage &renderedBuffer() const;
    void paintPreview() const;

    mutable bool facesRead_ = false;
    mutable QStringList faces_;
    mutable int faceIndex_ = -1;
    int sizeIndex_ = 2;
    bool vertical_ = false;
    bool edge_ = true;
    bool background_ = false;
    std::array<Colour, 3> colours_{kWhite, kBlack, kWhite};
    int alignment_ = 1;
    QString text_ = QStringLiteral("ここです");
    QString caption_;
    QString rememberedBackground_ = QStringLiteral("&H00808080&");
    Colour lastChosen_ = kBlack;

    mutable QImage buffer_;
    mutable bool rendered_ = false;
    mutable QImage preview_;
    MapCanvas *canvas_ = nullptr;
    UndoRing *undo_ = nullptr;
    bool visible_ = false;
};
