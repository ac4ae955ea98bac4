/*
 * Closes a cash box by writing one balance row per day, and supplies the query that lists those
 * closings. Fechar locks the box, finds the last closing, refuses if the date is already closed or
 * movements are pending, and then hands the open days to GerarFechamentos. Each balance builds on
 * the one before it, so the days must be written without gaps. The company is the logged one, read
 * at the time of each call.
 */
#include "finance/titles/model/FechamentoCaixa.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "framework/text/Formatos.h"

TFechamentoCaixa::TFechamentoCaixa(TBancoDados *banco) : m_conexao(banco) {}

// An aggregate without rows gives null, which lets coalesce fall to the next source. With a first
// movement on 10 March the result is 9 March, so the closing starts on the 10th. With no movement
// and a closing date of 15 March it is the 14th, and one row is written, for the 15th.
QDate TFechamentoCaixa::UltimoFechamento(int caixa, const QDate &dataFechamento) const
{
    return m_conexao
        .valor(QStringLiteral("select coalesce((select cast(max(cxfdfech) as date) from cxf where cxfcxcod = :0 and cxfcxempparcod = :1),"
                              " (select cast(min(cxmv_d_conc) as date) - 1 from cxmv where cxmvcxcod = :2 and cxmvsta <> 'X'),"
                              " cast(:3 as date) - 1)"),
               QVariantList{caixa, EmpresaAtual, caixa, dataFechamento})
        .toDate();
}

// Both ends of the period are included. A movement without a date in cxmv_d_conc does not match
// the period and is not listed.
QStringList TFechamentoCaixa::MovimentosNaoConciliados(int caixa, const QDate &de, const QDate &ate) const
{
    QStringList numeros;
    const auto q = m_conexao.abrir(QStringLiteral("select cxmvnumdoc from cxmv where cxmvcheckdt is null and cxmvcxcod = :0 and cxmvsta <> 'X'"
                                                  " and cxmv_d_conc between :1 and :2 order by cxmv_d_conc, cxmvcod"),
                                   QVariantList{caixa, de, ate});
    for (q->primeiro(); !q->eof(); q->proximo()) numeros << ValorTexto(q->valor(0)).trimmed();
    return numeros;
}

QDate TFechamentoCaixa::Fechar(int caixa, const QDate &dataFechamento)
{
    if (caixa <= 0) throw Excecao(QStringLiteral("Informe o número do Caixa!"));
    TTransacaoServico transacao(m_conexao, this);
    // The lock comes before the reads below. Taken after them, a second user could decide on a
    // last closing that has meanwhile moved on.
    m_conexao.executar(QStringLiteral("select cxcod from cx where cxcod = :0 for update"), caixa);
    const QDate ultimo = UltimoFechamento(caixa, dataFechamento);
    // Equality is refused too, so past this point at least one day remains to be written.
    if (dataFechamento <= ultimo) throw Excecao(QStringLiteral("Os movimentos desta data já foram fechados neste caixa!"));
    // This start differs from ultimo when the box was never closed: the search then goes back to
    // 1500 instead of the day before the first movement. The day of the last closing itself is
    // searched too, so a pending movement dated on it also blocks the run. The message still shows
    // ultimo.
    const QDate desde = m_conexao
                            .valor(QStringLiteral("select coalesce(cast(max(cxfdfech) as date), date '1500-01-01') from cxf"
                                                  " where cxfcxcod = :0 and cxfcxempparcod = :1"),
                                   QVariantList{caixa, EmpresaAtual})
                            .toDate();
    const QStringList pendentes = MovimentosNaoConciliados(caixa, desde, dataFechamento);
    if (!pendentes.isEmpty())
        throw Excecao(QStringLiteral("Existem %1 movimentos não conciliados para o caixa selecionado no periodo de ").arg(pendentes.size()) +
                      ultimo.toString(FormatoData) + QStringLiteral(" até ") + dataFechamento.toString(FormatoData) + QStringLiteral(".\r\nTítulos: ") +
                      pendentes.join(u',') + QStringLiteral(",\r\nPor favor, realize a conciliação dos movimentos antes de fechar a movimentação do "
                                                            "caixa selecionado."));
    // The refusals above leave before the confirmation, so rows are written only when every check
    // has passed.
    GerarFechamentos(caixa, ultimo, dataFechamento);
    transacao.confirmar();
    return ultimo;
}

// Neither locks the box nor repeats the checks of Fechar; a direct caller does both first and
// passes the last closed day as de.
void TFechamentoCaixa::GerarFechamentos(int caixa, const QDate &de, const QDate &ate)
{
    // Example: a balance of 100 at de, then a day with C 50 and D 20, a day without movements and
    // a day with D 10 give rows of 130, 130 and 120. The left join with coalesce keeps the empty
    // day, and the ordered window sum carries the total forward. If several closings exist for de,
    // the one with the highest cxfcod counts; with none the balance starts at 0.
    TTransacaoServico transacao(m_conexao, this);
    // the balance of de's closing, then one grouped sum per day carried day by day
    m_conexao.executar(
        QStringLiteral(
            "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo, cxffunparcod)"
            " select :0, :1, d.dia, localtimestamp, s.saldo + sum(coalesce(m.valor, 0)) over (order by d.dia), :2"
            "   from (select coalesce((select cxfsaldo from cxf where cxfcxcod = :3 and cxfcxempparcod = :4 and cast(cxfdfech as date) = :5"
            "                          order by cxfcod desc limit 1), 0) as saldo) as s"
            "  cross join (select cast(g as date) as dia from generate_series(cast(:6 as date) + 1, cast(:7 as date), interval '1 day') as g) as d"
            "   left join (select cxmv_d_conc as dia,"
            "                     sum(case cxmvtipo when 'C' then cxmvv when 'D' then -cxmvv else 0 end) as valor"
            "                from cxmv where cxmvcxcod = :8 and cxmvsta = 'B' and cxmv_d_conc > :9 and cxmv_d_conc <= :10"
            "               group by cxmv_d_conc) as m on m.dia = d.dia"
            "  order by d.dia"),
        QVariantList{EmpresaAtual, caixa, ParceiroUsuarioLogado, caixa, EmpresaAtual, de, de, ate, caixa, de, ate});
    transacao.confirmar();
}

// The right join on the generated days keeps a day without a closing, which then shows ' CAIXA
// ABERTO '. Company, period and box are filtered inside the subquery; as outer conditions they
// would drop those days. The descending form works by appending to the text, so the ordering must
// stay last.
QString TFechamentoCaixa::SQLRelacao(bool crescente)
{
    return QStringLiteral(
               "select cxfcxempparcod, cxfcxcod, cxfdlanc, cxfdfech, cast(cxfdfech as date) as diacxfdfech, cxfsaldo, parcod, pardes, d.dia,"
               "       cast(case when cxfdfech is null then ' CAIXA ABERTO ' else pardes end as varchar(254)) as funcionario"
               "  from (select cxf.*, par.parcod, par.pardes from cxf"
               "          left join par on parcod = cxffunparcod"
               "          join cx on cxcod = cxfcxcod"
               "         where cxfcxempparcod = :0 and cast(cxfdfech as date) between :1 and :2 and (:3 = 0 or cxcod = :4)) as f"
               "  right join (select cast(g as date) as dia from generate_series(cast(:5 as date), cast(:6 as date), interval '1 day') as g) as d"
               "         on d.dia = cast(f.cxfdfech as date)"
               " order by d.dia") +
           (crescente ? QString() : QStringLiteral(" desc"));
}

// Period and box appear twice because each mark takes its own value; the order follows the marks
// of SQLRelacao.
QVariantList TFechamentoCaixa::ParametrosRelacao(const QDate &de, const QDate &ate, int caixa)
{
    return {EmpresaAtual, de, ate, caixa, caixa, de, ate};
}
