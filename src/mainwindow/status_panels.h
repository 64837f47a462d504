#pragma once
// The status bar of the main window with its five panels, keyed from left to right
// "excl", "dir", "saveone", "savesep" and "stat". A panel shows a picture or a text, a
// tooltip and a bevel; the two save panels are toggled by a click.

#include <QLabel>
#include <QStatusBar>
#include <map>
#include <string>

namespace lark {

class StatusPanel : public QLabel {
    Q_OBJECT
  public:
    StatusPanel(const QString& key, QWidget* parent);

    const QString& key() const { return key_; }
    int bevel() const { return bevel_; }  // 1 pressed, 2 raised
    void setBevel(int bevel);
    void setPicture(const QString& pictureKey);
    QString pictureKey() const { return pictureKey_; }
    QString tag;  // shown after the tooltip of an active save panel

  signals:
    void clicked(const QString& key);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QString key_;
    QString pictureKey_;
    int bevel_ = 2;
};

class StatusPanels : public QStatusBar {
    Q_OBJECT
  public:
    explicit StatusPanels(QWidget* parent);

    StatusPanel* panel(const QString& key) const;
    // The status panel as wide as the widest of the texts it will show, so that the save
    // panels beside it stay where they are whatever it says.
    void fitStatusTexts(const QStringList& texts);

  signals:
    void panelClicked(const QString& key);

  private:
    std::map<QString, StatusPanel*> panels_;
};

}  // namespace lark
