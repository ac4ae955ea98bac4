#pragma once
// The editor of the pricing grids' cells: digits and one comma only; a typed point becomes a
// comma.
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

class TDelegadoNumericoPreco : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        QWidget *w = QStyledItemDelegate::createEditor(pai, o, i);
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
                if (t.contains(u'.')) e->setText(QString(t).replace(u'.', u','));
            });
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*[,.]?[0-9]*")), e));
        }
        return w;
    }
};
