/*
 * Runs the counter order search on one SQL text with bound filters. Selecionar comes first: it
 * fills m_valores and opens the query whose text PesquisarColuna and OrdenarColuna then rework,
 * while the filters stay bound as they were. These three end in Abrir, which runs the query and
 * rereads the rows. The free functions supply the column table, the colours, the seller
 * restriction and the lookups of the filter codes.
 */
#include "counter/BuscaPVBalcao.h"
#include "framework/db/FiltroSQL.h"
#include "counter/BuscaProBalcao.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/OrdenacaoPesquisa.h"
#include "framework/search/PadraoPesquisa.h"

#include <QHash>

namespace {

// An optional filter uses two parameters that must carry the same value: the first switches it off
// when 0, the second compares. The LIKE on pvcod is the expression a column search replaces. The
// creation time is cast to a date, so an order of 23:50 on the last day is still found. The status
// filter compares the stored codes, not the names the case gives, and an order without an
// operation passes the operation filter.
const char *const kSQLBuscaPV =
    "select pvcod, pvempparcod, par2.pardes as cliente, par2.parfan as fantasia, par1.pardes as rca, pvvltotal, "
    "(select coalesce(sum(coalesce(pviqtdeatecar,0)*coalesce(pvivlven,0)),0) from pvi where pvipvcod = pvcod and pvipvempparcod = pvempparcod) "
    "as pvvltotalate, pvcadhorario, "
    "case when pvsta='AP' then 'ORÇAMENTO' when pvsta='AA' then 'VENDA' when pvsta='MP' then 'SEPARANDO' when pvsta='MT' then 'NO CAIXA' "
    "when pvsta='FT' then 'FATURADO' else pvsta end as pvsta, "
    "locdes as localidade, mundes as cidade, munufsigla as uf, tctdoc as cob, plpgdes as plpg, "
    "cast(opnftopnfcod||'-'||opnfcod||'-'||opnfesp as varchar) as opnf "
    "from pv "
    "left join opnf on pvopnfcod=opnfcod "
    "left join par par1 on par1.parcod = pvrcaparcod "
    "left join par par2 on par2.parcod = pvcliparcod "
    "left join cli on pvcliparcod=cliparcod "
    "left join mun on muncod = climuncodent "
    "left join loc on cliloccod=loccod "
    "left join tc on pvtccod=tccod "
    "left join plpg on pvplpgcod=plpgcod "
    "left join nf on nfpvcod = pvcod "
    "where cast(pvcod as varchar(254)) like :0 "
    "and pvempparcod = :emp "
    "and pvcanal in ('BL','BR') and pvvltotal > 0 "
    "and cast(pvcadhorario as date) between :de and :ate "
    "and pvsta = any(cast(:status as text[])) "
    "and (not cast(:bloq as boolean) or pvbloq = 'S') "
    "and (cast(:cli as integer) = 0 or pvcliparcod = :cli2) "
    "and (cast(:rca as integer) = 0 or pvrcaparcod = :rca2) "
    "and (cast(:car as integer) = 0 or pvcarcod = :car2) "
    "and (cast(:nota as integer) = 0 or nfnum = :nota2) "
    "and case when pvopnfcod > 0 then opnfsta = any(cast(:opsta as text[])) else true end "
    "order by pvcod desc";

} // namespace

// The position here is the column number PesquisarColuna and OrdenarColuna receive, so a change of
// order must match the list shown.
const std::vector<TColunaBuscaPV> &ColunasBuscaPV()
{
    static const std::vector<TColunaBuscaPV> colunas = {
        {"pvempparcod", "Empresa", false}, {"pvcod", "Número", false},     {"pvempparcod", "Filial", false},
        {"pvcadhorario", "Dt.Lan", false}, {"cliente", "Cliente", true},   {"pvvltotal", "Total", false},
        {"pvvltotalate", "Vl.Atendido", false}, {"cob", "Cob", true},      {"plpg", "Pl.Pg", true},
        {"opnf", "Oper", true},            {"pvsta", "Posição", true},     {"fantasia", "Fantasia", true},
        {"rca", "Vendedor", true},         {"localidade", "Localidade", true}, {"cidade", "Cidade", true},
        {"uf", "UF", true},
    };
    return colunas;
}

// Expects the names the SQL's case produces: the stored code "AA" would come out black. The
// accented name needs QStringLiteral, as QLatin1String would read each of its UTF-8 bytes as a
// character.
int CorStatusBuscaPV(const QString &status)
{
    if (status == QStringLiteral("ORÇAMENTO")) return 0x800000;
    if (status == QLatin1String("VENDA")) return 0x008080;
    if (status == QLatin1String("SEPARANDO")) return 0xFF8000;
    if (status == QLatin1String("NO CAIXA")) return 0x008000;
    if (status == QLatin1String("FATURADO")) return 0x808080;
    return 0x000000;
}

// The result 0 means no restriction. Even with the permission, a conf of "N" holds the user to his
// own code if he is registered in rca; a user who is no seller still sees everyone's orders.
int RcaFixoBuscaPV(int empresa, int usuario, bool visualizaTerceiros)
{
    if (!visualizaTerceiros) return usuario;
    const QString conf = ValorTexto(SelecionarValor(QStringLiteral("select confvenvispedoutven from conf where confempparcod = :0"), empresa)).trimmed();
    if (conf != QLatin1String("N")) return 0;
    return ValorInteiro(SelecionarValor(QStringLiteral("select rcaparcod from rca where rcaparcod = :0"), usuario));
}

// Constructor and destructor are defined here because the header only forward-declares TConsulta,
// and unique_ptr needs the complete type to delete it.
TBuscaPVBalcao::TBuscaPVBalcao() = default;
TBuscaPVBalcao::~TBuscaPVBalcao() = default;

QString TBuscaPVBalcao::sql() const { return m_q ? m_q->sql() : QString(); }

void TBuscaPVBalcao::Selecionar(const TFiltroBuscaPV &f, int rcaFixo)
{
    // The imposed seller wins over the chosen one: rcaFixo 12 with seller 30 in the filter
    // searches for 12.
    const int rca = rcaFixo > 0 ? rcaFixo : f.rca;
    m_valores = {
        {QStringLiteral("0"), QStringLiteral("%")},
        {QStringLiteral("emp"), f.empresa},
        {QStringLiteral("de"), f.de},
        {QStringLiteral("ate"), f.ate},
        {QStringLiteral("status"), ArrayTextosSQL(f.status)},
        {QStringLiteral("bloq"), f.somenteBloqueados},
        {QStringLiteral("cli"), f.cliente},
        {QStringLiteral("cli2"), f.cliente},
        {QStringLiteral("rca"), rca},
        {QStringLiteral("rca2"), rca},
        {QStringLiteral("car"), f.carregamento},
        {QStringLiteral("car2"), f.carregamento},
        {QStringLiteral("nota"), f.nota},
        {QStringLiteral("nota2"), f.nota},
        {QStringLiteral("opsta"), ArrayTextosSQL(f.operacoes)},
    };
    // The fixed text compares and sorts by pvcod again, so no column counts as searched and the
    // next PesquisarColuna has to put its own expression in.
    UltimaColunaPesquisa = -1;
    Abrir(QString::fromUtf8(kSQLBuscaPV));
}

// The previous query is destroyed here, so the values are all bound again to the new one, and the
// callers work on their own copy of its text.
void TBuscaPVBalcao::Abrir(const QString &sql)
{
    m_q = std::make_unique<TConsulta>(sql);
    VincularParametrosBusca(*m_q, m_valores);
    m_q->abrir();
    Ler();
}

void TBuscaPVBalcao::PesquisarColuna(int coluna, const QString &digitado)
{
    const auto &c = ColunasBuscaPV();
    if (!m_q || coluna < 0 || coluna >= int(c.size())) return;
    const QString campo = QLatin1String(c[size_t(coluna)].campo);
    QString s = m_q->sql();
    // Further typing in the same column changes just the pattern; the SQL is rewritten when the
    // column changes.
    if (coluna != UltimaColunaPesquisa) {
        // the column's expression replaces the one compared before; the direction stays
        s = SQLOrdenadoPorCampo(s, campo, PrimeiraOrdemDescendente(s));
        UltimaColunaPesquisa = coluna;
    }
    m_valores.insert(QStringLiteral("0"), PadraoPesquisa(digitado, c[size_t(coluna)].texto, campo));
    Abrir(s);
}

void TBuscaPVBalcao::OrdenarColuna(int coluna)
{
    const auto &c = ColunasBuscaPV();
    if (!m_q || coluna < 0 || coluna >= int(c.size())) return;
    const QString campo = QLatin1String(c[size_t(coluna)].campo);
    const QString s = m_q->sql();
    // descending on a second click on the column sorted ascending
    const bool descendente = coluna == UltimaColunaPesquisa && !OrdenadoDescendentePor(s, campo);
    // Sorting drops the text typed before, so the whole filtered list returns.
    m_valores.insert(QStringLiteral("0"), QStringLiteral("%"));
    UltimaColunaPesquisa = coluna;
    Abrir(SQLOrdenadoPorCampo(s, campo, descendente));
}

// The vector is refilled at each opening, so row indexes a window kept from linhas() no longer
// hold.
void TBuscaPVBalcao::Ler()
{
    m_linhas.clear();
    TConsulta &q = *m_q;
    m_linhas.reserve(size_t(q.quantidadeLinhas()));
    for (q.primeiro(); !q.eof(); q.proximo()) m_linhas.push_back(LerLinhaBuscaPV(q));
}

TLinhaBuscaPV LerLinhaBuscaPV(const TConsulta &q)
{
    TLinhaBuscaPV l;
    l.pvcod = q.inteiro(QStringLiteral("pvcod"));
    l.pvempparcod = q.inteiro(QStringLiteral("pvempparcod"));
    l.cliente = q.texto(QStringLiteral("cliente"));
    l.fantasia = q.texto(QStringLiteral("fantasia"));
    l.rca = q.texto(QStringLiteral("rca"));
    l.pvvltotal = q.decimal(QStringLiteral("pvvltotal"));
    l.pvvltotalate = q.decimal(QStringLiteral("pvvltotalate"));
    l.pvcadhorario = q.dataHora(QStringLiteral("pvcadhorario"));
    l.pvsta = q.texto(QStringLiteral("pvsta"));
    l.localidade = q.texto(QStringLiteral("localidade"));
    l.cidade = q.texto(QStringLiteral("cidade"));
    l.uf = q.texto(QStringLiteral("uf"));
    l.cob = q.texto(QStringLiteral("cob"));
    l.plpg = q.texto(QStringLiteral("plpg"));
    if (q.indiceColuna(QStringLiteral("opnf")) >= 0) l.opnf = q.texto(QStringLiteral("opnf"));
    return l;
}

// In both texts :0 is the only parameter: the code in descricao, a name pattern in lista. An
// unknown campo gives two empty texts.
TSQLFiltroBuscaPV SQLFiltroBuscaPV(const QString &campo)
{
    if (campo == QLatin1String("cliente"))
        return {QStringLiteral("select pardes, parfan from par join cli on cliparcod = parcod where parcod = :0"),
                QStringLiteral("select parcod, pardes as Descrição, parfan as Fantasia, parcnpjcpf as CNPJ from par join cli on cliparcod = parcod "
                               "where pardes like :0 order by pardes")};
    if (campo == QLatin1String("rca"))
        return {QStringLiteral("select pardes, parfan from par join rca on rcaparcod = parcod where parcod = :0"),
                QStringLiteral("select parcod, pardes as Descrição, parfan as Fantasia, parcnpjcpf as CNPJ from par join rca on rcaparcod = parcod "
                               "where pardes like :0 order by pardes")};
    // The left join and the coalesce keep loadings without a driver: a null name matches no LIKE
    // pattern, not even "%", and the row would drop out.
    if (campo == QLatin1String("carregamento"))
        return {QStringLiteral("select coalesce(m.pardes, ''), coalesce(m.parfan, '') from car left join par m on m.parcod = car.carmotparcod "
                               "where car.carcod = :0"),
                QStringLiteral("select car.carcod, m.pardes as Descrição, m.parfan as Fantasia, m.parcnpjcpf as CNPJ from car "
                               "left join par m on m.parcod = car.carmotparcod where coalesce(m.pardes, '') like :0 order by m.pardes")};
    return {};
}

// SQLFiltroBuscaPV describes such a loading with two empty names; this check confirms that it
// exists. Text that is not a whole number, such as "" or "12a", gives false without a query.
bool CarregamentoSemMotoristaBuscaPV(const QString &codigo)
{
    bool ok = false;
    const int carregamento = codigo.trimmed().toInt(&ok);
    return ok && ExisteRegistro(QStringLiteral("select 1 from car where carcod = :0 and carmotparcod is null"), carregamento);
}
