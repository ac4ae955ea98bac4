#pragma once
// The colour of a document row by its status, as the settlement, bordereau and portfolio lists
// draw it: "AN" blue ("Antecipados"), "DR" red ("Devolvidos Reapresentáveis"), "AC" green
// ("Aguardando Compensação"), the others black; and the legend that names them.
#include <QColor>
#include <QString>
#include <QStyledItemDelegate>

class QWidget;
class TDataSet;

QColor CorSituacaoDocumento(const QString &status);

// "Legenda - Situação:" followed by the three coloured names.
QWidget *LegendaSituacaoDocumento(QWidget *pai);

// Paints the rows of a document list (field "docsta") in their status colour.
class TPintorSituacao : public QStyledItemDelegate {
    Q_OBJECT
public:
    TPintorSituacao(TDataSet &lista, QObject *pai);
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override;
    QColor CorFonte(int linha) const;

private:
    TDataSet &m_lista;
};
