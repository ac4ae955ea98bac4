/*
 * Builds the SQL that lists prospects and their carried-out visits, and removes checked prospects
 * from the customer register. One condition text defines a prospect for both the list and the
 * removal, so a row is judged by the same rule when shown and when deleted. The removal runs as
 * one transaction: each customer row is locked, tested again, then kept, made inactive or deleted,
 * depending on its documents and its CPF/CNPJ. The sort captions and the sort columns are two
 * lists tied together only by position.
 */
#include "commercial/portfolio/AdministracaoProspect.h"

#include "commercial/portfolio/CodigosCarteira.h"
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/search/PadraoPesquisa.h"
#include "registers/parties/customers/ExclusaoFilhosCliente.h"

namespace {

// A customer of sales area 1 that no invoice, order, purchase order, receivable or payable,
// or finance document names ("a" the alias of cli).
QString condicaoProspect(const QString &a)
{
    // The alias ties each subquery to the outer row; one matching row in any of the five tables is
    // enough to disqualify the customer. The text starts without "and" and ends with a space, so
    // callers can put it after "where" or "and" and append further conditions.
    const QString c = a + QStringLiteral(".cliparcod");
    return a + QStringLiteral(".cli_av_codigo = 1 ") + QStringLiteral("and not exists (select 1 from nf where nfparcod = ") + c +
           QStringLiteral(") and not exists (select 1 from pv where pvcliparcod = ") + c +
           QStringLiteral(") and not exists (select 1 from pc where pcforparcod = ") + c +
           QStringLiteral(") and not exists (select 1 from cpr where cprparcod = ") + c +
           QStringLiteral(") and not exists (select 1 from doc where docdevparcod = ") + c + QStringLiteral(") ");
}

// Same positions as OrdensProspect: index 3 is "Data Ult. Compra" there and cliducomp here. A
// change in one list needs the same change in the other. "pardes" and "ramo" are output names of
// the select, so renaming those would break the sort.
const char *const kColunasOrdemProspect[] = {"cliparcod", "pardes", "cli_cabecas_gado", "cliducomp", "ramo", "mundes", "munufsigla", "locdes"};

} // namespace

// The position of a caption is the value SQLSelecaoProspect receives as f.ordem.
QStringList OrdensProspect()
{
    // "Valor Acumulado" and "Qtde Dias de Atraso" of the portfolio's list have no column here
    return {QStringLiteral("Código"),           QStringLiteral("Razão"),     QStringLiteral("Qtde. Animais"), QStringLiteral("Data Ult. Compra"),
            QStringLiteral("Ramo de Atividade"), QStringLiteral("Município"), QStringLiteral("UF"),            QStringLiteral("Localidade")};
}

// Text and values grow together: each value is registered as its mark is written, so a condition
// moved in the text must take its value along.
TFiltroSQL SQLSelecaoProspect(const TFiltroProspect &f)
{
    TFiltroSQL r;
    auto valor = [&r](const QVariant &v) { return ParametroSQL(r.valores, v); };
    // Adds the condition only when a code comes back; a filter without one leaves the statement as
    // it was. The trailing space separates the next fragment.
    auto codigo = [&](const QString &antes, const QString &digitado, const char *campo) {
        if (const auto c = CodigoCarteira(digitado, QString::fromUtf8(campo))) r.sql += antes + valor(*c) + u' ';
    };
    // par is joined twice: c is the customer's own record, r that of the main seller.
    r.sql = QStringLiteral("select cast(' ' as char(1)) as check, cliparcod, c.pardes as pardes, cast(r.pardes as varchar(254)) as vendedor, "
                           "cast(locdes as varchar(254)) as locdes, mundes, munufsigla, cast(rades as varchar(54)) as ramo, cli_cabecas_gado, "
                           "cliracod, cli_av_codigo, cliloccod, c.parcnpjcpf "
                           "from cli join par c on cliparcod = c.parcod ");
    // The inner join itself is the filter: only customers having this seller among their clirca
    // rows remain.
    if (const auto alt = CodigoCarteira(f.vendedorAlternativo, QStringLiteral("Vendedor (Alternativo)")))
        r.sql += QStringLiteral("join clirca on cliparcod = clircacliparcod and clircarcaparcod = ") + valor(*alt) + u' ';
    // the municipality of the chosen address; a customer without one is listed unless a
    // municipality or a state is asked for
    const auto mun = CodigoCarteira(f.municipio, QStringLiteral("Município"));
    const QString uf = UFCarteira(f.uf);
    // Both conditions go into the join, not the where; the inner join is what then drops customers
    // of another municipality or state.
    r.sql += (mun || !uf.isEmpty()) ? QStringLiteral("join mun on ") : QStringLiteral("left join mun on ");
    if (mun) r.sql += QStringLiteral("muncod = ") + valor(*mun) + QStringLiteral(" and ");
    if (!uf.isEmpty()) r.sql += QStringLiteral("munufsigla = ") + valor(uf) + QStringLiteral(" and ");
    r.sql += f.enderecoEntrega ? QStringLiteral("muncod = climuncodent ") : QStringLiteral("muncod = c.parmuncod ");
    // Left joins, so a prospect without activity, locality or main seller is still listed.
    r.sql += QStringLiteral("left join ra on racod = cliracod left join loc on loccod = cliloccod left join par r on r.parcod = clircaparcod ");
    r.sql += QStringLiteral("where ") + condicaoProspect(QStringLiteral("cli"));
    codigo(QStringLiteral("and cliparcod = "), f.cliente, "Cliente");
    codigo(QStringLiteral("and clircaparcod = "), f.vendedor, "Vendedor");
    codigo(QStringLiteral("and cli_cg_codigo = "), f.grupo, "Grupo");
    if (!f.qualquerData) {
        r.sql += QStringLiteral("and c.pardcad >= ") + valor(f.de);
        // Stops before the day after the last one, so the whole last day counts: up to 31/01
        // becomes < 01/02, which also takes in a registration with a time on the 31st.
        r.sql += QStringLiteral(" and c.pardcad < ") + valor(f.ate.addDays(1)) + u' ';
    }
    codigo(QStringLiteral("and cliloccod = "), f.localidade, "Localidade");
    const QString animaisDe = f.animaisDe.trimmed(), animaisAte = f.animaisAte.trimmed();
    const bool entre = f.faixaAnimais == TFaixaAnimaisProspect::Entre;
    // The second value matters only for Entre, where either one switches the filter on: empty and
    // 50 gives between 0 and 50.
    if (!animaisDe.isEmpty() || (entre && !animaisAte.isEmpty())) {
        // an empty value counts 0
        auto numero = [](const QString &t) {
            Decimal d;
            if (!t.isEmpty() && !ValorDigitadoCarteira(t, d)) throw Excecao(QStringLiteral("O valor informado em \"Qtde de Animais\" não é válido."));
            return QVariant::fromValue(d);
        };
        // A customer with no head count compares as 0, so "below 10" lists it too.
        r.sql += QStringLiteral("and cast(coalesce(cli_cabecas_gado, 0) as numeric(14,4))");
        if (f.faixaAnimais == TFaixaAnimaisProspect::Inferior) r.sql += QStringLiteral(" < ") + valor(numero(animaisDe)) + u' ';
        else if (entre) {
            // one mark after the other: the values bind in the order the marks take in the text
            r.sql += QStringLiteral(" between ") + valor(numero(animaisDe));
            r.sql += QStringLiteral(" and ") + valor(numero(animaisAte)) + u' ';
        }
        else r.sql += QStringLiteral(" >= ") + valor(numero(animaisDe)) + u' ';
    }
    // Told apart by length alone: an empty document lists under CPF, a null one under neither.
    if (f.tipoPessoa == TTipoPessoaProspect::CPF) r.sql += QStringLiteral("and length(c.parcnpjcpf) <= 11 ");
    else if (f.tipoPessoa == TTipoPessoaProspect::CNPJ) r.sql += QStringLiteral("and length(c.parcnpjcpf) > 11 ");
    codigo(QStringLiteral("and cliracod = "), f.ramo, "Ramo de Atividade");
    if (const QString busca = f.busca.trimmed(); !busca.isEmpty()) {
        const char *coluna = f.campoBusca == 1 ? "c.parfan" : f.campoBusca == 2 ? "c.parcnpjcpf" : "c.pardes";
        // Matches anywhere in the column, ignoring case: " silva " searches %SILVA%. Escaping
        // comes before the outer % signs are added, so these stay wildcards.
        r.sql += QStringLiteral("and upper(") + QLatin1String(coluna) + QStringLiteral(") like ") + valor(u'%' + EscaparLike(busca.toUpper()) + u'%') + u' ';
    }
    // An index outside the list falls back to 1, the name.
    const int ordem = (f.ordem >= 0 && f.ordem < int(std::size(kColunasOrdemProspect))) ? f.ordem : 1;
    r.sql += QStringLiteral("order by ") + QLatin1String(kColunasOrdemProspect[ordem]) + (f.decrescente ? QStringLiteral(" desc") : QString());
    // The code breaks ties, so that equal values keep a fixed order and the limit cuts at the same
    // row each time.
    if (ordem != 0) r.sql += QStringLiteral(", cliparcod");
    bool ok = false;
    const int limite = f.limite.trimmed().toInt(&ok);
    // A blank, non-numeric, zero or negative limit lists every row.
    if (ok && limite > 0) r.sql += QStringLiteral(" limit ") + valor(limite);
    return r;
}

QString SQLVisitasProspect()
{
    // Visits not yet carried out are left out, as are those without a registered seller, because
    // of the inner join. Any nature other than 'I', null included, reads "Externa"; any attempt
    // flag other than 'S' reads "Não".
    return QStringLiteral("select visitas_cod, visitas_data_agendamento, visitas_data_realizacao, visitas_cod_vendedor_realizou, "
                          "cast(pardes as varchar(80)) as vend_realizou, "
                          "cast(case when visitas_nat = 'I' then 'Interna' else 'Externa' end as varchar(10)) as natureza, "
                          "cast(case when visitas_tentativa = 'S' then 'Sim' else 'Não' end as varchar(3)) as tentativa, visitas_obs "
                          "from visitas join par on parcod = visitas_cod_vendedor_realizou "
                          "where visitas_cliparcod = :0 and visitas_data_realizacao is not null "
                          "order by visitas_data_realizacao desc, visitas_cod desc");
}

bool DocumentoValidoProspect(const QString &documento)
{
    // Punctuation is dropped before measuring: 123.456.789-09 leaves 11 characters and is checked
    // as a CPF, 12.345.678/0001-95 leaves 14 and is checked as a CNPJ. An empty document is not
    // valid, which sends the prospect to deletion in ExcluirProspects.
    QString t;
    for (const QChar ch : documento)
        if (ch.isLetterOrNumber()) t += ch;
    return !t.isEmpty() && ValidarCPFCNPJ(t, t.size() <= 11 ? u'F' : u'J');
}

TResultadoExclusaoProspect ExcluirProspects(const void *dono, const QList<TProspectMarcado> &prospects, const std::function<void(int)> &progresso)
{
    TResultadoExclusaoProspect r;
    TControleTransacao::Executar(dono, [&] {
        int feitos = 0;
        for (const TProspectMarcado &p : prospects) {
            try {
                // checked again under the lock of its customer row: an order or invoice written
                // since the list was read keeps it
                const bool existe = ExisteRegistro(QStringLiteral("select cliparcod from cli where cliparcod = :0 for update"), p.codigo);
                // Runs only once the row is locked. A customer already gone also ends up in
                // mantidos instead of raising an error.
                const bool prospect =
                    existe && ExisteRegistro(QStringLiteral("select cliparcod from cli where cliparcod = :0 and ") + condicaoProspect(QStringLiteral("cli")),
                                             p.codigo);
                if (!prospect) {
                    r.mantidos << p;
                } else if (DocumentoValidoProspect(p.documento)) {
                    // With a valid document only the register entry becomes inactive; the customer
                    // row, its visits and its child rows stay.
                    ExecutarComando(QStringLiteral("update par set parsit = 'I' where parcod = :0"), p.codigo);
                    ++r.inativados;
                } else {
                    // Children go before parents: the comments are found through visitas, so they
                    // must be deleted while the visits still exist, and the customer row goes
                    // last.
                    ExecutarComando(QStringLiteral("delete from visita_comentario where vc_visitas_cod in "
                                                   "(select visitas_cod from visitas where visitas_cliparcod = :0)"),
                                    p.codigo);
                    ExecutarComando(QStringLiteral("delete from visitas where visitas_cliparcod = :0"), p.codigo);
                    ExcluirFilhosCliente(p.codigo);
                    ExecutarComando(QStringLiteral("delete from cli where cliparcod = :0"), p.codigo);
                    // The par row survives the deletion, inactive.
                    ExecutarComando(QStringLiteral("update par set parsit = 'I' where parcod = :0"), p.codigo);
                    ++r.excluidos;
                }
            } catch (const Excecao &e) {
                // Rethrown so that the failure leaves the transaction block and undoes the
                // prospects already handled. Name and message are filled in by one arg call, so a
                // "%3" inside a name is not taken for a mark.
                throw Excecao(QStringLiteral("Prospect %1 - %2: %3\nNenhum prospect foi excluído.").arg(p.codigo).arg(p.nome.trimmed(), e.mensagem()));
            }
            // Counts kept prospects too, and is called before the transaction ends, so a later
            // failure can still undo what was reported.
            if (progresso) progresso(++feitos);
        }
    });
    return r;
}
