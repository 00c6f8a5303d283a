/*
 * Builds the icon maker's fixed-size dialog out of absolutely placed child widgets: the two bands,
 * the toolbar and tool buttons, the colour boxes, the palette, the zoomed view over its drop
 * shadow, and the real-size icon. Presses, moves, keys, clicks and dropped files are handed to the
 * IconMaker or its editor, and each handler then calls sync(), which copies the editor's state
 * back into the widgets and repaints the view's damaged area. The zoomed view holds no picture of
 * its own and paints from the editor's fields each time. A single hovered pointer tracks the
 * button highlight. Showing the window centres it, frame included, correcting over a few moves
 * while the window manager adds the frame.
 */
#include "iconmaker/IconMakerWindow.h"

#include "iconmaker/IconColours.h"
#include "iconmaker/IconMakerAccessible.h"
#include "picture/WidgetColours.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>

namespace {

constexpr Colour kWindowColour = 0xE0FFE0;
constexpr Colour kVersionBandColour = 0x404040;
constexpr Colour kToolBandColour = 0xC0FFC0;
constexpr Colour kShadowColour = 0x808000;
constexpr Colour kGuideColour = 0x8080FF;
constexpr Colour kHighlightColour = 0x80FFFF;


// Maps the one button that changed in a press or release to the editor's numbering; any other
// button gives 0.
int buttonNumber(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return iconbutton::Left;
    case Qt::RightButton: return iconbutton::Right;
    case Qt::MiddleButton: return iconbutton::Middle;
    default: return 0;
    }
}

// Sums the held buttons during a move in the editor's numbering, e.g. left and middle held gives 1
// | 4 = 5.
int buttonSet(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? iconbutton::Left : 0) | (b & Qt::RightButton ? iconbutton::Right : 0)
        | (b & Qt::MiddleButton ? iconbutton::Middle : 0);
}

// Positions in the view's drawing area, inside its one-pixel border.
QPointF drawingArea(const QMouseEvent *e) { return e->position() - QPointF(1, 1); }

// True when at least one URL is a local file; the view and the shadow accept a drag only then, so
// a drag of non-file URLs alone is refused.
bool hasFiles(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return false;
    for (const QUrl &u : mime->urls())
        if (u.isLocalFile())
            return true;
    return false;
}

// The enlarged icon with its grid, the guides, the marquee, the line preview
// and the floating selection, inside a flat one-pixel border.
class ZoomedView : public QWidget {
public:
    // ed_ is a reference, so the editor must outlive the view; the maker owning it outlives the
    // window.
    ZoomedView(IconEditor &ed, QWidget *parent) : QWidget(parent), ed_(ed)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setAcceptDrops(true);
    }
    // Both callbacks are called without a null check, so they must be set before any event
    // arrives, as build() does.
    std::function<void(const QList<QUrl> &)> onDrop;
    std::function<void()> changed;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        p.setClipRegion(event->region());
        // With WA_OpaquePaintEvent nothing is erased first; the black fill is the one-pixel
        // border, and the translate puts drawing-area coordinates at the origin.
        p.fillRect(rect(), Qt::black);
        p.translate(1, 1);
        p.drawImage(0, 0, ed_.zoomView.Image());
        // The guides frame the pointer's column and row; the parts of them
        // that would fall on the view's border are left out.
        p.save();
        p.setClipRect(QRect(0, 0, IconEditor::kViewSize, IconEditor::kViewSize), Qt::IntersectClip);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(toQColor(kGuideColour), 1));
        p.drawRect(ed_.columnGuide.adjusted(0, 0, -1, -1));
        p.drawRect(ed_.rowGuide.adjusted(0, 0, -1, -1));
        p.restore();
        // Marquee and line are drawn by inverting what lies beneath them.
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        if (ed_.marquee.shown) {
            QPen dashDot(Qt::black, 1, Qt::DashDotLine);
            p.setPen(dashDot);
            const QRect r = ed_.marquee.rect.adjusted(0, 0, -1, -1);
            if (ed_.marquee.oval)
                p.drawEllipse(r);
            else
                p.drawRect(r);
        }
        if (ed_.linePreview.shown) {
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawLine(ed_.linePreview.line);
        }
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // outer includes a one-pixel black frame, which is why the image goes in at an offset of
        // (1, 1).
        if (ed_.floating.shown) {
            const QRect o = ed_.floating.outer;
            p.fillRect(o, Qt::black);
            p.drawImage(o.topLeft() + QPoint(1, 1), ed_.floating.image.Image());
        }
    }
    // Each mouse handler passes drawing-area coordinates to the editor, then calls changed so that
    // sync repaints whatever the editor marked as damaged.
    void mousePressEvent(QMouseEvent *e) override
    {
        ed_.pressView(buttonNumber(e->button()), drawingArea(e));
        changed();
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        ed_.moveView(buttonSet(e->buttons()), drawingArea(e));
        changed();
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        ed_.releaseView(buttonNumber(e->button()), drawingArea(e));
        changed();
    }
    void dragEnterEvent(QDragEnterEvent *e) override
    {
        if (hasFiles(e->mimeData()))
            e->acceptProposedAction();
    }
    void dropEvent(QDropEvent *e) override
    {
        if (!hasFiles(e->mimeData()))
            return;
        e->acceptProposedAction();
        onDrop(e->mimeData()->urls());
    }

private:
    IconEditor &ed_;
};

// The shadow behind the view also takes dropped files.
class DropShadow : public QWidget {
public:
    explicit DropShadow(QWidget *parent) : QWidget(parent)
    {
        fillBackground(this, kShadowColour);
        setAcceptDrops(true);
    }
    std::function<void(const QList<QUrl> &)> onDrop;

protected:
    void dragEnterEvent(QDragEnterEvent *e) override
    {
        if (hasFiles(e->mimeData()))
            e->acceptProposedAction();
    }
    void dropEvent(QDropEvent *e) override
    {
        if (!hasFiles(e->mimeData()))
            return;
        e->acceptProposedAction();
        onDrop(e->mimeData()->urls());
    }
    // The empty handler leaves the press accepted, so it does not propagate to the window and
    // trigger pressBackground.
    void mousePressEvent(QMouseEvent *) override {}
};

// A picture at 1:1 inside an optional flat border.
class ImageBox : public QWidget {
public:
    // picture_ is a reference to the editor's Picture and is read at every paint, so an update()
    // shows the current icon without rebinding.
    ImageBox(const Picture &picture, int border, QWidget *parent)
        : QWidget(parent), picture_(picture), border_(border)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    std::function<void(int button, QPoint pos)> onPress;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (border_)
            p.fillRect(rect(), Qt::black);
        p.drawImage(border_, border_, picture_.Image());
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        // The border is subtracted so the picture's top-left is (0, 0); with border 1, a press at
        // widget (1, 1) gives (0, 0) and a press on the border gives -1 in that coordinate.
        if (onPress)
            onPress(buttonNumber(e->button()), e->position().toPoint() - QPoint(border_, border_));
    }

private:
    const Picture &picture_;
    int border_;
};

// The square outline that marks the current tool.
class ToolFrame : public QWidget {
public:
    explicit ToolFrame(QWidget *parent) : QWidget(parent)
    {
        // Clicks pass through the frame to the tool button beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(32, 32);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QColor c = toQColor(kShadowColour);
        // Four strips five pixels thick form a 32 x 32 ring; the 22 x 22 middle is never painted,
        // so the tool's picture stays visible.
        p.fillRect(0, 0, 32, 5, c);
        p.fillRect(0, 27, 32, 5, c);
        p.fillRect(0, 5, 5, 22, c);
        p.fillRect(27, 5, 5, 22, c);
    }
};

// Indexed by command index; only the seven indices in kToolbarOrder are read, and those are the
// non-null entries.
const char *const kToolbarTips[12] = {nullptr,  nullptr,  nullptr, "元に戻す", "切り取り", "コピー",
                                      "貼り付け", nullptr, nullptr, "保存",     "開く",     "新規"};
constexpr int kToolbarOrder[7] = {11, 10, 9, 3, 4, 5, 6};
// Buttons sit 56 apart, with a wider gap between save (120) and undo (184).
constexpr int kToolbarLefts[7] = {8, 64, 120, 184, 240, 296, 352};

} // namespace

// ---------------------------------------------------------------- IconMakerButton

IconMakerButton::IconMakerButton(const QImage &picture, QSize size, QWidget *parent)
    : QWidget(parent)
    , picture_(picture)
{
    setMouseTracking(true);
    setFixedSize(size);
}

void IconMakerButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(rect(), picture_);
    if (highlighted) {
        // Mask pen: the button's pixels ANDed with the colour, tinting them yellow.
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.fillRect(rect(), toQColor(kHighlightColour));
    }
}

void IconMakerButton::mousePressEvent(QMouseEvent *e)
{
    // Only a left press arms the click; any other press disarms it.
    pressed_ = e->button() == Qt::LeftButton;
}

void IconMakerButton::mouseReleaseEvent(QMouseEvent *e)
{
    if (!pressed_ || e->button() != Qt::LeftButton)
        return;
    pressed_ = false;
    // A left release away from the button, after dragging off it, cancels the click.
    if (rect().contains(e->position().toPoint()) && onClick)
        onClick();
}

void IconMakerButton::mouseMoveEvent(QMouseEvent *)
{
    if (onHover)
        onHover();
}

// ---------------------------------------------------------------- IconMakerWindow

IconMakerWindow::IconMakerWindow(IconMaker &maker, const IconMakerPictures &pictures, QWidget *parent)
    : QDialog(parent)
    , maker_(maker)
{
    setWindowTitle(maker_.caption());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(513, 455);
    fillBackground(this, kWindowColour);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    publishIconMakerControls();
    build(pictures);
    // The first sync shows the editor's starting colours, tool frame and position text before any
    // event.
    sync();
}

IconMakerWindow::~IconMakerWindow() = default;

void IconMakerWindow::build(const IconMakerPictures &pictures)
{
    IconEditor &ed = maker_.editor;

    versionBand = new QLabel(QStringLiteral("Ver"), this);
    fillBackground(versionBand, kVersionBandColour, kWhite);
    versionBand->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    versionBand->setGeometry(0, 0, 705, 63);
    toolBand = new QLabel(this);
    fillBackground(toolBand, kToolBandColour);
    toolBand->setGeometry(0, 56, 705, 89);
    // Moves over the bands go through eventFilter, which clears the hover highlight.
    for (QLabel *band : {versionBand, toolBand}) {
        band->setMouseTracking(true);
        band->installEventFilter(this);
    }

    for (int k = 0; k < 7; ++k) {
        const int index = kToolbarOrder[k];
        auto *b = new IconMakerButton(pictures.toolbar[std::size_t(index)], QSize(48, 48), this);
        b->move(kToolbarLefts[k], 4);
        b->setToolTip(QString::fromUtf8(kToolbarTips[index]));
        b->onHover = [this, b] { setHover(b); };
        // sync shows the command's result first; closeRequested is cleared before close() so it is
        // not acted on twice.
        b->onClick = [this, index] {
            setHover(nullptr);
            maker_.toolbar(index);
            sync();
            if (maker_.closeRequested) {
                maker_.closeRequested = false;
                close();
            }
        };
        // Stored by command index, so the five slots not in kToolbarOrder stay null.
        toolbarButtons[std::size_t(index)] = b;
    }
    for (int i = 0; i < kIconToolCount; ++i) {
        auto *b = new IconMakerButton(pictures.tools[std::size_t(i)], QSize(32, 32), this);
        // Two rows filled column by column: tool i sits in column i / 2, row i % 2, e.g. tool 5 at
        // (88, 104).
        b->move(8 + 40 * (i / 2), 64 + 40 * (i % 2));
        b->onHover = [this, b] { setHover(b); };
        b->onClick = [this, i] {
            setHover(nullptr);
            maker_.editor.clickTool(i);
            sync();
        };
        toolButtons[std::size_t(i)] = b;
    }
    // Created after the tool buttons; sync also raises it so it lies over them.
    toolFrame = new ToolFrame(this);

    const char *const texts[4] = {"選択色", "左：", "右：", "実サイズ"};
    const QPoint places[4] = {{252, 64}, {224, 80}, {224, 112}, {417, 152}};
    for (int i = 0; i < 4; ++i) {
        captions[std::size_t(i)] = new QLabel(QString::fromUtf8(texts[i]), this);
        captions[std::size_t(i)]->move(places[i]);
        captions[std::size_t(i)]->adjustSize();
        captions[std::size_t(i)]->installEventFilter(this);
    }
    // The caption gets a fixed width of 78 and centres its text inside it.
    captions[3]->setFixedWidth(78);
    captions[3]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    leftColourBox = new QLabel(this);
    rightColourBox = new QLabel(this);
    leftColourBox->setGeometry(248, 80, 49, 25);
    rightColourBox->setGeometry(248, 112, 49, 25);
    for (QLabel *box : {leftColourBox, rightColourBox}) {
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
        box->setAutoFillBackground(true);
        box->installEventFilter(this);
    }

    auto *palette = new ImageBox(ed.swatches, 1, this);
    palette->setGeometry(304, 64, 201, 73);
    // pos is in swatch-picture coordinates because ImageBox removes its one-pixel border.
    palette->onPress = [this](int button, QPoint pos) {
        maker_.editor.pressPalette(button, pos);
        sync();
    };
    paletteBox = palette;

    for (int i = 0; i < 2; ++i) {
        positionLabels[std::size_t(i)] = new QLabel(this);
        positionLabels[std::size_t(i)]->move(136 + 24 * i, 160);
        positionLabels[std::size_t(i)]->installEventFilter(this);
    }

    // Created before the view so the view stacks above it; placed 8 pixels right and down at the
    // same size, so only its right and bottom edges show.
    auto *dropShadow = new DropShadow(this);
    dropShadow->setGeometry(136, 184, 258, 258);
    dropShadow->onDrop = [this](const QList<QUrl> &urls) { openDropped(urls); };
    shadow = dropShadow;
    auto *view = new ZoomedView(ed, this);
    view->setGeometry(128, 176, 258, 258);
    view->onDrop = [this](const QList<QUrl> &urls) { openDropped(urls); };
    view->changed = [this] { sync(); };
    zoomedView = view;

    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(2);
    fillBackground(frame, iconcolours::IconBackgroundColour);
    frame->setGeometry(416, 168, 81, 81);
    frame->installEventFilter(this);
    iconFrame = frame;
    realSizeIcon = new ImageBox(ed.icon, 0, this);
    realSizeIcon->setGeometry(440, 192, 32, 32);
    realSizeIcon->installEventFilter(this);

    // Nothing but the window takes the keyboard, so its keys work whatever
    // was clicked last.
    for (QWidget *w : findChildren<QWidget *>())
        w->setFocusPolicy(Qt::NoFocus);
}

void IconMakerWindow::sync()
{
    IconEditor &ed = maker_.editor;
    for (int i = 0; i < 2; ++i) {
        positionLabels[std::size_t(i)]->setText(ed.positionText[i]);
        positionLabels[std::size_t(i)]->adjustSize();
    }
    fillBackground(leftColourBox, ed.leftColour);
    fillBackground(rightColourBox, ed.rightColour);
    // CurrentTool indexes toolButtons directly, so it must lie in 0 ... 7.
    toolFrame->move(toolButtons[std::size_t(ed.CurrentTool)]->pos());
    toolFrame->raise();
    // Damage is in drawing-area coordinates: moved by one for the border and grown by one pixel
    // per side, so (8, 8, 8 x 8) becomes (8, 8, 10 x 10).
    const QRect damage = ed.takeViewDamage();
    if (!damage.isEmpty())
        zoomedView->update(damage.translated(1, 1).adjusted(-1, -1, 1, 1));
    // The real-size icon is repainted whole on every sync, with no damage tracking.
    realSizeIcon->update();
}

QPoint IconMakerWindow::centredFramePosition(const QRect &screen, QSize client, const QMargins &frame)
{
    // Example: screen 1920 x 1080 at (0, 0), client 513 x 455, frame margins 8, 31, 8, 8 give an
    // outer size of 529 x 494 and a position of (695, 293); the integer division rounds down.
    const QSize outer = client.grownBy(frame);
    return screen.topLeft() + QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
}

namespace {

QMargins frameOf(const QWidget *w)
{
    // The margins are the differences between frame geometry and client geometry; they come out
    // zero when the two are equal.
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

} // namespace

void IconMakerWindow::centreOnScreen(const QMargins &frame)
{
    // With a parent, the dialog is centred on the screen its owner window is on.
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen *onScreen = owner ? owner->screen() : screen();
    if (!onScreen)
        return;
    const QPoint want = centredFramePosition(onScreen->geometry(), size(), frame);
    // Moving only when the position is off avoids an extra moveEvent while placing.
    if (frameGeometry().topLeft() != want)
        move(want);
}

void IconMakerWindow::setVisible(bool visible)
{
    // Centred on the screen, frame included, rather than over the main
    // window. The window manager frames the window only once it is shown:
    // until then the main window's frame, of the same kind, stands in, and
    // the first moves after showing put right what the real frame changed.
    if (visible && !isVisible()) {
        const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        // An owner that is not visible gives zero margins, which the later moves then correct.
        placedFrame_ = owner && owner->isVisible() ? frameOf(owner) : QMargins();
        centreOnScreen(placedFrame_);
        // Allows at most three corrective moves after showing.
        placing_ = 3;
    }
    QDialog::setVisible(visible);
}

void IconMakerWindow::moveEvent(QMoveEvent *e)
{
    QDialog::moveEvent(e);
    // Only a frame other than the one the window was centred for moves it
    // back: the user's own drags never change the frame, so once it stays
    // the same the placing is over.
    if (placing_ > 0 && isVisible()) {
        const QMargins frame = frameOf(this);
        if (frame == placedFrame_) {
            placing_ = 0;
            return;
        }
        --placing_;
        placedFrame_ = frame;
        centreOnScreen(frame);
    }
}

void IconMakerWindow::setHover(IconMakerButton *button)
{
    // Returning early avoids repainting the same button on every pointer move.
    if (hovered_ == button)
        return;
    if (hovered_) {
        hovered_->highlighted = false;
        hovered_->update();
    }
    hovered_ = button;
    if (hovered_) {
        hovered_->highlighted = true;
        hovered_->update();
    }
}

void IconMakerWindow::openDropped(const QList<QUrl> &urls)
{
    // Only the first local file in the drop is opened.
    for (const QUrl &u : urls) {
        if (u.isLocalFile()) {
            maker_.OpenPictureFile(u.toLocalFile());
            break;
        }
    }
    sync();
}

void IconMakerWindow::closeEvent(QCloseEvent *e)
{
    // A floating selection is discarded with the window; the question comes
    // at once. The window stays only when a registration the user agreed to
    // could not be written, so the icon is not lost with it.
    if (!maker_.RegisterOnClose()) {
        e->ignore();
        sync();
        return;
    }
    e->accept();
    QDialog::closeEvent(e);
}

void IconMakerWindow::keyPressEvent(QKeyEvent *e)
{
    // Esc belongs to the editor here, not to the dialog.
    maker_.editor.key(e->key(), e->modifiers() == Qt::ControlModifier);
    sync();
}

void IconMakerWindow::mousePressEvent(QMouseEvent *)
{
    // This handler only sees presses on the bare background: the event filter eats presses on the
    // labels and frames, and the shadow keeps its own.
    maker_.editor.pressBackground();
    sync();
}

void IconMakerWindow::mouseMoveEvent(QMouseEvent *)
{
    setHover(nullptr);
}

bool IconMakerWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && (watched == versionBand || watched == toolBand))
        setHover(nullptr);
    // Presses on labels and frames are theirs, not the window background's.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        return true;
    return QDialog::eventFilter(watched, event);
}
