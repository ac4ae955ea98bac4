#pragma once
// Basket proposals apart from any window: the proposal and its items, the totals and the
// commission scale (half-to-even rounding, 2 places for values, 4 for factors and
// percentages), the save's checks, the save (header, items with their discount and unit sale
// price, observations and the rounding spread) and the delete, each in one transaction; the
// items of a reference basket priced under the proposal's conditions.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "production/baskets/PrecificacaoProposta.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>

struct ItemProposta {
    int procod = 0;
    QString prodes;
    Decimal vl;          // unit price from the price book (two places)
    Decimal qtde;        // quantity in one basket, a whole number
    Decimal percdesc;    // the proposal's discount, set at every save
    Decimal vlven;       // unit sale price after the discount
    Decimal estdisp;     // available stock in the main packaging (shown only)
    Decimal pesoliq;     // net and gross weight of the quantity (shown only)
    Decimal pesobruto;
};

struct PropostaCesta {
    int cbpropcod = 0;            // 0: not saved yet
    QString cbpropsta = QStringLiteral("P");
    QString cbpropdes;
    int cbproplpcod = 0;
    QString cbpropcadcli = QStringLiteral("N");   // "N" registered customer, "S" not registered
    int cbpropcliparcod = 0;
    QString cbpropclinome;
    QString cbpropclicnpj;
    QString cbpropcliuf;
    int cbpropclimuncod = 0;
    QString cbpropecliemail;
    QString cbpropclifone;
    QString cbpropclicontato;
    int cbpropplpgcod = 0;
    int cbproptccod = 0;
    QString cbpropcadpro = QStringLiteral("A");   // "A" update the reference basket, "C" register a new one
    int cbpropcbprocod = 0;
    QString cbpropobs;
    QString cbpropobssep;
    QString cbpropobsnf;
    Decimal cbpropvl;
    Decimal cbproppercdesc;
    Decimal cbpropvlven;
    QDateTime cbpropdtprog;
    QList<ItemProposta> itens;
};

// A check of the save that names the field to focus ("cbpropdes", "cbpropcliparcod", ...).
class ExcecaoCampoProposta : public Excecao {
public:
    ExcecaoCampoProposta(QString mensagem, QString campo) : Excecao(std::move(mensagem)), m_campo(std::move(campo)) {}
    const QString &campo() const { return m_campo; }

private:
    QString m_campo;
};

inline const QString kPropostaAprovadaNaoAltera = QStringLiteral("Proposta não pode ser alterada depois de aprovada.");
inline const QString kPropostaAprovadaNaoExclui = QStringLiteral("Proposta já foi aprovada e não pode ser excluída.");
inline const QString kPropostaSemItens = QStringLiteral("Proposta não possui itens!");

namespace ServicoProposta {

Decimal R2(const Decimal &v);
Decimal R4(const Decimal &v);

// R2(R2(total) + R2(whole quantity x unit price)) over the items, from 0.
Decimal TotalItens(const QList<ItemProposta> &itens);
// R2(R4(1 - discount / 100) x R2(value)).
Decimal ValorVenda(const Decimal &valor, const Decimal &percDesconto);
// R4((1 - sale value / value) x 100); the discount unchanged when the value is not above 0.
Decimal PercentualDesconto(const Decimal &valor, const Decimal &valorVenda, const Decimal &atual);
// R2(R2(1 - discount / 100) x R2(unit price)).
Decimal ValorVendaItem(const Decimal &valorUnitario, const Decimal &percDesconto);
// While editing: the value from the items and the sale value from the discount.
void CalcularTotais(PropostaCesta &p);

// The commission scale of a sale value: seven columns +3% ... -3%.
struct EscalaComissao {
    std::array<Decimal, 7> valorVenda;    // sale value x 1.03 ... 0.97
    std::array<QString, 7> percentual;    // "2,75" ... "0,50"
    std::array<Decimal, 7> comissao;      // sale value x 0.0275 ... 0.005
};
EscalaComissao CalcularEscala(const Decimal &valorVenda);

// The critique lists of the save: "** Produto <des> com estoque insuficiente." lines and
// "** Produto <des> sem preço de venda." lines (CR LF after each); empty when none.
QString CriticaEstoque(const QList<ItemProposta> &itens);
QString CriticaPreco(const QList<ItemProposta> &itens);

// The header checks in the save's order; throws ExcecaoCampoProposta on the first that fails.
void ValidarCabecalho(const PropostaCesta &p);

// The item that takes the rounding difference: one whose quantity divides the difference
// exactly in the unit sale price's six places when there is one, and among those (or all)
// the highest unit sale price, the first in list order among equal ones; -1 without items.
int ItemArredondamento(const QList<ItemProposta> &itens, const Decimal &diferenca);

// The pricing conditions of the proposal (a customer not registered prices as 0).
TCondicoesProposta Condicoes(const PropostaCesta &p);

// The proposal and its items (with description, weights and available stock in the company).
PropostaCesta Abrir(int cbpropcod);
// Saves in one transaction: a new proposal takes its code; a saved one is locked and refused
// when approved meanwhile. Items replace the saved ones, each with the proposal's discount and
// its unit sale price, then the rounding spread makes them add up to the sale value. Refuses a
// proposal without items, with an item without price, or failing a header check.
void Gravar(PropostaCesta &p);
// Deletes a pending proposal and its items in one transaction.
void Excluir(int cbpropcod);
// Whether a production order that is not excluded names the proposal.
bool EnviadaProducao(int cbpropcod);
// The composition of a basket priced under the conditions, by description.
QList<ItemProposta> ItensCestaReferencia(int cbprocod, const TCondicoesProposta &c);

} // namespace ServicoProposta
