/*
 * Builds the SQL and the bound values of three lists: visits, customers, and open visits to be
 * rescheduled. Each public function puts together the same fragments in a fixed order: select
 * list, customer source, municipality, visits where needed, summary joins, conditions, and finally
 * order and limit. A fragment adds its text and its values at the same moment, so the values
 * follow the order of the text. Typed codes pass through CodigoFiltroVisitas, which throws on a
 * malformed one, while sort columns come from the fixed tables here.
 */
#include "commercial/visits/FiltroVisitas.h"

#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QRegularExpression>
#include <functional>
#include <iterator>

namespace {

// Pairs what the user sees with the column it sorts by; holding both in one entry keeps the titles
// and columns aligned.
struct OrdemVisitas {
    const char *titulo;
    const char *coluna;
};

// The position in this table is the index received in ordemV, so reordering entries changes the
// meaning of an index. Names such as razao, ramo and tipo are aliases of kCabecaVisitas, which
// PostgreSQL folds to lower case.
const OrdemVisitas kOrdemVisitas[] = {
    {"Código", "visitas_cod"},
    {"Dt. Agendamento", "visitas_data_agendamento"},
    {"Natureza", "visitas_nat"},
    {"Tipo da visita", "tipo"},
    {"Código do cliente", "cliparcod"},
    {"Razão", "razao"},
    {"Tipo do cliente", "tipocli"},
    {"Acumulado de compras", "vt"},
    {"QtdeAnimais", "cli_cabecas_gado"},
    {"Data Ult. Compra", "cliducomp"},
    {"Qtde de visitas realizadas", "qtdev"},
    {"Data Ult. Visita", "dtultvisita"},
    {"Ramo de Atividade", "ramo"},
    {"Dias Atraso", "diasatraso"},
    {"Município", "mundes"},
    {"UF", "munufsigla"},
    {"Localidade", "locdes"},
    {"Dt. Lançamento", "visitas_dlan"},
    {"Vendedor - Lançou", "vendedorlancou"},
    {"Pedido", "visitas_cod_pedido"},
    {"Valor do Pedido", "pvvt"},
    {"Status do Pedido", "pvsta"},
    {"Dt. Realização", "visitas_data_realizacao"},
    {"Vendedor - realizou", "vendedorrealizou"},
};

// The same arrangement for the customer list and ordemC. Its columns must exist in the select list
// of SQLListaClientesVisitas, which has none of the visit or order columns.
const OrdemVisitas kOrdemClientes[] = {
    {"Tipo", "tipocli"},
    {"Código", "cliparcod"},
    {"Razão", "razao"},
    {"Acumulado de compras", "vt"},
    {"Data Ult. Compra", "cliducomp"},
    {"Dias Atraso", "diasatraso"},
    {"QtdeAnimais", "cli_cabecas_gado"},
    {"Ramo de Atividade", "ramo"},
    {"Município", "mundes"},
    {"UF", "munufsigla"},
    {"Localidade", "locdes"},
    {"Data Ult. Visita", "dtultvisita"},
    {"Qtde de visitas realizadas", "qtdev"},
};

template <std::size_t N>
QStringList Titulos(const OrdemVisitas (&lista)[N])
{
    QStringList r;
    for (const auto &o : lista) r << QString::fromUtf8(o.titulo);
    return r;
}

// An index outside the table, such as the -1 of a combo box with no selection, falls back to the
// first entry.
template <std::size_t N>
QString Coluna(const OrdemVisitas (&lista)[N], int indice)
{
    const int i = indice >= 0 && indice < int(N) ? indice : 0;
    return QString::fromUtf8(lista[i].coluna);
}

// A typed decimal (comma or point); empty or not a number gives 0.
Decimal ValorFiltro(const QString &texto)
{
    // Turns "12,5" into "12.5" before the conversion.
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return Decimal();
    try {
        return Decimal::deTexto(t);
    } catch (const std::invalid_argument &) {
        return Decimal();
    }
}

// A typed count; empty or not a whole number: none.
bool ContagemFiltro(const QString &texto, int &numero)
{
    bool ok = false;
    // toInt leaves 0 in numero when it fails, so the caller must look at the answer first. "0" is
    // a valid count, while "-1" and "2,5" are refused.
    numero = texto.trimmed().toInt(&ok);
    return ok && numero >= 0;
}

// The comparison of a value with one or two typed numbers, or nothing when none applies
// (the first edit empty, and for "Entre :" the second one empty as well).
QString Comparacao(QVariantList &v, TComparacaoVisitas comparacao, const QString &a, const QString &b)
{
    // The second text only matters for Entre. With Entre, a blank first text and "50" in the
    // second, the blank one is read as 0 and the result is between 0 and 50.
    const bool primeiro = !a.trimmed().isEmpty();
    const bool segundo = comparacao == TComparacaoVisitas::Entre && !b.trimmed().isEmpty();
    if (!primeiro && !segundo) return {};
    const auto numero = [&v](const QString &t) { return QStringLiteral("cast(") + ParametroSQL(v, QVariant::fromValue(ValorFiltro(t))) + QStringLiteral(" as numeric)"); };
    switch (comparacao) {
    case TComparacaoVisitas::MaiorIgual: return QStringLiteral(">=") + numero(a);
    case TComparacaoVisitas::Inferior: return QStringLiteral("<") + numero(a);
    case TComparacaoVisitas::Entre: {
        // The lower bound is taken in its own statement because C++ doesn't fix the order in which
        // the operands of + are evaluated; in a single expression the upper bound could be added
        // to v first.
        const QString de = numero(a);
        return QStringLiteral(" between ") + de + QStringLiteral(" and ") + numero(b);
    }
    }
    return {};
}

// The customer's figures, one row each, read for the listed customers only: the sales invoices'
// total (within the last-purchase period when one is given), the performed visits' count and
// latest date (no count at all when none), and the largest delay of an open receivable.
void PartesResumo(QString &s, QVariantList &v, const TFiltroVisitas &f)
{
    s += QStringLiteral("left join ra on cliracod = racod left join loc on cliloccod = loccod ");
    s += QStringLiteral("left join lateral (select sum(nfvc) as vt, count(*) as qtdenf from nf join opnf on opnftopnfcod='VE' and opnfnat='S' "
                        "and opnfcod=nfopnfcod where nfparcod=cliparcod and nfsta<>'EX'");
    if (!f.qualquerDataUC) {
        // Bound separately for the same reason of evaluation order as in Comparacao.
        const QString de = ParametroSQL(v, f.dtiUC);
        s += QStringLiteral(" and (nfdlan between ") + de + QStringLiteral(" and ") + ParametroSQL(v, f.dtfUC) + QStringLiteral(")");
    }
    s += QStringLiteral(") as n on true ");
    s += QStringLiteral("left join lateral (select Cast(max(vr.visitas_data_realizacao) as Date) as dtultvisita,"
                        "Cast(nullif(count(*), 0) as numeric(14,4)) as qtdev from visitas vr "
                        "where vr.visitas_cliparcod=cliparcod and vr.visitas_data_realizacao is not null) as vr on true ");
    // A document overdue by 3 days and another by 10 give 10. One due today isn't counted, and
    // with none overdue the result is null, which the select lists turn into 0.
    s += QStringLiteral("left join lateral (select max(cast(now() as date)-cast(docdvenc as date)) as diasatraso from doc "
                        "where docdevparcod=cliparcod and (doctipo in ('CRC','CRO')) and (docsta in ('AC','AN','CS','DD','DR','EP','LA','NE','PT','RE')) "
                        "and (cast(now() as date)-cast(docdvenc as date))>0) as devedores on true ");
}

// The customer source, the alternative representative and the party.
void ParteOrigem(QString &s, QVariantList &v, const TFiltroVisitas &f, bool soAtivos)
{
    // A blank text gives code 0, so the test below looks at the text and not at the number.
    const int rcaExt = CodigoFiltroVisitas(f.rcaAlternativo, QStringLiteral("Vendedor (Alternativo)"));
    if (f.semVisitaAberta)
        s += QStringLiteral("from cli where not exists (select 1 from visitas a where a.visitas_cliparcod=cliparcod and a.visitas_data_realizacao is null)) as cli ");
    s += QStringLiteral(" ");
    if (!f.rcaAlternativo.trimmed().isEmpty())
        s += QStringLiteral("join clirca on cliparcod=clircacliparcod and clircarcaparcod = ") + ParametroSQL(v, rcaExt) + QStringLiteral(" ");
    s += QStringLiteral("join par on cliparcod=parcod ");
    // Continues the "on" of the join to par, so nothing may be added between the two. As it is an
    // inner join, a customer whose parsit is 'I' or null leaves the list.
    if (soAtivos) s += QStringLiteral("and parsit<>'I' ");
}

// The customer conditions (each only when its control is filled), the invoices of the period
// when one is given, and the accumulated value; the caller adds its own after them.
QStringList CondicoesCliente(QVariantList &v, const TFiltroVisitas &f)
{
    const int cliente = CodigoFiltroVisitas(f.cliente, QStringLiteral("Cliente"));
    const int rca = CodigoFiltroVisitas(f.rca, QStringLiteral("Vendedor"));
    const int grupo = CodigoFiltroVisitas(f.grupo, QStringLiteral("Grupo"));
    const int area = CodigoFiltroVisitas(f.areaVenda, QStringLiteral("Área de Venda"));
    const int localidade = CodigoFiltroVisitas(f.localidade, QStringLiteral("Localidade"));
    const int ramo = CodigoFiltroVisitas(f.ramo, QStringLiteral("Ramo de Atividade"));
    QStringList c;
    if (!f.cliente.trimmed().isEmpty()) c << QStringLiteral("cliparcod = ") + ParametroSQL(v, cliente);
    if (!f.rca.trimmed().isEmpty()) c << QStringLiteral("clircaparcod=") + ParametroSQL(v, rca);
    if (!f.grupo.trimmed().isEmpty()) c << QStringLiteral("cli_cg_codigo=") + ParametroSQL(v, grupo);
    if (!f.qualquerDataUC) {
        const QString de = ParametroSQL(v, f.dtiUC);
        c << QStringLiteral("(cliducomp between ") + de + QStringLiteral(" and ") + ParametroSQL(v, f.dtfUC) + QStringLiteral(")");
        // customers without a sales invoice in the period drop out
        c << QStringLiteral("n.qtdenf > 0");
    }
    if (!f.areaVenda.trimmed().isEmpty()) c << QStringLiteral("cli_av_codigo = ") + ParametroSQL(v, area);
    if (!f.localidade.trimmed().isEmpty()) c << QStringLiteral("cliloccod = ") + ParametroSQL(v, localidade);
    // The comparison starts with its operator and is completed by the expression put in front of
    // it; a null herd count is compared as 0.
    const QString animais = Comparacao(v, f.comparacaoAnimais, f.animais1, f.animais2);
    if (!animais.isEmpty())
        c << QStringLiteral("cast(case when cli_cabecas_gado is null then 0 else cli_cabecas_gado end as numeric(14,4))") + animais;
    if (!f.ramo.trimmed().isEmpty()) c << QStringLiteral("cliracod = ") + ParametroSQL(v, ramo);
    const QString valor = Comparacao(v, f.comparacaoValor, f.valor1, f.valor2);
    // The null handling of the select list is repeated because a where clause can't see select
    // aliases: vt here is the raw sum, null for a customer without invoices.
    if (!valor.isEmpty()) c << QStringLiteral("cast(case when vt is null then 0 else vt end as numeric(14,4))") + valor;
    return c;
}

// The municipality of the registered or the delivery address.
void ParteMunicipio(QString &s, QVariantList &v, const TFiltroVisitas &f)
{
    const int municipio = CodigoFiltroVisitas(f.municipio, QStringLiteral("Município"));
    s += QStringLiteral("join mun on ");
    if (!f.municipio.trimmed().isEmpty()) s += QStringLiteral("muncod = ") + ParametroSQL(v, municipio) + QStringLiteral(" and ");
    // Lower case is accepted, "sp" becoming "SP". Digits or more than two letters raise an error
    // instead of giving an empty list.
    const QString uf = f.uf.trimmed().toUpper();
    if (!uf.isEmpty()) {
        static const QRegularExpression letras(QStringLiteral("^[A-Z]{1,2}$"));
        if (!letras.match(uf).hasMatch()) throw Excecao(QStringLiteral("UF inválida: ") + uf);
        s += QStringLiteral("munufsigla = ") + ParametroSQL(v, uf) + QStringLiteral(" and ");
    }
    // The link to the customer's address comes last and has no trailing "and", which lets the
    // optional tests before it each end with one.
    s += f.enderecoEntrega ? QStringLiteral("muncod = climuncodent ") : QStringLiteral("muncod = parmuncod ");
}

// The visit's date period and type, after "cliparcod=visitas_cliparcod ".
void PartesVisita(QString &s, QVariantList &v, const TFiltroVisitas &f)
{
    if (!f.qualquerDataVisita) {
        static const char *const colunas[] = {"visitas_dlan", "visitas_data_agendamento", "visitas_data_realizacao"};
        // tipoData 0, 1 and 2 choose the launch, scheduling and performing dates; any other value
        // is treated as 0.
        const int i = f.tipoData >= 0 && f.tipoData < 3 ? f.tipoData : 0;
        // The cast to date makes the last day count in full: a visit at 15:00 on that day is still
        // inside the period.
        s += QStringLiteral("and (Cast(visitas.") + QString::fromLatin1(colunas[i]) + QStringLiteral(" as date) between ") + ParametroSQL(v, f.dtiV);
        s += QStringLiteral(" and ") + ParametroSQL(v, f.dtfV) + QStringLiteral(") ");
    }
}

void ParteTipo(QString &s, const TFiltroVisitas &f)
{
    // Position 0 and values outside 1 to 3 add no condition, so visits of all types are listed.
    static const char *const tipos[] = {"", " and visitas_tipo='N' ", " and visitas_tipo='R' ", " and visitas_tipo='P' "};
    if (f.tipo > 0 && f.tipo < 4) s += QString::fromLatin1(tipos[f.tipo]);
}

// Select list shared by the visit and rescheduling queries, which must therefore both join pv and
// the parts of PartesResumo. The two seller names are scalar subqueries, so a visit without a
// seller gets a null name and stays in the list.
const QString kCabecaVisitas = QStringLiteral(
    "Cast(visitas.visitas_data_agendamento as date) as visitas_data_agendamento,visitas.visitas_cod,cast(case when visitas_tipo='N' then 'Normal' "
    "when visitas_tipo='R' then 'Retorno' when visitas_tipo='P' then 'Pós Venda'  else '' end as varchar(15)) as Tipo ,visitas_cod_vendedor,"
    "visitas.visitas_data_realizacao,visitas_cod_vendedor_realizou,visitas_cod_pedido, visitas_dlan,qtdev,cast(case when cli_av_codigo=1 then "
    "'Prospect' else 'Ativo' end as varchar(8)) as TipoCli, visitas_nat,cliparcod,cliracod,pardes as Razao,cli_av_codigo,cliloccod,"
    "cast(case when vt is null then 0 else vt end as numeric(14,4)) as vt,cliducomp,mundes,munufsigla,Cast(case when diasatraso is null then 0 "
    "else diasatraso end as integer) as diasatraso,locdes,rades as Ramo,cli_cabecas_gado,pvsta,pvvt,dtultvisita,"
    "cast((select pardes from par where parcod=visitas_cod_vendedor) as varchar(254)) as vendedorlancou,"
    "cast((select pardes from par where parcod=visitas_cod_vendedor_realizou) as varchar(254)) as vendedorrealizou ");

// A column name can't be a bound value, so it is written into the text, after being passed to
// ExigirColunaFiltro. The limit is bound; a blank or invalid one means no limit, and "0" gives no
// rows.
void ParteOrdemLimite(QString &s, QVariantList &v, const QString &coluna, bool decrescente, const QString &limite)
{
    ExigirColunaFiltro(coluna);
    s += QStringLiteral(" order by ") + coluna;
    if (decrescente) s += QStringLiteral(" desc");
    int n = 0;
    if (ContagemFiltro(limite, n)) s += QStringLiteral(" limit ") + ParametroSQL(v, n);
}

// "from" and the customer source: the customers, or those without an open visit.
QString FonteClientes(const TFiltroVisitas &f)
{
    return f.semVisitaAberta ? QStringLiteral("from (select * ") : QStringLiteral("from cli");
}

// The visit list up to the visit join's "cliparcod=visitas_cliparcod "; the seller condition
// is written (and bound) in its place.
using CondicaoVendedor = std::function<QString(QVariantList &)>;
void ListaVisitasAteJuncao(QString &s, QVariantList &v, const TFiltroVisitas &f, const CondicaoVendedor &vendedor)
{
    s += FonteClientes(f);
    ParteOrigem(s, v, f, false);
    ParteMunicipio(s, v, f);
    s += QStringLiteral("join visitas on ");
    // An empty function means that no seller was typed. The condition ends with "and", as the link
    // to the customer follows it.
    if (vendedor) s += vendedor(v);
    s += QStringLiteral("cliparcod=visitas.visitas_cliparcod ");
}

// With no conditions the word "where" has to disappear as well, or the SQL would be invalid.
QString Onde(const QStringList &condicoes)
{
    return condicoes.isEmpty() ? QString() : QStringLiteral("where ") + condicoes.join(QStringLiteral(" and ")) + QStringLiteral(" ");
}

} // namespace

QStringList TitulosOrdemVisitas() { return Titulos(kOrdemVisitas); }
QStringList TitulosOrdemClientes() { return Titulos(kOrdemClientes); }
QString ColunaOrdemVisitas(int indice) { return Coluna(kOrdemVisitas, indice); }
QString ColunaOrdemClientes(int indice) { return Coluna(kOrdemClientes, indice); }

// Accepts one to nine digits, so the value always fits an int: the largest is 999999999. " 042 "
// gives 42 and blank gives 0, while "-5", "12a" or ten digits raise an error naming the field.
int CodigoFiltroVisitas(const QString &texto, const QString &campo)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return 0;
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,9}$"));
    if (!digitos.match(t).hasMatch()) throw Excecao(QStringLiteral("Código inválido em \"") + campo + QStringLiteral("\": ") + t);
    return t.toInt();
}

// situacao selects the visits: 0 open, 1 performed, any other value both. It also decides which
// seller a typed code is compared with.
TFiltroSQL SQLListaVisitas(const TFiltroVisitas &f, int empresa)
{
    TFiltroSQL r;
    QString &s = r.sql;
    QVariantList &v = r.valores;
    s = QStringLiteral("select ") + kCabecaVisitas;
    const int vendedor = CodigoFiltroVisitas(f.vendedor, QStringLiteral("Vendedor"));
    CondicaoVendedor condicao;
    if (!f.vendedor.trimmed().isEmpty()) {
        // For open visits the code is matched with the seller who launched the visit, for
        // performed ones with the seller who performed it, and otherwise with either, which binds
        // the code twice. Capturing f by reference is fine since the function is called before
        // this one returns.
        condicao = [&f, vendedor](QVariantList &valores) {
            if (f.situacao == 0) return QStringLiteral("visitas_cod_vendedor = ") + ParametroSQL(valores, vendedor) + QStringLiteral(" and ");
            if (f.situacao == 1) return QStringLiteral("visitas_cod_vendedor_realizou = ") + ParametroSQL(valores, vendedor) + QStringLiteral(" and ");
            const QString lancou = ParametroSQL(valores, vendedor);
            return QStringLiteral("((visitas_cod_vendedor = ") + lancou + QStringLiteral(") or (visitas_cod_vendedor_realizou = ")
                   + ParametroSQL(valores, vendedor) + QStringLiteral(")) and ");
        };
    }
    ListaVisitasAteJuncao(s, v, f, condicao);
    PartesVisita(s, v, f);
    if (f.situacao == 0) s += QStringLiteral("and (visitas.visitas_data_realizacao is null) ");
    else if (f.situacao == 1) s += QStringLiteral("and (visitas.visitas_data_realizacao is not null) ");
    ParteTipo(s, f);
    PartesResumo(s, v, f);
    // The company test sits in the left join, so a visit whose order belongs to another company is
    // still listed, with null order columns.
    s += QStringLiteral("left join pv on visitas_cod_pedido=pvcod and (pvcliparcod=cliparcod) and pvempparcod = ") + ParametroSQL(v, empresa) + QStringLiteral(" ");
    QStringList condicoes = CondicoesCliente(v, f);
    int qtde = 0;
    // Added after the customer conditions, so that its value also comes after theirs.
    if (ContagemFiltro(f.qtdeVisitas, qtde)) condicoes << QStringLiteral("qtdev=") + ParametroSQL(v, qtde);
    s += Onde(condicoes);
    ParteOrdemLimite(s, v, ColunaOrdemVisitas(f.ordemV), f.decrescenteV, f.limite);
    return r;
}

// One row per customer source row, with no join to the visits themselves, so the seller, period,
// type and visit count filters have no effect here. It is the one query that asks ParteOrigem to
// leave out inactive parties, and it sorts by ordemC and decrescenteC.
TFiltroSQL SQLListaClientesVisitas(const TFiltroVisitas &f)
{
    TFiltroSQL r;
    QString &s = r.sql;
    QVariantList &v = r.valores;
    s = QStringLiteral(
        "select cast(case when cli_av_codigo=1 then 'Prospect' else 'Ativo' end as varchar(8)) as TipoCli,cliparcod,cliracod,pardes as Razao,"
        "cli_av_codigo,cliloccod,cast(case when vt is null then 0 else vt end as numeric(14,4)) as vt,cliducomp,mundes,munufsigla,"
        "Cast(case when diasatraso is null then 0 else diasatraso end as integer) as diasatraso,locdes,rades as Ramo,cli_cabecas_gado,dtultvisita,qtdev ");
    s += FonteClientes(f);
    ParteOrigem(s, v, f, true);
    ParteMunicipio(s, v, f);
    PartesResumo(s, v, f);
    s += Onde(CondicoesCliente(v, f));
    ParteOrdemLimite(s, v, ColunaOrdemClientes(f.ordemC), f.decrescenteC, f.limite);
    return r;
}

// The visit list restricted to open visits whatever situacao says; a typed seller is compared only
// with the one who launched the visit.
TFiltroSQL SQLListaReagendamento(const TFiltroVisitas &f, int empresa)
{
    TFiltroSQL r;
    QString &s = r.sql;
    QVariantList &v = r.valores;
    s = QStringLiteral("select ") + kCabecaVisitas;
    const int vendedor = CodigoFiltroVisitas(f.vendedor, QStringLiteral("Vendedor"));
    CondicaoVendedor lancou;
    if (!f.vendedor.trimmed().isEmpty())
        lancou = [vendedor](QVariantList &valores) { return QStringLiteral("visitas_cod_vendedor = ") + ParametroSQL(valores, vendedor) + QStringLiteral(" and "); };
    ListaVisitasAteJuncao(s, v, f, lancou);
    PartesVisita(s, v, f);
    ParteTipo(s, f);
    PartesResumo(s, v, f);
    s += QStringLiteral("left join pv on visitas_cod_pedido=pvcod and (pvcliparcod=cliparcod) and pvempparcod = ") + ParametroSQL(v, empresa) + QStringLiteral(" ");
    // This condition binds no value, so placing it first doesn't disturb the order of the values
    // that follow.
    QStringList condicoes{QStringLiteral("visitas.visitas_data_realizacao is null")};
    condicoes << CondicoesCliente(v, f);
    s += Onde(condicoes);
    ParteOrdemLimite(s, v, ColunaOrdemVisitas(f.ordemV), f.decrescenteV, f.limite);
    return r;
}
