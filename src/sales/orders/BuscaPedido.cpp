/*
 * Builds the SELECT behind the order search and supplies the texts and defaults its dialog needs.
 * A fixed table maps the column aliases the caller may name to SQL expressions, and the same
 * lookup serves both the validity check and the query builder, so the two can't disagree. The
 * builder writes the statement with anonymous placeholders, appends each value as its condition is
 * added, and numbers the placeholders at the end. Nothing is executed here: the caller receives
 * the text and its values.
 */
#include "sales/orders/BuscaPedido.h"

#include "framework/core/Excecao.h"
#include "framework/search/PadraoPesquisa.h"

#include <QStringList>

namespace {

// texto tells PadraoPesquisa whether the column holds text or a number. The expression is pasted
// into the SQL, so it must stay a constant and never come from input.
struct ColunaBusca {
    const char *alias;
    const char *expressao;
    bool texto;
};

// The expressions use the table aliases of the SELECT in ConsultaBuscaPedido (par1 the
// representative, par2 the customer); renaming a join there means changing it here too.
const ColunaBusca kColunasBuscaPedido[] = {
    {"pvcod", "pv.pvcod", false},
    {"pvempparcod", "pv.pvempparcod", false},
    {"codcli", "par2.parcod", false},
    {"cliente", "par2.pardes", true},
    {"fantasia", "par2.parfan", true},
    {"rca", "par1.pardes", true},
    {"localidade", "loc.locdes", true},
    {"cidade", "mun.mundes", true},
    {"uf", "mun.munufsigla", true},
    {"pvvltotal", "pv.pvvltotal", false},
};

const ColunaBusca *ColunaBuscaPedido(const QString &alias)
{
    for (const ColunaBusca &c : kColunasBuscaPedido)
        if (alias == QLatin1String(c.alias)) return &c;
    return nullptr;
}

} // namespace

// Both ends are included by the query, so a hoje of the 15th gives the 8th to the 15th, eight
// calendar days.
FiltroBuscaPedido FiltroBuscaPedidoPadrao(const QDate &hoje)
{
    FiltroBuscaPedido f;
    f.inicio = hoje.addDays(-7);
    f.fim = hoje;
    return f;
}

QString TextoStatusBuscaPedido(const QString &status)
{
    // The codes are plain ASCII and compare as Latin-1, but the texts need fromUtf8 because of the
    // "Ç" in "ORÇAMENTO".
    static const struct {
        const char *codigo;
        const char *texto;
    } textos[] = {{"OR", "ORÇAMENTO"}, {"AP", "PENDENTE"}, {"AB", "BLOQUEADO"}, {"AA", "APROVADO"},
                  {"MP", "SEPARANDO"}, {"MT", "MONTADO"},  {"FT", "FATURADO"}};
    for (const auto &t : textos)
        if (status == QLatin1String(t.codigo)) return QString::fromUtf8(t.texto);
    return status;
}

bool ColunaBuscaPedidoValida(const QString &coluna) { return ColunaBuscaPedido(coluna) != nullptr; }

TFiltroSQL ConsultaBuscaPedido(const FiltroBuscaPedido &f, const QString &coluna, const QString &texto)
{
    // An empty column means a search by order number; any other name must be in the table, since
    // its expression becomes part of the statement.
    const ColunaBusca *busca = ColunaBuscaPedido(coluna.isEmpty() ? QStringLiteral("pvcod") : coluna);
    if (!busca) throw Excecao(QStringLiteral("Coluna de busca inválida: ") + coluna);
    TFiltroSQL r;
    // The searched column is cast to text and uppercased, so numbers and names go through the same
    // LIKE. Orders without a customer are left out by pvcliparcod > 0.
    QString sql = QStringLiteral(
        "select pv.pvcod, pv.pvempparcod, pv.pvcadhorario, par2.parcod as codcli, par2.pardes as cliente, pv.pvvltotal, "
        "(select coalesce(sum(i.pviqtdeatecar * i.pvivlven), 0) from pvi i where i.pvipvcod = pv.pvcod) as pvvltotalate, "
        "tc.tctdoc as cob, plpg.plpgdes as plpg, concat_ws('-', opnf.opnftopnfcod, opnf.opnfcod, opnf.opnfesp) as opnf, "
        "par2.parfan as fantasia, par1.pardes as rca, loc.locdes as localidade, mun.mundes as cidade, mun.munufsigla as uf, "
        "pv.pvsta, pv.pvcadusuparcod "
        "from pv left join par par1 on par1.parcod = pv.pvrcaparcod left join par par2 on par2.parcod = pv.pvcliparcod "
        "left join cli on cli.cliparcod = pv.pvcliparcod left join mun on mun.muncod = cli.climuncodent "
        "left join loc on loc.loccod = cli.cliloccod left join opnf on opnf.opnfcod = pv.pvopnfcod "
        "left join tc on tc.tccod = pv.pvtccod left join plpg on plpg.plpgcod = pv.pvplpgcod "
        "where upper(cast(%1 as varchar(254))) like :p escape '\\' and pv.pvcliparcod > 0 and pv.pvcanal in ('TL', 'FV')")
                      .arg(QString::fromLatin1(busca->expressao));
    // This must be the first value: the LIKE holds the first placeholder of the text. The typed
    // text is uppercased to match the upper() on the column side.
    r.valores << PadraoPesquisa(texto.toUpper(), busca->texto, QString::fromLatin1(busca->alias) == QLatin1String("cidade") ? QStringLiteral("mundes")
                                                                                                                           : QString());
    // Adds a condition and its value together, which keeps the values in the order of the
    // placeholders. The loop at the end turns the first :p into :0, the next into :1 and so on, so
    // a condition without a value must not contain ":p".
    auto cond = [&](const QString &c, const QVariant &v) {
        sql += QStringLiteral(" and ") + c;
        r.valores << v;
    };
    if (!f.qualquerData) {
        cond(QStringLiteral("cast(pv.pvcadhorario as date) >= :p"), f.inicio);
        cond(QStringLiteral("cast(pv.pvcadhorario as date) <= :p"), f.fim);
    }
    // The '00' entry keeps the list from being empty: with no box ticked the SQL reads in ('00')
    // instead of the invalid in ().
    QStringList status{QStringLiteral("'00'")};
    const struct {
        bool marcado;
        const char *codigo;
    } caixas[] = {{f.orcamento, "'AP'"}, {f.bloqueado, "'AB'"}, {f.aprovado, "'AA'"}, {f.separando, "'MP'"}, {f.montado, "'MT'"}, {f.faturado, "'FT'"}};
    for (const auto &c : caixas)
        if (c.marcado) status << QString::fromLatin1(c.codigo);
    sql += QStringLiteral(" and pv.pvsta in (%1)").arg(status.join(QLatin1Char(',')));
    if (f.somenteBloqueadoAuto) sql += QStringLiteral(" and pv.pvbloq = 'S'");
    if (f.somenteComObservacao) sql += QStringLiteral(" and coalesce(trim(pv.pvobsped), '') <> ''");
    // Codes of 0 or less mean "no filter", here and in the conditions below.
    if (f.cliente > 0) cond(QStringLiteral("pv.pvcliparcod = :p"), f.cliente);
    if (f.rca > 0) cond(QStringLiteral("pv.pvrcaparcod = :p"), f.rca);
    if (f.carregamento > 0) cond(QStringLiteral("pv.pvcarcod = :p"), f.carregamento);
    if (f.empresa > 0) cond(QStringLiteral("pv.pvempparcod = :p"), f.empresa);
    if (f.nota > 0) cond(QStringLiteral("exists (select 1 from nf where nf.nfpvcod = pv.pvcod and nf.nfnum = :p)"), f.nota);
    if (f.localidade > 0) cond(QStringLiteral("loc.loccod = :p"), f.localidade);
    // The base condition already admits 'TL' and 'FV'; 1 or 2 narrows it to one of them and any
    // other value leaves both.
    if (f.canal == 1) sql += QStringLiteral(" and pv.pvcanal in ('TL')");
    if (f.canal == 2) sql += QStringLiteral(" and pv.pvcanal in ('FV')");
    QStringList operacoes{QStringLiteral("'00'")};
    if (f.operacaoG) operacoes << QStringLiteral("'G'");
    if (f.operacaoGC) operacoes << QStringLiteral("'GC'");
    if (f.operacaoC) operacoes << QStringLiteral("'C'");
    // This test on a left-joined table also drops orders with no operation, as a null opnfsta
    // matches nothing in the list.
    sql += QStringLiteral(" and opnf.opnfsta in (%1)").arg(operacoes.join(QLatin1Char(',')));
    // The order follows the searched column, descending: by number the highest come first, by
    // customer the names run from Z to A. The limit then cuts that ordered list at 200.
    sql += QStringLiteral(" order by %1 desc limit 200").arg(QString::fromLatin1(busca->expressao));
    // placeholders numbered in the order their values appear
    int n = 0;
    while (sql.contains(QStringLiteral(":p"))) sql.replace(sql.indexOf(QStringLiteral(":p")), 2, QStringLiteral(":%1").arg(n++));
    r.sql = sql;
    return r;
}
