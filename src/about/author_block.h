#pragma once
// The author's contact block (usrAuthor): name, telephone, mail and web address. The
// name and the telephone are written the way the reader's country writes them: the
// domestic form when the language setting is "Hungarian", the international one
// otherwise. The mail and web addresses are links.

#include <QWidget>

class QLabel;

namespace lark {

struct AuthorLines {
    QString name;
    QString telephone;
    QString mail;
    QString web;
};

// The four lines for the `Language.lang` setting.
AuthorLines AuthorLinesFor(const std::string& languageSetting);

class AuthorBlock : public QWidget {
    Q_OBJECT
  public:
    AuthorBlock(const std::string& languageSetting, QWidget* parent);

    QLabel* nameLabel() const { return name_; }
    QLabel* telephoneLabel() const { return telephone_; }
    QLabel* mailLabel() const { return mail_; }
    QLabel* webLabel() const { return web_; }

  signals:
    void mailClicked(const QString& address);
    void webClicked(const QString& address);

  private:
    QLabel* name_;
    QLabel* telephone_;
    QLabel* mail_;
    QLabel* web_;
};

}  // namespace lark
