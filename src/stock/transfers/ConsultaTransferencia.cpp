/*
 * Balances the transfers between two branches in one grouped query, and keeps the filter check
 * apart so that the printed report can refuse the same filters without running that query.
 */
#include "stock/transfers/ConsultaTransferencia.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"

void VerificarFiltroConsultaTransf(int origem, int destino)
{
    // A blank edit arrives as 0, and the two presence tests come before the comparison, so a
    // filter of 0 and 0 asks for the origin rather than for different branches.
    if (origem <= 0) throw Excecao(QStringLiteral("Selecione a Empresa Origem."));
    if (destino <= 0) throw Excecao(QStringLiteral("Selecione a Empresa Destino."));
    if (origem == destino) throw Excecao(QStringLiteral("Você deve selecionar empresas diferentes."));
}

QList<TLinhaConsultaTransf> ConsultarTransferencias(int origem, int destino, const QDate &de, const QDate &ate)
{
    VerificarFiltroConsultaTransf(origem, destino);
    // Multiplying by nfiuvemult brings packagings of one product to the same unit: 10 boxes of 12
    // out and 2 boxes of 12 in give 120, 24 and a balance of 96. The coalesce turns the null sum
    // of a product that moved in one direction into 0. The period includes both dates.
    const auto q = AbrirConsulta(
        QStringLiteral("select procod, prodes, "
                       "(select uveun from uve where uvetipo = 'P' and uveprocod = procod limit 1) as uveun, "
                       "(select uvedes from uve where uvetipo = 'P' and uveprocod = procod limit 1) as uvedes, "
                       "coalesce(sum(case when opnfnat = 'S' then nfiqtde * nfiuvemult end), 0) as qt_saida, "
                       "coalesce(sum(case when opnfnat = 'E' then nfiqtde * nfiuvemult end), 0) as qt_entrada, "
                       "sum(case when opnfnat = 'S' then nfiqtde * nfiuvemult else -nfiqtde * nfiuvemult end) as qt_saldo "
                       "from nf join opnf on nfopnfcod = opnfcod join nfi on nfcod = nfinfcod join pro on nfiprocod = procod "
                       "where nfsta <> 'EX' and opnftopnfcod = 'TF' and nfempparcod = :0 and nfparcod = :1 "
                       "and nfdtemi between :2 and :3 "
                       "group by procod, prodes order by prodes"),
        {origem, destino, de, ate});
    QList<TLinhaConsultaTransf> linhas;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TLinhaConsultaTransf l;
        l.produto = q->inteiro(QStringLiteral("procod"));
        l.descricao = q->texto(QStringLiteral("prodes"));
        l.unidade = q->texto(QStringLiteral("uveun"));
        l.embalagem = q->texto(QStringLiteral("uvedes"));
        l.saida = q->decimal(QStringLiteral("qt_saida"));
        l.entrada = q->decimal(QStringLiteral("qt_entrada"));
        l.saldo = q->decimal(QStringLiteral("qt_saldo"));
        linhas << l;
    }
    return linhas;
}
