/*
 * Turns the filters of the customer report into one SQL statement and the list of values bound to
 * it. Codes and dates are checked first, then the text grows from left to right: columns, joins,
 * conditions, order. Each value passes through Montagem, which stores it and returns its
 * placeholder, so pieces must be added in the order they appear in the statement. Nothing is run
 * here; the caller receives text and arguments together.
 */
#include "registers/parties/customers/RelacaoClientes.h"

#include "framework/core/Excecao.h"
#include "framework/search/CodigoDigitado.h"

#include <QDateTime>
#include <QTime>
#include <optional>

namespace {

// The statement being built: each bound value gets the next ":n".
class Montagem {
public:
    // Holds a reference, so the statement it fills has to outlive it.
    explicit Montagem(TConsultaRelacao &c) : m_c(c) {}
    QString valor(const QVariant &v)
    {
        m_c.argumentos << v;
        // The value is already in the list, so the last index is its number: the first one bound
        // is ":0".
        return QStringLiteral(":") + QString::number(m_c.argumentos.size() - 1);
    }

private:
    TConsultaRelacao &m_c;
};

// The typed code of a filter as a number; empty: none.
std::optional<int> codigo(const QString &texto, const char *filtro)
{
    // Blank text gives no value at all, and the caller then leaves the condition out.
    if (texto.trimmed().isEmpty()) return std::nullopt;
    return CodigoFiltroDigitado(texto, QString::fromUtf8(filtro));
}

// A text matched anywhere in a column: LIKE's own characters escaped.
QString contendo(const QString &texto)
{
    QString t = texto;
    // The backslash goes first, otherwise those added for % and _ would be doubled in turn. "5%_a"
    // becomes "5\%\_a" between two %. The statement gives no ESCAPE clause, so this counts on the
    // backslash being the default escape.
    t.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
    return QStringLiteral("%") + t + QStringLiteral("%");
}

// Customers that are not blocked and lack a charge type, a credit limit (no limit date and no
// positive limit) or a default payment plan; an unset limit or plan counts as none.
const char *kClientesNovos =
    "     join (                                                      "
    "     select  distinct cliparcod as clicod                   "
    "       from ((select cliparcod from cli where clibloq = 'N' "
    "              except "
    "              select a.cliparcod from cli a join clitc on clitccliparcod = a.cliparcod where a.clibloq = 'N') "
    "             union "
    "             select b.cliparcod from cli b "
    "           where b.clilimd is null                          "
    "                 and (not coalesce(b.clilim, 0) > 0)                     "
    "                 and b.clibloq = 'N' "
    "             union "
    "             select c.cliparcod from cli c "
    "           where (not coalesce(c.cli_plano_pagamento, 0) > 0)             "
    "                 and c.clibloq = 'N') as novos "
    "     ) as clinovo on clinovo.clicod = cliparcod                  ";

} // namespace

// Builds the report's statement for one company, or throws before anything is built when a filter
// cannot be used. A filter left blank adds neither text nor value, so the placeholder numbers vary
// with the filters in use.
TConsultaRelacao MontarRelacaoClientes(const TFiltroRelacaoClientes &f, int empresa)
{
    // every code first: a bad one builds nothing
    const auto vendedor = codigo(f.vendedor, "Vendedor");
    const auto localidade = codigo(f.localidade, "Localidade");
    const auto rota = codigo(f.rota, "Rota");
    const auto cobranca = codigo(f.cobranca, "Cobrança");
    const auto ramo = codigo(f.ramoAtividade, "Ramo Atividade");
    const auto area = codigo(f.areaVenda, "Area de Venda");
    const auto livro = codigo(f.livroPreco, "Livro de Preço");
    const auto fornecedor = codigo(f.fornecedor, "Fornecedor");
    // The dates matter just when a period was asked for; with qualquerData they may be invalid.
    if (!f.qualquerData && (!f.dataInicial.isValid() || !f.dataFinal.isValid()))
        throw Excecao(QStringLiteral("Informe as datas de cadastro."));

    TConsultaRelacao c;
    Montagem m(c);
    QString &s = c.sql;
    // The first contact and phone come from the reference with the lowest number, the second from
    // the one with the highest. A customer with a single reference therefore shows it twice, and
    // one with none shows nulls.
    s = QStringLiteral("select distinct cliparcod,pardes,parfan,parfone,cliruaent,cliducomp,"
                       "       cast((select clirfone from clir where clircliparcod = cliparcod order by clircod limit 1)as varchar(254)) as clirfone1,"
                       "       cast((select clircontato from clir where clircliparcod = cliparcod order by clircod limit 1)as varchar(254)) as clircontato1,"
                       "       cast((select clirfone from clir where clircliparcod = cliparcod order by clircod desc limit 1)as varchar(254)) as clirfone2,"
                       "       cast((select clircontato from clir where clircliparcod = cliparcod order by clircod desc limit 1)as varchar(254)) as clircontato2,"
                       "       clibaient,clicepent,mundes,munufsigla,locdes,parcel,clilimdvenc,"
                       "       parcnpjcpf,parierg,clilim,cliracod ,clibloq,clibloqd,cast(rades as varchar(254)) as rades,clipz,clicontato,clircaparcod ");
    // The company is bound in the column list, ahead of the joins and conditions, so it is always
    // :0.
    s += QStringLiteral(",      cast(f_calc_clilimdisp(") + m.valor(empresa) + QStringLiteral(",cliparcod) as numeric(15,2)) as \"LimDisp\","
                        "       cast((select tctdoc||' - '||tcdes from tc where tccod = clitctccod) as varchar(50)) as \"TipoCobrança\" ");
    s += QStringLiteral("from cli "
                        "     join par on cliparcod=parcod "
                        "     join mun on climuncodent=muncod "
                        "     join loc on cliloccod=loccod "
                        "     join ra on cliracod=racod ");
    // The inner join keeps customers with a row for this supplier in the view; its distinct
    // prevents one customer from being repeated for each of them.
    if (fornecedor)
        s += QStringLiteral("      join (select distinct fat_par_cod from sd.vw_fat where fat_forn_cod= ") + m.valor(*fornecedor) +
             QStringLiteral(") as fat on fat.fat_par_cod = cliparcod ");
    // This join has no placeholders, so it does not disturb the numbering. Its unions drop
    // duplicates: a customer lacking both a limit and a plan comes once.
    if (f.somenteNovos) s += QString::fromLatin1(kClientesNovos);
    // The main charge type is picked in the on part of a left join. As a where condition it would
    // drop the customers that have none.
    s += QStringLiteral("     left join clitc on clitccliparcod = cliparcod "
                        "                        and clitcseq = 1 ");
    // A condition that is always true lets each filter below begin with "and", whether or not
    // another came before it.
    s += QStringLiteral("where 1 = 1 ");
    if (vendedor) s += QStringLiteral(" and Clircaparcod =") + m.valor(*vendedor);
    if (area) s += QStringLiteral(" and Cli_av_codigo =") + m.valor(*area);
    if (localidade) s += QStringLiteral(" and CliLoccod =") + m.valor(*localidade);
    if (rota) s += QStringLiteral(" and LocRotacod =") + m.valor(*rota);
    if (ramo) s += QStringLiteral(" and cliracod =") + m.valor(*ramo);
    if (livro) s += QStringLiteral(" and clilpcod= ") + m.valor(*livro);
    if (!f.qualquerData) {
        // one placeholder per statement: they must be numbered in the order they appear
        const QString inicio = m.valor(QDateTime(f.dataInicial, QTime(0, 0, 0)));
        const QString fim = m.valor(QDateTime(f.dataFinal, QTime(23, 59, 59)));
        s += QStringLiteral(" and (Cast(pardcad as date) between ") + inicio + QStringLiteral(" and ") + fim + QStringLiteral(") ");
    }
    switch (f.situacaoParceiro) {
    case TSituacaoRelacao::Ativo: s += QStringLiteral(" and parsit = 'A' "); break;
    case TSituacaoRelacao::Inativo: s += QStringLiteral(" and parsit = 'I' "); break;
    case TSituacaoRelacao::Todos: break;
    }
    switch (f.situacaoCliente) {
    case TSituacaoClienteRelacao::Desbloqueado: s += QStringLiteral(" and clibloq = 'N' "); break;
    case TSituacaoClienteRelacao::Bloqueado: s += QStringLiteral(" and clibloq = 'S' "); break;
    case TSituacaoClienteRelacao::Todos: break;
    }
    if (!f.cep.trimmed().isEmpty()) {
        // The type chosen decides which postcode is compared; any type other than billing or
        // delivery falls to the partner's own.
        const char *coluna = f.tipoCEP == TCEPRelacao::Cobranca ? "clicepcob" : f.tipoCEP == TCEPRelacao::Entrega ? "clicepent" : "parcep";
        s += QStringLiteral(" and ") + QString::fromLatin1(coluna) + QStringLiteral(" like ") + m.valor(contendo(f.cep.trimmed())) +
             QStringLiteral(" ");
    }
    // The join above brings in just the row of sequence 1, so this tests the main charge type: a
    // customer that has the code in second place is not listed.
    if (cobranca) s += QStringLiteral(" and clitctccod =") + m.valor(*cobranca);
    switch (f.contribuinte) {
    case TContribuinteRelacao::Todos: break;
    case TContribuinteRelacao::ContribuinteICMS: s += QStringLiteral(" and clicontricms = 'S' "); break;
    case TContribuinteRelacao::SimplesNacional: s += QStringLiteral(" and cli_simplesnacional = 'S' "); break;
    case TContribuinteRelacao::SemContribuicao: s += QStringLiteral(" and clicontricms = 'N' and cli_simplesnacional = 'N' "); break;
    }
    // Indexed by the value of f.ordem, so these must stay in the same sequence as the enumeration,
    // with values from 0 to 7. Each column is also in the select list, which select distinct
    // requires of an order by.
    static const char *const ordens[] = {"order by cliparcod", "order by pardes", "order by parfan",   "order by clibaient",
                                         "order by mundes",    "order by locdes", "order by rades",    "order by parcnpjcpf"};
    s += QStringLiteral(" ") + QString::fromUtf8(ordens[int(f.ordem)]);
    return c;
}

QString TextoQuantidadeClientes(int quantidade) { return QStringLiteral(" Qtde de Clientes: ") + QString::number(quantidade); }
