/*
 * Bills either a list of orders or every order of one loading, each run in a single transaction
 * whose invoices are made by a database function. Both public runs go through checarEntrada first,
 * then let the transaction body fill a partial result that is copied to the returned one
 * afterwards. faturarPedido makes one invoice and notes its company in m_empresasTocadas, which
 * tratarReservas reads as the last step of the body, so the set has to start empty. A list run
 * leaves out a refused order and goes on, while a loading run bills nothing if one order is
 * refused.
 */
#include "sales/invoicing/ServicoFaturamento.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/documents/ValidacaoNCM.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/ReservaEstoque.h"
#include "framework/text/Acentos.h"
#include "sales/invoicing/ChecagemFaturamento.h"
#include "sales/invoicing/EfetivacaoAutomaticaNota.h"
#include "shell/ProgramasExternos.h"

#include <algorithm>

namespace {

// The ten parameters follow the list in faturarPedido: employee, company, order, billing type,
// current time, departure, carrier, vehicle, driver, loading. The columns are read by position
// there too (0 the invoice code, 1 its number, 3 the message), so a change in the function's
// result columns has to be matched in that method.
const QString SqlRealizarFaturamento = QStringLiteral("select * from f_realizar_faturamento(:0,:1,:2,:3,:4,:5,:6,:7,:8,:9) limit 1");

// The NCM check of the orders; its lines go to the log and fail the run.
void validarNCMFaturamento(const QString &filtro, const QVariantList &valores)
{
    // The answer is the text of the problems, empty when the orders pass. The exception carries no
    // input name, so checarEntrada shows it as the failure and also logs it line by line.
    const QString problemas = ValidarNCMPedidos(filtro, valores);
    if (!problemas.isEmpty()) throw Excecao(problemas.trimmed());
}

QString configuracaoCarregamentoPedido(int empresa)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select confcarregpvsta from conf where confempparcod = :0"), empresa)).trimmed();
}

} // namespace

void TServicoFaturamento::registrar(TResultadoFaturamento &r, const QString &linha)
{
    // A message may hold several lines; each becomes an entry of its own and blank ones are
    // dropped, so "A\r\n\r\nB" adds two entries. Only the pair \r\n splits, a lone \n stays inside
    // its entry.
    for (const QString &l : linha.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        r.log << l;
        // The listener is optional and gets the line at once, before the transaction ends, so a
        // window may already show lines of a run that then fails.
        if (aoRegistrar) aoRegistrar(l);
    }
}

// Runs inside the caller's transaction and reports failure by throwing. The exception leaves the
// transaction body, so one failed order also costs the invoices made before it in the same run.
void TServicoFaturamento::faturarPedido(TResultadoFaturamento &r, int empresa, int pedido, const TDadosFaturamento &d, int carregamento)
{
    // Without a valid hour the departure is midnight: 10 March with no hour becomes 10 March
    // 00:00.
    const QDateTime saida(d.saida, d.horaSaida.isValid() ? d.horaSaida : QTime(0, 0));
    QVariant codigo, numero, mensagem;
    try {
        auto q = AbrirConsulta(SqlRealizarFaturamento, {m_funcionario, empresa, pedido, d.tipoCobrancaBoleto,
                                                        DataHoraServidor(), saida, d.transportadora, d.veiculo, d.motorista, carregamento});
        // Without a row the three values stay unset, and only a code above zero counts as an
        // invoice further down.
        if (!q->vazia()) {
            codigo = q->valor(0);
            numero = q->valor(1);
            mensagem = q->valor(3);
        }
    } catch (const ErroBanco &e) {
        // the server's own sentence only: its context lines (the functions that ran) are not the user's
        throw Excecao(QStringLiteral("Erro no Faturamento do Pedido: %1 - %2").arg(pedido).arg(e.mensagem().section(u'\n', 0, 0).trimmed()));
    }
    // The function can refuse without a database error, by a code of zero or less with the reason
    // in the message column. It is thrown with the same prefix as the database error above, so
    // both read alike in the log.
    if (ValorInteiro(codigo) <= 0)
        throw Excecao(QStringLiteral("Erro no Faturamento do Pedido: %1 - %2").arg(pedido).arg(ValorTexto(mensagem)));
    // Settlement comes before the invoice is added to the result: if it throws, this order adds no
    // code, no company and no log line.
    EfetivarTituloNotaAutomaticamente(ValorInteiro(codigo), true);
    r.notas << ValorInteiro(codigo);
    // Being a set, it keeps one entry however many orders of the company are billed, so ten orders
    // lead to one recomputation.
    m_empresasTocadas.insert(empresa);
    registrar(r, QStringLiteral("Nota Fiscal: ") + ValorTexto(numero) + QStringLiteral(" - ") + ValorTexto(mensagem));
}

// Both runs call this after the source order has been billed. The result is 0 both when the order
// has no index in this company and when the function generated nothing.
int TServicoFaturamento::gerarPedidoIndice(int empresa, int pedido)
{
    if (!ExisteRegistro(QStringLiteral("select pvcod from pv where pvindice > 0 and pvcod = :0 and pvempparcod = :1"), {pedido, empresa}))
        return 0;
    // A negative answer becomes 0, so the callers need a single test, above zero.
    return std::max(0, ValorInteiro(SelecionarValor(QStringLiteral("select f_gerar_pedido_indice(:0)"), pedido)));
}

// Creates a loading in status 'MT' for one order, writes its history and ties the order to it. It
// runs in the same transaction as the invoice, so a failed invoice leaves no loading behind, and
// it is called before faturarPedido so that the order's row already holds the loading when it is
// billed.
int TServicoFaturamento::criarCarregamentoPedido(TResultadoFaturamento &r, int empresa, int pedido)
{
    const QString cliente = ValorTexto(SelecionarValor(QStringLiteral("select pardes from pv join par on parcod = pvcliparcod where pvcod = :0"), pedido));
    // the number under the company's lock (f_proximo_carnum): two runs never take the same one
    const int numero = ValorInteiro(SelecionarValor(QStringLiteral("select f_proximo_carnum(:0)"), empresa));
    // The fixed parts take 43 characters, so a customer name of up to 211 fits whole in the 254; a
    // longer one costs the end of the closing sentence.
    const QString obs = (QStringLiteral(" ") + RetirarAcentosESimbolos(cliente) + QStringLiteral(" - CARREGAMENTO VIA FATURAMENTO DE PEDIDO.")).left(254);
    // The insert itself returns the code taken from the sequence, so no second query has to find
    // the new row. That code links the tables, while numero is the separate number drawn for the
    // company.
    const int carregamento = ValorInteiro(SelecionarValor(
        QStringLiteral("insert into car (carcadusuparcod, carcadhorario, caracao, carempparcod, carcod, carsta, cartmecod, cartf, "
                       "carparcod, carveicod, carmotparcod, car_conf_cega_liberado, carobs, carnum) "
                       "values (:0, now(), ' INSERT - FATURAMENTO DE PEDIDO.', :1, nextval('car_carcod_seq'), 'MT', null, 'F', "
                       "null, null, null, 'N', :2, :3) returning carcod"),
        {ParceiroUsuarioLogado, empresa, obs, numero}));
    ExecutarComando(QStringLiteral("select f_car_historico(:0, :1, 'MT', 'CARREGAMENTO VIA FATURAMENTO DE PEDIDO', :2, 'N')"),
                    {carregamento, empresa, ParceiroUsuarioLogado});
    // The link is kept on the order, not on the loading, which is why FaturarPedidos repeats this
    // update for the index order.
    ExecutarComando(QStringLiteral("update pv set pvcarcod = :0 where pvcod = :1"), {carregamento, pedido});
    registrar(r, QStringLiteral("Carregamento: %1 gerado com sucesso.").arg(carregamento));
    return carregamento;
}

void TServicoFaturamento::tratarReservas()
{
    // each order's products were recomputed inside its invoice (f_realizar_faturamento); each
    // company touched, once, after the run's commit, for its other marked products (a failure
    // there is logged: the run stands)
    QList<int> empresas(m_empresasTocadas.begin(), m_empresasTocadas.end());
    // A QSet has no fixed order, so the codes are sorted to visit the companies in the same
    // sequence in each run.
    std::sort(empresas.begin(), empresas.end());
    for (int empresa : empresas) RecalcularReservaEmpresaAposGravar(empresa);
    // A run that fails midway does not get this far, so both runs also clear the set before their
    // transaction.
    m_empresasTocadas.clear();
}

// Runs the checks up to the first one that throws. Exceptions of other types than these two pass
// through to the caller of the run.
bool TServicoFaturamento::checarEntrada(TResultadoFaturamento &r, const std::function<void()> &checagens)
{
    try {
        checagens();
        return true;
    } catch (const ErroCampoFaturamento &e) {
        // A failure tied to an input goes to the result with the input's name and stays out of the
        // log, whereas a plain Excecao below is logged as well.
        r.erro = e.mensagem();
        r.campoErro = e.campo();
    } catch (const Excecao &e) {
        r.erro = e.mensagem();
        registrar(r, r.erro);
    }
    return false;
}

void TServicoFaturamento::iniciarProgramaNFe(TResultadoFaturamento &r)
{
    try {
        // A copy that is already running is left alone, so repeated runs do not pile up processes.
        if (!ProgramaEmExecucao(programaNFe)) ExecutarProgramaExterno(programaNFe);
    } catch (const Excecao &e) {
        // a missing program does not undo the invoices: the user is told in the log
        registrar(r, e.mensagem());
    }
}

// Works in two phases: checks and questions first, then the transaction, which opens only if no
// question was answered "No". A refused order is logged and skipped, so with orders 1, 2 and 3 and
// a refusal of 2, notas holds the invoices of 1 and 3. If all are refused the run still ends as
// confirmado, with notas empty and the refusals in the log.
TResultadoFaturamento TServicoFaturamento::FaturarPedidos(const QList<int> &pedidos, const TDadosFaturamento &d)
{
    TResultadoFaturamento r;
    const int empresa = EmpresaAtual;
    m_funcionario = FuncionarioUsuarioLogado();
    // the checks: nothing is asked, written or started when one refuses
    if (!checarEntrada(r, [&] {
            if (pedidos.isEmpty()) throw Excecao(QStringLiteral("Selecione pelo menos um pedido para ser faturado."));
            ValidarBoletosGenericosPedidos(pedidos, d.tipoCobrancaBoleto);
            ValidarDatasFaturamento(d.emissao, d.saida, DataHoraServidor().date());
            validarNCMFaturamento(QStringLiteral(" and pvcod = any(cast(:1 as integer[]))"), {ListaInteirosSQL(pedidos)});
        }))
        return r;
    // The body writes here and not in r, so r receives invoice codes only after Executar has
    // returned without an exception.
    TResultadoFaturamento parcial;
    try {
        // overdue titles are asked about before the transaction starts, so no question waits
        // on a user while rows are locked
        for (int pedido : pedidos) {
            auto c = AbrirConsulta(QStringLiteral("select pvcliparcod, pardes from pv join par on parcod = pvcliparcod "
                                                  "where pvcod = :0 and pvempparcod = :1"),
                                   {pedido, empresa});
            // An order not found in this company has no customer to ask about, so it raises no
            // question here.
            if (c->vazia()) continue;
            // Counts the customer's titles in this company that are past due and in none of the
            // four listed states. The count is made order by order, so two orders of one late
            // customer ask twice.
            const int atraso = ValorInteiro(SelecionarValor(
                QStringLiteral("select count(doccod) from doc where docempparcod = :0 and docdevparcod = :1 "
                               "and docsta not in ('FT','EX','BA','RN') and docdvenc < now()"),
                {empresa, c->inteiro(QStringLiteral("pvcliparcod"))}));
            if (atraso > 0
                && !perguntarSimNao(QStringLiteral("O cliente: ") + c->texto(QStringLiteral("pardes"))
                                    + QStringLiteral(" cliente possui títulos em atraso, deseja continuar?"))) {
                // One "No" ends the whole run, not just this order, even if earlier questions were
                // answered "Sim".
                r.interrompido = true;
                break;
            }
        }
        if (!r.interrompido) {
            const QString configuracao = configuracaoCarregamentoPedido(empresa);
            // Only "A" and "M" make the run create loadings; any other setting, blank included,
            // bills the orders without one.
            const bool criaCarregamento = configuracao == QLatin1String("A") || configuracao == QLatin1String("M");
            m_empresasTocadas.clear();
            TControleTransacao::Executar(this, [&] {
                // Starts from an empty result whenever the body runs, so the log and the codes
                // belong to one pass of it.
                parcial = TResultadoFaturamento{};
                // the orders' rows, their invoice series and their products' stock rows, each in
                // key order, first
                ExecutarComando(QStringLiteral("select f_travar_estoque_pedidos(cast(:0 as integer[]), true)"), ListaInteirosSQL(pedidos));
                for (int pedido : pedidos) {
                    // The function gives one row for each refusal and none for an order that may
                    // be billed, so an empty query is the approval here.
                    auto recusas = AbrirConsulta(QStringLiteral("select f_validar_faturamento(pvempparcod, pvcod) as mensagem from pv "
                                                                "where pvcod = :0 and pvempparcod = :1"),
                                                 {pedido, empresa});
                    if (!recusas->vazia()) {
                        for (recusas->primeiro(); !recusas->eof(); recusas->proximo())
                            registrar(parcial, recusas->texto(QStringLiteral("mensagem")));
                        continue;
                    }
                    // One loading serves both the order and its index order; 0 means that none was
                    // created.
                    const int carregamento = criaCarregamento ? criarCarregamentoPedido(parcial, empresa, pedido) : 0;
                    faturarPedido(parcial, empresa, pedido, d);
                    // The index order comes into being only now and is not in the list, so it is
                    // billed on the spot as a second invoice: order 50 that generates order 51
                    // adds two codes to notas.
                    const int indice = gerarPedidoIndice(empresa, pedido);
                    if (indice > 0) {
                        if (carregamento > 0)
                            ExecutarComando(QStringLiteral("update pv set pvcarcod = :0 where pvcod = :1"), {carregamento, indice});
                        faturarPedido(parcial, empresa, indice, d);
                    }
                }
                // Has to follow the loop, since the set is complete only after the last order has
                // been billed.
                tratarReservas();
            });
            r.log = parcial.log;
            r.notas = parcial.notas;
            r.confirmado = true;
        }
    } catch (const Excecao &e) {
        // the lines of the run stay, the failure last
        r.log = parcial.log;
        // No code may be reported for a failed run, although the log can still hold "Nota Fiscal"
        // lines of orders billed before the failure.
        r.notas.clear();
        r.erro = e.mensagem();
        registrar(r, r.erro);
    }
    // whatever the outcome of the run, the issuing program looks for the new invoices; a run
    // stopped at the overdue question wrote nothing and starts nothing
    if (!r.interrompido) iniciarProgramaNFe(r);
    return r;
}

// Unlike FaturarPedidos, this run asks its questions as part of the checks and takes each order's
// company from the order's own row. Inside the transaction it locks first, then checks all the
// orders, and only then bills them, so a refusal is known before the first invoice is made.
TResultadoFaturamento TServicoFaturamento::FaturarCarregamento(int carregamento, const TDadosFaturamento &d)
{
    TResultadoFaturamento r;
    const int empresa = EmpresaAtual;
    m_funcionario = FuncionarioUsuarioLogado();
    if (!checarEntrada(r, [&] {
            if (carregamento <= 0) throw Excecao(QStringLiteral("Fature o carregamento."));
            ValidarBoletosGenericosCarregamento(carregamento, d.tipoCobrancaBoleto);
            ValidarDatasFaturamento(d.emissao, d.saida, DataHoraServidor().date());
            // A missing carrier is a question, and a "No" becomes an ordinary failure with a
            // message. A "No" to the overdue question below leaves no message at all. When
            // perguntar is not set, both count as "Sim".
            if (d.transportadora <= 0
                && !perguntarSimNao(QStringLiteral("Esse faturamento não tem uma transportadora, deseja continuar mesmo assim?")))
                throw Excecao(QStringLiteral("Informe a transportadora para continuar."));
            validarNCMFaturamento(QStringLiteral(" and pvcarcod = :1"), {carregamento});
            // One count covers all the customers of the loading, so there is at most one question.
            // Only titles of the current company count, even if some orders belong to another.
            const int atraso = ValorInteiro(SelecionarValor(
                QStringLiteral("select count(doccod) from doc where docempparcod = :0 "
                               "and docdevparcod in (select pvcliparcod from pv where pvcarcod = :1) "
                               "and docsta not in ('FT','EX','BA','RN') and docdvenc < now()"),
                {empresa, carregamento}));
            if (atraso > 0
                && !perguntarSimNao(QStringLiteral("O carregamento: %1 possui clientes com títulos em atraso, deseja continuar?").arg(carregamento))) {
                // Nothing is thrown, so checarEntrada records no error and returns true; the test
                // right after it is what ends the run.
                r.interrompido = true;
            }
        }))
        return r;
    if (r.interrompido) return r;
    TResultadoFaturamento parcial;
    try {
        m_empresasTocadas.clear();
        TControleTransacao::Executar(this, [&] {
            parcial = TResultadoFaturamento{};
            // the loading's row stays locked to the end, as its exclusion and the removal of its
            // orders lock it: neither changes the orders while they are read and invoiced here
            ExecutarComando(QStringLiteral("select 1 from car where carcod = :0 and carempparcod = :1 for update"), {carregamento, empresa});
            // then its orders' rows, their invoice series and their products' stock rows, each in
            // key order
            ExecutarComando(QStringLiteral("select f_travar_estoque_pedidos(array(select pvcod from pv where pvcarcod = :0), true)"), carregamento);
            // every order of the loading is checked, whatever its company: one refusal refuses
            // the whole loading
            auto recusas = AbrirConsulta(QStringLiteral("select pvcod, f_validar_faturamento(pvempparcod, pvcod) as mensagem "
                                                        "from pv where pvcarcod = :0 order by pvcod"),
                                         carregamento);
            // Goes through the refusals of all the orders instead of stopping at the first, so the
            // user sees everything that blocks the loading in one go.
            for (recusas->primeiro(); !recusas->eof(); recusas->proximo()) registrar(parcial, recusas->texto(QStringLiteral("mensagem")));
            auto pedidos = AbrirConsulta(QStringLiteral("select pvcod, pvempparcod from pv where pvcarcod = :0 order by pvcod"), carregamento);
            // An empty loading has no refusals either and would pass as a run that billed nothing.
            // The line added here turns it into a refusal.
            if (pedidos->vazia() && parcial.log.isEmpty())
                registrar(parcial, QStringLiteral("O carregamento %1 não possui pedidos para faturar.").arg(carregamento));
            // The log is the verdict: up to here it can hold only refusals, so logging anything
            // else before this test would block the loading.
            if (!parcial.log.isEmpty()) {
                parcial.recusado = true;
                // A plain return, not an exception: the body ends normally with nothing billed, so
                // the result comes out with both recusado and confirmado set.
                return;
            }
            for (pedidos->primeiro(); !pedidos->eof(); pedidos->proximo())
                faturarPedido(parcial, pedidos->inteiro(QStringLiteral("pvempparcod")), pedidos->inteiro(QStringLiteral("pvcod")), d,
                              carregamento);
            // Index orders are made in a second pass, after all the orders of the loading are
            // billed. Each is generated and billed under the company of the order it comes from.
            auto indices = AbrirConsulta(QStringLiteral("select pvcod, pvempparcod from pv where pvindice > 0 and pvcarcod = :0 order by pvcod"),
                                         carregamento);
            for (indices->primeiro(); !indices->eof(); indices->proximo()) {
                const int empresaPedido = indices->inteiro(QStringLiteral("pvempparcod"));
                const int novo = gerarPedidoIndice(empresaPedido, indices->inteiro(QStringLiteral("pvcod")));
                if (novo > 0) faturarPedido(parcial, empresaPedido, novo, d);
            }
            tratarReservas();
        });
        r.log = parcial.log;
        r.notas = parcial.notas;
        r.recusado = parcial.recusado;
        r.confirmado = true;
    } catch (const Excecao &e) {
        r.log = parcial.log;
        r.erro = e.mensagem();
        registrar(r, r.erro);
        // Leaves before the issuing program is started, whereas FaturarPedidos starts it after a
        // failed run too.
        return r;
    }
    // the issuing program starts only once the invoices are committed
    if (!r.recusado) iniciarProgramaNFe(r);
    return r;
}
