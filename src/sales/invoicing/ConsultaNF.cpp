/*
 * Turns the filters of the invoice query into one SQL statement with bound values, totals the rows
 * it yields and has an invoice copied to an order. MontarConsultaNF appends text and values to a
 * single MontagemConsultaNF, whose p() stores a value and returns its placeholder, so typed text
 * reaches the database through the value list. Refused input raises Excecao, and the half-built
 * statement is lost with it. TotalizarConsultaNF reads the result by column names and aliases
 * chosen in that select, so the two change together. SalvarNotaComoPedido stands apart and leaves
 * its work to a database function.
 */
#include "sales/invoicing/ConsultaNF.h"

#include "framework/core/Excecao.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/text/TextoParaValor.h"

#include <QRegularExpression>

namespace {

class MontagemConsultaNF {
public:
    TFiltroSQL r;

    // The number returned is the value's index in r.valores: the first call gives :0, the third
    // :2. A placeholder number written by hand would go wrong as soon as an earlier filter is left
    // empty.
    QString p(const QVariant &v)
    {
        r.valores << v;
        return QStringLiteral(":%1").arg(r.valores.size() - 1);
    }
    void add(const QString &texto) { r.sql += texto; }

    // No code and a typed 0 both come out as 0, which igual and codigos take as no filter.
    static int codigo(const QString &texto, const QString &nome) { return CodigoDigitado(texto, nome).value_or(0); }
    // Blanks around a code, empty parts and zeros are dropped, duplicates are kept: "1,,0, 3"
    // gives 1 and 3. The list can be empty although something was typed.
    static QList<int> codigos(const QString &texto, const QString &nome)
    {
        QList<int> l;
        for (const QString &parte : texto.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (const int c = codigo(parte.trimmed(), nome)) l << c;
        return l;
    }
    static Decimal valor(const QString &texto, const QString &nome)
    {
        const QString t = texto.trimmed();
        // Accepts dots in the thousands and a comma before the decimals: 1.234,56 passes, while
        // 12a and 1,2,3 raise. Checking before the conversion lets the message name the field and
        // quote the text.
        static const QRegularExpression numero(QStringLiteral("^-?[0-9.]*(,[0-9]*)?$"));
        if (!numero.match(t).hasMatch()) throw Excecao(QStringLiteral("%1 \"%2\" não é um valor válido").arg(nome, t));
        return TextoParaValor(t);
    }
    static QString like(const QString &texto)
    {
        QString t = texto.trimmed();
        // The backslash has to be doubled first; done last, it would double the ones just put
        // before % and _. 50%_a becomes 50\%\_a, so both signs are matched as themselves.
        t.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('%'), QLatin1String("\\%")).replace(QLatin1Char('_'), QLatin1String("\\_"));
        return QLatin1Char('%') + t + QLatin1Char('%');
    }
    // " and <coluna> = :n" for a typed code
    void igual(const QString &coluna, const QString &texto, const QString &nome)
    {
        if (const int c = codigo(texto, nome)) add(QStringLiteral(" and %1 = %2").arg(coluna, p(c)));
    }
    // " and exists (select 1 from nfi ... <condition>)": an invoice once whatever its items
    void item(const QString &condicao) { add(QStringLiteral(" and exists (select 1 from nfi i where i.nfinfcod = nf.nfcod and %1)").arg(condicao)); }
};

} // namespace

// The text is appended in the order SQL needs: joins, where, conditions, order by. A new filter
// that needs a join has to be placed above the where 1=1, and its condition below it.
TFiltroSQL MontarConsultaNF(const TFiltrosConsultaNF &f, int funcionario)
{
    MontagemConsultaNF m;
    // every typed value is checked before any SQL
    const QList<int> empresas = MontagemConsultaNF::codigos(f.empresas, QStringLiteral("Empresa"));
    if (empresas.isEmpty()) throw Excecao(QStringLiteral("Informe a empresa."));
    for (int e : empresas)
        if (!ExisteRegistro(QStringLiteral("select 1 from usuemp where usuempfunparcod = :0 and usuempempparcod = :1"), {funcionario, e}))
            throw Excecao(QStringLiteral("O usuário não tem acesso à empresa %1.").arg(e));
    if (!f.qualquerData && (!f.de.isValid() || !f.ate.isValid())) throw Excecao(QStringLiteral("Informe o período."));

    // the names of the registering user, driver, representative, carrier and canceller come
    // from left joins on par (its key): a scalar subselect per name ran once per listed
    // invoice, five lookups a row, most of a month's time on the server
    m.add(QStringLiteral(
        "select nf.nfcod, nf.nfnum, nf.nfempparcod, nf.nfserie, nf.nfparcod, nf.nfsta, nf.nfdtemi, nf.nfdtsai, nf.nfcadhorario, nf.nfopnfcod, "
        "nf.nfvl, nf.nfbcicms as bcicms, nf.nfvlicms as vlicms, nf.nfbcicmsst as bcicmsst, nf.nfvlicmsst as vlicmsst, nf.nfvlpro, "
        "nf.nfvlfrete as frete, nf.nfvlseguro as seguro, nf.nfvloutrasdesp as outrasdesp, nf.nfvlipi as vlipi, nf.nfvlisento as isento, "
        "nf.nfvloutros as outros, nf.nftipofrete, nf.nfpesobruto, nf.nfpesoliq, nf.nfvol, nf.nfcadusuparcod, "
        "cad.pardes as cadusupardes, nf.nfvldesc as desc, opnftopnfcod, "
        "cast(nf.nfobs as varchar(254)) as nfobs, opnfdes, par.parierg, par.parcnpjcpf, par.parfan, par.pardes, tccod, tcdes, plpgcod, plpgdes, "
        "nf.nfcarcod, nf.nfpvcod, nf.nfpccod, mot.pardes as motpardes, nf.nfmotparcod, nfe.nfechave, "
        "nf.nfrcaparcod, nf.nftranspcod, rca.pardes as rca_des, transp.pardes as transp_des, nfe.nfecancusuparcod, "
        "canc.pardes as cancpardes, nfe.nfecancdthorario, nfe.nfecancmotivo, "
        "(select cast(string_agg(cast(d.nfnum as text), ', ' order by d.nfnum) as varchar(254)) from nf d where d.nfdevolnfcod = nf.nfcod) "
        "as notas_devolvidas, nfe.nfesituacao "
        "from nf join opnf on nf.nfopnfcod = opnfcod and (coalesce(opnftopnfcod, '') <> 'AJ') join par on par.parcod = nf.nfparcod "
        "left join nfe on nfenfcod = nf.nfcod left join cli on cliparcod = nf.nfparcod "));
    const QString uf = f.uf.trimmed().toUpper();
    if (f.comboUF > 0 && !uf.isEmpty()) {
        // The join is inner, so a party without a city drops out even when comboUF asks for a
        // different state. When this filter is used uf takes :0 and the companies :1; otherwise
        // the companies take :0.
        const QString municipio = f.natureza == 1 ? QStringLiteral("cli.climuncodent") : QStringLiteral("par.parmuncod");
        m.add(QStringLiteral("join mun on %1 = muncod and munufsigla %2 %3 ").arg(municipio, f.comboUF == 1 ? QStringLiteral("=") : QStringLiteral("<>"), m.p(uf)));
    }
    m.add(QStringLiteral("left join tc on tccod = nf.nftccod left join plpg on plpgcod = nf.nfplpgcod "
                         "left join par cad on cad.parcod = nf.nfcadusuparcod left join par mot on mot.parcod = nf.nfmotparcod "
                         "left join par rca on rca.parcod = nf.nfrcaparcod left join par transp on transp.parcod = nf.nftranspcod "
                         "left join par canc on canc.parcod = nfe.nfecancusuparcod where 1=1"));
    m.add(QStringLiteral(" and nf.nfempparcod = any(cast(%1 as integer[]))").arg(m.p(ArrayInteirosSQL(empresas))));
    static const char *const naturezas[] = {" and opnfnat in ('E')", " and opnfnat in ('S')", " and opnfnat in ('E','S')"};
    // The clamp keeps the index inside the table: -1 reads entry 0 and 7 reads entry 2. The tables
    // below are read the same way, so one that gains an entry needs its upper limit raised too.
    m.add(QString::fromLatin1(naturezas[qBound(0, f.natureza, 2)]));
    if (!f.qualquerData) {
        const QString de = m.p(f.de), ate = m.p(f.ate);   // one after the other: bound in this order
        const int tipoData = qBound(0, f.tipoData, 2);
        // The range ends before the day after ate: for 1 to 31 March it takes times before 1 April
        // 00:00, so an invoice registered on the 31st at 18:30 is included.
        if (tipoData == 0) // the launch day: the range of the registration time itself, read through the index on (company, registration time)
            m.add(QStringLiteral(" and (nf.nfcadhorario >= cast(%1 as date) and nf.nfcadhorario < cast(%2 as date) + 1)").arg(de, ate));
        else
            m.add(QStringLiteral(" and (%1 between %2 and %3)").arg(QLatin1String(tipoData == 1 ? "nf.nfdtemi" : "nf.nfdtsai"), de, ate));
    }
    // An invoice with a null value counts as 0, so it passes a filter for less than 100 instead of
    // being lost to a null comparison.
    const QString valorNota = QStringLiteral("coalesce(nf.nfvl, 0)");
    // With comparison 2 the second value alone is enough: an empty first bound becomes 0, so 500
    // in valor2 selects 0 to 500.
    if (!f.valor1.trimmed().isEmpty() || (f.comparacaoValor == 2 && !f.valor2.trimmed().isEmpty())) {
        const Decimal v1 = MontagemConsultaNF::valor(f.valor1.isEmpty() ? QStringLiteral("0") : f.valor1, QStringLiteral("Valor"));
        if (f.comparacaoValor == 0) m.add(QStringLiteral(" and %1 >= %2").arg(valorNota, m.p(QVariant::fromValue(v1))));
        else if (f.comparacaoValor == 1) m.add(QStringLiteral(" and %1 < %2").arg(valorNota, m.p(QVariant::fromValue(v1))));
        else {
            const Decimal v2 = MontagemConsultaNF::valor(f.valor2.isEmpty() ? QStringLiteral("0") : f.valor2, QStringLiteral("Valor"));
            const QString a = m.p(QVariant::fromValue(v1)), b = m.p(QVariant::fromValue(v2));
            m.add(QStringLiteral(" and %1 between %2 and %3").arg(valorNota, a, b));
        }
    }
    // A null nfsta meets neither of the first two conditions, so such an invoice shows up only
    // with the third entry.
    static const char *const mostrar[] = {" and nf.nfsta <> 'EX'", " and nf.nfsta = 'EX'", ""};
    m.add(QString::fromLatin1(mostrar[qBound(0, f.mostrar, 2)]));
    m.igual(QStringLiteral("nf.nfcarcod"), f.carregamento, QStringLiteral("Carregamento"));
    m.igual(QStringLiteral("nf.nfnum"), f.numero, QStringLiteral("Número"));
    if (!f.serie.trimmed().isEmpty()) m.add(QStringLiteral(" and nf.nfserie = %1").arg(m.p(f.serie.trimmed().toUpper())));
    m.igual(QStringLiteral("nf.nfparcod"), f.parceiro, QStringLiteral("Parceiro"));
    if (const QList<int> ops = MontagemConsultaNF::codigos(f.operacoes, QStringLiteral("Operação")); !ops.isEmpty())
        m.add(QStringLiteral(" and nf.nfopnfcod = any(cast(%1 as integer[]))").arg(m.p(ArrayInteirosSQL(ops))));
    QStringList tipos;
    for (const QString &t : f.tiposOperacao.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!t.trimmed().isEmpty()) tipos << t.trimmed().toUpper();
    if (!tipos.isEmpty()) {
        QStringList marcadores;
        // Each type gets a placeholder of its own: two types bound after three values give in (:3,
        // :4).
        for (const QString &t : tipos) marcadores << m.p(t);
        m.add(QStringLiteral(" and opnftopnfcod in (%1)").arg(marcadores.join(QStringLiteral(", "))));
    }
    if (!f.especie.trimmed().isEmpty()) m.add(QStringLiteral(" and nf.nfespecie = %1").arg(m.p(f.especie.trimmed().toUpper())));
    // With a code typed, this condition and the next one drop invoices whose party has no cli row,
    // although cli is left joined.
    m.igual(QStringLiteral("cli.cli_cg_codigo"), f.grupoCliente, QStringLiteral("Grupo Cliente"));
    m.igual(QStringLiteral("cli.cli_av_codigo"), f.areaVenda, QStringLiteral("Área Venda"));
    m.igual(QStringLiteral("nf.nfpvcod"), f.pedido, QStringLiteral("Pedido"));
    m.igual(QStringLiteral("nf.nfrcaparcod"), f.rca, QStringLiteral("R.C.A."));
    m.igual(QStringLiteral("nf.nfrcaauxparcod"), f.rcaAlt, QStringLiteral("R.C.A. Alt."));
    // Product, packing and CFOP are separate exists conditions, so when several are filled in,
    // different items of one invoice may satisfy them.
    if (const int pro = MontagemConsultaNF::codigo(f.produto, QStringLiteral("Produto"))) m.item(QStringLiteral("i.nfiprocod = %1").arg(m.p(pro)));
    if (const int uve = MontagemConsultaNF::codigo(f.embalagem, QStringLiteral("Embalagem"))) m.item(QStringLiteral("i.nfiuvecod = %1").arg(m.p(uve)));
    if (const int lote = MontagemConsultaNF::codigo(f.lote, QStringLiteral("Lote")))
        m.add(QStringLiteral(" and exists (select 1 from nfilote l where l.nfilotenfcod = nf.nfcod and l.nfilotelotecod = %1)").arg(m.p(lote)));
    m.igual(QStringLiteral("nf.nfdevolnum"), f.devolNumero, QStringLiteral("Número da nota devolvida"));
    if (!f.devolSerie.trimmed().isEmpty()) m.add(QStringLiteral(" and nf.nfdevolserie = %1").arg(m.p(f.devolSerie.trimmed().toUpper())));
    m.igual(QStringLiteral("nf.nftccod"), f.cobranca, QStringLiteral("Cobrança"));
    m.igual(QStringLiteral("nf.nfplpgcod"), f.plano, QStringLiteral("Plano"));
    if (const int cfop = MontagemConsultaNF::codigo(f.cfop, QStringLiteral("CFOP"))) m.item(QStringLiteral("i.nficfopcod = %1").arg(m.p(cfop)));
    for (const auto &[texto, coluna] : {std::pair<QString, QString>{f.instituicao, QStringLiteral("cliendinstituicao")},
                                       {f.investidor, QStringLiteral("cliendinvestidor")}}) {
        if (texto.trimmed().isEmpty() || texto.trimmed() == QLatin1String("Todos")) continue;
        // One address row of the party containing the text is enough, whatever the letter case,
        // and exists keeps the invoice to one row when several match.
        m.add(QStringLiteral(" and exists (select 1 from cliend e where e.cliendcliparcod = nf.nfparcod and cast(trim(e.%1) as varchar) ilike %2)")
                  .arg(coluna, m.p(MontagemConsultaNF::like(texto))));
    }
    m.igual(QStringLiteral("nf.nftranspcod"), f.transportadora, QStringLiteral("Transportadora"));
    // Entry 1 accepts nulls, so an invoice without an nfe row, whose nfe columns the left join
    // leaves null, is listed there. Entries 2 to 7 each ask for some column that isn't empty,
    // which such an invoice can't meet.
    static const char *const situacoes[] = {
        "",
        " and ((nfe_infprot_nprot = '' or nfe_infprot_nprot is null) and (nfe_infinut_nprot = '' or nfe_infinut_nprot is null) and "
        "(nfe_infdeneg_nprot = '' or nfe_infdeneg_nprot is null))",
        " and (nfe_infprot_nprot <> '') and (nfe_infcanc_nprot = '' or nfe_infcanc_nprot is null)",
        " and (nfe_infcanc_nprot <> '')",
        " and (nfe_infdeneg_nprot <> '')",
        " and (nfe_infinut_nprot <> '')",
        " and (coalesce(nfe_infprot_nprot, '') = '' and nfechave_fsda <> '')",
        " and (coalesce(nfe_infprot_nprot, '') = '' and nfe_dpec_nregdpec <> '')"};
    m.add(QString::fromLatin1(situacoes[qBound(0, f.situacaoReceita, 7)]));
    // Entry 0 is a filter as well: operations whose opnfsta is none of the three values stay out.
    static const char *const status[] = {" and opnfsta in ('GC','C','G')", " and opnfsta in ('GC','C')", " and opnfsta in ('GC','G')",
                                         " and opnfsta in ('G','C')",      " and opnfsta in ('G')",       " and opnfsta in ('GC')",
                                         " and opnfsta in ('C')"};
    m.add(QString::fromLatin1(status[qBound(0, f.statusOperacoes, 6)]));
    if (f.nfDevolvida == 1) m.add(QStringLiteral(" and exists (select 1 from nf d where d.nfdevolnfcod = nf.nfcod)"));
    else if (f.nfDevolvida == 2) m.add(QStringLiteral(" and not exists (select 1 from nf d where d.nfdevolnfcod = nf.nfcod)"));
    if (!f.nota1.trimmed().isEmpty() || (f.comparacaoNotas == 2 && !f.nota2.trimmed().isEmpty())) {
        // Unlike in igual, a 0 is bound here: with comparison 2, an empty nota1 and 500 in nota2,
        // the range is 0 to 500.
        const int n1 = MontagemConsultaNF::codigo(f.nota1, QStringLiteral("Notas"));
        if (f.comparacaoNotas == 0) m.add(QStringLiteral(" and nf.nfnum >= %1").arg(m.p(n1)));
        else if (f.comparacaoNotas == 1) m.add(QStringLiteral(" and nf.nfnum < %1").arg(m.p(n1)));
        else {
            const int n2 = MontagemConsultaNF::codigo(f.nota2, QStringLiteral("Notas"));
            const QString a = m.p(n1), b = m.p(n2);
            m.add(QStringLiteral(" and nf.nfnum between %1 and %2").arg(a, b));
        }
    }
    if (const int forn = MontagemConsultaNF::codigo(f.fornecedor, QStringLiteral("Fornecedor"))) {
        const QString a = m.p(forn), b = m.p(f.tipoFornecedor == 1 ? QStringLiteral("A") : QStringLiteral("P"));
        // The inner exists reads the product through i, the alias item() gives to nfi, so this
        // condition has a meaning only inside that wrapper.
        m.item(QStringLiteral("exists (select 1 from fpe where fpeprocod = i.nfiprocod and fpeforparcod = %1 and fpetipo = %2)").arg(a, b));
    }
    static const char *const ordens[] = {"nf.nfcadhorario", "nf.nfdtemi", "nf.nfdtsai", "nf.nfparcod", "nf.nfcarcod"};
    // A column name can't be bound, so it comes from the fixed table. desc applies to that column
    // alone; nf.nfcod settles ties, so invoices with equal values keep a steady order.
    m.add(QStringLiteral(" order by %1%2, nf.nfcod").arg(QString::fromLatin1(ordens[qBound(0, f.ordem, 4)]), f.crescente ? QString() : QStringLiteral(" desc")));
    return m.r;
}

QString TTotaisConsultaNF::texto() const
{
    // The first arg replaces %1 with the count; the call with two texts then fills the lowest
    // markers left, %2 and %3.
    return QStringLiteral("Numero de Notas: %1   Valor Venda (Produtos): %2   Valor Total: %3")
        .arg(notas)
        .arg(valorProdutos.paraTextoBR(2), valorTotal.paraTextoBR(2));
}

TTotaisConsultaNF TotalizarConsultaNF(TDataSet &q)
{
    TControlesDesabilitados parado(q);
    TTotaisConsultaNF t;
    Decimal descontos;
    for (q.primeiro(); !q.eof(); q.proximo()) {
        ++t.notas;
        t.valorProdutos += q.campo(QStringLiteral("nfvlpro")).decimal();
        t.isento += q.campo(QStringLiteral("isento")).decimal();
        t.outros += q.campo(QStringLiteral("outros")).decimal();
        t.valorTotal += q.campo(QStringLiteral("nfvl")).decimal();
        // What is added up here comes off the total to give liquido: 1000.00 with 50.00 of vlipi,
        // 30.00 of vlicmsst and 20.00 of frete leaves 900.00.
        descontos += q.campo(QStringLiteral("vlipi")).decimal() + q.campo(QStringLiteral("vlicmsst")).decimal() + q.campo(QStringLiteral("frete")).decimal() +
                     q.campo(QStringLiteral("seguro")).decimal() + q.campo(QStringLiteral("outrasdesp")).decimal();
    }
    // Rounded once, after the sum: three rows of 0.004 give 0.012 and so 0.01, where rounding each
    // row would give 0.00.
    t.valorProdutos = t.valorProdutos.arredondado(2);
    t.liquido = (t.valorTotal - descontos).arredondado(2);
    // The pass left the cursor at the end; the row that was current before it isn't restored.
    q.primeiro();
    return t;
}

TResultadoSalvarComo SalvarNotaComoPedido(int nfcod, int funcionario)
{
    const auto r = AbrirConsulta(QStringLiteral("select * from f_nf_salvar_como(:0,:1)"), {nfcod, funcionario});
    TResultadoSalvarComo s;
    // No row leaves the defaults, order 0 and an empty message.
    if (r->vazia()) return s;
    s.pedido = r->inteiro(QStringLiteral("pedido"));
    s.mensagem = r->texto(QStringLiteral("mensagem"));
    return s;
}
