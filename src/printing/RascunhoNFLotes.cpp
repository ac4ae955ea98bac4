/*
 * Reads the data that goes with a set of draft invoices, one statement for each kind, with the
 * codes bound as arrays. Each function returns a hash in which a code or document without rows is
 * simply absent, so the caller decides what a gap means. An empty list returns at once without
 * touching the database. Where the order of rows matters, it comes from the SQL and is kept by
 * appending.
 */
#include "printing/RascunhoNFLotes.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"

#include <QSet>

namespace {

// An item without its packaging row still prints. The same product twice on an invoice prints in
// the order its items were written (nficod).
const QString kItensRascunho = QStringLiteral(
    "select nfinfcod, nfiprocod, prodes, nfiuveun, nfiqtde, nfivlunit as vun, nfivl, coalesce(nfivldesc, 0) as nfivldesc, proref, uvedes,"
    " coalesce(nfippcod, 0) as nfippcod, coalesce(nfi_val_vendido, 0) * nfiqtde as vendido,"
    " case when nfiqtde = 0 then 0 else coalesce(nfivt, nfivl) / nfiqtde end as vun_nota"
    " from nfi join pro on procod = nfiprocod left join uve on uveprocod = procod and uvecod = nfiuvecod"
    " where nfinfcod = any(cast(:0 as integer[])) order by nfinfcod, prodes, nfiprocod, nficod");

// The documents (number, series, party) given once each, their receivables of the company.
const QString kParcelasRascunho = QStringLiteral(
    "select d.num, d.serie, d.parte, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, coalesce(tcdes, '') as tcdes"
    " from (select distinct num, serie, parte"
    "  from unnest(cast(:0 as integer[]), cast(:1 as text[]), cast(:2 as integer[])) as u(num, serie, parte)) d"
    " join cpr on cprtipo = 'CRC' and cprdocnum = d.num and cprdocserie = d.serie and cprparcod = d.parte and cprempparcod = :3"
    " join cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and coalesce(cprpgsta, '') <> 'D'"
    " left join tc on tccod = cprpgtccod"
    " order by d.num, d.serie, d.parte, cprpgcprcod, cprpgcod");

// Seller and guarantor are left joins, so an order lacking either still comes back. The
// guarantor's code is read from the party row (a.parcod), which makes it null both when the order
// names none and when the named party doesn't exist.
const QString kPedidosRascunho = QStringLiteral(
    "select pvcod, pvrcaparcod, v.pardes as vendedor, pvobsnf, a.parcod as avalista, a.pardes as nome_avalista,"
    " a.parcnpjcpf as documento_avalista, pvobs, coalesce(pv_apelido, '') as pv_apelido"
    " from pv left join par v on v.parcod = pvrcaparcod left join par a on a.parcod = pvavalparcod"
    " where pvcod = any(cast(:0 as integer[])) and pvempparcod = :1");

const QString kLocalidadesRascunho = QStringLiteral("select loccod, locdes from loc where loccod = any(cast(:0 as integer[]))");

// The party joined here is the employee responsible for the supply, not the customer; his name
// becomes an empty text when there is no such party.
const QString kAbastecimentoRascunho = QStringLiteral(
    "select cliparcod, clirespabas, clirespabasfunparcod, coalesce(pardes, '') as pardes from cli left join par on parcod = clirespabasfunparcod"
    " where cliparcod = any(cast(:0 as integer[]))");

// Keeps the first occurrence of each code, in order: 5, 7, 5 gives 5, 7. The statements would
// return the same rows with repeats, so this only keeps the bound array short.
QList<int> CodigosDistintos(const QList<int> &codigos)
{
    QList<int> r;
    QSet<int> vistos;
    for (int c : codigos)
        if (!vistos.contains(c)) {
            vistos.insert(c);
            r << c;
        }
    return r;
}

} // namespace

// Column names are converted as Latin-1, which fits the plain ASCII names used by the callers.
QString TextoRascunho(const TConsulta &q, const char *coluna) { return q.texto(QString::fromLatin1(coluna)).trimmed(); }

// The rows arrive sorted by invoice and then in print order, and appending keeps that. The reader
// relies on it when it takes the first item to choose the order whose notes are printed.
QHash<int, QList<TItemRascunho>> ItensRascunhoNF(const QList<int> &notas)
{
    QHash<int, QList<TItemRascunho>> r;
    if (notas.isEmpty()) return r;
    auto q = AbrirConsulta(kItensRascunho, ArrayInteirosSQL(CodigosDistintos(notas)));
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TItemRascunho i;
        i.produto = q->inteiro(QStringLiteral("nfiprocod"));
        i.descricao = TextoRascunho(*q, "prodes");
        i.embalagem = TextoRascunho(*q, "uvedes");
        i.unidade = TextoRascunho(*q, "nfiuveun");
        i.referencia = TextoRascunho(*q, "proref");
        i.quantidade = q->decimal(QStringLiteral("nfiqtde"));
        i.unitario = q->decimal(QStringLiteral("vun"));
        i.desconto = q->decimal(QStringLiteral("nfivldesc"));
        i.total = q->decimal(QStringLiteral("nfivl"));
        // The sold unit value times the quantity, computed in the SQL: 4.50 sold three times gives
        // 13.50, and a null value counts as 0.
        i.totalVendido = q->decimal(QStringLiteral("vendido"));
        // The invoiced value per unit, from nfivt or, when that is null, from nfivl: 120.00 over
        // 12 gives 10.00. A quantity of 0 yields 0 in the SQL, which avoids a division by zero
        // that would fail the whole batch.
        i.unitarioNota = q->decimal(QStringLiteral("vun_nota"));
        // 0 stands for an item that names no order.
        i.pedido = q->inteiro(QStringLiteral("nfippcod"));
        r[q->inteiro(QStringLiteral("nfinfcod"))] << i;
    }
    return r;
}

// Number 120, series "1" and party 45 give "120|45|1". The series goes last because it is the only
// free text: a bar inside it can't shift the two numbers. Writer and reader of the hash must both
// build the key here.
QString ChaveDocumentoRascunho(int numero, const QString &serie, int parte)
{
    return QString::number(numero) + u'|' + QString::number(parte) + u'|' + serie;
}

QHash<QString, QList<TParcelaRascunho>> ParcelasRascunhoNF(int empresa, const QList<TNotaRascunho> &notas)
{
    QHash<QString, QList<TParcelaRascunho>> r;
    if (notas.isEmpty()) return r;
    QList<int> numeros, partes;
    QStringList series;
    // The three lists are read side by side by unnest, where position i of each makes one
    // document. Removing repeats from one of them would pair numbers with the wrong series or
    // party, so repeats are left to the "distinct" of the statement.
    for (const TNotaRascunho &n : notas) {
        numeros << n.numero;
        series << n.serie;
        partes << n.parte;
    }
    auto q = AbrirConsulta(kParcelasRascunho, QVariantList{ArrayInteirosSQL(numeros), ArrayTextosSQL(series), ArrayInteirosSQL(partes), empresa});
    // The series in each row is the one that was sent, handed back through the unnest, not the
    // stored column. It is therefore used without trimming, so that the key equals the one the
    // caller builds from the invoice.
    for (q->primeiro(); !q->eof(); q->proximo())
        r[ChaveDocumentoRascunho(q->inteiro(QStringLiteral("num")), q->texto(QStringLiteral("serie")), q->inteiro(QStringLiteral("parte")))]
            << TParcelaRascunho{q->inteiro(QStringLiteral("cprpgcprcod")), q->inteiro(QStringLiteral("cprpgcod")),
                                q->data(QStringLiteral("cprpgdvenc")), q->decimal(QStringLiteral("cprpgv")), TextoRascunho(*q, "tcdes")};
    return r;
}

QHash<int, TPedidoRascunho> PedidosRascunhoNF(int empresa, const QList<int> &pedidos)
{
    QHash<int, TPedidoRascunho> r;
    if (pedidos.isEmpty()) return r;
    auto q = AbrirConsulta(kPedidosRascunho, QVariantList{ArrayInteirosSQL(CodigosDistintos(pedidos)), empresa});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TPedidoRascunho p;
        p.vendedor = q->inteiro(QStringLiteral("pvrcaparcod"));
        p.nomeVendedor = TextoRascunho(*q, "vendedor");
        // Read without TextoRascunho, so blanks and line breaks at either end of the note are
        // kept, as for pvobs below.
        p.observacaoNota = q->texto(QStringLiteral("pvobsnf"));
        // Decides on the null of the joined row and not on a code of 0; without a guarantor the
        // three fields keep their defaults.
        p.temAvalista = !q->nulo(QStringLiteral("avalista"));
        if (p.temAvalista) {
            p.avalista = q->inteiro(QStringLiteral("avalista"));
            p.nomeAvalista = TextoRascunho(*q, "nome_avalista");
            p.documentoAvalista = TextoRascunho(*q, "documento_avalista");
        }
        p.observacao = q->texto(QStringLiteral("pvobs"));
        p.apelido = TextoRascunho(*q, "pv_apelido");
        r.insert(q->inteiro(QStringLiteral("pvcod")), p);
    }
    return r;
}

QHash<int, QString> LocalidadesRascunhoNF(const QList<int> &localidades)
{
    QHash<int, QString> r;
    if (localidades.isEmpty()) return r;
    auto q = AbrirConsulta(kLocalidadesRascunho, ArrayInteirosSQL(CodigosDistintos(localidades)));
    // A locality whose description is blank is still entered, with an empty text, which differs
    // from one that is absent.
    for (q->primeiro(); !q->eof(); q->proximo()) r.insert(q->inteiro(QStringLiteral("loccod")), TextoRascunho(*q, "locdes"));
    return r;
}

QHash<int, QString> AbastecimentoRascunhoNF(const QList<int> &partes)
{
    QHash<int, QString> r;
    if (partes.isEmpty()) return r;
    auto q = AbrirConsulta(kAbastecimentoRascunho, ArrayInteirosSQL(CodigosDistintos(partes)));
    for (q->primeiro(); !q->eof(); q->proximo()) {
        // 0 is the customer, 1 the deliverer, and any other value means the employee named by the
        // other column.
        const int quem = q->inteiro(QStringLiteral("clirespabas"));
        QString texto;
        // The blank at the end matches the text the reader uses for a party that is absent from
        // this hash, so both cases print alike.
        if (quem == 0) texto = QStringLiteral("CLIENTE ");
        else if (quem == 1) texto = QStringLiteral("ENTREGADOR ");
        else texto = QString::number(q->inteiro(QStringLiteral("clirespabasfunparcod"))) + QStringLiteral(" - ") + TextoRascunho(*q, "pardes");
        r.insert(q->inteiro(QStringLiteral("cliparcod")), texto);
    }
    return r;
}
