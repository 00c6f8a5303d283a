/*
 * Colours Qt widgets: background and text through the widget's palette, and colour buttons through
 * a style sheet plus an accessible name built from the colour's description.
 */
#include "picture/WidgetColours.h"

#include "picture/ColourName.h"

#include <QPalette>
#include <QPushButton>
#include <QWidget>

void fillBackground(QWidget *w, Colour background, std::optional<Colour> text)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, toQColor(background));
    if (text)
        pal.setColor(QPalette::WindowText, toQColor(*text));
    w->setPalette(pal);
    // Without auto-fill the palette's Window colour is not painted behind a child widget.
    w->setAutoFillBackground(true);
}

void showColour(QPushButton *b, Colour c, const QString &purpose)
{
    const QString colour = colourDescription(c);
    // An empty purpose leaves the colour's description alone as the name.
    b->setAccessibleName(purpose.isEmpty() ? colour : purpose + QLatin1Char(' ') + colour);
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #404040; }")
                         .arg(toQColor(c).name()));
}
