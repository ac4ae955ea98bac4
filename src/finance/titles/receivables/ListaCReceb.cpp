/*
 * Turns the list's filters into one parameterised SELECT, runs it and words the summary line.
 * MontarConsultaCReceb touches no database: it returns the text with its values, which
 * SelecionarCReceb binds on the connection it receives and reads into rows while adding up their
 * total. Since building and running are apart, the query can be built on one thread and run on
 * another, as TThreadSelecionar does. Text and values have to stay in step: a placeholder's number
 * is its value's position in the list.
 */
#include "finance/titles/receivables/ListaCReceb.h"

#include "framework/db/Consulta.h"
#include "framework/search/PadraoPesquisa.h"

namespace {

// Builds the text and its values together, so the placeholders keep the values' order.
class MontagemCReceb {
public:
    QString sql;
    QVariantList valores;

    // Appends the value and returns its placeholder, numbered from zero: the company, bound first,
    // becomes :0 and a period after it :1 and :2.
    QString param(const QVariant &v)
    {
        valores << v;
        return QStringLiteral(":%1").arg(valores.size() - 1);
    }
    void linha(const QString &texto) { sql += texto + u'\n'; }
    // "and <expr> like '%text%'", the text found literally.
    void contem(const QString &expressao, const QString &texto)
    {
        // A blank filter adds nothing. The % at both ends finds the text anywhere, so 12 finds
        // 0123; where case must not count, the caller uppercases both sides.
        if (texto.trimmed().isEmpty()) return;
        linha(QStringLiteral("and ") + expressao + QStringLiteral(" like ") + param(u'%' + EscaparLike(texto.trimmed()) + u'%'));
    }
    void igual(const QString &coluna, int codigo)
    {
        // Zero or less means the filter is off.
        if (codigo > 0) linha(QStringLiteral("and ") + coluna + QStringLiteral(" = ") + param(codigo));
    }
    template <class T>
    void faixa(const QString &expressao, const std::optional<T> &min, const std::optional<T> &max)
    {
        // The bounds are independent and inclusive. An absent one leaves its side open, while a
        // typed zero still filters.
        if (min) linha(QStringLiteral("and ") + expressao + QStringLiteral(" >= ") + param(QVariant::fromValue(*min)));
        if (max) linha(QStringLiteral("and ") + expressao + QStringLiteral(" <= ") + param(QVariant::fromValue(*max)));
    }
};

} // namespace

TFiltroSQL MontarConsultaCReceb(const TFiltroCReceb &f)
{
    MontagemCReceb m;
    m.linha(QStringLiteral("select cast('' as varchar(1)) as chk, docempparcod, doccod, doctipo, docsta, docnum, tctdoc, doctccod,"
                           " docdvenc, docv, pardes, docdpag, docdevparcod"));
    // par and tc are inner joins, so a document needs a party and a charge type to be listed. The
    // left joins serve the filters below and keep documents whose party has no city, customer,
    // place, route or supplier row.
    m.linha(QStringLiteral("from doc join par on docdevparcod = parcod join tc on doctccod = tccod left join mun on muncod = parmuncod"
                           " left join cli on cliparcod = docdevparcod left join loc on cliloccod = loccod"
                           " left join rota on locrotacod = rotacod left join forn on forparcod = docdevparcod"));
    m.linha(QStringLiteral("where doctipo in ('CRC','CRO','CRV')"));
    m.linha(QStringLiteral("and docempparcod = ") + m.param(f.empresa));
    if (!f.qualquerData) {
        // Any value other than 1 falls back to the due date.
        const QString coluna = f.tipoData == 1 ? QStringLiteral("docdlan") : QStringLiteral("docdvenc");
        // one call after the other: the placeholders follow the values' order
        const QString de = m.param(f.de);
        const QString ate = m.param(f.ate);
        // whole days, written so the company's date index serves
        m.linha(QStringLiteral("and (") + coluna + QStringLiteral(" >= cast(") + de + QStringLiteral(" as date) and ") + coluna + QStringLiteral(" < cast(") +
                ate + QStringLiteral(" as date) + 1)"));
    }
    switch (f.situacao) {
    case TSituacaoCReceb::EmAberto: m.linha(QStringLiteral("and docsta in ('LA')")); break;
    case TSituacaoCReceb::Vencidos: m.linha(QStringLiteral("and docsta in ('LA') and docdvenc < current_date")); break;
    case TSituacaoCReceb::AVencer: m.linha(QStringLiteral("and docsta in ('LA') and docdvenc >= current_date")); break;
    case TSituacaoCReceb::Antecipados: m.linha(QStringLiteral("and docsta in ('AN')")); break;
    case TSituacaoCReceb::Recebidos: m.linha(QStringLiteral("and docsta in ('BA')")); break;
    case TSituacaoCReceb::Todos: break;
    }
    m.contem(QStringLiteral("cast(doc_notafiscal as varchar(254))"), f.notaFiscal);
    m.contem(QStringLiteral("docnum"), f.documento);
    m.contem(QStringLiteral("docnn"), f.nossoNumero);
    m.contem(QStringLiteral("upper(doc_arq_remessa)"), f.arqRemessa.toUpper());
    m.faixa(QStringLiteral("cast(coalesce(docv, 0) as numeric(14,4))"), f.valorMin, f.valorMax);
    // Days overdue, never below zero: due five days ago gives 5, due tomorrow gives 0. A minimum
    // of 1 therefore leaves out what is not overdue, while a maximum alone keeps it.
    m.faixa(QStringLiteral("greatest(current_date - cast(docdvenc as date), 0)"), f.diasMin, f.diasMax);
    m.contem(QStringLiteral("upper(docobs)"), f.obs.toUpper());
    m.contem(QStringLiteral("upper(docobsbol)"), f.obsBoleto.toUpper());
    m.igual(QStringLiteral("doctccod"), f.cobranca);
    m.igual(QStringLiteral("doc_conta_id"), f.conta);
    m.igual(QStringLiteral("docdevparcod"), f.parceiro);
    m.igual(QStringLiteral("doc_cart_codigo"), f.carteira);
    m.igual(QStringLiteral("docrcaparcod"), f.vendedor);
    m.igual(QStringLiteral("rotacod"), f.rota);
    m.igual(QStringLiteral("muncod"), f.municipio);
    m.igual(QStringLiteral("cli_cg_codigo"), f.grupo);
    m.igual(QStringLiteral("cliloccod"), f.localidade);
    // A left join without a match gives null, which fails the test. A party registered as both
    // supplier and customer passes under either choice.
    if (f.tipoParceiro == 1) m.linha(QStringLiteral("and forparcod > 0"));
    if (f.tipoParceiro == 2) m.linha(QStringLiteral("and cliparcod > 0"));
    if (!f.tctdoc.isEmpty()) m.linha(QStringLiteral("and tctdoc = ") + m.param(f.tctdoc));
    const QString busca = f.busca.trimmed();
    if (!busca.isEmpty()) {
        // The % comes only at the end, so the search matches the start of a field: 15 finds code
        // 1507 and a due date on the 15th, but not code 2150.
        const QString padrao = EscaparLike(busca.toUpper()) + u'%';
        QStringList ou;
        // Each expression binds its own copy of the pattern, keeping one value per placeholder.
        for (const char *expr : {"cast(docempparcod as varchar)", "cast(doccod as varchar)", "upper(docnum)", "upper(tctdoc)",
                                 "cast(doctccod as varchar)", "to_char(docdvenc, 'DD/MM/YYYY')", "to_char(docv, 'FM999G999G990D00')",
                                 "docsta", "upper(pardes)", "to_char(docdpag, 'DD/MM/YYYY')"})
            ou << QString::fromLatin1(expr) + QStringLiteral(" like ") + m.param(padrao);
        m.linha(QStringLiteral("and (") + ou.join(QStringLiteral(" or ")) + u')');
    }
    return TFiltroSQL{m.sql, m.valores};
}

TResultadoCReceb SelecionarCReceb(TBancoDados *banco, const TFiltroSQL &consulta)
{
    TConsulta q(consulta.sql, banco);
    q.definirParametros(consulta.valores);
    q.abrir();
    TResultadoCReceb r;
    r.linhas.reserve(q.quantidadeLinhas());
    // Column positions are looked up once, before the loop, instead of by name on each row.
    const int cEmp = q.indiceColuna(QStringLiteral("docempparcod")), cCod = q.indiceColuna(QStringLiteral("doccod")),
              cTipo = q.indiceColuna(QStringLiteral("doctipo")), cSta = q.indiceColuna(QStringLiteral("docsta")),
              cNum = q.indiceColuna(QStringLiteral("docnum")), cTdoc = q.indiceColuna(QStringLiteral("tctdoc")),
              cTc = q.indiceColuna(QStringLiteral("doctccod")), cVenc = q.indiceColuna(QStringLiteral("docdvenc")),
              cV = q.indiceColuna(QStringLiteral("docv")), cPar = q.indiceColuna(QStringLiteral("pardes")),
              cPag = q.indiceColuna(QStringLiteral("docdpag")), cDev = q.indiceColuna(QStringLiteral("docdevparcod"));
    // A date column may arrive as a timestamp or as a plain date; both end as a QDate, the time
    // dropped.
    const auto data = [&](int c) {
        const QVariant v = q.valor(c);
        return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    };
    for (q.primeiro(); !q.eof(); q.proximo()) {
        TLinhaCReceb l;
        l.empresa = q.valor(cEmp).toInt();
        l.codigo = q.valor(cCod).toInt();
        l.tipo = q.valor(cTipo).toString();
        l.status = q.valor(cSta).toString().trimmed();
        l.numero = q.valor(cNum).toString();
        l.tctdoc = q.valor(cTdoc).toString();
        l.cobranca = q.valor(cTc).toInt();
        l.vencimento = data(cVenc);
        // A null value enters as zero, so the row is listed and the total is unchanged.
        l.valor = q.nulo(cV) ? Decimal() : q.valor(cV).value<Decimal>();
        l.razao = q.valor(cPar).toString();
        l.pagamento = q.nulo(cPag) ? QDate() : data(cPag);
        l.parceiro = q.valor(cDev).toInt();
        r.total += l.valor;
        r.linhas << l;
    }
    return r;
}

QString TextoSumarioCReceb(int quantidade, const Decimal &total)
{
    // The count is padded to two digits: 5 shows as 05, 120 stays 120.
    return QStringLiteral("Qt.Títulos: %1              Total: %2").arg(quantidade, 2, 10, QLatin1Char('0')).arg(total.paraTextoBR(2));
}

bool PermiteRenegociarCReceb(TSituacaoCReceb situacao)
{
    return situacao != TSituacaoCReceb::Antecipados && situacao != TSituacaoCReceb::Recebidos;
}

bool PermiteBaixarCReceb(TSituacaoCReceb situacao) { return situacao != TSituacaoCReceb::Recebidos; }
