#pragma once
// The production entry of an open order: per item the compositions produced now and the total
// lost so far, and the lots the produced compositions went into. Saving, under a lock on the
// order row, puts the finished units into stock, takes the materials of the produced and lost
// compositions out and releases their reservation, feeds the lots, records the history,
// revalues a product whose item completes and closes the order when every item is complete.
// The reversal of a produced order moves the entries' stock back. Each is one transaction.
#include "framework/core/Decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>

inline const QString kTituloEntradaProducao = QStringLiteral("ENTRADA DE PRODUÇÃO [v25.03.20.01]");
inline const QString kAcaoEntradaProducao = QStringLiteral("TELA DE ENTRADA DE PRODUÇÃO - UPDATE ENTRADA DE PRODUÇÃO ");
inline const QString kAcaoEstornoProducao = QStringLiteral("TELA DE ENTRADA DE PRODUÇÃO - Ordem de Produção Estornada");
inline const QString kOrdemJaEstornada = QStringLiteral("Ordem de Produção já estornada");
inline const QString kOrdemAlteradaOutroUsuario =
    QStringLiteral("Esta Ordem de Produção foi alterada por outro usuário depois de carregada. Carregue-a novamente.");

struct TItemEntradaProducao {
    int procod = 0;
    QString prodes, uvedes, uveun, proref;
    int uvecod = 0;
    Decimal uvemult;
    bool controlaLote = false;
    Decimal custo;                        // cost of one finished unit ("Custo Cont.")
    Decimal opiqtde, opiproacabqtde = Decimal(1), opicustocompra, opicustoreal;
    Decimal ateAnterior, perdaAnterior;   // as stored when loaded
    Decimal opiqtdeperda;                 // the total loss typed
    Decimal qtde;                         // compositions produced now
    Decimal restante() const { return opiqtde - ateAnterior - perdaAnterior; }
    bool completa() const { return opiqtde == ateAnterior + qtde + opiqtdeperda; }
};

struct TLoteEntradaProducao {
    int procod = 0, uvecod = 0, lotecod = 0;
    QString uvedes, uveun, lotedes, lotepartida;
    Decimal uvemult;
    Decimal qtdeAnterior;   // compositions of the lot by earlier entries
    Decimal qtde;           // compositions typed for the lot in this entry
};

struct TEntradaProducao {
    int opcod = 0, empresa = 0;
    QString opsta;
    int opcadusuparcod = 0;
    QString funcionario;
    QDateTime opcadhorario;
    QString obs, obsCarregada;
    QList<TItemEntradaProducao> itens;
    QList<TLoteEntradaProducao> lotes;
    int IndiceItem(int procod) const;
    int IndiceLote(int procod, int uvecod, int lotecod) const;
};

namespace EntradaProducao {

TEntradaProducao Abrir(int opcod, int empresa);
// A lot typed for an item: the row of that lot is replaced or appended.
void IncluirLote(TEntradaProducao &e, const TItemEntradaProducao &item, int lotecod, const Decimal &qtde);
// The three checks of a save, in order; empty when they pass.
QString ValidarQuantidades(const TEntradaProducao &e);
QString ValidarLotes(const TEntradaProducao &e);
QString ValidarPerdas(const TEntradaProducao &e);
// The three checks, then the entry in one transaction; raises the refusal's text.
void Gravar(TEntradaProducao &e, const QString &origem = kTituloEntradaProducao);
// Reverses a produced order in one transaction: stock, materials and lots back, produced and
// lost quantities to zero, the order open again.
void Estornar(int opcod, int empresa, const QString &origem = kTituloEntradaProducao);
// The average of the stock and the entry by the average-cost rule.
Decimal CustoMedio(const Decimal &estoque, const Decimal &custoAtual, const Decimal &custoEntrada, const Decimal &qtdeEntrada);
// The quantity calculator: the typed quantity in the produced packaging / its multiplier (0 as 1).
Decimal CalcularQuantidade(const QString &digitada, const Decimal &multiplicador);

} // namespace EntradaProducao
