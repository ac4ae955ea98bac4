#include "commercial/portfolio/AdministracaoCarteira.h"

#include "commercial/portfolio/CodigosCarteira.h"
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/search/PadraoPesquisa.h"

#include <QRegularExpression>
#include <optional>

namespace {

// A statement built piece by piece, each value bound at the place its mark takes in the text.
class TMontagemCarteira {
public:
    TFiltroSQL r;
    void texto(const QString &t) { r.sql += t; }
    QString valor(const QVariant &v) { return ParametroSQL(r.valores, v); }
    void condicao(const QString &antes, const QVariant &v, const QString &depois = QStringLiteral(" "))
    {
        r.sql += antes + valor(v) + depois;
    }
    void codigo(const QString &antes, const QString &digitado, const QString &campo)
    {
        if (const auto c = CodigoCarteira(digitado, campo)) condicao(antes, *c);
    }
};

// The purchase figures of a customer (alias a: cliparcod, cliultnfnum, cliultnfserie): the
// period's invoicing, the period's sales and the last invoice of the company, the largest
// delay of its open receivables. The period ends with the whole last day.
TFiltroSQL figurasCarteira(const QString &a, const QDate &de, const QDate &ate, int empresa)
{
    TMontagemCarteira m;
    // the invoicing facts of sd.vw_fat read from their tables in one pass per customer: the
    // period's invoicing of every company and, of the same rows, the sales of the company
    m.texto(QStringLiteral(" left join lateral (select round(sum(case when opnftopnfcod = 'DC' then 0 else nfivl end),2) as fat_vl, "
                           "round(sum(case when opnftopnfcod = 'DC' then nfivl else 0 end),2) as devol_vl, count(distinct nfnum) as vc_qt_ped, "
                           "sum(round(nfivl,2)) filter (where opnftopnfcod = 'VE' and nfempparcod = "));
    m.condicao(QString(), empresa, QStringLiteral(") as vp_venda "));
    m.texto(QStringLiteral("from nf join nfi on nfinfcod = nfcod join opnf on opnfcod = nfopnfcod "
                           "where nfparcod = ") +
            a + QStringLiteral(".cliparcod and nfsta <> 'EX' and opnftopnfcod in ('VE','VI','VV','BO','DC') and opnfsta <> 'C' "));
    m.condicao(QStringLiteral("and nfcadhorario >= "), de);
    m.condicao(QStringLiteral("and nfcadhorario < "), ate.addDays(1), QStringLiteral(") vc on true "));
    const QString vendas = QStringLiteral("from nf join nfi on nfinfcod = nfcod join opnf on opnfcod = nfopnfcod "
                                          "where opnftopnfcod = 'VE' and opnfsta <> 'C' and nfsta <> 'EX' and nfparcod = ") +
                           a + QStringLiteral(".cliparcod ");
    m.texto(QStringLiteral(" left join lateral (select sum(round(nfivl,2)) as uc_venda ") + vendas + QStringLiteral("and nfnum = ") + a +
            QStringLiteral(".cliultnfnum and nfserie = ") + a + QStringLiteral(".cliultnfserie "));
    m.condicao(QStringLiteral("and nfempparcod = "), empresa, QStringLiteral(") uc on true "));
    m.texto(QStringLiteral(" left join lateral (select max(f_atraso(docdbai, docdvenc, docdpag )) as diasatraso from doc "
                           "where docdevparcod = ") +
            a + QStringLiteral(".cliparcod and doctipo in ('CRC','CRO') and docsta not in ('BA','RN','EX')) atr on true "));
    return m.r;
}

// The same figures for the customers of the list "b" (already chosen, ordered and limited),
// each read in one pass over its table for all of them at once: the codes go as one array to
// the index on the customer (and the period), and the rows are grouped by customer. The kind
// of each invoice's operation is told by the operations' codes of each kind, read once (no
// join to the operations). The last invoice is looked up only for the customers that have one
// (see SQLSelecaoCarteira).
TFiltroSQL figurasListadasCarteira(const QDate &de, const QDate &ate, int empresa)
{
    const auto operacoes = [](const char *condicao) {
        return QStringLiteral("nfopnfcod = any(array(select opnfcod from opnf where ") + QLatin1String(condicao) + QStringLiteral("))");
    };
    const QString devolucao = operacoes("opnftopnfcod = 'DC'");
    TMontagemCarteira m;
    // Every row of the figures is of a listed customer, so a full join keeps the list's rows as
    // a left join would; a full join is always hashed (or merged), never read again for each
    // listed customer, whatever number of rows the server expects of the figures.
    m.texto(QStringLiteral(" full join (select nfparcod as vc_cliente, round(sum(case when ") + devolucao +
            QStringLiteral(" then 0 else nfivl end),2) as fat_vl, round(sum(case when ") + devolucao +
            QStringLiteral(" then nfivl else 0 end),2) as devol_vl, count(distinct nfnum) as vc_qt_ped, sum(round(nfivl,2)) filter (where ") +
            operacoes("opnftopnfcod = 'VE'"));
    m.condicao(QStringLiteral(" and nfempparcod = "), empresa, QStringLiteral(") as vp_venda "));
    m.texto(QStringLiteral("from nf join nfi on nfinfcod = nfcod where nfparcod = any(array(select cliparcod from b)) and nfsta <> 'EX' and ") +
            operacoes("opnftopnfcod in ('VE','VI','VV','BO','DC') and opnfsta <> 'C'") + u' ');
    m.condicao(QStringLiteral("and nfcadhorario >= "), de);
    m.condicao(QStringLiteral("and nfcadhorario < "), ate.addDays(1), QStringLiteral(" group by nfparcod) vc on vc_cliente = b.cliparcod "));
    m.texto(QStringLiteral(" full join (select docdevparcod as atr_cliente, max(f_atraso(docdbai, docdvenc, docdpag )) as diasatraso from doc "
                           "where docdevparcod = any(array(select cliparcod from b)) and doctipo in ('CRC','CRO') "
                           "and docsta not in ('BA','RN','EX') group by docdevparcod) atr on atr_cliente = b.cliparcod "));
    return m.r;
}

QString ordemCarteira(TOrdemCarteira o)
{
    switch (o) {
    case TOrdemCarteira::Codigo: return QStringLiteral("cliparcod");
    case TOrdemCarteira::QtdeAnimais: return QStringLiteral("cli_cabecas_gado");
    case TOrdemCarteira::ValorAcumulado: return QStringLiteral("acumulado");
    case TOrdemCarteira::DataUltCompra: return QStringLiteral("cliducomp");
    case TOrdemCarteira::DiasAtraso: return QStringLiteral("diasatraso");
    case TOrdemCarteira::Ramo: return QStringLiteral("ramo");
    case TOrdemCarteira::Municipio: return QStringLiteral("mundes");
    case TOrdemCarteira::UF: return QStringLiteral("munufsigla");
    case TOrdemCarteira::Localidade: return QStringLiteral("locdes");
    case TOrdemCarteira::Razao: break;
    }
    return QStringLiteral("pardes");
}

// The list's order over the customers' own rows (cli, c and the registers a condition may
// join: mun, ra, loc), the same values ordemCarteira names in the list.
QString ordemClientesCarteira(TOrdemCarteira o)
{
    switch (o) {
    case TOrdemCarteira::Codigo: return QStringLiteral("cli.cliparcod");
    case TOrdemCarteira::QtdeAnimais: return QStringLiteral("cli.cli_cabecas_gado");
    case TOrdemCarteira::DataUltCompra: return QStringLiteral("cli.cliducomp");
    case TOrdemCarteira::Ramo: return QStringLiteral("cast(ra.rades as varchar(254))");
    case TOrdemCarteira::Municipio: return QStringLiteral("mun.mundes");
    case TOrdemCarteira::UF: return QStringLiteral("mun.munufsigla");
    case TOrdemCarteira::Localidade: return QStringLiteral("cast(loc.locdes as varchar(254))");
    case TOrdemCarteira::ValorAcumulado:
    case TOrdemCarteira::DiasAtraso:
    case TOrdemCarteira::Razao: break;
    }
    return QStringLiteral("c.pardes");
}

// The list's columns (the export's field order), the last invoice's sales between the two parts.
constexpr const char *kColunasListaAntesCarteira =
    "cast(' ' as char(1)) as chk, cliparcod, pardes, parfan, parcnpjcpf, clilim, "
    "cast(coalesce(vc_qt_ped,0) as integer) as vc_qt_ped, coalesce(fat_vl,0)-coalesce(devol_vl,0) as acumulado, "
    "round((coalesce(fat_vl,0)-coalesce(devol_vl,0))/nullif(vc_qt_ped,0),2) as med_venda, ";
constexpr const char *kColunasListaDepoisCarteira =
    "cliducomp, clidnasc, parfone, paremail, endcad, cep, mundes, munufsigla, diasatraso, cli_cabecas_gado, cliracod, ramo, locdes, "
    "cliloccod, vendedor, av_descricao, cg_descricao, coalesce(vp_venda,0) as vp_venda, cli_av_codigo, clicartcod, clicartdes, parbai";
// The customer's and its party's own columns the list shows or reads its figures by.
constexpr const char *kColunasClienteCarteira =
    "cli.cliparcod, c.pardes, c.parfan, c.parcnpjcpf, cli.clilim, cli.cliducomp, cli.clidnasc, c.parfone, c.paremail, "
    "cast((coalesce(c.parrua,'') ||' '||coalesce(c.parbai,''))as varchar(254)) as endcad, c.parcep as cep, "
    "cli.cli_cabecas_gado, cli.cliracod, cli.cliloccod, cli.cli_av_codigo, c.parbai, cli.cliultnfnum, cli.cliultnfserie";

// The filter's conditions, in the window's order.
void condicoesCarteira(TMontagemCarteira &m, const TFiltroCarteira &f)
{
    switch (f.situacao) {
    case TSituacaoCarteira::Ativo: m.texto(QStringLiteral(" and c.parsit = 'A' ")); break;
    case TSituacaoCarteira::Inativo: m.texto(QStringLiteral(" and c.parsit = 'I' ")); break;
    case TSituacaoCarteira::Bloqueado: m.texto(QStringLiteral(" and cli.clibloq = 'S' ")); break;
    case TSituacaoCarteira::Todos: break;
    }
    m.codigo(QStringLiteral("and cli.cliloccod = "), f.localidade, QStringLiteral("Localidade"));
    // a route takes the customers whose locality is on it
    m.codigo(QStringLiteral("and loc.locrotacod = "), f.rota, QStringLiteral("Rota"));
    m.codigo(QStringLiteral("and cli.cli_av_codigo = "), f.areaVenda, QStringLiteral("Área de Venda"));
    if (const auto lp = CodigoCarteira(f.livro, QStringLiteral("Livro de Preços")))
        m.condicao(QStringLiteral("and exists (select 1 from clilp where clilpcliparcod = cli.cliparcod and clilplpcod = "), *lp,
                   QStringLiteral(") "));
    m.codigo(QStringLiteral("and rca.rcasupparcod = "), f.supervisor, QStringLiteral("Supervisor"));
    if (f.vendedores.size() > 1) {
        QList<int> codigos;
        for (const QString &v : f.vendedores)
            if (const auto c = CodigoCarteira(v, QStringLiteral("Vendedor"))) codigos << *c;
        m.condicao(QStringLiteral("and cli.clircaparcod = any(cast("), ArrayInteirosSQL(codigos), QStringLiteral(" as integer[])) "));
    } else {
        m.codigo(QStringLiteral("and cli.clircaparcod = "), f.vendedores.isEmpty() ? f.vendedor : f.vendedores.first(), QStringLiteral("Vendedor"));
    }
    if (const auto alt = CodigoCarteira(f.vendedorAlternativo, QStringLiteral("Vendedor (Alternativo)")))
        m.condicao(QStringLiteral("and exists (select 1 from clirca where clircacliparcod = cli.cliparcod and clircarcaparcod = "), *alt,
                   QStringLiteral(") "));
    if (const QString uf = UFCarteira(f.uf); !uf.isEmpty()) m.condicao(QStringLiteral("and mun.munufsigla = "), uf);
    m.codigo(f.enderecoEntrega ? QStringLiteral("and cli.climuncodent = ") : QStringLiteral("and c.parmuncod = "), f.municipio,
             QStringLiteral("Município"));
    m.codigo(QStringLiteral("and cli.cliracod = "), f.ramo, QStringLiteral("Ramo de Atividade"));
    m.codigo(QStringLiteral("and cli.cli_cg_codigo = "), f.grupo, QStringLiteral("Grupo"));
    m.codigo(QStringLiteral("and cli.clipromparcod = "), f.promotor, QStringLiteral("Promotor"));
    m.codigo(QStringLiteral("and cli.cliparcod = "), f.cliente, QStringLiteral("Cliente"));
    m.codigo(QStringLiteral("and cli.cliclicartcod = "), f.carteira, QStringLiteral("Carteira"));
    if (!f.qualquerData) {
        m.condicao(QStringLiteral("and cli.cliducomp >= "), f.de);
        m.condicao(QStringLiteral("and cli.cliducomp < "), f.ate.addDays(1));
    }
    JuntarFiltroSQL(m.r, QString(), f.faixaAnimais, QStringLiteral(" "));
    JuntarFiltroSQL(m.r, QString(), f.faixaAcumulado, QStringLiteral(" "));
    if (const QString busca = f.busca.trimmed(); !busca.isEmpty()) {
        const char *coluna = f.campoBusca == TCampoBuscaCarteira::Fantasia ? "c.parfan"
                             : f.campoBusca == TCampoBuscaCarteira::CNPJCPF ? "c.parcnpjcpf"
                                                                             : "c.pardes";
        // the text is looked for as typed: its own "%", "_" and "'" find themselves
        m.condicao(QStringLiteral("and upper(") + QLatin1String(coluna) + QStringLiteral(") like "),
                   u'%' + EscaparLike(busca.toUpper()) + u'%');
    }
    if (f.tipoPessoa == TTipoPessoaCarteira::CPF) m.texto(QStringLiteral("and length(c.parcnpjcpf) <= 11 "));
    else if (f.tipoPessoa == TTipoPessoaCarteira::CNPJ) m.texto(QStringLiteral("and length(c.parcnpjcpf) > 11 "));
    if (f.semVenda == TSemVendaCarteira::Sim) m.texto(QStringLiteral("and cli.cliducomp is null "));
    else if (f.semVenda == TSemVendaCarteira::Nao) m.texto(QStringLiteral("and cli.cliducomp is not null "));
}

} // namespace

QStringList OrdensCarteira()
{
    return {QStringLiteral("Código"),           QStringLiteral("Razão"),           QStringLiteral("Qtde. Animais"),
            QStringLiteral("Valor Acumulado"),  QStringLiteral("Data Ult. Compra"), QStringLiteral("Qtde Dias de Atraso"),
            QStringLiteral("Ramo de Atividade"), QStringLiteral("Município"),       QStringLiteral("UF"),
            QStringLiteral("Localidade")};
}

QString ExpressaoAnimaisCarteira() { return QStringLiteral("cli.cli_cabecas_gado"); }
QString ExpressaoAcumuladoCarteira() { return QStringLiteral("(coalesce(fat_vl,0)-coalesce(devol_vl,0))"); }
QStringList ExpressoesFaixaCarteira() { return {ExpressaoAnimaisCarteira(), ExpressaoAcumuladoCarteira()}; }

TFiltroSQL SQLSelecaoCarteira(const TFiltroCarteira &f, int empresa)
{
    // The customers are chosen, ordered and limited first; the figures are then read for the
    // listed ones only, unless a figure filters or orders the list.
    const bool figurasAntes = !f.faixaAcumulado.sql.trimmed().isEmpty() || f.ordem == TOrdemCarteira::ValorAcumulado ||
                              f.ordem == TOrdemCarteira::DiasAtraso;
    const QString sentido = f.crescente ? QString() : QStringLiteral(" desc");
    const QString desempate = f.ordem == TOrdemCarteira::Codigo ? QString() : QStringLiteral(", cliparcod");
    const QString ordem = QStringLiteral(" order by ") + ordemCarteira(f.ordem) + sentido + desempate + u' ';
    TMontagemCarteira m;
    bool ok = false;
    const int limite = f.limite.trimmed().toInt(&ok);
    if (figurasAntes) {
        m.texto(QStringLiteral("select ") + QLatin1String(kColunasListaAntesCarteira) +
                QStringLiteral("coalesce(uc_venda,0) as uc_venda, ") + QLatin1String(kColunasListaDepoisCarteira) +
                QStringLiteral(" from (select ") + QLatin1String(kColunasClienteCarteira) +
                QStringLiteral(", mun.mundes, mun.munufsigla, cast(ra.rades as varchar(254)) as ramo, cast(loc.locdes as varchar(254)) as locdes, "
                               "cast(r.pardes as varchar(254)) as vendedor, area_venda.av_descricao, cliente_grupo.cg_descricao, "
                               "clicart.clicartcod, clicart.clicartdes, vc.fat_vl, vc.devol_vl, vc.vc_qt_ped, vc.vp_venda, uc.uc_venda, "
                               "atr.diasatraso, coalesce(fat_vl,0)-coalesce(devol_vl,0) as acumulado "
                               "from cli join par c on c.parcod = cli.cliparcod "
                               "left join clicart on clicartcod = cli.cliclicartcod "
                               "left join mun on muncod = cli.climuncodent "
                               "left join ra on racod = cli.cliracod "
                               "left join loc on loccod = cli.cliloccod "
                               "left join par r on r.parcod = cli.clircaparcod "
                               "left join area_venda on av_codigo = cli.cli_av_codigo "
                               "left join cliente_grupo on cg_codigo = cli.cli_cg_codigo "
                               "left join rca on rcaparcod = cli.clircaparcod "));
        JuntarFiltroSQL(m.r, QString(), figurasCarteira(QStringLiteral("cli"), f.de, f.ate, empresa));
        m.texto(QStringLiteral("where 1=1 "));
        condicoesCarteira(m, f);
        m.texto(ordem);
        if (ok && limite > 0) m.condicao(QStringLiteral("limit "), limite);
        m.texto(QStringLiteral(") b "));
        m.texto(ordem);
        return m.r;
    }
    // "b": the chosen customers, ordered and limited, with only their own and their party's
    // columns; a register joined here is read only when a condition or the order names it (the
    // server drops the others). The registers shown are joined to these rows afterwards, a few
    // at a time: the statement stays quick to plan, and the figures come from one pass per table.
    m.texto(QStringLiteral("with b as (select ") + QLatin1String(kColunasClienteCarteira) +
            QStringLiteral(", cli.climuncodent, cli.clircaparcod, cli.cli_cg_codigo, cli.cliclicartcod "
                           "from cli join par c on c.parcod = cli.cliparcod "
                           "left join mun on muncod = cli.climuncodent "
                           "left join ra on racod = cli.cliracod "
                           "left join loc on loccod = cli.cliloccod "
                           "left join rca on rcaparcod = cli.clircaparcod "
                           "where 1=1 "));
    condicoesCarteira(m, f);
    m.texto(QStringLiteral(" order by ") + ordemClientesCarteira(f.ordem) + sentido + (desempate.isEmpty() ? QString() : QStringLiteral(", cli.cliparcod")) +
            u' ');
    if (ok && limite > 0) m.condicao(QStringLiteral("limit "), limite);
    m.texto(QStringLiteral(") select ") + QLatin1String(kColunasListaAntesCarteira) +
            // the sales of the company on the customer's last invoice, looked up for the
            // customers that have one
            QStringLiteral("coalesce(case when cliultnfnum is not null then (select sum(round(nfivl,2)) from nf join nfi on nfinfcod = nfcod "
                           "where nfopnfcod = any(array(select opnfcod from opnf where opnftopnfcod = 'VE' and opnfsta <> 'C')) "
                           "and nfsta <> 'EX' and nfparcod = b.cliparcod and nfnum = b.cliultnfnum and nfserie = b.cliultnfserie "));
    m.condicao(QStringLiteral("and nfempparcod = "), empresa, QStringLiteral(") end,0) as uc_venda, "));
    m.texto(QLatin1String(kColunasListaDepoisCarteira) +
            QStringLiteral(" from (select l.*, area_venda.av_descricao, cliente_grupo.cg_descricao, clicart.clicartcod, clicart.clicartdes "
                           "from (select b.*, mun.mundes, mun.munufsigla, cast(ra.rades as varchar(254)) as ramo, "
                           "cast(loc.locdes as varchar(254)) as locdes, cast(r.pardes as varchar(254)) as vendedor from b "
                           "left join mun on muncod = b.climuncodent "
                           "left join ra on racod = b.cliracod "
                           "left join loc on loccod = b.cliloccod "
                           "left join par r on r.parcod = b.clircaparcod offset 0) l "
                           "left join clicart on clicartcod = l.cliclicartcod "
                           "left join area_venda on av_codigo = l.cli_av_codigo "
                           "left join cliente_grupo on cg_codigo = l.cli_cg_codigo offset 0) b "));
    JuntarFiltroSQL(m.r, QString(), figurasListadasCarteira(f.de, f.ate, empresa));
    m.texto(ordem);
    return m.r;
}

QString SQLVendedoresCarteira()
{
    return QStringLiteral("select cast('PRINCIPAL' as varchar(15)) as classificacao, parcod, cast(pardes as varchar(80)) as pardes "
                          "from cli join par on parcod = clircaparcod where cliparcod = :0 "
                          "union "
                          "select cast('ALTERNATIVO' as varchar(15)) as classificacao, parcod, cast(pardes as varchar(80)) as pardes "
                          "from clirca join par on parcod = clircarcaparcod where clircacliparcod = :1 "
                          "order by 1 desc, 3");
}

// ---------------------------------------------------------------- the apply step

namespace {

// One typed code of the "Aplicar" tab: its caption, and the register it must be found in
// (":0" the code; an empty one is not looked up).
struct TCodigoAplicar {
    const char *coluna;   // the cli column written (empty: not a simple field)
    QString TAlteracoesCarteira::*digitado;
    const char *campo;
    const char *existe;
};

const TCodigoAplicar kCodigosAplicar[] = {
    {"cliloccod", &TAlteracoesCarteira::localidade, "Localidade", "select loccod from loc where loccod = :0"},
    {"cli_av_codigo", &TAlteracoesCarteira::areaVenda, "Área de Venda", "select av_codigo from area_venda where av_codigo = :0"},
    {"clircaparcod", &TAlteracoesCarteira::vendedor, "Vendedor",
     "select parcod from rca join par on rcaparcod = parcod and parsit = 'A' where parcod = :0"},
    {"cli_cg_codigo", &TAlteracoesCarteira::grupo, "Grupo", "select cg_codigo from cliente_grupo where cg_codigo = :0"},
    {"cliracod", &TAlteracoesCarteira::ramo, "Ramo de Atividade", "select racod from ra where racod = :0"},
    {"clipromparcod", &TAlteracoesCarteira::promotor, "Promotor",
     "select parcod from prom join par on promparcod = parcod and parsit = 'A' where parcod = :0"},
    {"cliclicartcod", &TAlteracoesCarteira::carteira, "Carteira", "select clicartcod from clicart where clicartcod = :0"},
};

struct TValorAplicar {
    const char *coluna;
    QString TAlteracoesCarteira::*digitado;
    const char *campo;
};

const TValorAplicar kValoresAplicar[] = {
    {"cli_valorminbol", &TAlteracoesCarteira::minBoleto, "Valor Mínimo p/ Boleto"},
    {"cli_valorminped", &TAlteracoesCarteira::minPedido, "Valor Mínimo p/ Pedido"},
    {"clilim", &TAlteracoesCarteira::limite, "Limite de Crédito"},
    {"cli_perc_bon_troca_pv", &TAlteracoesCarteira::percBonifTroca, "% Bonif/Troca por Pedido"},
    {"cli_perc_fin", &TAlteracoesCarteira::percFin, "% Desc.Financeiro"},
};

// A code above 0 that must exist; nothing for a blank or 0.
std::optional<int> codigoExistente(const QString &digitado, const QString &campo, const QString &sqlExiste, const QVariant &extra = {})
{
    const auto c = CodigoCarteira(digitado, campo);
    if (!c || *c <= 0) return std::nullopt;
    const bool existe = extra.isValid() ? ExisteRegistro(sqlExiste, {*c, extra}) : ExisteRegistro(sqlExiste, *c);
    if (!existe) throw Excecao(QStringLiteral("Código \"%1\" inexistente!").arg(campo));
    return c;
}

// What the step writes, checked once for the whole run.
struct TValoresCarteira {
    QStringList colunas;   // "cliloccod = :N" ...
    QVariantList valores;
    std::optional<int> vendedorAlternativo, livro, tipoCobranca;
};

TValoresCarteira valoresCarteira(const TAlteracoesCarteira &a)
{
    TValoresCarteira v;
    auto definir = [&v](const char *coluna, const QVariant &valor) {
        v.colunas << QLatin1String(coluna) + QStringLiteral(" = ") + ParametroSQL(v.valores, valor);
    };
    for (const TCodigoAplicar &c : kCodigosAplicar) {
        // "Apagar" of the promoter wins over a typed one
        if (a.apagarPromotor && c.digitado == &TAlteracoesCarteira::promotor) continue;
        if (const auto codigo = codigoExistente(a.*c.digitado, QString::fromUtf8(c.campo), QString::fromLatin1(c.existe)))
            definir(c.coluna, *codigo);
    }
    for (const TValorAplicar &c : kValoresAplicar) {
        const QString t = (a.*c.digitado).trimmed();
        if (t.isEmpty()) continue;
        Decimal d;
        if (!ValorDigitadoCarteira(t, d)) throw Excecao(QStringLiteral("O valor informado em \"%1\" não é válido.").arg(QString::fromUtf8(c.campo)));
        if (!d.negativo()) definir(c.coluna, QVariant::fromValue(d));
    }
    if (a.descFin != TDescFinCarteira::Nenhum) definir("cli_tipo_perc_fin", a.descFin == TDescFinCarteira::Nota ? QStringLiteral("N") : QStringLiteral("P"));
    if (a.apagarPromotor) v.colunas << QStringLiteral("clipromparcod = null");

    const QString rcaAlt = QStringLiteral("Vendedor (Alternativo)");
    if (a.apagarVendedorAlternativo) {
        if (const auto c = CodigoCarteira(a.vendedorAlternativo, rcaAlt); c && *c > 0) v.vendedorAlternativo = c;
    } else {
        v.vendedorAlternativo =
            codigoExistente(a.vendedorAlternativo, rcaAlt, QStringLiteral("select parcod from rca join par on rcaparcod = parcod and parsit = 'A' where parcod = :0"));
    }
    const QString livro = QStringLiteral("Livro de Preços");
    if (const auto c = CodigoCarteira(a.livro, livro); c && *c > 0) {
        const QString uf = UFCarteira(a.ufFiltro);
        if (uf.isEmpty()) throw Excecao(QStringLiteral("Para aplicar Livro de Preços é necessário selecionar clientes de um mesmo Estado."));
        v.livro = a.apagarLivro ? c : codigoExistente(a.livro, livro, QStringLiteral("select lpcod from lp where lpcod = :0 and lpuf = :1"), uf);
    }
    const QString tc = QStringLiteral("Tipo de Cobrança");
    if (a.apagarTipoCobranca) {
        if (const auto c = CodigoCarteira(a.tipoCobranca, tc); c && *c > 0) v.tipoCobranca = c;
    } else {
        v.tipoCobranca = codigoExistente(a.tipoCobranca, tc, QStringLiteral("select tccod from tc where tccod = :0"));
    }
    return v;
}

// The step for one customer, inside the run's transaction.
void aplicarCliente(int cliente, const TAlteracoesCarteira &a, const TValoresCarteira &v, int empresa, int usuario)
{
    // the customer's row is locked first: two runs on one customer take their turns, and a
    // customer gone meanwhile stops the run
    int encontrados = 0;
    if (v.colunas.isEmpty()) {
        encontrados = ExisteRegistro(QStringLiteral("select cliparcod from cli where cliparcod = :0 for update"), cliente) ? 1 : 0;
    } else {
        QVariantList valores = v.valores;
        const QString chave = ParametroSQL(valores, cliente);
        encontrados = ExecutarComando(QStringLiteral("update cli set ") + v.colunas.join(QStringLiteral(", ")) +
                                          QStringLiteral(" where cliparcod = ") + chave,
                                      QVariant(valores));
    }
    if (encontrados != 1) throw Excecao(QStringLiteral("Cliente não encontrado."));
    if (a.inativar) ExecutarComando(QStringLiteral("update par set parsit = 'I' where parcod = :0"), cliente);

    // the seller, price book and charge type in one call (f_aplicar_carteira_cliente)
    if (!v.vendedorAlternativo && !v.livro && !v.tipoCobranca) return;
    const auto codigo = [](const std::optional<int> &c) { return c ? QVariant(*c) : QVariant(QMetaType::fromType<int>()); };
    ExecutarComando(QStringLiteral("select f_aplicar_carteira_cliente(:0, :1, :2, :3, :4, :5, :6, :7, :8)"),
                    {cliente, empresa, usuario, codigo(v.vendedorAlternativo), a.apagarVendedorAlternativo, codigo(v.livro), a.apagarLivro,
                     codigo(v.tipoCobranca), a.apagarTipoCobranca});
}

} // namespace

void ValidarAlteracoesCarteira(const TAlteracoesCarteira &a) { valoresCarteira(a); }

int AplicarAlteracoesCarteira(const void *dono, const QList<TClienteCarteira> &clientes, const TAlteracoesCarteira &a, int empresa,
                              int usuario, const std::function<void(int)> &progresso)
{
    const TValoresCarteira v = valoresCarteira(a);
    int feitos = 0;
    TControleTransacao::Executar(dono, [&] {
        for (const TClienteCarteira &c : clientes) {
            try {
                aplicarCliente(c.codigo, a, v, empresa, usuario);
            } catch (const std::exception &e) {
                const QString motivo = dynamic_cast<const Excecao *>(&e) ? static_cast<const Excecao &>(e).mensagem() : QString::fromUtf8(e.what());
                throw Excecao(QStringLiteral("Cliente %1 - %2: %3\nNenhum cliente foi alterado.").arg(c.codigo).arg(c.nome.trimmed(), motivo));
            }
            ++feitos;
            if (progresso) progresso(feitos);
        }
    });
    return feitos;
}
