/*
 * Turns a saved payroll into payable titles. Gerar is the fixed sequence: load the head and the
 * marked lines, validate, then lock, mark as generated and write inside one transaction. The two
 * derived services supply only what differs: which components are written with which accounts, the
 * amount of each, and whether authorisation applies. The component list and the amount list are
 * matched by position, so they must keep the same length and order. All database work goes through
 * the connection of m_folha, which is what keeps it inside the transaction.
 */
#include "finance/titles/payroll/ServicoGerarFolha.h"

#include "finance/titles/payroll/MesesFolha.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "registers/parties/people/SequenciasEmpresa.h"

namespace {

QVariant ValorGeracao(const Decimal &d) { return QVariant::fromValue(d); }
// A code of 0 or less means not chosen and is bound as SQL NULL instead of as a code.
QVariant CodigoGeracaoOuNulo(int c) { return c > 0 ? QVariant(c) : QVariant(); }

// The complete payroll's components, in the order they are checked and written, with their
// account columns of confconta.
struct TColunaComponente {
    const char *nome;
    const char *coluna;
};
// The order is a contract with TServicoGerarFolhaPagamentoCompleta::Valores, which returns its
// amounts in this same sequence. A component added here needs its amount at the same position
// there, or amounts would be booked on the wrong accounts.
constexpr TColunaComponente kComponentesCompleta[] = {
    {"Salário", "cfcfolhasalariocontacod"},           {"INSS do Funcionário", "cfcfolhainssfuncionariocontacod"},
    {"INSS Empregador", "cfcfolhainssempregadorcontacod"}, {"VT Empregador", "cfcfolhavtempregadorcontacod"},
    {"VR Empregador", "cfcfolhavrempregadorcontacod"}, {"VA Empregador", "cfcfolhavaempregadorcontacod"},
    {"FGTS", "cfcfolhafgtscontacod"},
};

} // namespace

TServicoGerarFolhaBase::TServicoGerarFolhaBase(TTipoFolha tipo, int codigo, TBancoDados *banco) : m_folha(tipo, banco), m_codigo(codigo) {}

// Registrar is optional; with none set the generation runs silently.
void TServicoGerarFolhaBase::Log(const QString &texto) const
{
    if (Registrar) Registrar(texto, 0);
}

// Stops at the first rule the line breaks and raises with the employee's name in front, so one run
// reports one problem.
void TServicoGerarFolhaBase::ValidarLinha(const TLinhaFolha &l) const
{
    const Decimal salario = m_folha.Tipo() == TTipoFolha::Simples ? l.salario : l.completa.salario;
    QString erro;
    if (salario <= Decimal(0)) erro = QStringLiteral("O Salário Base deve ser maior que zero.");
    else if (SalarioLiquidoFolha(m_folha.Tipo(), l).arredondado(2) <= Decimal(0)) erro = QStringLiteral("O Salário Líquido deve ser maior que zero.");
    else if (l.centroCusto <= 0) erro = QStringLiteral("Informe o Centro de custo no Cadastro do Funcionário");
    if (!erro.isEmpty()) throw Excecao(u'"' + l.nome + QStringLiteral("\":") + erro);
}

// Refusals that need no lock come first, so a wrong payroll is turned down before the transaction
// opens. From the lock on, leaving by an exception skips confirmar and undoes the status change,
// the advance links and the titles together.
void TServicoGerarFolhaBase::Gerar()
{
    TCabecalhoFolha cab;
    if (!m_folha.AbrirFolha(m_codigo, cab)) throw Excecao(QStringLiteral("Informe a folha de pagamento."));
    // An early answer without a lock; the status can still change before the transaction, which is
    // why it is read again below.
    if (cab.status != QLatin1String("A")) throw Excecao(MensagemFolhaNaoAberta);
    QList<TLinhaFolha> marcadas;
    for (const TLinhaFolha &l : m_folha.CarregarFuncionarios(cab.mes, cab.ano, cab.codigo))
        if (l.marcada) marcadas << l;
    if (marcadas.isEmpty()) throw Excecao(QStringLiteral("Marque pelo menos um Funcionário para geração desta folha"));

    Log(QStringLiteral("Validando Folha de Pagamento"));
    // Validated once for the whole payroll, since accounts and charge types do not vary by
    // employee. Every marked line is then checked before the first write.
    const QList<TComponente> componentes = ValidarComponentes(cab);
    for (const TLinhaFolha &l : marcadas) ValidarLinha(l);

    const TConexaoServico &c = m_folha.Conexao();
    TTransacaoServico transacao(c, this);
    // under the head's lock: a second workstation waits here and then finds it generated
    if (m_folha.TravarFolha(cab.codigo) != QLatin1String("A")) throw Excecao(MensagemFolhaNaoAberta);
    // The status changes before the titles are written, but other connections see it only once the
    // transaction is confirmed, together with the titles.
    c.executar(QStringLiteral("update folha set folhasta = 'G', folhaaltusuparcod = :0, folhaalthorario = localtimestamp where folhacod = :1"),
               QVariantList{ParceiroUsuarioLogado, cab.codigo});
    // every payable is the logged company's, under its approval rule, whatever company the
    // employee is registered in
    const int empresa = EmpresaAtual;
    // UsaAutorizacao is tested first, so the simple payroll does not run the query. Any setting
    // other than S, once trimmed, means the titles are written as already approved, with their
    // documents.
    const bool pendente = UsaAutorizacao() &&
                          ValorTexto(c.valor(QStringLiteral("select confusaautorizacaocpag from conf where confempparcod = :0"), empresa))
                                  .trimmed() == QLatin1String("S");
    Log(QStringLiteral("Gerando Folha de Pagamento"));
    // the simple payroll walks its lines by name, the complete one by company and name: both
    // as loaded
    for (const TLinhaFolha &l : marcadas) {
        Log(QStringLiteral("------------------------"));
        Log(l.nome);
        VincularAdiantamentos(cab, empresa, l.funcionario);
        const QList<Decimal> valores = Valores(l);
        for (qsizetype i = 0; i < componentes.size(); ++i) {
            // Rounded before the comparison so that the test sees the amount really written. A
            // component that comes to zero, such as an employer benefit left at 0, gets no title,
            // and so does one of 0.004.
            const Decimal valor = valores.at(i).arredondado(2);
            if (valor > Decimal(0)) GravarTitulo(cab, empresa, l, componentes.at(i), valor, pendente);
        }
    }
    transacao.confirmar();
    // Logged only after the commit, so the success line is not shown for a generation that failed
    // to commit.
    Log(QStringLiteral("Folha de Pagamento gerada com sucesso"));
}

// Stamps the payroll code on the titles behind the employee's advances. The subquery goes from the
// document through its cde link to the title, and distinct folds several documents of one title
// into a single key. Only CRV documents of the logged company count, outside the four excluded
// statuses and due within the period, both end dates included. No match updates nothing and is not
// an error.
void TServicoGerarFolhaBase::VincularAdiantamentos(const TCabecalhoFolha &cab, int empresa, int funcionario) const
{
    Log(QStringLiteral("Associando Folha de Pagamento aos adiantamentos"));
    const TPeriodoFolha periodo = PeriodoAdiantamentosFolha(cab.ano, cab.mes);
    m_folha.Conexao().executar(
        QStringLiteral("update cpr set cprfolhacod = :0 where (cprempparcod, cprcod) in (select distinct cprempparcod, cprcod from par"
                       " join doc on parcod = docdevparcod join tc on doctccod = tccod"
                       " join cde on cdedoccod = doccod and cdecprpgcprempparcod = docempparcod"
                       " join cpr on cprcod = cdecprpgcprcod and cprempparcod = cdecprpgcprempparcod"
                       " where docempparcod = :1 and docsta not in ('BA','RN','EX','DD') and doctipo in ('CRV')"
                       " and docdvenc between :2 and :3 and docdevparcod = :4)"),
        QVariantList{cab.codigo, empresa, periodo.inicio, periodo.fim, funcionario});
}

// The chained inserts share one snapshot and cannot see each other's rows, so keys and dates
// travel through returning: t feeds p and d, d feeds h. PostgreSQL runs p and h although nothing
// reads them. With pendente, flag :26 is N, so d is empty; h then inserts nothing and the final
// cross join of d and t gives no link. Title and instalment are still written, with status P
// instead of A and E. The values are bound by position, so a new column means renumbering the
// placeholders and the list together.
void TServicoGerarFolhaBase::GravarTitulo(const TCabecalhoFolha &cab, int empresa, const TLinhaFolha &l, const TComponente &comp,
                                          const Decimal &valor, bool pendente) const
{
    // title, instalment and (unless pending) document, history row and link in one statement
    m_folha.Conexao().executar(
        QStringLiteral(
            "with t as (insert into cpr (cprempparcod, cprcod, cprtipo, cprmodg, cprparcod, cprdevparcod, cprprev, cprnat, cprdemi, cprdlan, cprvt,"
            " cprfunparcod, cprobs, cpr_cart_codigo, cpr_conta_id, cpr_cc_id, cprsta, cprfolhacod, cpr_notafiscal)"
            " values (:0, nextval(cast(:1 as regclass)), 'CPO', 'MA', :2, :3, 'N', 'A', localtimestamp, localtimestamp, :4, :5,"
            " 'Lançamento por Folha de Pagamento', (select cartcod from carteiras order by cartcod limit 1), :6, :7, :8, :9, '')"
            " returning cprempparcod, cprcod, cprdlan, cprdemi, cpr_cart_codigo),"
            " p as (insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpg_d_competencia, cprpgv, cprpgtccod,"
            " cprpgfunparcod, cprpg_d_lanc, cprpgparc, cprpgsta, cprpgmoradiav, cprpgdescv)"
            " select cprempparcod, cprcod, 1, :10, :11, :12, :13, :14, :15, cprdlan, '1 / 1', :16, 0, 0 from t returning cprpgcprcod),"
            " d as (insert into doc (doccod, docempparcod, doctipo, docsta, docdsta, docfunparcod, docdvenc, docdvenco, docdevparcod, docdlan, docdemi,"
            " docv, doctccod, docdesc, docjuros, doc_d_competencia, doc_cart_codigo, doc_conta_id, doc_cc_id, docnum, doc_notafiscal, docparc)"
            " select nextval('seq_doc'), cprempparcod, 'CPO', 'LA', localtimestamp, :17, :18, :19, :20, cprdlan, cprdemi, :21, :22, 0, 0, :23,"
            " cpr_cart_codigo, :24, :25, '', '', '1 / 1' from t where :26 = 'S' returning doccod, docempparcod, docdsta),"
            " h as (insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) select docempparcod, doccod, 'LA', docdsta, :27 from d)"
            " insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) select d.docempparcod, t.cprcod, 1, d.doccod from d, t"),
        QVariantList{empresa,
                     NomeSequenciaEmpresa(TSerieEmpresa::Titulo, empresa),
                     l.funcionario,
                     l.funcionario,
                     ValorGeracao(valor),
                     ParceiroUsuarioLogado,
                     CodigoGeracaoOuNulo(comp.conta),
                     CodigoGeracaoOuNulo(l.centroCusto),
                     pendente ? QStringLiteral("P") : QStringLiteral("A"),
                     cab.codigo,
                     cab.vencimento,
                     cab.vencimento,
                     cab.vencimento,
                     ValorGeracao(valor),
                     comp.cobranca,
                     ParceiroUsuarioLogado,
                     pendente ? QStringLiteral("P") : QStringLiteral("E"),
                     ParceiroUsuarioLogado,
                     cab.vencimento,
                     cab.vencimento,
                     l.funcionario,
                     ValorGeracao(valor),
                     comp.cobranca,
                     cab.vencimento,
                     CodigoGeracaoOuNulo(comp.conta),
                     CodigoGeracaoOuNulo(l.centroCusto),
                     pendente ? QStringLiteral("N") : QStringLiteral("S"),
                     ParceiroUsuarioLogado});
}

// ------------------------------------------------------------------ complete payroll

TServicoGerarFolhaPagamentoCompleta::TServicoGerarFolhaPagamentoCompleta(int codigo, TBancoDados *banco)
    : TServicoGerarFolhaBase(TTipoFolha::Completa, codigo, banco)
{
}

// Takes all seven accounts from one confconta row, in the order of kComponentesCompleta, with the
// shared charge type as the last column. An empty table leaves every code at 0 and is refused at
// the first component, Salário. A missing account is refused even if no marked employee has an
// amount for it.
QList<TServicoGerarFolhaBase::TComponente> TServicoGerarFolhaPagamentoCompleta::ValidarComponentes(const TCabecalhoFolha &) const
{
    QStringList colunas;
    for (const auto &c : kComponentesCompleta) colunas << QString::fromLatin1(c.coluna);
    const auto q = m_folha.Conexao().abrir(QStringLiteral("select ") + colunas.join(u',') + QStringLiteral(",cfcfolhatccod from confconta limit 1"));
    QList<TComponente> lista;
    int i = 0;
    for (const auto &c : kComponentesCompleta) {
        TComponente comp;
        comp.nome = QString::fromUtf8(c.nome);
        comp.conta = q->eof() ? 0 : ValorInteiro(q->valor(i));
        // cfcfolhatccod follows the account columns, so its index equals their number: 7 for
        // columns 0 to 6.
        comp.cobranca = q->eof() ? 0 : ValorInteiro(q->valor(colunas.size()));
        if (comp.conta <= 0) throw Excecao(QStringLiteral("É necessário configurar a conta ") + comp.nome);
        if (comp.cobranca <= 0) throw Excecao(QStringLiteral("É necessário configurar a uma cobrança para conta ") + comp.nome);
        lista << comp;
        ++i;
    }
    return lista;
}

// Same order as kComponentesCompleta. The employee's INSS is already taken off the net salary and
// becomes a title of its own. The three employer benefits are amounts taken straight from the
// line, not rates.
QList<Decimal> TServicoGerarFolhaPagamentoCompleta::Valores(const TLinhaFolha &l) const
{
    const TPoliticaFolhaPagamentoCompleta p(l.completa);
    return {p.SalarioLiquido(l.adiantamentos), p.ValorINSS(), p.ValorINSSEmpregador(), l.completa.valeTransporteEmpregador,
            l.completa.valeRefeicaoEmpregador, l.completa.valeAlimentacaoEmpregador, p.ValorFGTS()};
}

// ------------------------------------------------------------------ simple payroll

TServicoGerarFolhaPagamento::TServicoGerarFolhaPagamento(int codigo, TBancoDados *banco) : TServicoGerarFolhaBase(TTipoFolha::Simples, codigo, banco) {}

// The account and the charge type come from the payroll head here, not from confconta, and the net
// salary is the single component.
QList<TServicoGerarFolhaBase::TComponente> TServicoGerarFolhaPagamento::ValidarComponentes(const TCabecalhoFolha &cab) const
{
    if (cab.conta <= 0) throw Excecao(QStringLiteral("Informe a conta"));
    return {TComponente{QStringLiteral("Salário"), cab.conta, cab.cobranca}};
}

// The same figure ValidarLinha has already required to be above zero in cents, so every marked
// employee of a simple payroll gets a title.
QList<Decimal> TServicoGerarFolhaPagamento::Valores(const TLinhaFolha &l) const { return {SalarioLiquidoFolha(TTipoFolha::Simples, l)}; }
