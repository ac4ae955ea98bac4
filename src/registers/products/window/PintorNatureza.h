#pragma once
// Grid rows drawn in a colour of their own by a field of the row (stock statements: exits in
// red; lot movements: entries in green, the others in red); cells painted as every data grid.
#include <QColor>
#include <QString>
#include <QStyledItemDelegate>
#include <functional>

class QTableView;
class TDataSet;

class TPintorNatureza : public QStyledItemDelegate {
    Q_OBJECT
public:
    // cor: the text colour of a row by the field's value (invalid: the grid's own).
    TPintorNatureza(QTableView *grade, TDataSet *consulta, QString campo, std::function<QColor(const QString &)> cor);
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override;
    QColor corDaLinha(int linha) const;

private:
    TDataSet *m_consulta;
    QString m_campo;
    std::function<QColor(const QString &)> m_cor;
};
