#pragma once
// The folder pane: the drive list (Drive1; on Linux the roots of the mounted file
// systems) above the folder list (Dir1). The folder list's current folder is the
// browser's current folder.

#include <QComboBox>
#include <QObject>
#include <QString>
#include <QTreeView>
#include <map>
#include <memory>

class QFileSystemModel;
class QTimer;

namespace lark {

class FolderIconProvider;

class FolderPane : public QObject {
    Q_OBJECT
  public:
    explicit FolderPane(QWidget* parent);
    ~FolderPane() override;

    QComboBox* driveList() const { return driveList_; }
    QTreeView* folderList() const { return folderList_; }

    QString folder() const { return folder_; }
    // Shows the folder (and its drive) without telling anybody.
    void showFolder(const QString& folder);
    // The drive list set to the drive of `path`.
    void showDriveOf(const QString& path);

  signals:
    // The user chose another folder, or another drive (which goes to its folder there).
    void folderChosen(const QString& folder);

  private:
    void fillDrives();
    QString driveOf(const QString& path) const;
    void driveChanged(int index);
    void folderClicked(const QModelIndex& index);
    void reveal();
    void scrollToCurrent();

    QComboBox* driveList_;
    QTreeView* folderList_;
    std::unique_ptr<FolderIconProvider> icons_;  // outlives model_, which reads with it
    QFileSystemModel* model_;
    QTimer* scrollTimer_;
    QString folder_;
    std::map<QString, QString> folderOnDrive_;  // the folder last shown on each drive
    bool quiet_ = false;
    bool revealing_ = false;  // the folder list is still being read down to folder_
};

}  // namespace lark
