#pragma once

#include <QString>
#include <QStringList>

// The print dialog without its window: the printer list, paper and copies,
// the result flag, and the printer that is current for printing. Made once
// and kept, so the list, the paper and the copies last while the program runs.
class PrintDialogModel {
public:
    static constexpr int kCopiesMaxLength = 3;
    static constexpr int kMaxCopies = 999;
    enum Result { Print = 0, Cancel = 1 };

    static QString caption() { return QStringLiteral("印刷"); }
    static QString noPrinterText()
    {
        return QStringLiteral("プリンタが接続されていないか、プリンタドライバがインストールされていません");
    }
    static QString borderlessNote()
    {
        return QStringLiteral("プリンタがフチなし印刷に対応している場合、フチなし印刷は解除しておいて下さい→");
    }
    static QStringList paperItems() { return {QStringLiteral("A4縦長"), QStringLiteral("A4横長")}; }

    // The printer settings file: "kelmoro" and the program's name without
    // its extension, in the data folder.
    static QString settingsPath(const QString &dataDir, const QString &programPath);

    bool loaded() const { return loaded_; }
    // First load: the preferred printer is the current one, or the one the
    // settings file names when that one is still installed. False when no
    // printer is installed at all (the caller tells the user).
    bool load(const QStringList &installed, const QString &currentPrinter, const QString &settingsPath);

    const QStringList &printers() const { return printers_; }
    int printerIndex() const { return printerIndex_; }
    QString chosenPrinter() const;
    // The user picking an entry: selects it and remembers it in the settings
    // file. False when the file could not be written.
    bool pickPrinter(int index);

    int paperIndex() const { return paperIndex_; }
    void setPaperIndex(int index);
    bool landscape() const { return paperIndex_ == 1; }

    QString copiesText() const { return copies_; }
    // As typed; the field takes at most three characters.
    void setCopiesText(const QString &text);
    // The copies field's value rounded to a whole number, halves to even.
    int copies() const;

    QString currentPrinter() const { return current_; }

    bool visible() const { return visible_; }
    void show() { visible_ = true; }
    // ClosePrintDialog: the same for print and cancel but for the result.
    void close(Result result);
    bool cancelled() const { return result_ == Cancel; }

private:
    QStringList printers_;
    int printerIndex_ = -1;
    int paperIndex_ = 0;
    QString copies_ = QStringLiteral("1");
    QString current_;
    QString settingsPath_;
    Result result_ = Cancel;
    bool loaded_ = false;
    bool visible_ = false;
};

// Full-width letters, digits and signs and the ideographic space as their
// plain forms; everything else stays.
QString toHalfWidth(const QString &text);
