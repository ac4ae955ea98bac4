#include "books/sintegra/NotasSintegra.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/CursorConsulta.h"

namespace {

// Columns of the query, in this order.
enum ColunaNotaSintegra {
    cnNfcod, cnSerie, cnNumero, cnParceiro, cnSta, cnData, cnVlicmsst, cnModelo, cnTipo, cnOrigem, cnDocumento, cnUf, cnUfEnt,
    cnInscricao, cnCfop, cnCst, cnProduto, cnQtde, cnVl, cnVlipi, cnBcicms, cnVlicms, cnAliq, cnBcicmsst, cnVlicmsstItem, cnVlisento,
    cnVloutros, cnVldesc, cnVldesprat, cnVlfrete, cnVlseguro, cnUvecod
};
static_assert(cnCfop == kPrimeiraColunaItemSintegra);

// The invoices of the query: their columns, the first of the query in the enum's order. %1 is
// the date column, %2 whether the registration comes from the party's register.
const char *const kSelectNotasSintegra =
    "select nf.nfcod, coalesce(nf.nfserie, '') as serie, coalesce(nf.nfnum, 0) as numero, nf.nfparcod, "
    "coalesce(nf.nfsta, '') as sta, %1::timestamp as data, coalesce(nf.nfvlicmsst, 0) as vlicmsst, "
    "coalesce(nf.nfmodelo, '') as modelo, coalesce(opnf.opnftopnfcod, '') as tipo, coalesce(opnf.opnforigem, '') as origem, "
    "coalesce(par.parcnpjcpf, '') as documento, coalesce(mun.munufsigla, '') as uf, "
    "coalesce(muent.munufsigla, mun.munufsigla, '') as ufent, "
    "case when (coalesce(opnf.opnftopnfcod, '') <> 'AC' and %2) or cli.cliparcod is null then coalesce(par.parierg, '') "
    "else coalesce(cli.cli_ie_ent, '') end as inscricao";

const char *const kJuncoesNotasSintegra =
    " from opnf join nf on opnf.opnfcod = nf.nfopnfcod "
    "join par on par.parcod = nf.nfparcod "
    "left join mun on mun.muncod = par.parmuncod "
    "left join cli on cli.cliparcod = par.parcod "
    "left join mun muent on muent.muncod = cli.climuncodent ";

// The items' columns, after the invoice's.
const char *const kItensNotasSintegra =
    "coalesce(nfi.nficfopcod, 0), coalesce(nfi.nficstcod, ''), coalesce(nfi.nfiprocod, 0), coalesce(nfi.nfiqtde, 0), "
    "coalesce(nfi.nfivl, 0), coalesce(nfi.nfivlipi, 0), coalesce(nfi.nfibcicms, 0), coalesce(nfi.nfivlicms, 0), "
    "coalesce(nfi.nfialiqicms, 0), coalesce(nfi.nfibcicmsst, 0), coalesce(nfi.nfivlicmsst, 0), coalesce(nfi.nfivlisento, 0), "
    "coalesce(nfi.nfivloutros, 0), coalesce(nfi.nfivldesc, 0), coalesce(nfi.nfivldesprat, 0), coalesce(nfi.nfivlfrete, 0), "
    "coalesce(nfi.nfivlseguro, 0), coalesce(nfi.nfiuvecod, 0) ";

} // namespace

namespace {

// The conditions on the invoices (nf and opnf) of the record type and direction; their values
// appended to the list, numbered after those already there.
QString CondicoesNotasSintegra(const TContextoSintegra &ctx, TRegistroNotaSintegra registro, bool entradas, const QString &coluna,
                               QVariantList &valores)
{
    const int k = int(valores.size());
    QString r = QStringLiteral("where opnf.opnfesp = :%1 and coalesce(opnf.opnftopnfcod, '') not in ('AJ', 'CF') ").arg(k);
    if (registro == TRegistroNotaSintegra::R54) r += QStringLiteral("and nf.nfsta not in ('EX', 'XX') ");
    else r += QStringLiteral("and nf.nfsta <> 'XX' ");
    // the nature compared as the column's own type, so the server estimates how many invoices
    // it takes (compared as text it guessed a few hundred of a month's 100 000)
    r += QStringLiteral("and opnf.opnfnat = cast(:%1 as char(1)) and %2 between :%3 and :%4 and nf.nfempparcod = :%5 ")
             .arg(k + 1)
             .arg(coluna)
             .arg(k + 2)
             .arg(k + 3)
             .arg(k + 4);
    valores << ctx.p.especie << (entradas ? QStringLiteral("E") : QStringLiteral("S")) << ctx.p.inicio << ctx.p.fim << ctx.p.empresa;
    if (registro == TRegistroNotaSintegra::R53) r += QStringLiteral("and nf.nfvlicmsst > 0 ");
    r += ctx.condicaoCancelamento;
    return r;
}

// The invoices of the record type and direction (every column of kSelectNotasSintegra and
// their order key as ordem0, ordem1 ...), with their values; the names of the key's columns
// in the order they sort.
QString NotasDoRegistroSintegra(const TContextoSintegra &ctx, TRegistroNotaSintegra registro, bool entradas, QVariantList &valores,
                                QStringList &ordem)
{
    // the date column is one of a fixed list (checked by the generation), never typed text
    const QString coluna = entradas ? QStringLiteral("nf.nfcadhorario") : QStringLiteral("nf.") + ctx.colunaDataSaida;
    // the file's order: the record's invoice key, then the invoice and its items' key, so an
    // invoice's rows stay together and two runs give one file
    QStringList chave;
    const QStringList quatro = {QStringLiteral("nf.nfnum"), QStringLiteral("nf.nfserie"), QStringLiteral("nf.nfparcod"), QStringLiteral("nf.nfempparcod")};
    if (registro == TRegistroNotaSintegra::R54)
        chave = QStringList{QStringLiteral("par.parcnpjcpf"), QStringLiteral("nf.nfserie"), QStringLiteral("nf.nfnum"), QStringLiteral("nf.nfparcod"),
                            QStringLiteral("nf.nfempparcod")};
    else if (entradas) chave = QStringList{QStringLiteral("nf.nfcadhorario")} + quatro;
    else if (registro == TRegistroNotaSintegra::R50) chave = QStringList{coluna} + quatro;
    else chave = QStringList{QStringLiteral("nf.nfdtemi"), coluna} + quatro;
    chave << QStringLiteral("nf.nfcod");

    QString notas = QString::fromLatin1(kSelectNotasSintegra)
                        .arg(coluna, ctx.faturarEnderecoCadastro ? QStringLiteral("true") : QStringLiteral("false"));
    ordem.clear();
    for (int i = 0; i < chave.size(); ++i) {
        notas += QStringLiteral(", %1 as ordem%2").arg(chave[i]).arg(i);
        ordem << QStringLiteral("n.ordem%1").arg(i);
    }
    notas += QLatin1String(kJuncoesNotasSintegra);
    valores.clear();
    notas += CondicoesNotasSintegra(ctx, registro, entradas, coluna, valores);
    return notas;
}

const char *const kColunasNotaSintegra = "select n.nfcod, n.serie, n.numero, n.nfparcod, n.sta, n.data, n.vlicmsst, n.modelo, n.tipo, "
                                         "n.origem, n.documento, n.uf, n.ufent, n.inscricao, ";

} // namespace

QString SqlNotasSintegra(const TContextoSintegra &ctx, TRegistroNotaSintegra registro, bool entradas, QVariantList &valores)
{
    QStringList ordem;
    QString notas = NotasDoRegistroSintegra(ctx, registro, entradas, valores, ordem);
    if (registro == TRegistroNotaSintegra::R50) {
        // Record 50 writes each invoice's sums by CFOP and rate: the server sums a month's items
        // by invoice, CFOP and rate as they lie in the table, and only the sums are put in the
        // file's order, a group first met in a later item coming first (as the client's list
        // built them, each new group at its head). Ordering every item by the invoice's date
        // read the items one invoice at a time in date order, which at 100 000 invoices went
        // back and forth over the month's items many times.
        const QString acessorias = QStringLiteral("coalesce(nfi.nfivlipi, 0) + coalesce(nfi.nfivlicmsst, 0) + coalesce(nfi.nfivlfrete, 0) + "
                                                  "coalesce(nfi.nfivlseguro, 0)") +
                                   (entradas ? QString() : QStringLiteral(" + coalesce(nfi.nfivldesprat, 0)"));
        const QString base = entradas ? QStringLiteral("coalesce(nfi.nfibcicms, 0)") : QStringLiteral("round(coalesce(nfi.nfibcicms, 0), 2)");
        const QString coluna = entradas ? QStringLiteral("nf.nfcadhorario") : QStringLiteral("nf.") + ctx.colunaDataSaida;
        QString sql = QLatin1String(kColunasNotaSintegra) +
                      QStringLiteral("g.cfop, g.aliquota, g.total, g.base, g.icms, g.isento, g.outras from (") + notas +
                      QStringLiteral(") as n join (select nfi.nfinfcod, coalesce(nfi.nficfopcod, 0) as cfop, coalesce(nfi.nfialiqicms, 0) as aliquota, "
                                     "min(nfi.nficod) as primeiro, sum(coalesce(nfi.nfivl, 0) + ") +
                      acessorias + QStringLiteral(" - coalesce(nfi.nfivldesc, 0)) as total, sum(") + base +
                      QStringLiteral(") as base, sum(coalesce(nfi.nfivlicms, 0)) as icms, sum(coalesce(nfi.nfivlisento, 0)) as isento, "
                                     "sum(coalesce(nfi.nfivloutros, 0) + ") +
                      acessorias + QStringLiteral(") as outras from nfi join nf on nf.nfcod = nfi.nfinfcod join opnf on opnf.opnfcod = nf.nfopnfcod ");
        sql += CondicoesNotasSintegra(ctx, registro, entradas, coluna, valores);
        sql += QStringLiteral("group by 1, 2, 3) as g on g.nfinfcod = n.nfcod order by ") + ordem.join(QStringLiteral(", ")) +
               QStringLiteral(", g.primeiro desc");
        return sql;
    }
    // The month's invoices are put in the file's order first and their items joined in that
    // order: the items then only need ordering within each invoice. Sorting every item of a
    // month by the invoice's key cost more than the whole read at 100 000 invoices (a sort
    // written to disk, growing faster than the month).
    notas += QStringLiteral("order by ") + QStringList(ordem).replaceInStrings(QStringLiteral("n.ordem"), QStringLiteral("ordem")).join(QStringLiteral(", "));
    QString sql = QLatin1String(kColunasNotaSintegra) + QLatin1String(kItensNotasSintegra) + QStringLiteral("from (") + notas +
                  QStringLiteral(") as n join nfi on nfi.nfinfcod = n.nfcod ");
    if (registro == TRegistroNotaSintegra::R53) sql += QStringLiteral("where nfi.nfivlicmsst > 0 ");
    sql += QStringLiteral("order by ") + ordem.join(QStringLiteral(", ")) + QStringLiteral(", nfi.nficod");
    return sql;
}

void DefinirUFParticipante(const TContextoSintegra &ctx, TNotaSintegra &nota)
{
    if (nota.origem == QLatin1String("E")) nota.ufParticipante = QStringLiteral("EX");
    else if (nota.tipoOperacao == QLatin1String("AC")) nota.ufParticipante = nota.ufEntrega;
    else if (ctx.faturarEnderecoCadastro) nota.ufParticipante = nota.uf;
    else nota.ufParticipante = nota.ufEntrega;
    nota.situacao = nota.sta == QLatin1String("EX") ? u'S' : u'N';
    nota.emitente = (!nota.entrada || nota.tipoOperacao == QLatin1String("DC")) ? u'P' : u'T';
}

bool NotaAtendeNatureza(const TContextoSintegra &ctx, const TNotaSintegra &nota)
{
    switch (ctx.p.natureza) {
    case TNaturezaSintegra::InterestaduaisComST: return nota.ufParticipante != ctx.ufEmpresa && nota.vlicmsst > Decimal(0);
    case TNaturezaSintegra::Interestaduais: return nota.ufParticipante != ctx.ufEmpresa;
    case TNaturezaSintegra::Totalidade: return true;
    }
    return true;
}

std::vector<bool> DirecoesSintegra(const TParametrosSintegra &p)
{
    std::vector<bool> r;
    if (p.direcao != TDirecaoSintegra::Saidas) r.push_back(true);
    if (p.direcao != TDirecaoSintegra::Entradas) r.push_back(false);
    return r;
}

void LerNotaSintegra(const TContextoSintegra &ctx, const TCursorConsulta &cursor, bool entradas, TNotaSintegra &nota)
{
    nota = TNotaSintegra{};
    nota.nfcod = ValorInteiro(cursor.valor(cnNfcod));
    nota.serie = ValorTexto(cursor.valor(cnSerie));
    nota.numero = cursor.valor(cnNumero).toLongLong();
    nota.parceiro = ValorInteiro(cursor.valor(cnParceiro));
    nota.sta = ValorTexto(cursor.valor(cnSta)).trimmed();
    nota.data = cursor.valor(cnData).toDateTime();
    nota.vlicmsst = ValorDecimal(cursor.valor(cnVlicmsst));
    nota.modelo = ValorTexto(cursor.valor(cnModelo));
    nota.tipoOperacao = ValorTexto(cursor.valor(cnTipo)).trimmed();
    nota.origem = ValorTexto(cursor.valor(cnOrigem)).trimmed();
    nota.documento = ValorTexto(cursor.valor(cnDocumento));
    nota.uf = ValorTexto(cursor.valor(cnUf)).trimmed();
    nota.ufEntrega = ValorTexto(cursor.valor(cnUfEnt)).trimmed();
    nota.inscricao = ValorTexto(cursor.valor(cnInscricao));
    nota.entrada = entradas;
    DefinirUFParticipante(ctx, nota);
}

void PercorrerNotasSintegra(TContextoSintegra &ctx, TRegistroNotaSintegra registro, bool entradas,
                            const std::function<void(const TNotaSintegra &, const std::vector<TItemNotaSintegra> &)> &escrever)
{
    QVariantList valores;
    const QString sql = SqlNotasSintegra(ctx, registro, entradas, valores);
    TCursorConsulta cursor(sql, valores, 2000, ctx.banco);
    cursor.abrir();
    TNotaSintegra nota;
    std::vector<TItemNotaSintegra> itens;
    const auto terminar = [&] {
        if (nota.nfcod != 0 && NotaAtendeNatureza(ctx, nota)) escrever(nota, itens);
        itens.clear();
    };
    while (cursor.proximo()) {
        const int nfcod = ValorInteiro(cursor.valor(cnNfcod));
        if (nfcod != nota.nfcod) {
            terminar();
            LerNotaSintegra(ctx, cursor, entradas, nota);
        }
        TItemNotaSintegra i;
        i.cfop = ValorInteiro(cursor.valor(cnCfop));
        i.cst = ValorTexto(cursor.valor(cnCst));
        i.produto = ValorInteiro(cursor.valor(cnProduto));
        i.qtde = ValorDecimal(cursor.valor(cnQtde));
        i.vl = ValorDecimal(cursor.valor(cnVl));
        i.vlipi = ValorDecimal(cursor.valor(cnVlipi));
        i.bcicms = ValorDecimal(cursor.valor(cnBcicms));
        i.vlicms = ValorDecimal(cursor.valor(cnVlicms));
        i.aliquota = ValorDecimal(cursor.valor(cnAliq));
        i.bcicmsst = ValorDecimal(cursor.valor(cnBcicmsst));
        i.vlicmsst = ValorDecimal(cursor.valor(cnVlicmsstItem));
        i.vlisento = ValorDecimal(cursor.valor(cnVlisento));
        i.vloutros = ValorDecimal(cursor.valor(cnVloutros));
        i.vldesc = ValorDecimal(cursor.valor(cnVldesc));
        i.vldesprat = ValorDecimal(cursor.valor(cnVldesprat));
        i.vlfrete = ValorDecimal(cursor.valor(cnVlfrete));
        i.vlseguro = ValorDecimal(cursor.valor(cnVlseguro));
        i.uvecod = ValorInteiro(cursor.valor(cnUvecod));
        itens.push_back(std::move(i));
    }
    terminar();
    cursor.fechar();
}
