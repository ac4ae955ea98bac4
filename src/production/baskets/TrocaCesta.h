#pragma once
// The swap of a component of an open basket production order apart from any window: the
// replacement list of one component (checked in Decimal: its total above zero and equal, at two
// places, to the replaced component's total, so the basket's value does not change), the table
// value of a replacement from the proposal's price conditions, the list applied to the order's
// components, and the save: the component rows changed, then the reservation of every product
// touched recomputed from the rows stored, in one transaction under the order row's lock while
// the order is still open.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "production/baskets/OrdemCesta.h"

#include <QDateTime>
#include <QList>
#include <QString>

inline const QString kTrocaTotalZero = QStringLiteral("O valor total tem que ser maior que zero.");
inline const QString kTrocaTotalDiferente = QStringLiteral("O valor total lançado é diferente do valor total do item original.");

struct ItemTroca {
    int codigo = 0;
    QString prodes;
    QString uvedes;
    Decimal valortab;   // table value of one unit
    Decimal valorven;   // sale value of one unit
    Decimal qtde;       // quantity in one basket
    Decimal total;      // valorven x qtde at two places
};

// A check of the replacement dialog that names the field to focus ("produto", "quantidade",
// "valor").
class ExcecaoItemTroca : public Excecao {
public:
    ExcecaoItemTroca(QString mensagem, QString campo) : Excecao(std::move(mensagem)), m_campo(std::move(campo)) {}
    const QString &campo() const { return m_campo; }

private:
    QString m_campo;
};

class ListaTroca {
public:
    const QList<ItemTroca> &Itens() const { return m_itens; }
    int Indice(int codigo) const;
    // Adds the line, or replaces the row of its code; checks product, quantity and sale value
    // in that order. The line's total is computed here.
    void Incluir(ItemTroca item);
    void Excluir(int codigo);
    Decimal Total() const;
    // "O valor total tem que ser maior que zero." / "O valor total lançado é diferente ...".
    void Validar(const Decimal &totalOriginal) const;
    static Decimal TotalLinha(const Decimal &valorven, const Decimal &qtde);

private:
    QList<ItemTroca> m_itens;
};

struct CestaTroca {
    int procod = 0;
    QString prodes, uvedes, uveun;
    int uvecod = 0;
    Decimal opiqtde, opiqtdeate;
};

struct ComponenteTroca {
    int cesta = 0;
    int procod = 0;
    QString prodes, uvedes, uveun;
    int uvecod = 0;
    Decimal opimpqtde, opimpvl, opimppercdesc, opimpvlven;
    bool original = false;   // read from the database ("S"); rows added by a swap are not
    Decimal Total() const { return (opimpvlven * opimpqtde).arredondadoPar(2); }
};

struct OrdemTroca : CabecalhoOrdemCesta {
    int cbpropcliparcod = 0, cbproplpcod = 0, cbpropplpgcod = 0, cbproptccod = 0;
    QString pardes, lpdes, plpgdes, tcdes;
    QList<CestaTroca> cestas;
    QList<ComponenteTroca> componentes;
};

namespace TrocaCestaServico {

// The order of the company with its proposal's conditions, basket rows and components.
OrdemTroca Abrir(int opcod);
// (table - sale) / table x 100 at four places; 0 when the table value is 0.
Decimal PercentualDesconto(const Decimal &valortab, const Decimal &valorven);
// The unit table value of the product under the proposal's conditions; 0 without a price.
Decimal ValorTabela(const OrdemTroca &o, int procod);
// The replaced component leaves the basket row; each replacement becomes a component of it
// (an existing component of the row takes the new quantity and values).
void AplicarTroca(OrdemTroca &o, int cesta, int componente, const ListaTroca &lista);
// Saves the components of the order and moves the reservations, in one transaction.
void Gravar(const OrdemTroca &o);
// The replacement products ("RE"): describe and list.
QString SQLDescreverProduto();
QString SQLListarProduto();
// "&Buscar": produced orders of the company, code bound as :0 and company as :1.
QString SQLBuscarProduzidas();

} // namespace TrocaCestaServico
