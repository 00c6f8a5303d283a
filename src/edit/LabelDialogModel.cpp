/*
 * Holds the label dialog's settings and turns them into two images: the label buffer, rendered
 * from the text and a label::Style, and a preview that copies the map around the cursor and stamps
 * that buffer on it. Each setter checks its range, stores the value and calls UpdateLabel, which
 * re-renders the buffer, repaints the preview and then tells onChanged. Const getters also build
 * the faces, buffer and preview on first need, through mutable fields. show() must come before
 * ApplyLabel or ok(), because it supplies the canvas and undo ring; hide() clears them again.
 */
#include "edit/LabelDialogModel.h"

#include "canvas/MapCanvas.h"
#include "canvas/UndoRing.h"
#include "picture/Interaction.h"
#include "picture/Rounding.h"
#include "picture/TextNumber.h"

namespace {

// The point sizes offered run from kFirstSize to kLastSize inclusive, so size indexes go from 0 to
// 28. points() adds 8 to the index, so index 2 is 10 points.
constexpr int kFirstSize = 8;
constexpr int kLastSize = 36;

// The numeric value of a text as the settings keep colours: "&H" starts a
// hexadecimal number, anything else reads as a decimal one; blanks before
// it are skipped and a text that starts with neither reads as 0.
Colour colourFromText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        quint64 v = 0;
        for (int i = 2; i < t.size(); ++i) {
            const char16_t ch = t[i].unicode();
            int d = 0;
            if (ch >= u'0' && ch <= u'9')
                d = ch - u'0';
            else if (ch >= u'a' && ch <= u'f')
                d = ch - u'a' + 10;
            else if (ch >= u'A' && ch <= u'F')
                d = ch - u'A' + 10;
            else
                break;
            // Each digit shifts in four bits. The 32-bit mask keeps only the last eight digits
            // read, and the final mask keeps the last six. "&H00808080&" stops at the trailing "&"
            // with 0x808080.
            v = (v << 4 | quint64(d)) & 0xFFFFFFFFu;
        }
        return Colour(v) & 0xFFFFFFu;
    }
    // The leading number is rounded half to even and then cut to its low 24 bits, as in the
    // hexadecimal case.
    return Colour(qint64(roundHalfEven(leadingNumber(t)))) & 0xFFFFFFu;
}

} // namespace

LabelDialogModel::LabelDialogModel(QStringList faces)
    : faces_(std::move(faces))
{
    // A list given by the caller is cheap to search, so the face index is set at once. An empty
    // list defers reading the platform's faces to the first readFaces call.
    if (!faces_.isEmpty())
        readFaces();
    // The label and its preview are drawn when first asked for.
}

void LabelDialogModel::readFaces() const
{
    if (facesRead_)
        return;
    // The flag is set before the work, so every later call, including those from const getters,
    // returns at once.
    facesRead_ = true;
    if (faces_.isEmpty())
        faces_ = label::labelFaces();
    // The preferred face is looked up by its exact name. Where the list lacks it, the first face
    // is taken. An empty list leaves -1, for which face() gives an empty string.
    faceIndex_ = int(faces_.indexOf(QStringLiteral("ＭＳ ゴシック")));
    if (faceIndex_ < 0 && !faces_.isEmpty())
        faceIndex_ = 0;
}

QStringList LabelDialogModel::sizes()
{
    QStringList list;
    for (int n = kFirstSize; n <= kLastSize; ++n)
        list << QString::number(n);
    return list;
}

void LabelDialogModel::setFaceIndex(int index)
{
    readFaces();
    // An index outside the list leaves the face unchanged and renders nothing. This includes the
    // -1 that setFace passes for an unknown name.
    if (index < 0 || index >= faces_.size())
        return;
    faceIndex_ = index;
    UpdateLabel();
}

void LabelDialogModel::setFace(const QString &face)
{
    readFaces();
    setFaceIndex(int(faces_.indexOf(face)));
}

void LabelDialogModel::setSizeIndex(int index)
{
    // Valid indexes are 0 to 28, the positions in sizes().
    if (index < 0 || index > kLastSize - kFirstSize)
        return;
    sizeIndex_ = index;
    UpdateLabel();
}

void LabelDialogModel::setVertical(bool on)
{
    vertical_ = on;
    UpdateLabel();
}

void LabelDialogModel::setEdge(bool on)
{
    edge_ = on;
    UpdateLabel();
}

void LabelDialogModel::setBackground(bool on)
{
    background_ = on;
    UpdateLabel();
}

void LabelDialogModel::setAlignment(int option)
{
    // Alignment is one of three options, 0 to 2, and is passed unchanged to the stamping calls.
    if (option < 0 || option > 2)
        return;
    alignment_ = option;
    UpdateLabel();
}

void LabelDialogModel::setText(const QString &text)
{
    text_ = text;
    UpdateLabel();
}

void LabelDialogModel::setColour(int button, Colour c)
{
    if (button < 0 || button > 2)
        return;
    // Colours are kept as 24-bit values, so any higher bits are dropped.
    colours_[button] = c & 0xFFFFFFu;
    UpdateLabel();
}

void LabelDialogModel::chooseColour(int button, Interaction &ui)
{
    // The button is checked before the chooser opens, so an invalid button never shows it.
    if (button < 0 || button > 2)
        return;
    const auto chosen = ui.chooseColour(lastChosen_);
    if (!chosen)
        return;
    const Colour c = *chosen & 0xFFFFFFu;
    lastChosen_ = c;
    // Only the background button updates the remembered text. It is written in decimal, so
    // colourFromText reads it back as the same value.
    if (button == BackgroundColour)
        rememberedBackground_ = QString::number(c);
    setColour(button, c);
}

Colour LabelDialogModel::rememberedBackgroundColour() const
{
    return colourFromText(rememberedBackground_);
}

bool LabelDialogModel::roadNumberMode() const
{
    return caption_.contains(QStringLiteral("道路"));
}

QPoint LabelDialogModel::previewAnchor()
{
    const double outer = kPreviewSize + 2 * kPreviewBorder;
    // With a border of 2 the outer size is 369. 369 / 2 - 16 - 2 = 166.5, which rounds half to
    // even to 166, giving (166, 166).
    const int a = roundHalfEven(outer / 2 - 16 - 2);
    return QPoint(a, a);
}

label::Style LabelDialogModel::style() const
{
    label::Style s;
    s.face = face();
    s.points = points();
    s.vertical = vertical_;
    s.edge = edge_;
    s.background = background_;
    s.text = colours_[TextColour];
    s.edgeColour = colours_[EdgeColour];
    s.backgroundColour = colours_[BackgroundColour];
    s.roadNumber = roadNumberMode();
    return s;
}

void LabelDialogModel::UpdateLabel()
{
    // Rendering must come first. The preview stamps renderedBuffer(), and since rendered_ is
    // already set it would otherwise stamp the old buffer.
    RenderLabel();
    RefreshLabelPreview();
}

void LabelDialogModel::RenderLabel()
{
    buffer_ = label::RenderLabel(text_, style());
    // Marks the buffer as current so renderedBuffer() does not render it a second time.
    rendered_ = true;
}

const QImage &LabelDialogModel::renderedBuffer() const
{
    // This renders only when no setter has run UpdateLabel yet.
    if (!rendered_) {
        buffer_ = label::RenderLabel(text_, style());
        rendered_ = true;
    }
    return buffer_;
}

const QImage &LabelDialogModel::preview() const
{
    // A null image means no preview has been painted yet.
    if (preview_.isNull())
        paintPreview();
    return preview_;
}

void LabelDialogModel::RefreshLabelPreview()
{
    paintPreview();
    if (onChanged)
        onChanged();
}

void LabelDialogModel::paintPreview() const
{
    // The image is allocated only the first time; later repaints reuse it.
    if (preview_.size() != QSize(kPreviewSize, kPreviewSize))
        preview_ = QImage(kPreviewSize, kPreviewSize, QImage::Format_RGB32);
    preview_.fill(toRgb(kPreviewBackground));
    if (canvas_) {
        // The cursor cell in the middle; only what lies inside the map is
        // copied, the rest keeps the preview's own colour.
        const QImage &map = canvas_->mapPicture.Image();
        const QPoint cell = canvas_->cursorPos();
        // The source origin puts the 32-pixel cursor cell near the middle. For a cell at x = 320,
        // 320 - 166.5 = 153.5 rounds to 154, so the cell starts at 166 in the preview, the same as
        // previewAnchor().
        const int sx = roundHalfEven(cell.x() - (kPreviewSize - 32) / 2.0);
        const int sy = roundHalfEven(cell.y() - (kPreviewSize - 32) / 2.0);
        // Clipping to the map keeps the copy inside it. Translating by the origin maps the clipped
        // part back to preview coordinates, and the rest keeps the fill colour.
        const QRect source = QRect(sx, sy, kPreviewSize, kPreviewSize).intersected(map.rect());
        if (!source.isEmpty())
            blit(preview_, source.translated(-sx, -sy), map, source);
    }
    const QPoint anchor = previewAnchor();
    if (vertical_)
        label::StampLabelVertical(preview_, anchor.x(), anchor.y(), renderedBuffer(), alignment_);
    else
        label::StampLabelHorizontal(preview_, anchor.x(), anchor.y(), renderedBuffer(), alignment_);
}

void LabelDialogModel::show(MapCanvas &canvas, UndoRing &undo)
{
    canvas_ = &canvas;
    undo_ = &undo;
    visible_ = true;
    // The buffer is current: every setting made before showing re-rendered
    // it, or it is rendered now for the first time.
    RefreshLabelPreview();
}

void LabelDialogModel::ApplyLabel()
{
    if (!canvas_)
        return;
    const QPoint at = canvas_->cursorPos();
    // This is the area the stamp below will cover, computed from the same buffer, position,
    // alignment and direction.
    const QRect area = label::LabelArea(at.x(), at.y(), renderedBuffer(), alignment_, vertical_);
    // The road number writes under the record its plate made, which must
    // then hold the number's pixels too.
    if (undo_) {
        if (roadNumberMode())
            undo_->widenNewest(canvas_->mapPicture.Image(), area);
        else
            undo_->PushUndo(canvas_->mapPicture.Image(), area);
    }
    // Both the undo record above and this note take the area before any pixel of the map changes.
    canvas_->noteMapChange(area);
    QImage &map = canvas_->mapPicture.mutableImage();
    if (vertical_)
        label::StampLabelVertical(map, at.x(), at.y(), renderedBuffer(), alignment_);
    else
        label::StampLabelHorizontal(map, at.x(), at.y(), renderedBuffer(), alignment_);
}

void LabelDialogModel::ok()
{
    // Without show() there is no canvas to apply to, so OK on a hidden dialog does nothing.
    if (!visible_)
        return;
    ApplyLabel();
    hide();
}

void LabelDialogModel::cancel()
{
    hide();
}

void LabelDialogModel::hide()
{
    // Clearing the pointers makes any later ApplyLabel return early until show() supplies them
    // again.
    visible_ = false;
    canvas_ = nullptr;
    undo_ = nullptr;
}
