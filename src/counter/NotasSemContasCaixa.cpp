/*
 * Lists a company's notes whose operation has nature "S", no "cpr" flag and a type other than
 * "AJ", and sums up those the caller marks. The marks live in the returned vector: the caller sets
 * them there and passes the same vector to the count and the total, which do not go back to the
 * database. The question about a loading's open instalments is independent of the list and queries
 * the database each time.
 */
#include "counter/NotasSemContasCaixa.h"

#include "framework/db/ConsultasSQL.h"

// Filters at 0 or below are ignored and the others must all match: loading 12 with the rest at 0
// gives the company's notes of loading 12. The casts give a type to parameters compared only with
// a constant. A null "cpr" flag counts as "N" and a null type is accepted. A note whose customer
// is not found stays in the list with an empty name.
std::vector<TNotaSemContas> NotasSemContasCaixa(int empresa, const TFiltroNotasCaixa &f)
{
    // every filter bound twice (its "not set" test and its equality), in order of appearance
    auto q = AbrirConsulta(QStringLiteral("select n.nfcod, coalesce(n.nfvl, 0) as nfvl, coalesce(n.nfnum, 0) as nfnum, coalesce(n.nfserie, '') as nfserie, "
                                          "coalesce(n.nfparcod, 0) as nfparcod, coalesce(c.pardes, '') as cliente, n.nfempparcod, "
                                          "coalesce(o.opnftopnfcod, '') as tipo, coalesce(n.nfrcaparcod, 0) as nfrcaparcod, n.nfdtemi, "
                                          "coalesce(n.nfcarcod, 0) as nfcarcod "
                                          "from nf n join opnf o on o.opnfcod = n.nfopnfcod left join par c on c.parcod = n.nfparcod "
                                          "where o.opnfnat = 'S' and coalesce(o.opnfcpr, 'N') = 'N' and coalesce(o.opnftopnfcod, '') <> 'AJ' "
                                          "and n.nfempparcod = :0 "
                                          "and (cast(:1 as integer) <= 0 or n.nfcarcod = :2) and (cast(:3 as integer) <= 0 or n.nfrcaparcod = :4) "
                                          "and (cast(:5 as integer) <= 0 or n.nfparcod = :6) and (cast(:7 as integer) <= 0 or n.nfnum = :8) "
                                          "order by n.nfempparcod, n.nfnum, n.nfserie, n.nfparcod"),
                           {empresa, f.carregamento, f.carregamento, f.vendedor, f.vendedor, f.cliente, f.cliente, f.numero, f.numero});
    std::vector<TNotaSemContas> notas;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TNotaSemContas n;
        n.codigo = q->inteiro(QStringLiteral("nfcod"));
        n.valor = q->decimal(QStringLiteral("nfvl"));
        n.numero = q->inteiro(QStringLiteral("nfnum"));
        n.serie = q->texto(QStringLiteral("nfserie")).trimmed();
        n.cliente = q->inteiro(QStringLiteral("nfparcod"));
        n.clienteNome = q->texto(QStringLiteral("cliente"));
        n.empresa = q->inteiro(QStringLiteral("nfempparcod"));
        n.tipoOperacao = q->texto(QStringLiteral("tipo")).trimmed();
        n.vendedor = q->inteiro(QStringLiteral("nfrcaparcod"));
        // The one column read without a default: a null issue date becomes an invalid QDate, to be
        // tested before it is formatted.
        n.emissao = q->valor(QStringLiteral("nfdtemi")).toDate();
        n.carregamento = q->inteiro(QStringLiteral("nfcarcod"));
        notas.push_back(n);
    }
    return notas;
}

int QuantidadeNotasMarcadas(const std::vector<TNotaSemContas> &notas)
{
    int n = 0;
    for (const TNotaSemContas &x : notas) n += x.marcada ? 1 : 0;
    return n;
}

Decimal TotalNotasMarcadas(const std::vector<TNotaSemContas> &notas)
{
    // With 100.00 and 50.50 marked and 30.00 unmarked the total is 150.50; an empty list or one
    // without marks gives zero.
    Decimal t;
    for (const TNotaSemContas &x : notas)
        if (x.marcada) t += x.valor;
    return t;
}

bool CarregamentoComParcelasAbertas(int carregamento)
{
    // Notes without a loading may hold 0 in that column, so 0 is answered here instead of matching
    // them all.
    if (carregamento <= 0) return false;
    // The accounts are reached through the note's number, series and customer together, as a
    // number alone can repeat in another series. One instalment with status "A" is enough, so the
    // search stops at the first, and only accounts of type "CRC" or "CRO" count.
    return ExisteRegistro(QStringLiteral("select 1 from cpr join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod "
                                         "join nf on nf.nfnum = cpr.cprdocnum and nf.nfserie = cpr.cprdocserie and nf.nfparcod = cpr.cprparcod "
                                         "where nf.nfcarcod = :0 and cprpg.cprpgsta = 'A' and cpr.cprtipo in ('CRC', 'CRO') limit 1"),
                          carregamento);
}
