#include "mainwindow/folder_pane.h"

#include <QAbstractFileIconProvider>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTimer>
#include <algorithm>

namespace lark {

// The folder list shows folders only, but the model reads the files of a folder with its
// folders and asks for an icon and a type of each: for a file these come from the MIME
// database, whose first use costs more than the rest of the window's start. A file is
// never shown, so it gets neither; a folder gets what it always got.
class FolderIconProvider : public QAbstractFileIconProvider {
  public:
    using QAbstractFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override {
        return info.isDir() ? QAbstractFileIconProvider::icon(info) : QIcon();
    }
    QString type(const QFileInfo& info) const override {
        return info.isDir() ? QAbstractFileIconProvider::type(info) : QString();
    }
};

FolderPane::FolderPane(QWidget* parent)
    : QObject(parent), icons_(std::make_unique<FolderIconProvider>()) {
    driveList_ = new QComboBox(parent);
    driveList_->setObjectName(QStringLiteral("Drive1"));
    folderList_ = new QTreeView(parent);
    folderList_->setObjectName(QStringLiteral("Dir1"));
    model_ = new QFileSystemModel(this);
    model_->setIconProvider(icons_.get());
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model_->setReadOnly(true);
    folderList_->setModel(model_);
    folderList_->setHeaderHidden(true);
    for (int column = 1; column < model_->columnCount(); ++column) {
        folderList_->hideColumn(column);
    }
    folderList_->setUniformRowHeights(true);
    folderList_->setIndentation(12);
    // Deep folders and long names widen the column; the pane can be scrolled sideways.
    folderList_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    folderList_->header()->setStretchLastSection(false);
    folderList_->setAnimated(false);
    // The model sorts and the view places the rows of a folder just read a little later:
    // the current folder is scrolled into view once they have settled.
    scrollTimer_ = new QTimer(this);
    scrollTimer_->setSingleShot(true);
    scrollTimer_->setInterval(150);
    connect(scrollTimer_, &QTimer::timeout, this, &FolderPane::scrollToCurrent);
    fillDrives();
    connect(driveList_, &QComboBox::currentIndexChanged, this, &FolderPane::driveChanged);
    connect(folderList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { folderClicked(index); });
    // The model reads folders in the background; the way down to the current folder can
    // only be opened as its folders arrive.
    connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString& path) {
        if (revealing_) {
            reveal();
            revealing_ = path != folder_;
        }
    });
}

FolderPane::~FolderPane() {
    delete model_;  // its reading in the background ends before the icon provider goes
}

#ifdef Q_OS_WIN
// The drives, as Explorer lists them (C:\, D:\), and the path of a folder in the form the
// model takes.
void FolderPane::fillDrives() {
    QStringList roots;
    for (const QFileInfo& drive : QDir::drives()) {
        roots << QDir::toNativeSeparators(drive.absoluteFilePath());
    }
    driveList_->addItems(roots);
}

QString FolderPane::driveOf(const QString& path) const {
    const QString native = QDir::toNativeSeparators(path);
    for (int i = 0; i < driveList_->count(); ++i) {
        const QString root = driveList_->itemText(i);
        if (native.startsWith(root, Qt::CaseInsensitive) ||
            native.compare(root.chopped(1), Qt::CaseInsensitive) == 0) {
            return root;
        }
    }
    return driveList_->count() > 0 ? driveList_->itemText(0) : QString();
}
#else
void FolderPane::fillDrives() {
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (volume.isValid() && volume.isReady() && volume.device().startsWith("/dev/") &&
            QFileInfo(root).isDir() && !roots.contains(root)) {
            roots << root;
        }
    }
    roots.sort();
    // The user's home folder comes first, as the desktop's file dialogs show it: a project
    // below it is then shown from there, not from the file system's root.
    const QString home = QDir::homePath();
    if (!roots.contains(home) && QFileInfo(home).isDir()) {
        roots.prepend(home);
    }
    driveList_->addItems(roots);
}

QString FolderPane::driveOf(const QString& path) const {
    QString best = QStringLiteral("/");
    for (int i = 0; i < driveList_->count(); ++i) {
        const QString root = driveList_->itemText(i);
        const bool below = path == root || path.startsWith(root.endsWith('/') ? root : root + '/');
        if (below && root.size() > best.size()) {
            best = root;
        }
    }
    return best;
}
#endif

void FolderPane::showDriveOf(const QString& path) {
    quiet_ = true;
    driveList_->setCurrentText(driveOf(path));
    quiet_ = false;
}

void FolderPane::showFolder(const QString& folder) {
    quiet_ = true;
    // The model's paths have "/" on Windows too; a folder may come with "\".
    folder_ = QDir::fromNativeSeparators(folder);
    const QString drive = driveOf(folder);
    folderOnDrive_[drive] = folder_;
    driveList_->setCurrentText(drive);
    model_->setRootPath(QDir::fromNativeSeparators(drive));
    folderList_->setRootIndex(model_->index(QDir::fromNativeSeparators(drive)));
    quiet_ = false;
    revealing_ = true;
    reveal();
}

void FolderPane::reveal() {
    quiet_ = true;
    const QModelIndex index = model_->index(folder_);
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent()) {
        folderList_->expand(parent);
    }
    folderList_->expand(index);
    folderList_->setCurrentIndex(index);
    quiet_ = false;
    scrollTimer_->start();
}

// The current folder in the middle of the list's height, and the list at its left edge:
// scrolled sideways to a deep folder's indent, every shallower name would lose its first
// letters.
void FolderPane::scrollToCurrent() {
    const QModelIndex current = folderList_->currentIndex();
    if (!current.isValid()) {
        return;
    }
    folderList_->scrollTo(current, QAbstractItemView::PositionAtCenter);
    folderList_->horizontalScrollBar()->setValue(0);
}

void FolderPane::driveChanged(int index) {
    if (quiet_ || index < 0) {
        return;
    }
    const QString drive = driveList_->itemText(index);
    const auto remembered = folderOnDrive_.find(drive);
    const QString folder = remembered != folderOnDrive_.end() && QDir(remembered->second).exists()
                               ? remembered->second
                               : drive;
    showFolder(folder);
    emit folderChosen(folder);
}

void FolderPane::folderClicked(const QModelIndex& index) {
    if (quiet_ || !index.isValid()) {
        return;
    }
    revealing_ = false;
    const QString folder = model_->filePath(index);
    if (folder == folder_) {
        return;
    }
    folder_ = folder;
    folderOnDrive_[driveOf(folder)] = folder;
    emit folderChosen(folder);
}

}  // namespace lark
