#include "app/MainWindow.h"

#include "app/ArtworkCache.h"
#include "app/KeyTextServer.h"
#include "app/MainAccessible.h"
#include "app/QtInteraction.h"
#include "picture/PictureView.h"
#include "picture/WidgetColours.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {


int buttonNumber(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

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

// ---------------------------------------------------------------- MainWindow

MainWindow::MainWindow(Interaction &ui, const QString &installDir, const QString &appDataDir,
                       const QString &desktopDir, QWidget *parent)
    : QWidget(parent)
    , editor_(std::make_unique<Editor>(ui, installDir, appDataDir, desktopDir))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    fillBackground(this, 0xE0FFE0);
    setWindowIcon(artcache::windowIcon());
    publishMainWindowControls();

    build();

    Editor &ed = *editor_;
    ed.onChanged = [this] { sync(); };
    ed.windowToGlobal = [this](QPoint p) { return mapToGlobal(p); };
    // Every forwarded event ends in sync(); between, only what must show at
    // once is touched: the overlay cells that changed, and the map's place.
    ed.canvas.onOverlayChanged = [this](QRect area) {
        if (area.isEmpty())
            mapPicture_->move(editor_->canvas.mapPos);
        else
            mapPicture_->update(area);
    };

    ed.startUp();
    setWindowTitle(ed.caption);
    sync();
}

MainWindow::~MainWindow() = default;

void MainWindow::build()
{
    Editor &ed = *editor_;

    versionBand_ = new QLabel(this);
    fillBackground(versionBand_, 0x404040, kWhite);
    versionBand_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bandFont(QStringLiteral("ＭＳ Ｐゴシック"));
    bandFont.setPointSize(12);
    bandFont.setBold(true);
    versionBand_->setFont(bandFont);
    versionBand_->setMouseTracking(true);
    versionBand_->installEventFilter(this);

    for (const ToolbarEntry &entry : toolbarEntries()) {
        const int i = int(entry.button);
        auto *b = new ImageButton(artcache::toolbarPicture(i), this);
        b->setToolTip(QString::fromUtf8(entry.tooltip));
        b->onRelease = [this, i](int button) {
            editor_->RunToolbarCommand(i, button);
            sync();
        };
        b->onHover = [this, b] { setHover(b); };
        toolbarButtons_[i] = b;
    }
    for (int i = 0; i < 4; ++i) {
        auto *t = new ImageButton(artcache::tabPicture(i), this);
        t->setAccessibleName(tabCaption(i));
        t->onRelease = [this, i](int button) {
            if (button == 1) {
                editor_->palette.clickTab(i);
                sync();
            }
        };
        t->onHover = [this, t] { setHover(t); };
        tabs_[i] = t;
    }

    paletteFrame_ = new QWidget(this);
    fillBackground(paletteFrame_, 0x808000);
    sheetStrip_ = new QWidget(paletteFrame_);
    sheetStrip_->setMouseTracking(true);
    sheetStrip_->installEventFilter(this);
    sheetA_ = new PictureView(sheetStrip_);
    sheetA_->setPicture(&ed.palette.sheetA);
    sheetA_->setAccessibleName(QStringLiteral("アイコンシート（選んで置く）"));
    sheetA_->setOverlays({&ed.palette.paletteCursor});
    sheetA_->setAcceptDrops(true); // a picture file onto a user slot
    sheetA_->onPress = [this](QMouseEvent *e) {
        editor_->pressSheetA(buttonNumber(e->button()), int(e->position().x()), int(e->position().y()),
                             e->globalPosition().toPoint());
        sync();
    };
    sheetB_ = new PictureView(sheetStrip_);
    sheetB_->setPicture(&ed.palette.sheetB);
    sheetB_->setAccessibleName(QStringLiteral("アイコンシート（押してすぐ使う）"));
    sheetB_->onPress = [this](QMouseEvent *e) {
        editor_->pressSheetB(buttonNumber(e->button()), int(e->position().x()), int(e->position().y()),
                             e->globalPosition().toPoint());
        sync();
    };

    pageButton_ = new QPushButton(QStringLiteral("≫"), this);
    QFont pageFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
    pageFont.setBold(true);
    pageButton_->setFont(pageFont);
    pageButton_->setFocusPolicy(Qt::NoFocus);
    pageButton_->setAccessibleName(QStringLiteral("次のページ"));
    connect(pageButton_, &QPushButton::clicked, this, [this] {
        editor_->pageButton();
        sync();
        mapPicture_->setFocus();
    });

    paletteBar_ = new QScrollBar(Qt::Vertical, this);
    paletteBar_->setTracking(false);
    paletteBar_->setFocusPolicy(Qt::NoFocus);
    paletteBar_->setAccessibleName(QStringLiteral("アイコンシートのスクロール"));
    connect(paletteBar_, &QScrollBar::valueChanged, this, [this](int v) {
        if (syncing_)
            return;
        editor_->palette.paletteBar.setValue(v);
        sync();
        mapPicture_->setFocus();
    });

    mapFrame_ = new QWidget(this);
    fillBackground(mapFrame_, 0xC0FFC0);
    mapFrame_->setMouseTracking(true);
    mapFrame_->setAcceptDrops(true); // a picture file opens as the map
    mapFrame_->installEventFilter(this);
    sizeLabel_ = new QLabel(mapFrame_);
    {
        QPalette pal = sizeLabel_->palette();
        pal.setColor(QPalette::WindowText, toQColor(0x404040));
        sizeLabel_->setPalette(pal);
    }
    sizeLabel_->move(40, 8);
    sizeLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);

    mapPicture_ = new PictureView(mapFrame_);
    mapPicture_->setFocusPolicy(Qt::StrongFocus);
    mapPicture_->setAccessibleName(QStringLiteral("地図"));
    mapPicture_->setPicture(&ed.canvas.mapPicture);
    {
        std::vector<const Overlay *> overlays;
        for (const Overlay &l : ed.canvas.grid)
            overlays.push_back(&l);
        mapPicture_->setOverlays(overlays);
    }
    mapPicture_->onPress = [this](QMouseEvent *e) {
        const QPoint p = e->position().toPoint();
        editor_->mapButtonDown(buttonNumber(e->button()), p.x(), p.y(), e->globalPosition().toPoint());
        sync();
    };
    mapPicture_->onMove = [this](QMouseEvent *e) {
        const QPoint p = e->position().toPoint();
        editor_->mapMouseMove(p.x(), p.y());
    };
    mapPicture_->onRelease = [this](QMouseEvent *e) {
        editor_->mapButtonUp(e->globalPosition().toPoint());
        sync();
    };
    mapPicture_->onDoubleClick = [this](QMouseEvent *e) {
        if (e->button() == Qt::LeftButton) {
            editor_->mapDoubleClick();
            sync();
        }
    };

    verticalBar_ = new QScrollBar(Qt::Vertical, this);
    horizontalBar_ = new QScrollBar(Qt::Horizontal, this);
    verticalBar_->setAccessibleName(QStringLiteral("地図の縦スクロール"));
    horizontalBar_->setAccessibleName(QStringLiteral("地図の横スクロール"));
    for (QScrollBar *bar : {verticalBar_, horizontalBar_}) {
        // The map follows the thumb when it is released.
        bar->setTracking(false);
        bar->setFocusPolicy(Qt::NoFocus);
    }
    connect(verticalBar_, &QScrollBar::valueChanged, this, [this](int v) {
        if (!syncing_) {
            editor_->canvas.verticalBar.setValue(v);
            sync();
        }
    });
    connect(horizontalBar_, &QScrollBar::valueChanged, this, [this](int v) {
        if (!syncing_) {
            editor_->canvas.horizontalBar.setValue(v);
            sync();
        }
    });

    if (auto *qt = dynamic_cast<QtInteraction *>(&ed.ui))
        qt->setOwner(this);
    ed.openIconMaker = [editor = editor_.get()] { editor->runIconMaker(); };

    qApp->installEventFilter(this);
}

void MainWindow::applyScrollBar(QScrollBar *bar, const ScrollBar &model)
{
    bar->setRange(model.min, std::max(model.min, model.max));
    bar->setSingleStep(model.smallChange);
    bar->setPageStep(std::max(1, model.largeChange));
    bar->setValue(model.value);
    bar->setEnabled(model.enabled);
}

void MainWindow::sync()
{
    if (syncing_)
        return;
    syncing_ = true;
    // Every event that reaches the editor ends here, which makes this the
    // one place that sees each change of the map once its command is done.
    editor_->noteMapChange();
    const Editor &ed = *editor_;
    const MainLayout &L = ed.layout;

    setWindowTitle(ed.caption);
    versionBand_->setText(ed.versionText);
    versionBand_->setGeometry(L.versionBand);
    for (int i = 0; i < 14; ++i) {
        if (toolbarButtons_[i]) {
            toolbarButtons_[i]->move(L.toolbarButtons[i].topLeft());
            toolbarButtons_[i]->raise();
        }
    }
    for (int i = 0; i < 4; ++i)
        tabs_[i]->move(L.tabs[i].topLeft());

    paletteFrame_->setGeometry(L.paletteFrame);
    const Palette &pal = ed.palette;
    sheetStrip_->setGeometry(0, pal.stripTop, 192, pal.stripHeight());
    sheetA_->move(0, 0);
    sheetA_->refresh();
    if (pal.paletteCursor.rect != shownPaletteCursor_) {
        sheetA_->update(shownPaletteCursor_.adjusted(-1, -1, 1, 1));
        sheetA_->update(pal.paletteCursor.rect.adjusted(-1, -1, 1, 1));
        shownPaletteCursor_ = pal.paletteCursor.rect;
    }
    sheetB_->move(0, pal.sheetA.Height());
    sheetB_->refresh();
    pageButton_->setGeometry(L.pageButton);
    pageButton_->raise();
    paletteBar_->setGeometry(L.paletteBar);
    applyScrollBar(paletteBar_, pal.paletteBar);
    if (pal.stripTop != shownStripTop_) {
        // Every change of the palette's scroll value hands the keys to the map.
        shownStripTop_ = pal.stripTop;
        mapPicture_->setFocus();
    }

    mapFrame_->setGeometry(L.mapFrame);
    sizeLabel_->setText(ed.sizeLabel);
    sizeLabel_->adjustSize();
    mapPicture_->move(ed.canvas.mapPos);
    // A cell command repaints its cell, a range command its range.
    mapPicture_->refresh(editor_->canvas.takeViewChange());
    mapPicture_->setOverlays([&] {
        std::vector<const Overlay *> overlays;
        for (const Overlay &l : ed.canvas.grid)
            overlays.push_back(&l);
        overlays.push_back(&ed.canvas.rangeFrame);
        overlays.push_back(&ed.canvas.rangeDiagonal);
        overlays.push_back(&ed.canvas.cellCursor);
        return overlays;
    }());
    verticalBar_->setGeometry(L.verticalBar);
    horizontalBar_->setGeometry(L.horizontalBar);
    applyScrollBar(verticalBar_, ed.canvas.verticalBar);
    applyScrollBar(horizontalBar_, ed.canvas.horizontalBar);
    syncing_ = false;
}

void MainWindow::setHover(ImageButton *button)
{
    for (ImageButton *b : toolbarButtons_) {
        if (b && b->highlighted != (b == button)) {
            b->highlighted = b == button;
            b->update();
        }
    }
    for (ImageButton *t : tabs_) {
        if (t->highlighted != (t == button)) {
            t->highlighted = t == button;
            t->update();
        }
    }
}

int MainWindow::keyCodeFor(int qtKey)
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

int MainWindow::modifierBitsFor(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The press whose command ran stays alive until it has travelled up to
    // the parents, however many events a box's loop handles meanwhile (its
    // own release among them). Only once it is gone may another event take
    // its place in memory: that one shows it is over. A window receives a
    // new press before any of its controls, so a press there is never the
    // one that ran either.
    if (event == keyRun_ && (event->type() != QEvent::KeyPress || !watched->isWidgetType()))
        keyRun_ = nullptr;
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || closing_)
        return QWidget::eventFilter(watched, event);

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
    if ((event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop)
        && (w == mapFrame_ || w == sheetA_)) {
        // Decided again at every move: over sheet A only a user slot takes
        // a file, and a refused drag shows the no-drop pointer.
        auto *de = static_cast<QDropEvent *>(event);
        // Entering sheet A is allowed for what some user slot would take:
        // a widget that refuses the entry is not asked again while the
        // pointer stays over it, and the moves that follow decide by place.
        const bool enteringSheet = event->type() == QEvent::DragEnter && w == sheetA_;
        const FileDrop drop = FileDrop::decide(
            de->mimeData(), w == mapFrame_ ? FileDrop::Target::MapFrame : FileDrop::Target::SheetA,
            enteringSheet ? QPoint(0, Palette::kUserAreaTop) : de->position().toPoint());
        // The answer holds for a cell only: a drag source asks again once
        // the pointer leaves it, so a refusal over a sheet icon does not
        // stand for the user slot next to it.
        const QPoint at = de->position().toPoint();
        const QRect cell(at.x() / 32 * 32, at.y() / 32 * 32, 32, 32);
        auto *move = event->type() == QEvent::Drop ? nullptr : static_cast<QDragMoveEvent *>(event);
        if (drop.action == FileDrop::Action::Refuse) {
            if (move)
                move->ignore(cell);
            else
                de->ignore();
            return true;
        }
        de->setDropAction(Qt::CopyAction);
        if (move)
            move->accept(cell);
        else
            de->accept();
        // The command runs once the drop has been answered, so a message it
        // shows does not keep the drag source waiting.
        if (event->type() == QEvent::Drop)
            QMetaObject::invokeMethod(
                this,
                [this, drop] {
                    editor_->dropFile(drop);
                    sync();
                },
                Qt::QueuedConnection);
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        if (w == versionBand_ || w == mapFrame_ || w == sheetStrip_)
            setHover(nullptr);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        if (w == mapFrame_) {
            editor_->HideRange();
            sync();
        }
    }
    if (event->type() == QEvent::MouseButtonRelease && w == versionBand_) {
        editor_->HideRange();
        sync();
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::mousePressEvent(QMouseEvent *e)
{
    // Presses that child controls pass on are theirs, not the window's.
    if (childAt(e->position().toPoint()))
        return;
    editor_->windowButtonDown();
    sync();
}

void MainWindow::mouseMoveEvent(QMouseEvent *)
{
    setHover(nullptr);
}

void MainWindow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    const QSize outer = frameGeometry().size().expandedTo(size());
    editor_->ResizeMainWindow(width(), height(), outer.width(), outer.height());
    sync();
}

void MainWindow::closeEvent(QCloseEvent *e)
{
    // A second signal while the first is being handled ends nothing twice.
    if (closing_) {
        e->accept();
        return;
    }
    closing_ = true;
    qApp->removeEventFilter(this);
    delete keyServer_;
    keyServer_ = nullptr;
    editor_->exitSequence();
    e->accept();
    // Not quit(): that closes every other window first, and a signal that
    // arrives while the icon maker is open would leave its registration
    // question waiting for a user who has logged out. The map is kept by now.
    QCoreApplication::exit(0);
}

bool MainWindow::listenForKeyText()
{
    keyServer_ = new KeyTextServer(this);
    keyServer_->setHoldWhile([] { return QApplication::activeModalWidget() || QApplication::activePopupWidget(); });
    connect(keyServer_, &KeyTextServer::keyText, this, [this](const QString &text) {
        editor_->receiveKeyText(text);
        sync();
    });
    return keyServer_->listen();
}
