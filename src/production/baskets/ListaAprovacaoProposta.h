#pragma once
// The list of the bulk approval: the pending proposals that the user's employee created or
// last changed, with the marks and the baskets to produce that live in the list only (nothing
// of them is written until the approval), and the items of a proposal.
#include "framework/core/Decimal.h"
#include "production/baskets/AprovacaoProposta.h"

#include <QList>
#include <QString>

struct LinhaAprovacaoProposta {
    bool marcada = false;
    int qtproduz = 0;   // baskets to produce, 0: no order
    int cbpropcod = 0;
    QString dtlan;      // "dd/mm/yy"
    QString cbpropdes, cbpropsta, cbpropcadcli, cbpropcadpro;
    int cbpropcbprocod = 0, cbproplpcod = 0;
    Decimal cbpropvl, percdesc, total;
    QString plpgdes, clides, rcades;
};

struct ItemAprovacaoProposta {
    int procod = 0;
    QString prodes;
    Decimal vl, percdesc, vlven, qtde;
};

class TListaAprovacaoProposta {
public:
    // Reads the pending proposals of the employee again; marks and quantities start blank.
    void Selecionar(int funcionario);
    const QList<LinhaAprovacaoProposta> &linhas() const { return m_linhas; }
    int tamanho() const { return int(m_linhas.size()); }

    // Double click: marks or unmarks one row.
    void AlternarMarca(int linha);
    // The title of the check column: marks every row (true) or none.
    void MarcarTodas(bool marcar);
    // "Qt.Produz" typed: a whole number above 0 is kept, anything else leaves the value.
    void DefinirQtProduz(int linha, const QString &texto);
    // The marked rows in list order, with their baskets to produce.
    QList<PropostaMarcada> Marcadas() const;

    static QList<ItemAprovacaoProposta> Itens(int cbpropcod);

private:
    bool valida(int linha) const { return linha >= 0 && linha < m_linhas.size(); }
    QList<LinhaAprovacaoProposta> m_linhas;
};
