// SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_user_seam.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ground/config.h"
#include "tests/support/file_scenes.h"
#include "tests/support/test_folders.h"

namespace tarvek {
namespace {

// What the message box that a seam call opened looked like; the box is
// answered with the given button as soon as it is up (NoButton: its only
// button, whatever it is).
struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QStringList buttonTexts;
    bool buttonHasIcon = false;
};

void AnswerNextBox(SeenBox& seen, QMessageBox::StandardButton answer) {
    QTimer::singleShot(0, [&seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.seen = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons()) {
            seen.buttons << box->standardButton(b);
            seen.buttonTexts << b->text();
            seen.buttonHasIcon = seen.buttonHasIcon || !b->icon().isNull();
        }
        QAbstractButton* button = answer == QMessageBox::NoButton ? box->buttons().value(0) : box->button(answer);
        ASSERT_NE(button, nullptr);
        button->click();
    });
}

// The program's settings are kept under a folder of the test's own for the
// lifetime of the object.
class ConfigHome {
public:
    explicit ConfigHome(const std::filesystem::path& folder) {
        if (const char* before = std::getenv("XDG_CONFIG_HOME")) before_ = before;
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    ~ConfigHome() {
        if (before_) {
            setenv("XDG_CONFIG_HOME", before_->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
    }
    ConfigHome(const ConfigHome&) = delete;
    ConfigHome& operator=(const ConfigHome&) = delete;

private:
    std::optional<std::string> before_;
};

// The settings are kept in the program's settings file, bytes as they are;
// the test keeps them in a folder of its own.
TEST(QtUserSeam, SettingsAreKeptBetweenSeamsAsTheirBytes) {
    const testing::TemporaryFolder folder;
    const ConfigHome home(folder.path());
    const std::string path = "/home/ayşe/4-B \xFE listesi.txt";  // not UTF-8
    {
        QtUserSeam seam;
        EXPECT_EQ(seam.ReadSetting("classList/path"), "");
        seam.WriteSetting("classList/path", path);
        seam.WriteSetting("classList/name", "4-B");
    }
    QtUserSeam nextRun;
    EXPECT_EQ(nextRun.ReadSetting("classList/path"), path);
    EXPECT_EQ(nextRun.ReadSetting("classList/name"), "4-B");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / "tarvek" / "tarvek.conf"));
    nextRun.WriteSetting("classList/path", "");
    EXPECT_EQ(QtUserSeam().ReadSetting("classList/path"), "");
    EXPECT_EQ(QtUserSeam().ReadSetting("classList/name"), "4-B");
}

// Something that is no regular file in the settings file's place is never
// opened: a pipe would keep the program waiting for good, a device would
// give endless bytes. The program says so once, keeps the settings of the
// run, and leaves the path as it is. Played in a child, as the program
// would hang.
TEST(QtUserSeam, ASettingsFileThatIsNoFileIsLeftAlone) {
    const struct {
        const char* name;
        std::string (*make)(const std::filesystem::path& file);
        const char* kind;     // of the reason
        const char* listing;  // of the file
    } cases[] = {
        {"a named pipe",
         [](const std::filesystem::path& file) {
             return ::mkfifo(file.c_str(), 0644) == 0 ? "" : std::string("SKIP: mkfifo failed");
         },
         "bir adlandırılmış kanal", "tarvek/tarvek.conf |"},
        {"a device",
         [](const std::filesystem::path& file) {
             // The device of /dev/zero, whose bytes never end.
             if (::mknod(file.c_str(), S_IFCHR | 0666, ::makedev(1, 5)) == 0) return std::string();
             return std::string("SKIP: making a device node needs root");
         },
         "bir aygıt", "tarvek/tarvek.conf device"},
        {"a folder",
         [](const std::filesystem::path& file) {
             std::filesystem::create_directory(file);
             return std::string();
         },
         "bir klasör", "tarvek/tarvek.conf/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::PlayedScene played = testing::PlayInChild([&](const std::filesystem::path& folder) {
            setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
            std::filesystem::create_directory(folder / "tarvek");
            if (std::string why = c.make(folder / "tarvek" / "tarvek.conf"); !why.empty()) return why;
            QStringList told;
            QTimer closer;
            QObject::connect(&closer, &QTimer::timeout, [&told] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    told << box->text();
                    box->done(0);
                }
            });
            closer.start(10);
            QtUserSeam seam;
            const std::string before = seam.ReadSetting("classList/path");
            seam.WriteSetting("classList/path", "/home/ayşe/4-B.txt");
            const std::string after = seam.ReadSetting("classList/path");
            std::string report = "read \"" + before + "\", then \"" + after + "\"; told " +
                                 std::to_string(told.size()) + ":";
            for (const QString& text : told) report += " " + text.toStdString();
            const std::string place = folder.string();
            for (std::size_t at = report.find(place); at != std::string::npos; at = report.find(place)) {
                report.replace(at, place.size(), "{folder}");
            }
            return report;
        });
        if (!played.skipped.empty()) {
            std::cout << "skipped " << c.name << ": " << played.skipped << "\n";
            continue;
        }
        EXPECT_EQ(played.ending, "");
        EXPECT_EQ(played.lines,
                  (std::vector<std::string>{
                      "read \"\", then \"/home/ayşe/4-B.txt\"; told 1: \"{folder}/tarvek\" klasöründeki "
                      "\"tarvek.conf\" dosyası okunamadı: Bu adda sıradan bir dosya değil, " +
                          std::string(c.kind) +
                          " var; okunmadı.",
                      "Program varsayılan ayarlarla çalışıyor; bu çalışmada yapılan seçimler kaydedilmeyecek.",
                      "tarvek/", c.listing}));
    }
}

// A dialog opens over the window it belongs to, also the second of two in
// a row, asked while the window has not yet been given the activation back
// from the first.
TEST(QtUserSeam, DialogsOpenOverTheWindowTheyBelongTo) {
    QWidget launcher;
    launcher.show();
    QWidget sheetWindow;
    sheetWindow.show();
    sheetWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheetWindow));
    QtUserSeam seam;
    QList<QWidget*> owners;
    const auto answer = [&owners] {
        QTimer::singleShot(0, [&owners] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            owners << dialog->parentWidget();
            dialog->accept();
        });
    };
    answer();
    seam.AskText("Tarvek", "Bölünen kaç basamaklı olsun?", "3");
    answer();
    seam.AskText("Tarvek", "Bölen kaç basamaklı olsun?", "1");
    answer();
    seam.ShowInformation("Tamam.");
    EXPECT_EQ(owners, (QList<QWidget*>{&sheetWindow, &sheetWindow, &sheetWindow}));
}

// The file and folder dialogs open where they are told and give the path
// chosen; cancelled, they give nothing.
TEST(QtUserSeam, FileAndFolderDialogsOpenWhereToldAndGiveThePathChosen) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path list = folder.path() / "4-B.txt";
    std::ofstream(list) << "Ayşe Yılmaz\n";
    std::filesystem::create_directory(folder.path() / "Ödevler");
    QString openedIn;
    const auto answer = [&](const QString& choose) {
        QTimer::singleShot(0, [&openedIn, choose] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            openedIn = dialog->directory().absolutePath();
            if (choose.isEmpty()) return dialog->reject();
            dialog->selectFile(choose);
            static_cast<QDialog*>(dialog)->accept();
        });
    };
    QtUserSeam seam;
    const QString start = QFile::decodeName(folder.path().c_str());
    answer("4-B.txt");
    EXPECT_EQ(seam.AskOpenPath("Sınıf listesini seçiniz", folder.path().string(), "Metin (*.txt)"), list.string());
    EXPECT_EQ(openedIn, start);
    answer("");
    EXPECT_EQ(seam.AskOpenPath("Sınıf listesini seçiniz", folder.path().string(), "Metin (*.txt)"), "");
    answer(start + "/Ödevler");
    EXPECT_EQ(seam.AskFolder("Ödevlerin yazılacağı klasörü seçiniz", folder.path().string()),
              (folder.path() / "Ödevler").string());
    EXPECT_EQ(openedIn, start);
}

TEST(QtUserSeam, NoticesArePlainBoxesWithOneButton) {
    QtUserSeam seam;
    SeenBox seen;
    AnswerNextBox(seen, QMessageBox::NoButton);
    seam.ShowInformation("Bu programın 100.000 küsur defa indirildiğini, \nbiliyor musunuz?");
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.text.toStdString(), "Bu programın 100.000 küsur defa indirildiğini, \nbiliyor musunuz?");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttonTexts, QStringList{"Tamam"});
    EXPECT_FALSE(seen.buttonHasIcon);
    EXPECT_EQ(seen.title, config::kApplicationTitle);
}

// The one button of a notice answers Enter and Escape alike.
TEST(QtUserSeam, ANoticeClosesWithEnterOrEscape) {
    QtUserSeam seam;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        bool closed = false;
        QTimer::singleShot(0, [&closed, key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, key);
            closed = !box->isVisible();
            if (!closed) box->done(0);
        });
        seam.ShowInformation("Yayın tarihi: 10/05/2008");
        EXPECT_TRUE(closed) << key;
    }
}

TEST(QtUserSeam, ErrorsCarryTheErrorIcon) {
    QtUserSeam seam;
    SeenBox seen;
    AnswerNextBox(seen, QMessageBox::Ok);
    seam.ShowError("Girilen değerlerle alıştırma hazırlanamıyor.");
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.text, "Girilen değerlerle alıştırma hazırlanamıyor.");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.title, config::kApplicationTitle);
    EXPECT_EQ(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
}

// However long the text, and whether or not it has blanks, the error box
// stays within the screen; a long text shows its beginning and its end, and
// markup in it is shown as typed.
TEST(QtUserSeam, AnErrorBoxStaysWithinTheScreen) {
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    const std::string path = "/home/öğretmen/" + std::string(3000, 'x') + "/Tarvek.txt";
    std::string words;
    for (int i = 0; i < 5000; ++i) words += "sözcük ";
    for (const std::string& text : {path, words, "<b>" + std::string(200, 'y') + "</b>", std::string(100000, 'i')}) {
        QtUserSeam seam;
        QSize size;
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            size = box->frameGeometry().size();
            shown = box->text();
            format = box->textFormat();
            box->button(QMessageBox::Ok)->click();
        });
        seam.ShowError(text);
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_LE(size.width(), screen.width());
        EXPECT_LE(size.height(), screen.height());
        EXPECT_EQ(format, Qt::PlainText);
        shown.remove(QChar(0x200B));  // the places to wrap
        const QString full = QString::fromStdString(text);
        EXPECT_TRUE(shown.startsWith(full.left(100)));
        EXPECT_TRUE(shown.endsWith(full.right(100)));
        EXPECT_LE(shown.size(), 600);
    }
}

TEST(QtUserSeam, YesNoQuestionShowsItsCaptionAndTheQuestionIcon) {
    QtUserSeam seam;
    for (const auto& [answer, expected] : {std::pair{QMessageBox::Yes, true}, std::pair{QMessageBox::No, false}}) {
        SeenBox seen;
        AnswerNextBox(seen, answer);
        EXPECT_EQ(seam.AskYesNo("Tarvek", "Bölmede kalan olsun mu?"), expected);
        ASSERT_TRUE(seen.seen);
        EXPECT_EQ(seen.title, "Tarvek");
        EXPECT_EQ(seen.text.toStdString(), "Bölmede kalan olsun mu?");
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(seen.buttons.size(), 2);
        EXPECT_TRUE(seen.buttons.contains(QMessageBox::Yes));
        EXPECT_TRUE(seen.buttons.contains(QMessageBox::No));
    }
}

// The input dialog gives the edited text when confirmed and the default
// text when cancelled, whatever was typed.
TEST(QtUserSeam, InputDialogConfirmedOrCancelled) {
    QtUserSeam seam;
    for (const bool confirm : {true, false}) {
        QString title, prompt, shown;
        QTimer::singleShot(0, [&, confirm] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            prompt = dialog->labelText();
            shown = dialog->textValue();
            dialog->setTextValue("7");
            confirm ? dialog->accept() : dialog->reject();
        });
        const std::string answer = seam.AskText("Tarvek", "En büyük sayı kaç olsun?", "9");
        EXPECT_EQ(answer, confirm ? "7" : "9");
        EXPECT_EQ(title, "Tarvek");
        EXPECT_EQ(prompt.toStdString(), "En büyük sayı kaç olsun?");
        EXPECT_EQ(shown, "9");
    }
}

// Takes the addresses the desktop is asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void Open(const QUrl& url) { urls << url; }
};

// The desktop gets the address of the file that was written, byte for byte,
// also in a folder whose name is not UTF-8.
TEST(QtUserSeam, OpenDocumentAsksForTheFileByItsBytes) {
    const struct {
        const char* path;
        const char* address;
    } cases[] = {
        {"/home/ayse/Tarvek.txt", "file:///home/ayse/Tarvek.txt"},
        {"/home/ayse/Öğretmen Şablonları/Tarvek.txt",
         "file:///home/ayse/%C3%96%C4%9Fretmen%20%C5%9Eablonlar%C4%B1/Tarvek.txt"},
        // "Şablon" in ISO-8859-9.
        {"/home/ayse/\xDE" "ablon/Tarvek.txt", "file:///home/ayse/%DEablon/Tarvek.txt"},
        {"/home/ayse/a#b?c%d/Tarvek.txt", "file:///home/ayse/a%23b%3Fc%25d/Tarvek.txt"},
    };
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "Open");
    QtUserSeam seam;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        catcher.urls.clear();
        EXPECT_TRUE(seam.OpenDocument(c.path));
        ASSERT_EQ(catcher.urls.size(), 1);
        EXPECT_EQ(catcher.urls[0].toEncoded().toStdString(), c.address);
        // What a desktop that decodes the address gets back.
        EXPECT_EQ(QByteArray::fromPercentEncoding(catcher.urls[0].toEncoded().mid(7)).toStdString(), c.path);
    }
    QDesktopServices::unsetUrlHandler("file");
}

}  // namespace
}  // namespace tarvek

#include "qt_user_seam_test.moc"
