#include <QApplication>
#include <QtTest>
#include <memory>

QObject *makeTestIconMaker();
QObject *makeTestIconFiles();
QObject *makeTestIconWindow();

// The icon maker's tests: the editor, its files, and its window.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    for (auto make : {makeTestIconMaker, makeTestIconFiles, makeTestIconWindow}) {
        std::unique_ptr<QObject> test(make());
        failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed;
}
