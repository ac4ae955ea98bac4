/*
 * Completes a transfer's entry note: it checks the lots, copies the electronic note data from the
 * matching note, updates the stock records and moves the status from 'NA' to 'SA'. The status is
 * read first and changed last, so a repeated call on a completed note does nothing.
 */
#include "stock/transfers/AtualizacaoEntradaTransferencia.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "stock/transfers/TransferenciaEstoque.h"

void AtualizarEntradaTransferencia(int notaEntrada, int empresa)
{
    const QVariantList nf = SelecionarValor(QStringLiteral("select nfsta, nfnum, nfserie, nfparcod from nf where nfcod = :0 "
                                                           "and nfempparcod = :1 for update"),
                                            {notaEntrada, empresa}).toList();
    // A note that is not found, or is in another status, ends the call silently.
    if (nf.size() < 4 || ValorTexto(nf[0]) != QLatin1String("NA")) return;
    // Runs before the updates, so a note short of lots changes nothing: lots of 2 x 12 = 24
    // against a line of 30 raise the error. A null or zero multiplier counts as 1.
    const auto semLote = AbrirConsulta(
        QStringLiteral("select i.nfiprocod from nfi i join est e on e.estempparcod = :0 and e.estprocod = i.nfiprocod "
                       "where i.nfinfcod = :1 and e.estusacontrolelote = 'S' "
                       "and coalesce((select sum(l.nfilotepqtde * coalesce(nullif(l.nfilotepuvemult, 0), 1)) from nfilote l "
                       "where l.nfilotenfcod = i.nfinfcod and l.nfiloteprocod = i.nfiprocod), 0) "
                       "< i.nfiqtde * coalesce(nullif(i.nfiuvemult, 0), 1)"),
        {empresa, notaEntrada});
    if (!semLote->vazia())
        throw Excecao(kMensagemLotesEntrada + QStringLiteral("\r\nNota: ") + ValorTexto(nf[1]) + QStringLiteral(" Série: ") + ValorTexto(nf[2]));
    // The source note has the same number and series with the two parties swapped: its company is
    // this note's nfparcod, and its nfparcod is this company.
    ExecutarComando(QStringLiteral("update nfe d set nfechave = s.nfechave, nfe_infprot_nprot = s.nfe_infprot_nprot "
                                   "from nf n join nfe s on s.nfenfcod = n.nfcod "
                                   "where d.nfenfcod = :0 and n.nfnum = :1 and n.nfserie = :2 and n.nfempparcod = :3 and n.nfparcod = :4 "
                                   "and n.nfsta <> 'EX'"),
                    {notaEntrada, nf[1], nf[2], nf[3], empresa});
    // Lines are summed per product first, since the update needs one source row for each stock
    // row. The blocked quantity stops at 0: 10 blocked less 12 received gives 0.
    ExecutarComando(QStringLiteral("update est e set estqtdebloq = greatest(coalesce(e.estqtdebloq, 0) - i.base, 0), "
                                   "estdtultentr = current_date, estqtdeultentr = i.base, estnfultentr = :0, estserieultentr = :1, "
                                   "estforparcodultentr = :2, estvlnfultentr = i.valor, estcustocompra = i.compra, estcustoreal = i.real "
                                   "from (select nfiprocod, sum(nfiqtde * coalesce(nullif(nfiuvemult, 0), 1)) as base, sum(nfivl) as valor, "
                                   "max(nficustocompra) as compra, max(nficustoreal) as real from nfi where nfinfcod = :3 group by nfiprocod) i "
                                   "where e.estempparcod = :4 and e.estprocod = i.nfiprocod"),
                    {nf[1], nf[2], nf[3], notaEntrada, empresa});
    ExecutarComando(QStringLiteral("update nf set nfsta = 'SA' where nfcod = :0 and nfsta = 'NA'"), notaEntrada);
}
