#pragma once
// Entry of a basket production order apart from any window: the components of the planned
// baskets leave stock, the baskets produced enter it, each basket takes its real cost from its
// components, the order becomes produced ("PD") and its reservation goes, all in one
// transaction; an order is entered once only (the status changes under the row's lock, from
// open only). The cancellation of an entry not taken by a sales order moves the stock back,
// reopens the order with nothing produced and reserves it again, in one transaction too.
// The four stock movements differ only by the values of one table.
#include "framework/core/Decimal.h"
#include "production/baskets/OrdemCesta.h"

#include <QDateTime>
#include <QList>
#include <QString>

inline const QString kCabecalhoEntradaCesta = QStringLiteral("ENTRADA DE PRODUÇÃO DE CESTA BÁSICA [V15.5.18.1]");
inline const QString kProduzidaMaiorQuePlanejada =
    QStringLiteral("A quantidade produzida não pode ser maior que a quantidade que se planejava produzir");

struct CestaEntrada {
    int procod = 0;
    QString prodes;
    QString uvedes;
    QString uveun;
    int uvecod = 0;
    Decimal opiqtde;      // planned
    Decimal opiqtdeate;   // produced (typed)
    Decimal custo;        // the basket's real cost from its components
};

struct OrdemEntrada : CabecalhoOrdemCesta {
    QList<CestaEntrada> cestas;
};

// The movements of an entry and of its cancellation.
enum class MovimentoEntradaCesta { SaidaComponente, EntradaCesta, SaidaCesta, EntradaComponente };
struct ValoresMovimentoCesta {
    const char *direcao;     // "S" or "E"
    const char *historico;
    const char *especie;     // "ENTRADA PRODUCAO" or "CANCELAMENTO"
    bool componente;         // components move by planned x quantity in one basket, baskets by the produced
};
const ValoresMovimentoCesta &ValoresMovimento(MovimentoEntradaCesta m);

namespace EntradaCestaServico {

// The order of the company with its basket rows, packaging and cost (empty opcod when none).
OrdemEntrada Abrir(int opcod);
// Every row produced above 0 and not above the planned; throws the first message.
void ValidarQuantidades(const QList<CestaEntrada> &cestas);
// Enters the order with the produced quantities typed (by basket product).
void Efetivar(int opcod, const QList<CestaEntrada> &cestas);
// "A Cesta não pode ser excluída ..." for the first basket whose available stock does not
// cover its produced quantity; empty when all do.
QString CriticaEstoqueCestas(int opcod);
// Cancels the entry of a produced order no sales order was made from.
void Cancelar(int opcod);
// "&Buscar": produced orders of the company no sales order was made from; code bound as :0,
// company as :1.
QString SQLBuscarProduzidas();

} // namespace EntradaCestaServico
