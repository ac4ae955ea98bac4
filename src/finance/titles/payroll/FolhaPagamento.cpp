/*
 * Loads, checks, saves and deletes a monthly payroll: one header row in folha and one row per
 * employee in folhai. The payroll type given to the constructor decides which columns are read and
 * written, which net salary formula applies and which header fields are required. Loading gives
 * lines that mix saved values with the employee's defaults; saving checks the header, locks it,
 * writes it and then replaces all its lines in one transaction. Only a payroll whose status is "A"
 * can be changed or deleted, and that status is read again under a row lock inside the
 * transaction.
 */
#include "finance/titles/payroll/FolhaPagamento.h"

#include "finance/titles/payroll/MesesFolha.h"
#include "finance/titles/payroll/PoliticaFolhaPagamento.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "shell/TarefasDiarias.h"

namespace {

// Wraps the Decimal in a QVariant so it can travel in the QVariantList of query parameters without
// passing through a double.
QVariant ValorFolha(const Decimal &d) { return QVariant::fromValue(d); }
// Zero or a negative code means "none" in memory and null in the table. AbrirFolha does the
// reverse with coalesce(..., 0), so a payroll without account or charge type survives being opened
// and saved again.
QVariant CodigoFolhaOuNulo(int c) { return c > 0 ? QVariant(c) : QVariant(); }

// Shared wording for the required-field refusals of Validar; rotulo is the field's label as the
// user sees it.
QString CampoObrigatorioFolha(const QString &rotulo)
{
    return QStringLiteral("É obrigatório o preenchimento do campo \"") + rotulo + QStringLiteral("\"");
}

// The open advances ("CRV" documents not settled, renegotiated, excluded or returned) of the
// employee under the employee's own company, due in the period: :0 and :1 the period.
const QString kSomaAdiantamentos = QStringLiteral(
    "(select sum(docv) from doc join tc on doctccod = tccod where docdevparcod = parcod and docempparcod = :6"
    " and docsta not in ('BA','RN','EX','DD') and doctipo in ('CRV') and docdvenc between :0 and :1)");

// Columns of the complete payroll: the line's value, else the employee's default, else 0.
const char *const kColunasCompleta =
    "coalesce(folhaivlsalario, funfolhavlsalario, 0), coalesce(folhaivlsalariofam, funfolhavlsalariofam, 0),"
    " coalesce(folhaivlgratificacao, funfolhavlgratificacao, 0), coalesce(folhaivlquinquenio, funfolhavlquinquenio, 0),"
    " coalesce(folhaiajudacusto, funfolhaajudacusto, 0), coalesce(folhaipercinsalubridade, funfolhapercinsalubridade, 0),"
    " coalesce(folhaivlhoraextra, 0), coalesce(folhaivlassiduidade, 0), coalesce(folhaivladicionalnoturno, 0),"
    " coalesce(folhaivldescansosemanalremunerado, 0), coalesce(folhaivlcomissao, 0), coalesce(folhaipercinss, funfolhapercinss, 0),"
    " coalesce(folhaipercvaletransp, funfolhapercvaletransp, 0), coalesce(folhaipercvaleref, funfolhapercvaleref, 0),"
    " coalesce(folhaipercvalealim, funfolhapercvalealim, 0), coalesce(folhaipercinssempregador, 0),"
    " coalesce(folhaivlvaletranspempregador, 0), coalesce(folhaivlvalerefempregador, 0), coalesce(folhaivlvalealimempregador, 0),"
    " coalesce(folhaivlmensalidsind, funfolhavlmensalidsind, 0), coalesce(folhaipercirrf, funfolhapercirrf, 0),"
    " coalesce(folhaipercfgts, funfolhapercfgts, 0), coalesce(folhaivldescirrf, funfolhavldescirrf, 0),"
    " coalesce(folhaivldependirrf, funfolhavldependirrf, 0), coalesce(folhaivlpensaoalimenticia, funfolhaivlpensaoalimenticia, 0),"
    " coalesce(folhaivlfalta, 0), coalesce(folhaivlsalariocivil, funfolhavlsalario, 0), coalesce(folhaidesconto, 0)";

// Same fallback as the complete list: a null line value takes the employee's default, but a stored
// 0 stays 0. With a default of 1500, an employee without a line gets 1500 and one saved with 0
// keeps 0. The order must match the field list read in CarregarFuncionarios.
const char *const kColunasSimples =
    "coalesce(folhaisalario, funfolhasalario, 0), coalesce(folhaiadicional, funfolhaadicional, 0),"
    " coalesce(folhaiajudacusto, funfolhaajudacusto, 0), coalesce(folhaidesconto, funfolhadesconto, 0)";

} // namespace

// The caller binds the LIKE pattern for the description to :0, and at most 200 rows come back.
// Months 13 and 14, which Validar accepts, have no name here and show an empty text. Any status
// other than 'G' is listed as open.
QString SqlBuscaFolhas()
{
    return QStringLiteral(
        "select folhacod as Código, cast(substr(folhades, 1, 20) as varchar(20)) as Descrição,"
        " cast(case folhames when 1 then 'Janeiro' when 2 then 'Fevereiro' when 3 then 'Março' when 4 then 'Abril' when 5 then 'Maio'"
        " when 6 then 'Junho' when 7 then 'Julho' when 8 then 'Agosto' when 9 then 'Setembro' when 10 then 'Outubro'"
        " when 11 then 'Novembro' when 12 then 'Dezembro' else '' end as varchar(20)) as Mês, folhaano as Ano,"
        " cast(case when folhasta = 'G' then 'Gerada' else 'Aberta' end as varchar(10)) as Situação"
        " from folha where folhades like :0 order by folhades limit 200");
}

// The code column joins year and two-digit month, so year 2024 and month 3 give "2024 - 03",
// exactly the nine characters of the cast. The newest month comes first.
QString SqlMesesDisponiveisFolha()
{
    return QStringLiteral("select cast(ano || ' - ' || lpad(cast(mescod as varchar(2)), 2, '0') as varchar(9)) as cod, ano as Ano, mesdes as Mês"
                          " from vw_folhasdisponiveis where mesdes like :0 order by ano desc, mescod desc");
}

// Net salary of one line, used for the value GravarItens stores. Each type reads its own fields:
// the simple one uses those held directly in the line, the complete one the nested completa
// structure. The advances are handed over separately for the complete policy because they are not
// part of that structure.
Decimal SalarioLiquidoFolha(TTipoFolha tipo, const TLinhaFolha &linha)
{
    if (tipo == TTipoFolha::Simples)
        return TPoliticaFolhaPagamento(linha.salario, linha.adicional, linha.ajudaCusto, linha.desconto, linha.adiantamentos).SalarioLiquido();
    return TPoliticaFolhaPagamentoCompleta(linha.completa).SalarioLiquido(linha.adiantamentos);
}

TFolhaPagamento::TFolhaPagamento(TTipoFolha tipo, TBancoDados *banco) : m_tipo(tipo), m_conexao(banco) {}

// Returns false when the code does not exist and leaves c untouched, so a caller must test the
// result before using the header.
bool TFolhaPagamento::AbrirFolha(int codigo, TCabecalhoFolha &c) const
{
    const auto q = m_conexao.abrir(QStringLiteral("select folhacod, folhades, folhames, folhaano, folhasta, coalesce(folhacontacod, 0),"
                                                  " coalesce(folhatccod, 0), folhadtvenc from folha where folhacod = :0"),
                                   codigo);
    if (q->eof()) return false;
    c.codigo = ValorInteiro(q->valor(0));
    c.descricao = ValorTexto(q->valor(1));
    c.mes = ValorInteiro(q->valor(2));
    c.ano = ValorInteiro(q->valor(3));
    // The status is trimmed because it is compared with exact one-letter codes elsewhere; padding
    // would make an open payroll look closed.
    c.status = ValorTexto(q->valor(4)).trimmed();
    c.conta = ValorInteiro(q->valor(5));
    c.cobranca = ValorInteiro(q->valor(6));
    c.vencimento = q->valor(7).toDate();
    return true;
}

// Serves both a new payroll and a saved one. With codigo 0 the lines start from the employee's
// defaults; with a saved code only employees that have a line in that payroll are returned.
// Nothing is written or locked here.
QList<TLinhaFolha> TFolhaPagamento::CarregarFuncionarios(int mesCodigo, int ano, int codigo) const
{
    const bool completa = m_tipo == TTipoFolha::Completa;
    // A year or month not chosen yet falls back to 2000 and 1 only to obtain a valid period for
    // the advances. The query still receives the original mesCodigo and ano.
    const TPeriodoFolha periodo = PeriodoAdiantamentosFolha(ano > 0 ? ano : 2000, mesCodigo >= 1 ? mesCodigo : 1);
    // a saved payroll: its own lines; otherwise every active employee (the complete payroll
    // only those flagged for it). A month has one payroll for every company: each line carries
    // its employee's company, the advances summed are the logged company's
    const QString condicao = codigo > 0 ? QStringLiteral(" and folhaifunparcod > 0")
                                        : QStringLiteral(" and par.parsit <> 'I'") +
                                              (completa ? QStringLiteral(" and fungerarfolha = 'S'") : QString());
    // folha is joined by month, year and code together, so a saved code passed with another month
    // or year matches no line and gives an empty list. Both joins are left joins so that a new
    // payroll still lists employees without a line; the condition on folhaifunparcod removes those
    // for a saved one.
    const QString sql =
        QStringLiteral("select fun.funempparcod, funparcod, pardes, coalesce(fun.funcentrocustocod, 0), coalesce(folhaivalida, 'N'), folhaiobs,"
                       " folhaiadiantsalario, ") +
        kSomaAdiantamentos + QStringLiteral(", ") + QString::fromLatin1(completa ? kColunasCompleta : kColunasSimples) +
        QStringLiteral(" from fun join par on parcod = funparcod"
                       " left join folha on folhames = :2 and folhaano = :3 and folhacod = :4"
                       " left join folhai on folhaifunparcod = funparcod and folhaifolhacod = folhacod"
                       " where parcod <> :5") +
        condicao + (completa ? QStringLiteral(" order by fun.funempparcod, pardes") : QStringLiteral(" order by pardes"));
    // The list position is the parameter number: 0 and 1 the advance period, 2 to 4 the payroll, 5
    // the partner left out of the list, 6 the company whose advances are summed.
    const auto q = m_conexao.abrir(sql, QVariantList{periodo.inicio, periodo.fim, mesCodigo, ano, codigo, RemetenteAvisoSistema, EmpresaAtual});
    QList<TLinhaFolha> linhas;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TLinhaFolha l;
        l.empresa = ValorInteiro(q->valor(0));
        l.funcionario = ValorInteiro(q->valor(1));
        // The cost centre is taken from the employee's record, for a saved payroll too.
        l.nome = ValorTexto(q->valor(2));
        l.centroCusto = ValorInteiro(q->valor(3));
        l.marcada = ValorTexto(q->valor(4)).trimmed() == QLatin1String("S");
        l.obs = ValorTexto(q->valor(5));
        l.adiantamentosCalculados = ValorDecimal(q->valor(7));
        // The stored advance wins over the current sum, and both are kept so they can be compared.
        // If 300 was saved and the open documents now add up to 450, adiantamentos is 300 and
        // adiantamentosCalculados 450. Only a null falls back to the sum; a stored 0 counts as a
        // value.
        l.adiantamentos = q->valor(6).isNull() ? l.adiantamentosCalculados : ValorDecimal(q->valor(6));
        // Columns 0 to 7 are read by number above; from 8 on each call of prox takes the next one.
        // The fields below must therefore stay in the exact order of kColunasCompleta or
        // kColunasSimples, since a swap would load values into the wrong field without any error.
        int i = 8;
        auto prox = [&] { return ValorDecimal(q->valor(i++)); };
        if (completa) {
            TValoresFolhaCompleta &v = l.completa;
            for (Decimal *d : {&v.salario, &v.salarioFamilia, &v.gratificacao, &v.quinquenio, &v.ajudaCusto, &v.percInsalubridade, &v.horaExtra,
                               &v.assiduidade, &v.adicionalNoturno, &v.descansoRemunerado, &v.comissao, &v.percINSS, &v.percValeTransporte,
                               &v.percValeRefeicao, &v.percValeAlimentacao, &v.percINSSEmpregador, &v.valeTransporteEmpregador,
                               &v.valeRefeicaoEmpregador, &v.valeAlimentacaoEmpregador, &v.mensalidadeSindical, &v.percIRRF, &v.percFGTS,
                               &v.deducaoIRRF, &v.dependentesIRRF, &v.pensaoAlimenticia, &v.faltas, &l.salarioCivil, &l.desconto})
                *d = prox();
        } else {
            for (Decimal *d : {&l.salario, &l.adicional, &l.ajudaCusto, &l.desconto}) *d = prox();
        }
        linhas << l;
    }
    return linhas;
}

// Totals of the saved lines marked 'S', in a fixed order: salary, additional, allowance, discount,
// advances and net. The sums use the columns written for a simple payroll. Unsaved edits on screen
// do not count.
QList<Decimal> TFolhaPagamento::TotaisSalvos(int codigo) const
{
    const auto q = m_conexao.abrir(QStringLiteral("select coalesce(sum(folhaisalario), 0), coalesce(sum(folhaiadicional), 0),"
                                                  " coalesce(sum(folhaiajudacusto), 0), coalesce(sum(folhaidesconto), 0),"
                                                  " coalesce(sum(folhaiadiantsalario), 0), coalesce(sum(coalesce(folhaisalario, 0)"
                                                  " + coalesce(folhaiadicional, 0) + coalesce(folhaiajudacusto, 0) - coalesce(folhaidesconto, 0)"
                                                  " - coalesce(folhaiadiantsalario, 0)), 0)"
                                                  " from folhai where folhaifolhacod = :0 and folhaivalida = 'S'"),
                                   codigo);
    // The net is summed per line, with nulls taken as 0 so one empty column does not drop the
    // whole line. Salary 2000, additional 100, allowance 50, discount 30 and advances 500 give
    // 1620. The list has six entries even when nothing is marked.
    QList<Decimal> totais;
    for (int i = 0; i < 6; ++i) totais << (q->eof() ? Decimal(0) : ValorDecimal(q->valor(i)));
    return totais;
}

// Reads the status and locks the header row until the transaction ends, so it must be called
// inside one. Two users saving or deleting the same payroll then wait for each other, and the
// second sees the status the first left.
QString TFolhaPagamento::TravarFolha(int codigo) const
{
    return ValorTexto(m_conexao.valor(QStringLiteral("select folhasta from folha where folhacod = :0 for update"), codigo)).trimmed();
}

// Stops at the first failed check by raising Excecao. It can also change the header: for a simple
// payroll the account is replaced by the configured one, which is why Gravar passes a copy.
void TFolhaPagamento::Validar(TCabecalhoFolha &c) const
{
    if (c.descricao.trimmed().isEmpty()) throw Excecao(CampoObrigatorioFolha(QStringLiteral("Descrição")));
    // Months go up to 14, not 12, so two extra payrolls fit in a year beside the calendar months.
    if (c.mes < 1 || c.mes > 14) throw Excecao(QStringLiteral("Selecione o Mês"));
    if (c.ano <= 0) throw Excecao(CampoObrigatorioFolha(QStringLiteral("Ano")));
    if (c.status.isEmpty()) throw Excecao(CampoObrigatorioFolha(QStringLiteral("Situação")));
    if (m_tipo == TTipoFolha::Simples && c.cobranca <= 0) throw Excecao(CampoObrigatorioFolha(QStringLiteral("Tipo de Cobrança")));
    if (!c.vencimento.isValid()) throw Excecao(CampoObrigatorioFolha(QStringLiteral("Dt.Vencimento")));
    // The payroll's own code is left out of the count, so saving it again is not a duplicate. A
    // new one has code 0 and is compared with every saved payroll of that month and year, of
    // either type.
    if (ValorInteiro(m_conexao.valor(QStringLiteral("select count(*) from folha where folhames = :0 and folhaano = :1 and folhacod <> :2"),
                                     QVariantList{c.mes, c.ano, c.codigo})) > 0)
        throw Excecao(MensagemFolhaDuplicada);
    if (m_tipo == TTipoFolha::Simples) {
        const int conta = ValorInteiro(m_conexao.valor(QStringLiteral("select confcontafolhacontacod from confconta limit 1")));
        if (conta <= 0) throw Excecao(QStringLiteral("A conta para folha de pagamento não está configurada"));
        c.conta = conta;
    }
}

// Works on a copy and assigns it to c only after the commit. If anything fails, the caller's
// header keeps its old code, so a new payroll still has code 0 and a retry inserts it instead of
// updating a row that was never committed.
void TFolhaPagamento::Gravar(TCabecalhoFolha &c, const QList<TLinhaFolha> &linhas) const
{
    TCabecalhoFolha novo = c;
    Validar(novo);
    TTransacaoServico transacao(m_conexao, this);
    try {
        if (novo.codigo > 0) {
            // The status in the caller's header may be stale, so the decision rests on the one
            // read under the lock.
            if (TravarFolha(novo.codigo) != QLatin1String("A")) throw Excecao(MensagemFolhaNaoAberta);
            m_conexao.executar(QStringLiteral("update folha set folhades = :0, folhames = :1, folhaano = :2, folhacontacod = :3, folhatccod = :4,"
                                              " folhadtvenc = :5, folhaaltusuparcod = :6, folhaalthorario = localtimestamp where folhacod = :7"),
                               QVariantList{novo.descricao, novo.mes, novo.ano, CodigoFolhaOuNulo(novo.conta), CodigoFolhaOuNulo(novo.cobranca),
                                            novo.vencimento, ParceiroUsuarioLogado, novo.codigo});
        } else {
            // The code is taken before the insert because the lines need it as well. A sequence
            // value is not given back on rollback, so gaps in the codes are normal.
            novo.codigo = ValorInteiro(m_conexao.valor(QStringLiteral("select nextval ('folha_folhacod_seq')")));
            novo.status = QStringLiteral("A");
            m_conexao.executar(QStringLiteral("insert into folha (folhacod, folhades, folhames, folhaano, folhasta, folhacontacod, folhatccod,"
                                              " folhadtvenc, folhacadusuparcod, folhacadhorario) values (:0, :1, :2, :3, 'A', :4, :5, :6, :7, localtimestamp)"),
                               QVariantList{novo.codigo, novo.descricao, novo.mes, novo.ano, CodigoFolhaOuNulo(novo.conta),
                                            CodigoFolhaOuNulo(novo.cobranca), novo.vencimento, ParceiroUsuarioLogado});
        }
    } catch (const ErroBanco &e) {
        // 23505 is PostgreSQL's unique violation. The count in Validar runs before the
        // transaction, so another user can save the same month in between; a rejection by the
        // database then gives the same message as the check.
        if (e.sqlstate() == QLatin1String("23505")) throw Excecao(MensagemFolhaDuplicada);
        throw;
    }
    GravarItens(novo, linhas);
    transacao.confirmar();
    c = novo;
}

// Replaces the lines instead of comparing them: whatever is not in linhas disappears from the
// payroll. It must run inside Gravar's transaction, or a failed insert would leave the payroll
// without its old lines. Unmarked employees are saved too, with 'N', so their values come back on
// the next load.
void TFolhaPagamento::GravarItens(const TCabecalhoFolha &c, const QList<TLinhaFolha> &linhas) const
{
    m_conexao.executar(QStringLiteral("delete from folhai where folhaifolhacod = :0"), c.codigo);
    for (const TLinhaFolha &l : linhas) {
        // These eight values fill :0 to :7 in both inserts, so their order is shared by the two
        // column lists. The note is cut to 254 characters and the net salary is recalculated here
        // and rounded to four decimals, not taken from the caller.
        const QVariantList comuns{c.codigo,
                                  l.funcionario,
                                  CodigoFolhaOuNulo(l.centroCusto),
                                  l.marcada ? QStringLiteral("S") : QStringLiteral("N"),
                                  l.obs.left(254),
                                  ValorFolha(l.adiantamentos),
                                  ValorFolha(SalarioLiquidoFolha(m_tipo, l).arredondado(4)),
                                  ValorFolha(l.desconto)};
        if (m_tipo == TTipoFolha::Simples) {
            QVariantList p = comuns;
            p << ValorFolha(l.salario) << ValorFolha(l.adicional) << ValorFolha(l.ajudaCusto);
            m_conexao.executar(QStringLiteral("insert into folhai (folhaifolhacod, folhaifunparcod, folhaicentrocustocod, folhaivalida, folhaiobs,"
                                              " folhaiadiantsalario, folhaisalarioliq, folhaidesconto, folhaisalario, folhaiadicional, folhaiajudacusto)"
                                              " values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10)"),
                               p);
            continue;
        }
        const TValoresFolhaCompleta &v = l.completa;
        QVariantList p = comuns;
        // These 27 values fill :8 to :34 and follow the insert's column list, which is not the
        // order used when loading. A new field needs its column, its placeholder and its place in
        // this list together.
        for (const Decimal *d : {&v.salario, &v.salarioFamilia, &v.gratificacao, &v.quinquenio, &v.ajudaCusto, &v.percInsalubridade, &v.horaExtra,
                                 &v.assiduidade, &v.adicionalNoturno, &v.percINSS, &v.percValeTransporte, &v.percValeRefeicao, &v.percValeAlimentacao,
                                 &v.mensalidadeSindical, &v.percIRRF, &v.percFGTS, &v.percINSSEmpregador, &v.valeTransporteEmpregador,
                                 &v.valeRefeicaoEmpregador, &v.valeAlimentacaoEmpregador, &v.deducaoIRRF, &v.dependentesIRRF, &l.salarioCivil,
                                 &v.pensaoAlimenticia, &v.faltas, &v.descansoRemunerado, &v.comissao})
            p << ValorFolha(*d);
        m_conexao.executar(
            QStringLiteral("insert into folhai (folhaifolhacod, folhaifunparcod, folhaicentrocustocod, folhaivalida, folhaiobs, folhaiadiantsalario,"
                           " folhaisalarioliq, folhaidesconto, folhaivlsalario, folhaivlsalariofam, folhaivlgratificacao, folhaivlquinquenio,"
                           " folhaiajudacusto, folhaipercinsalubridade, folhaivlhoraextra, folhaivlassiduidade, folhaivladicionalnoturno, folhaipercinss,"
                           " folhaipercvaletransp, folhaipercvaleref, folhaipercvalealim, folhaivlmensalidsind, folhaipercirrf, folhaipercfgts,"
                           " folhaipercinssempregador, folhaivlvaletranspempregador, folhaivlvalerefempregador, folhaivlvalealimempregador,"
                           " folhaivldescirrf, folhaivldependirrf, folhaivlsalariocivil, folhaivlpensaoalimenticia, folhaivlfalta,"
                           " folhaivldescansosemanalremunerado, folhaivlcomissao) values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13,"
                           " :14, :15, :16, :17, :18, :19, :20, :21, :22, :23, :24, :25, :26, :27, :28, :29, :30, :31, :32, :33, :34)"),
            p);
    }
}

// Takes the same lock and status test as Gravar, so a payroll that stopped being open in the
// meantime is refused. The lines go before the header they refer to, and both deletions take
// effect only with confirmar.
void TFolhaPagamento::Excluir(int codigo) const
{
    TTransacaoServico transacao(m_conexao, this);
    if (TravarFolha(codigo) != QLatin1String("A")) throw Excecao(MensagemFolhaNaoAberta);
    m_conexao.executar(QStringLiteral("delete from folhai where folhaifolhacod = :0"), codigo);
    m_conexao.executar(QStringLiteral("delete from folha where folhacod = :0"), codigo);
    transacao.confirmar();
}
