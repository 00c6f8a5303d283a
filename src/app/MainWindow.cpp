#include "app/MainWindow.h"

#include "app/ArtworkCache.h"
#include "app/KeyTextServer.h"
#include "app/QtInteraction.h"
#include "canvas/SizeDialog.h"
#include "picture/PictureView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

// Plain palettes rather than style sheets: style sheets cost start-up time.
void paint(QWidget *w, Colour background, std::optional<Colour> text = {})
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, toQColor(background));
    if (text)
        pal.setColor(QPalette::WindowText, toQColor(*text));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

int buttonNumber(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

const char *const kTooltips[14] = {
    "説明書", "Pemrik♪ホームページへアクセス", nullptr, "コピー", "貼り付け", "印刷", nullptr,
    "元に戻す", "プレビュー", "保存", "開く", "新規", nullptr, "サイズ変更"};

} // namespace

// ---------------------------------------------------------------- ImageButton

ImageButton::ImageButton(const QImage &image, QWidget *parent)
    : QWidget(parent)
    , image_(image)
{
    setMouseTracking(true);
    setFixedSize(48, 48);
}

void ImageButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(rect(), image_);
    if (highlighted) {
        // Mask pen with 0x80FFFF: the button shows through tinted yellow.
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.fillRect(rect(), toQColor(0x80FFFF));
    }
}

void ImageButton::mousePressEvent(QMouseEvent *e)
{
    pressed_ = e->button();
}

void ImageButton::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != pressed_)
        return;
    pressed_ = Qt::NoButton;
    if (onRelease)
        onRelease(buttonNumber(e->button()));
}

void ImageButton::mouseMoveEvent(QMouseEvent *)
{
    if (onHover)
        onHover();
}

// ---------------------------------------------------------------- Form1

Form1::Form1(Interaction &ui, const QString &installDir, const QString &appDataDir,
                       const QString &desktopDir, QWidget *parent)
    : QWidget(parent)
    , editor_(std::make_unique<Editor>(ui, installDir, appDataDir, desktopDir))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    paint(this, 0xE0FFE0);
    setWindowIcon(artcache::windowIcon());

    build();

    Editor &ed = *editor_;
    ed.onChanged = [this] { sync(); };
    ed.windowToGlobal = [this](QPoint p) { return mapToGlobal(p); };
    // Every forwarded event ends in sync(); between, only what must show at
    // once is touched: the overlay cells that changed, and the map's place.
    ed.canvas.onOverlayChanged = [this](QRect area) {
        if (area.isEmpty())
            Picture1_->move(editor_->canvas.mapPos);
        else
            Picture1_->update(area);
    };

    ed.startUp();
    setWindowTitle(ed.caption);
    sync();
}

Form1::~Form1() = default;

void Form1::build()
{
    Editor &ed = *editor_;

    LabelVVer_ = new QLabel(this);
    paint(LabelVVer_, 0x404040, kWhite);
    LabelVVer_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bandFont(QStringLiteral("ＭＳ Ｐゴシック"));
    bandFont.setPointSize(12);
    bandFont.setBold(true);
    LabelVVer_->setFont(bandFont);
    LabelVVer_->setMouseTracking(true);
    LabelVVer_->installEventFilter(this);

    for (int i = 0; i < 14; ++i) {
        if (!kTooltips[i])
            continue;
        auto *b = new ImageButton(artcache::toolbarPicture(i), this);
        b->setToolTip(QString::fromUtf8(kTooltips[i]));
        b->onRelease = [this, i](int button) {
            editor_->RunToolbarCommand(i, button);
            sync();
        };
        b->onHover = [this, b] { setHover(b); };
        CommandOption_[i] = b;
    }
    for (int i = 0; i < 4; ++i) {
        auto *t = new ImageButton(artcache::tabPicture(i), this);
        t->onRelease = [this, i](int button) {
            if (button == 1) {
                editor_->palette.clickTab(i);
                sync();
            }
        };
        t->onHover = [this, t] { setHover(t); };
        Image5_[i] = t;
    }

    Picture3_ = new QWidget(this);
    paint(Picture3_, 0x808000);
    PictureImg_ = new QWidget(Picture3_);
    PictureImg_->setMouseTracking(true);
    PictureImg_->installEventFilter(this);
    PictureA_ = new PictureView(PictureImg_);
    PictureA_->setPicture(&ed.palette.PictureA);
    PictureA_->setOverlays({&ed.palette.Shape2});
    PictureA_->onPress = [this](QMouseEvent *e) {
        editor_->pressSheetA(buttonNumber(e->button()), int(e->position().x()), int(e->position().y()));
        sync();
    };
    PictureB_ = new PictureView(PictureImg_);
    PictureB_->setPicture(&ed.palette.PictureB);
    PictureB_->onPress = [this](QMouseEvent *e) {
        editor_->pressSheetB(buttonNumber(e->button()), int(e->position().x()), int(e->position().y()));
        sync();
    };

    CommandANo_ = new QPushButton(QStringLiteral("≫"), this);
    QFont pageFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
    pageFont.setBold(true);
    CommandANo_->setFont(pageFont);
    CommandANo_->setFocusPolicy(Qt::NoFocus);
    connect(CommandANo_, &QPushButton::clicked, this, [this] {
        editor_->pageButton();
        sync();
        Picture1_->setFocus();
    });

    VScrollImg_ = new QScrollBar(Qt::Vertical, this);
    VScrollImg_->setTracking(false);
    VScrollImg_->setFocusPolicy(Qt::NoFocus);
    connect(VScrollImg_, &QScrollBar::valueChanged, this, [this](int v) {
        if (syncing_)
            return;
        editor_->palette.VScrollImg.setValue(v);
        sync();
        Picture1_->setFocus();
    });

    PictureFrm_ = new QWidget(this);
    paint(PictureFrm_, 0xC0FFC0);
    PictureFrm_->setMouseTracking(true);
    PictureFrm_->installEventFilter(this);
    LabelS_ = new QLabel(PictureFrm_);
    {
        QPalette pal = LabelS_->palette();
        pal.setColor(QPalette::WindowText, toQColor(0x404040));
        LabelS_->setPalette(pal);
    }
    LabelS_->move(40, 8);
    LabelS_->setAttribute(Qt::WA_TransparentForMouseEvents);

    Picture1_ = new PictureView(PictureFrm_);
    Picture1_->setFocusPolicy(Qt::StrongFocus);
    Picture1_->setPicture(&ed.canvas.Picture1);
    {
        std::vector<const Overlay *> overlays;
        for (const Overlay &l : ed.canvas.grid)
            overlays.push_back(&l);
        Picture1_->setOverlays(overlays);
    }
    Picture1_->onPress = [this](QMouseEvent *e) {
        const QPoint p = e->position().toPoint();
        editor_->mapButtonDown(buttonNumber(e->button()), p.x(), p.y(), e->globalPosition().toPoint());
        sync();
    };
    Picture1_->onMove = [this](QMouseEvent *e) {
        const QPoint p = e->position().toPoint();
        editor_->mapMouseMove(p.x(), p.y());
    };
    Picture1_->onRelease = [this](QMouseEvent *e) {
        editor_->mapButtonUp(e->globalPosition().toPoint());
        sync();
    };
    Picture1_->onDoubleClick = [this](QMouseEvent *e) {
        if (e->button() == Qt::LeftButton) {
            editor_->mapDoubleClick();
            sync();
        }
    };

    VScroll1_ = new QScrollBar(Qt::Vertical, this);
    HScroll1_ = new QScrollBar(Qt::Horizontal, this);
    for (QScrollBar *bar : {VScroll1_, HScroll1_}) {
        // The map follows the thumb when it is released.
        bar->setTracking(false);
        bar->setFocusPolicy(Qt::NoFocus);
    }
    connect(VScroll1_, &QScrollBar::valueChanged, this, [this](int v) {
        if (!syncing_) {
            editor_->canvas.VScroll1.setValue(v);
            sync();
        }
    });
    connect(HScroll1_, &QScrollBar::valueChanged, this, [this](int v) {
        if (!syncing_) {
            editor_->canvas.HScroll1.setValue(v);
            sync();
        }
    });

    if (auto *qt = dynamic_cast<QtInteraction *>(&ed.ui))
        qt->setOwner(this);

    qApp->installEventFilter(this);
}

void Form1::applyScrollBar(QScrollBar *bar, const ScrollBar &model)
{
    bar->setRange(model.min, std::max(model.min, model.max));
    bar->setSingleStep(model.smallChange);
    bar->setPageStep(std::max(1, model.largeChange));
    bar->setValue(model.value);
    bar->setEnabled(model.enabled);
}

void Form1::sync()
{
    if (syncing_)
        return;
    syncing_ = true;
    const Editor &ed = *editor_;
    const MainLayout &L = ed.layout;

    setWindowTitle(ed.caption);
    LabelVVer_->setText(ed.LabelVVer);
    LabelVVer_->setGeometry(L.LabelVVer);
    for (int i = 0; i < 14; ++i) {
        if (CommandOption_[i]) {
            CommandOption_[i]->move(L.CommandOption[i].topLeft());
            CommandOption_[i]->raise();
        }
    }
    for (int i = 0; i < 4; ++i)
        Image5_[i]->move(L.Image5[i].topLeft());

    Picture3_->setGeometry(L.Picture3);
    const Palette &pal = ed.palette;
    PictureImg_->setGeometry(0, pal.stripTop, 192, pal.stripHeight());
    PictureA_->move(0, 0);
    PictureA_->refresh();
    if (pal.Shape2.rect != shownPaletteCursor_) {
        PictureA_->update(shownPaletteCursor_.adjusted(-1, -1, 1, 1));
        PictureA_->update(pal.Shape2.rect.adjusted(-1, -1, 1, 1));
        shownPaletteCursor_ = pal.Shape2.rect;
    }
    PictureB_->move(0, pal.PictureA.Height());
    PictureB_->refresh();
    CommandANo_->setGeometry(L.CommandANo);
    CommandANo_->raise();
    VScrollImg_->setGeometry(L.VScrollImg);
    applyScrollBar(VScrollImg_, pal.VScrollImg);
    if (pal.stripTop != shownStripTop_) {
        // Every change of the palette's scroll value hands the keys to the map.
        shownStripTop_ = pal.stripTop;
        Picture1_->setFocus();
    }

    PictureFrm_->setGeometry(L.PictureFrm);
    LabelS_->setText(ed.LabelS);
    LabelS_->adjustSize();
    Picture1_->move(ed.canvas.mapPos);
    Picture1_->refresh();
    Picture1_->setOverlays([&] {
        std::vector<const Overlay *> overlays;
        for (const Overlay &l : ed.canvas.grid)
            overlays.push_back(&l);
        overlays.push_back(&ed.canvas.Shape3);
        overlays.push_back(&ed.canvas.Line3);
        overlays.push_back(&ed.canvas.Shape1);
        return overlays;
    }());
    VScroll1_->setGeometry(L.VScroll1);
    HScroll1_->setGeometry(L.HScroll1);
    applyScrollBar(VScroll1_, ed.canvas.VScroll1);
    applyScrollBar(HScroll1_, ed.canvas.HScroll1);
    syncing_ = false;
}

void Form1::setHover(ImageButton *button)
{
    for (ImageButton *b : CommandOption_) {
        if (b && b->highlighted != (b == button)) {
            b->highlighted = b == button;
            b->update();
        }
    }
    for (ImageButton *t : Image5_) {
        if (t->highlighted != (t == button)) {
            t->highlighted = t == button;
            t->update();
        }
    }
}

int Form1::keyCodeFor(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey; // the same codes, 65 to 90
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

int Form1::modifierBitsFor(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || closing_)
        return QWidget::eventFilter(watched, event);

    if (event->type() == QEvent::KeyRelease)
        keyRun_ = nullptr;
    if (event->type() == QEvent::KeyPress && w->window() == this) {
        // The window sees every key before the focused control, once, and
        // leaves it for that control. A command that opens a box moves the
        // focus, so the same press, passed on to the parents, would match
        // the focus again.
        auto *ke = static_cast<QKeyEvent *>(event);
        if (event == keyRun_ && ke->key() == keyRunKey_ && ke->timestamp() == keyRunTime_ && keyRunAt_
            && w != keyRunAt_ && w->isAncestorOf(keyRunAt_))
            return false;
        QWidget *first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        if (w == first) {
            const int code = keyCodeFor(ke->key());
            if (code) {
                // Key events live on the stack, so a later one may have the
                // same address: the key and its time tell them apart.
                keyRun_ = event;
                keyRunKey_ = ke->key();
                keyRunTime_ = ke->timestamp();
                keyRunAt_ = w;
                editor_->KeyDown(code, modifierBitsFor(ke->modifiers()));
                sync();
            }
        }
        return false;
    }
    if (event->type() == QEvent::Wheel && w->window() == this) {
        auto *we = static_cast<QWheelEvent *>(event);
        const QPoint at = mapFromGlobal(we->globalPosition().toPoint());
        int delta = we->angleDelta().y();
        if (delta == 0)
            delta = -we->angleDelta().x();
        editor_->wheel(editor_->wheelZone(at), delta);
        sync();
        return true; // one step per event, and no second scroll by the bar itself
    }
    if (event->type() == QEvent::MouseMove) {
        if (w == LabelVVer_ || w == PictureFrm_ || w == PictureImg_)
            setHover(nullptr);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        if (w == PictureFrm_) {
            editor_->HideRange();
            sync();
        }
    }
    if (event->type() == QEvent::MouseButtonRelease && w == LabelVVer_) {
        editor_->HideRange();
        sync();
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::mousePressEvent(QMouseEvent *e)
{
    // Presses that child controls pass on are theirs, not the window's.
    if (childAt(e->position().toPoint()))
        return;
    editor_->windowButtonDown();
    sync();
}

void Form1::mouseMoveEvent(QMouseEvent *)
{
    setHover(nullptr);
}

void Form1::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    const QSize outer = frameGeometry().size().expandedTo(size());
    editor_->ResizeMainWindow(width(), height(), outer.width(), outer.height());
    sync();
}

void Form1::closeEvent(QCloseEvent *e)
{
    closing_ = true;
    qApp->removeEventFilter(this);
    delete keyServer_;
    keyServer_ = nullptr;
    editor_->exitSequence();
    e->accept();
    QApplication::quit();
}

bool Form1::listenForKeyText()
{
    keyServer_ = new KeyTextServer(this);
    connect(keyServer_, &KeyTextServer::keyText, this, [this](const QString &text) {
        editor_->receiveKeyText(text);
        sync();
    });
    return keyServer_->listen();
}
