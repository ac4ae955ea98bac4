/*
 * Builds the SELECTs that follow a sales representative's customers, titles, returns, exchanges,
 * bonuses and charges. Each option list pairs a label with an SQL fragment, and the page filter
 * holds only positions in these lists, so reordering a list changes what a stored position means.
 * Each statement writes its fixed part first and then lets TMontagemSQL add the chosen conditions
 * and, where the user may choose it, the order. Values are bound in the order in which valor is
 * called, and nothing is run here.
 */
#include "registers/parties/representatives/ConsultasAcompanhamentoRCA.h"


namespace {

// The statement as it is written: lines of program text, typed values bound in order.
class TMontagemSQL {
public:
    // The placeholder numbers in sql are positions in valores, so both must be changed through
    // this class.
    TFiltroSQL resultado;

    // The newline added here separates the fragments, so a line needs no trailing space of its
    // own.
    TMontagemSQL &operator<<(const QString &linha)
    {
        resultado.sql += linha + u'\n';
        return *this;
    }
    // The placeholder of the next value.
    QString valor(const QVariant &v)
    {
        // Appending first makes size() - 1 the index of this very value: the first gets :0.
        resultado.valores << v;
        return QStringLiteral(":") + QString::number(resultado.valores.size() - 1);
    }
    // "and (cast(col as date) between :a and :b)" unless "Qualquer Data" (or no column).
    void periodo(const QList<TOpcaoFiltroRCA> &datas, const TFiltroPaginaRCA &f)
    {
        // The position is checked against the list passed in, so that list must be the one f.data
        // was chosen from.
        if (f.qualquerData || f.data < 0 || f.data >= datas.size() || datas[f.data].sql.isEmpty()) return;
        // Two statements fix the numbering: with company and representative already bound, the
        // start date gets :2 and the end date :3.
        const QString de = valor(f.de);
        const QString ate = valor(f.ate);
        *this << QStringLiteral("and (cast(") + datas[f.data].sql + QStringLiteral(" as date) between ") + de + QStringLiteral(" and ") + ate +
                     QStringLiteral(")");
    }
    // "and col=:n" when the code was typed.
    void codigo(const QString &coluna, const QString &texto)
    {
        // Blank must be caught before the conversion, which would turn it into 0 and filter by
        // code 0. Typed text that is not a number does become 0 and still adds the condition.
        if (texto.trimmed().isEmpty()) return;
        *this << QStringLiteral("and ") + coluna + QStringLiteral("=") + valor(CodigoFiltroRCA(texto));
    }
    // A position outside the list, such as -1 for no selection, or an entry without SQL adds no
    // condition. The fragment is inserted as it stands, so it must start with "and".
    void opcao(const QList<TOpcaoFiltroRCA> &opcoes, int indice)
    {
        if (indice >= 0 && indice < opcoes.size() && !opcoes[indice].sql.isEmpty()) *this << opcoes[indice].sql;
    }
    // The open titles' filters: status, company and representative, date, customer, charge type.
    void filtrosTitulos(int empresa, int rca, const TFiltroPaginaRCA &f)
    {
        // The caller's statement must already have a where clause, since everything added from
        // here on starts with "and". It must also join or select from doc, whose columns are named
        // here.
        opcao(StatusTitulosRCA(), f.situacao);
        // Bound before the optional values, so on a fresh statement company and representative are
        // always :0 and :1, whatever else is filled in.
        const QString e = valor(empresa);
        const QString r = valor(rca);
        *this << QStringLiteral("and docempparcod=") + e + QStringLiteral(" and docrcaparcod=") + r;
        periodo(DatasTitulosRCA(), f);
        codigo(QStringLiteral("docdevparcod"), f.cliente);
        codigo(QStringLiteral("doctccod"), f.cobranca);
    }
    void ordem(const QList<TOpcaoFiltroRCA> &ordens, const TFiltroPaginaRCA &f)
    {
        // A position outside the list falls back to the first entry, so the list must not be
        // empty. "desc" is put after the whole fragment and would reach only the last expression,
        // so each entry should sort by a single one.
        const int i = f.ordem >= 0 && f.ordem < ordens.size() ? f.ordem : 0;
        *this << ordens[i].sql + (f.crescente ? QString() : QStringLiteral(" desc "));
    }
};

// The texts are decoded as UTF-8 because the labels have accented letters. Callers keep the result
// in a function static, so each list is built once, on first use, and the references handed out
// stay valid.
QList<TOpcaoFiltroRCA> opcoes(std::initializer_list<std::pair<const char *, const char *>> itens)
{
    QList<TOpcaoFiltroRCA> r;
    for (const auto &[texto, sql] : itens) r.append({QString::fromUtf8(texto), QString::fromUtf8(sql)});
    return r;
}

} // namespace

// SQLCarteiraClientesRCA relies on these positions: 0 is active and 1 is inactive.
const QList<TOpcaoFiltroRCA> &SituacoesCarteiraRCA()
{
    static const auto r = opcoes({{"Ativo", "and parsit='A'"}, {"Inativo", "and parsit='I'"}});
    return r;
}

const QList<TOpcaoFiltroRCA> &OrdensCarteiraRCA()
{
    static const auto r = opcoes({{"Parceiro", "order by pardes"}, {"Localidade", "order by locdes"}});
    return r;
}

// Date lists hold a bare column, not a condition, because periodo wraps it in a cast to date; the
// cast makes the end day count in full even for a column that carries a time.
const QList<TOpcaoFiltroRCA> &DatasTitulosRCA()
{
    static const auto r = opcoes({{"D.Lanc", "docdlan"}, {"D.Venc", "docdvenc"}});
    return r;
}

// These conditions narrow docsta further than the statements already do: both title queries
// exclude 'RN' and 'EX' first, so "Não Baixados" does not bring those back.
const QList<TOpcaoFiltroRCA> &StatusTitulosRCA()
{
    static const auto r = opcoes({{"Todos os Títulos", ""},
                                  {"Não Baixados", "and docsta <> 'BA' "},
                                  {"Em Aberto", "and docsta = 'LA' "},
                                  {"Baixados", "and docsta = 'BA' "},
                                  {"Aguardando Compensação", "and docsta = 'AC' "},
                                  {"Antecipados", "and docsta = 'AN' "},
                                  {"Devolvidos Reapresentáveis", "and docsta = 'DR' "},
                                  {"Custódia de Cheque", "and docsta = 'CS' "},
                                  {"Devolvidos Definitivos", "and docsta = 'DD' "}});
    return r;
}

const QList<TOpcaoFiltroRCA> &OrdensTitulosRCA()
{
    static const auto r = opcoes({{"D.Venc", "order by cast(docdvenc as date)"}, {"Parceiro", "order by pardes"}, {"Valor", "order by docv"}});
    return r;
}

const QList<TOpcaoFiltroRCA> &DatasDevolucoesRCA()
{
    static const auto r = opcoes({{"Dt.Emissão", "nfdtemi"}});
    return r;
}

// "valor" is the name SQLDevolucoesRCA gives to its summed column, so renaming it there breaks
// this entry.
const QList<TOpcaoFiltroRCA> &OrdensDevolucoesRCA()
{
    static const auto r = opcoes({{"Dt.Emissão", "order by nfdtemi"}, {"Parceiro", "order by pardes"}, {"Valor", "order by valor"}});
    return r;
}

// These columns are read from the subquery in faturamento, which must go on selecting and grouping
// by them.
const QList<TOpcaoFiltroRCA> &DatasTrocasRCA()
{
    static const auto r = opcoes({{"Dt.Emissão", "fat_nf_dtemi"}, {"Dt.Lançamento", "fat_nf_dtlan"}, {"Dt.Saída", "fat_nf_dtsai"}, {"", ""}});
    return r;
}

const QList<TOpcaoFiltroRCA> &DatasBonificacoesRCA()
{
    static const auto r = opcoes({{"Dt.Emissão", "fat_nf_dtemi"}, {"Dt. Lançamento", "fat_nf_dtlan"}, {"Dt.Saída", "fat_nf_dtsai"}});
    return r;
}

// Shared by exchanges and bonuses; fat_vl is the total that faturamento computes under that name.
const QList<TOpcaoFiltroRCA> &OrdensFaturamentoRCA()
{
    static const auto r =
        opcoes({{"Dt.Emissão", "order by fat_nf_dtemi"}, {"Parceiro", "order by fat_par_des"}, {"Valor", "order by fat_vl"}});
    return r;
}

const QList<TOpcaoFiltroRCA> &DatasCobrancaRCA()
{
    static const auto r = opcoes({{"D.Lanc.", "creceb_dtlan"}, {"D.Venc.", "creceb_dtvenc"}, {"D.Emi.", "creceb_dtemi"}});
    return r;
}

// The open statuses are listed one by one, so a status found in neither condition appears under
// neither "Em Aberto" nor "Quitadas".
const QList<TOpcaoFiltroRCA> &SituacoesCobrancaRCA()
{
    static const auto r = opcoes({{"Todos", ""},
                                  {"Em Aberto", " and creceb_sta in ('AC','AN','CS','DD','DR','EP','LA','NE','PT','RE') "},
                                  {"Quitadas", " and creceb_sta ='BA' "}});
    return r;
}

// The prefix in cli.pardes depends on SQLCobrancaCarteiraRCA joining par under the alias cli.
const QList<TOpcaoFiltroRCA> &OrdensCobrancaRCA()
{
    static const auto r =
        opcoes({{"D.Venc", "order by cast(creceb_dtvenc as date)"}, {"Parceiro", "order by cli.pardes"}, {"Valor", "order by creceb_vl"}});
    return r;
}

// Outer spaces are ignored: " 12 " gives 12. Blank text, "12a" and a number too large for int all
// give 0, so a caller that must tell blank from 0 has to test the text itself, as
// TMontagemSQL::codigo does.
int CodigoFiltroRCA(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The representative is matched in the join between cli and par, so the where clause holds only
// the optional filters, and its "1=1" lets each of them start with "and".
TFiltroSQL SQLCarteiraClientesRCA(int rca, const TFiltroPaginaRCA &f)
{
    TMontagemSQL m;
    m << QStringLiteral("select parcod,pardes,clibloq,parfan,")
      << QStringLiteral("cliducomp,cast(now() as date)-cliducomp as dia_ult_comp,")
      << QStringLiteral("locdes")
      << QStringLiteral("from cli join par on clircaparcod=") + m.valor(rca) + QStringLiteral(" and cliparcod=parcod")
      // a customer without a locality is still in the portfolio
      << QStringLiteral("left join loc on cliloccod=loccod")
      << QStringLiteral("where 1=1");
    // Anything other than 1 selects the active customers, so an unset situation does not list
    // everybody, as it would if the position went to opcao unchanged.
    m.opcao(SituacoesCarteiraRCA(), f.situacao == 1 ? 1 : 0);
    if (f.somenteBloqueados) m << QStringLiteral("and clibloq='S'");
    m.codigo(QStringLiteral("loccod"), f.localidade);
    m.ordem(OrdensCarteiraRCA(), f);
    return m.resultado;
}

// Lists titles one by one, with the delay and the interest worked out by database functions for
// each row.
TFiltroSQL SQLTitulosAbertosRCA(int empresa, int rca, const TFiltroPaginaRCA &f)
{
    TMontagemSQL m;
    m << QStringLiteral("select")
      << QStringLiteral("         docdvenc,parcod,cast(pardes as varchar(30))as pardes,parfone,docv,tctdoc,docdlan,")
      << QStringLiteral("         doc_notafiscal,docnum,docbancod,docag,doccc,docsta,")
      << QStringLiteral("         f_atraso(docdbai, docdvenc, docdpag ) as atraso,")
      << QStringLiteral("         f_calc_juros_total(docempparcod,docdvenc,docv,'J') as juros")
      << QStringLiteral("from doc")
      << QStringLiteral("     join par on docdevparcod=parcod")
      << QStringLiteral("     join tc on tccod=doctccod")
      << QStringLiteral("where doctipo in ('CRC','CRO') and docsta not in ('RN','EX') ")
      << QStringLiteral("      and doc_cart_codigo = 1");
    m.filtrosTitulos(empresa, rca, f);
    // doccod is grouped by though not selected, so two titles alike in every visible column stay
    // two rows. The filters must be added before this line, since they belong to the where clause.
    m << QStringLiteral("group by docempparcod,docdvenc,doccod,docv,parcod,pardes,parfone,")
      << QStringLiteral("tctdoc,docdlan,doc_notafiscal,docnum,docbancod,")
      << QStringLiteral("docag,doccc,docsta,atraso");
    m.ordem(OrdensTitulosRCA(), f);
    return m.resultado;
}

// Totals the titles by charge type. Each amount is rounded before it is summed, so the total
// matches the rounded amounts: two titles of 10.004 give 20.00, where rounding the sum would give
// 20.01. The order is fixed, largest total first, and the filter's order is not used.
TFiltroSQL SQLTitulosPorCobrancaRCA(int empresa, int rca, const TFiltroPaginaRCA &f)
{
    TMontagemSQL m;
    m << QStringLiteral("select")
      << QStringLiteral("tccod,tcdes,tctdoc,sum(round(docv,2)) as valor,")
      << QStringLiteral("sum(round(f_calc_juros_total(docempparcod,docdvenc,docv,'J'),2)) as juros")
      << QStringLiteral("from doc")
      << QStringLiteral("join par on docdevparcod=parcod")
      << QStringLiteral("join tc on tccod=doctccod")
      << QStringLiteral("where doctipo in ('CRC','CRO') and docsta not in ('RN','EX')");
    m.filtrosTitulos(empresa, rca, f);
    m << QStringLiteral("group by tccod,tcdes,tctdoc") << QStringLiteral("order by valor desc");
    return m.resultado;
}

// The notes are tied to the representative through the customer's clircaparcod, not through the
// note's own nfrcaparcod, which is only shown. A note whose items have no value totals 0 instead
// of null.
TFiltroSQL SQLDevolucoesRCA(int empresa, int rca, const TFiltroPaginaRCA &f)
{
    TMontagemSQL m;
    m << QStringLiteral("select nfrcaparcod,nfnum,nfserie,nfdtemi,parcod,pardes,")
      << QStringLiteral("case when sum(round(nfivl,2)) is null then 0 else sum(round(nfivl,2)) end as valor")
      << QStringLiteral("from nf")
      << QStringLiteral("join nfi on nfinfcod = nfcod")
      << QStringLiteral("join opnf on nfopnfcod=opnfcod and opnftopnfcod='DC' and opnfsta<>'C'");
    m << QStringLiteral("and nfsta<>'EX' and nfempparcod = ") + m.valor(empresa);
    m << QStringLiteral("join cli on clircaparcod=") + m.valor(rca) + QStringLiteral(" and cliparcod=nfparcod ")
      << QStringLiteral("join par on nfparcod=parcod");
    // There is no where clause: this condition extends the "on" of the last join. That filters
    // rows only because the join is an inner one, and a further join must be added before this
    // call.
    m.periodo(DatasDevolucoesRCA(), f);
    m << QStringLiteral("group by nfrcaparcod,nfnum,nfserie,nfdtemi,parcod,pardes");
    m.ordem(OrdensDevolucoesRCA(), f);
    return m.resultado;
}

namespace {

// Common statement for exchanges and bonuses: the subquery adds up the chosen value column per
// note, and the outer select adds the customer's phone. valor and tipo are pasted into the SQL, so
// they must be program literals. The left join keeps a note whose customer has no row in par.
TFiltroSQL faturamento(const QString &valor, const QString &tipo, const QList<TOpcaoFiltroRCA> &datas, int empresa, int rca,
                       const TFiltroPaginaRCA &f)
{
    TMontagemSQL m;
    m << QStringLiteral("select v.*,pardddfone,parfone ")
      << QStringLiteral("from (   ")
      << QStringLiteral("select  ")
      << QStringLiteral("fat_nf_cod,fat_nf_num,fat_nf_serie,fat_par_cod,fat_par_des,sum(") + valor +
             QStringLiteral(") as fat_vl,fat_opnf_tipo,fat_emp_cod,fat_rca_cod, ")
      << QStringLiteral("fat_nf_dtemi,fat_nf_dtlan,fat_nf_dtsai  ")
      << QStringLiteral("from sd.vw_fat  ")
      << QStringLiteral("group by fat_nf_cod,fat_par_cod,fat_par_des,fat_nf_num,fat_nf_serie,fat_opnf_tipo,fat_emp_cod,fat_rca_cod, ")
      << QStringLiteral("fat_nf_dtemi,fat_nf_dtlan,fat_nf_dtsai ")
      << QStringLiteral(") as v ")
      << QStringLiteral("left join par on parcod=fat_par_cod");
    // Company and representative become :0 and :1, and the period, if there is one, :2 and :3.
    const QString e = m.valor(empresa);
    const QString r = m.valor(rca);
    // The conditions stand outside the subquery, so they can name only columns that it returns.
    m << QStringLiteral("where fat_opnf_tipo='") + tipo + QStringLiteral("' and fat_emp_cod=") + e + QStringLiteral(" and fat_rca_cod=") + r +
             QStringLiteral(" ");
    m.periodo(datas, f);
    m.ordem(OrdensFaturamentoRCA(), f);
    return m.resultado;
}

} // namespace

TFiltroSQL SQLTrocasRCA(int empresa, int rca, const TFiltroPaginaRCA &f)
{
    // The value column and the type belong together: fat_vl_tr is summed for the notes of type
    // 'TR', as fat_vl_bo is for 'BO' in SQLBonificacoesRCA.
    return faturamento(QStringLiteral("fat_vl_tr"), QStringLiteral("TR"), DatasTrocasRCA(), empresa, rca, f);
}

TFiltroSQL SQLBonificacoesRCA(int empresa, int rca, const TFiltroPaginaRCA &f)
{
    return faturamento(QStringLiteral("fat_vl_bo"), QStringLiteral("BO"), DatasBonificacoesRCA(), empresa, rca, f);
}

TFiltroSQL SQLCobrancaCarteiraRCA(int empresa, int rca, const TFiltroPaginaRCA &f)
{
    TMontagemSQL m;
    m << QStringLiteral("select ");
    // Each name brings its own comma except the last, so a new column must go before f_atraso.
    for (const char *c : {"creceb_emp_cod, ", "creceb_sta, ", "creceb_dtemi, ", "creceb_dtlan, ", "creceb_dtvenc, ", "creceb_docnum, ",
                          "cli.parcod, ", "cli.pardes, ", "cli.parfone, ", "creceb_tc_tdoc, ", "creceb_tc_cod, ", "creceb_tc_des, ",
                          "creceb_vl, ", "creceb_vljuros as juros, ", "creceb_vlatual, ",
                          "f_atraso(creceb_dtbai,creceb_dtvenc,creceb_dtpag) as atraso "})
        m << QString::fromLatin1(c);
    m << QStringLiteral("from sd.vw_creceb ") << QStringLiteral("join par cli on cli.parcod=creceb_dev_cod ") << QStringLiteral("where 1=1 ");
    m << QStringLiteral("and creceb_emp_cod=") + m.valor(empresa) + QStringLiteral(" ");
    m << QStringLiteral("and creceb_dev_cod=") + m.valor(rca) + QStringLiteral(" ");
    // Optional conditions follow the fixed ones, and the order must come last, because no
    // condition may follow "order by".
    m.opcao(SituacoesCobrancaRCA(), f.situacao);
    m.periodo(DatasCobrancaRCA(), f);
    m.codigo(QStringLiteral("creceb_dev_cod"), f.cliente);
    m.codigo(QStringLiteral("creceb_tc_cod"), f.cobranca);
    m.ordem(OrdensCobrancaRCA(), f);
    return m.resultado;
}
