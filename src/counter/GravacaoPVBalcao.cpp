/*
 * Saves a counter order, takes it for editing, checks it before deletion and spreads a header
 * discount over its items. The save reads the order, its settings and its totals in one query,
 * runs its checks and questions to the clerk, and then hands the order's writes to one server
 * function, which looks at the stored status again. Refusals are thrown as ErroPVBalcao, often
 * with the name of the field concerned. AlterarPedidoBalcao takes the edit marker before a change,
 * and the save passes its user to the server, which can answer that someone else is editing. Both
 * header discount entries end in one shared routine that works on a percentage.
 */
#include "counter/GravacaoPVBalcao.h"

#include "counter/CabecalhoBalcao.h"
#include "counter/ObservacoesPVBalcao.h"

#include "framework/business/EdicaoUsuario.h"
#include "framework/db/BancoDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/ReservaEstoque.h"
#include "sales/orders/DescontoCabecalhoPedido.h"
#include "sales/orders/ItemPedido.h"
#include "sales/orders/PVControle.h"
#include "sales/orders/RegrasPrazoCredito.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"
#include "sales/orders/StatusPedido.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <optional>

namespace {

QVariant NumeroBalcao(const Decimal &d) { return QVariant::fromValue(d); }
bool SimBalcao(const QString &t) { return t.trimmed() == QLatin1String("S"); }

const QString kIndisponivelBalcao = QStringLiteral("Este pedido não está mais disponível para alteração.");

// What the save reads once before its checks, in one statement: the order, its items' count
// and value, the settings, the plan's term, whether the charge type fits the plan
// (f_validacao_cabecalho_pedido, the order save's rule) and the logged user's employee.
struct DadosGravacaoBalcao {
    QString statusBanco;
    int itens = 0;
    Decimal subtotal;              // ordered quantity x sale price
    QString statusOperacao;
    int prazoMedio = 0;
    bool planoCobrancaValido = true;
    bool usaSolicitacao = false;
    bool bloqueioSeparacao = false;
    bool travaEstoque = false;
    bool travaEstoqueContabil = false;
    int consumidorPadrao = 0;
    bool apelidoObrigatorio = false;
    int funcionario = 0;
    // the header check read in the same statement, thrown where the save checks the header
    std::optional<ErroPVBalcao> recusaCabecalho;
};

DadosGravacaoBalcao LerDadosGravacaoBalcao(const TCabecalhoBalcao &c)
{
    DadosGravacaoBalcao d;
    auto q = AbrirConsulta(
        QStringLiteral("select v.status_armazenado as sta, v.cobranca_valida as valido, v.op_status, v.op_especie, v.emp_usa_nfe, "
                       "v.cli_rua, v.cli_bairro, v.cli_documento, ") + ColunasCabecalhoBalcao(8) + QStringLiteral(", "
                       "(select count(*) from pvi where pvipvcod = p.pvcod and pvipvempparcod = p.pvempparcod) as itens, "
                       "(select coalesce(sum(round(pviqtde * pvivlven, 2)), 0) from pvi where pvipvcod = p.pvcod and pvipvempparcod = p.pvempparcod) as subtotal, "
                       "coalesce((select plpgpzmedio from plpg where plpgcod = :0), 0) as pz, "
                       "coalesce(cf.confusasolicitautorizdesc, 'N') as sol, coalesce(cf.conf_usa_bloq_pv, 'N') as bloq, "
                       "coalesce(cf.conftravaprodutosemestoque, 'N') as t1, coalesce(cf.conftravaprodutosemestoquecont, 'N') as t2, "
                       "coalesce(cf.conf_cli_pvvarejo, 0) as consumidor, coalesce(cf.conf_apel_obrig_pvvarejo, 'N') as apelido, "
                       "coalesce((select usufunparcod from usu where usulogin = :1), 0) as funcionario "
                       "from pv p left join conf cf on cf.confempparcod = p.pvempparcod "
                       "cross join lateral f_validacao_cabecalho_pedido(p.pvempparcod, p.pvcod, :2, :3, :4, :5) v "
                       "where p.pvcod = :6 and p.pvempparcod = :7"),
        // by number: :0 to :7 as they stand below, then the header columns' :8 to :11
        {c.plano, UsuarioLogado, c.cliente, c.operacao, c.plano, c.cobranca, c.pedido, c.empresa, c.empresa, c.operacao, c.empresa, c.cliente});
    // The query yields no row when the order is not there, so an order deleted meanwhile is
    // refused here.
    if (q->vazia()) throw ErroPVBalcao(kIndisponivelBalcao);
    d.statusBanco = q->texto(QStringLiteral("sta")).trimmed();
    d.itens = q->inteiro(QStringLiteral("itens"));
    d.subtotal = q->decimal(QStringLiteral("subtotal"));
    d.statusOperacao = q->texto(QStringLiteral("op_status")).trimmed();
    d.prazoMedio = q->inteiro(QStringLiteral("pz"));
    d.planoCobrancaValido = q->logico(QStringLiteral("valido"));
    d.usaSolicitacao = SimBalcao(q->texto(QStringLiteral("sol")));
    d.bloqueioSeparacao = SimBalcao(q->texto(QStringLiteral("bloq")));
    d.travaEstoque = SimBalcao(q->texto(QStringLiteral("t1")));
    d.travaEstoqueContabil = SimBalcao(q->texto(QStringLiteral("t2")));
    d.consumidorPadrao = q->inteiro(QStringLiteral("consumidor"));
    d.apelidoObrigatorio = SimBalcao(q->texto(QStringLiteral("apelido")));
    d.funcionario = q->inteiro(QStringLiteral("funcionario"));
    // The refusal is kept instead of thrown, so that the earlier checks of the save speak first;
    // an exception of another type still leaves at once.
    try {
        VerificarCabecalhoBalcao(*q);
    } catch (const ErroPVBalcao &e) {
        d.recusaCabecalho = e;
    }
    return d;
}

// A stored status the save may no longer change.
bool StatusFechadoBalcao(const QString &status)
{
    return status == QLatin1String("EX") || status == QLatin1String("FT") || status == QLatin1String("CX")
        || (status == QLatin1String("MP") && !ModeloPrivAcaoUsuario::AlterarPedidoMapeado());
}

bool PossuiDireitoAutorizacaoDesconto(int funcionario)
{
    return ExisteRegistro(QStringLiteral("select 1 from priv join usu on usulogin = privusulogin "
                                         "where lower(privmenuform) = 'formautorizdescespecial' and usufunparcod = :0"),
                          funcionario);
}

// The status checks of the save against what is stored (the stored one again under the lock,
// by the server).
void ValidarSituacaoGravacaoBalcao(const TCabecalhoBalcao &c, const QString &status, const QString &statusBanco)
{
    // Three statuses meet here: the one chosen, the one the window loaded and the one stored now.
    // FT is refused as a choice unless an existing order was loaded as FT, and the last test then
    // looks at the stored status, which another station may have changed since. An order loaded as
    // AB and meanwhile stored as CX passes the first two tests and stops at the third.
    if (c.inserindo && status == QLatin1String("FT"))
        throw ErroPVBalcao(QStringLiteral("O pedido não pode ter seu Status inicial como \"Faturado\"."), QStringLiteral("status"));
    if (!c.inserindo && c.statusInicial != QLatin1String("FT") && status == QLatin1String("FT"))
        throw ErroPVBalcao(QStringLiteral("Este pedido não pode ter seu Status mudado para \"Faturado\"."), QStringLiteral("status"));
    if (StatusFechadoBalcao(statusBanco)) throw ErroPVBalcao(kIndisponivelBalcao);
}

// The writes of the save in one server call (f_gravar_pedido_balcao): the order's row held and
// its stored status and edit marker checked again, the items served, the blocks, the header,
// the hand-over to the cash desk, the freight, the reservation and the order's own loading.
// Alone, the statement is its own transaction; the caller opens one when it writes first.
// The right to alter mapped orders is asked only when the order was or became mapped.
ResultadoGravacaoBalcao EscreverGravacaoBalcao(const TCabecalhoBalcao &c, const DadosGravacaoBalcao &d, int usuario, const QString &status,
                                               const QString &statusEscolhido, bool alteraMapeado)
{
    // AP turns the last argument off, whatever the company's setting for authorisation requests.
    // The operation's status C selects the setting conftravaprodutosemestoquecont as the stock
    // lock, in place of conftravaprodutosemestoque.
    const bool orcamento = status == QLatin1String("AP");
    const bool contabil = d.statusOperacao == QLatin1String("C");
    // The values are bound by position to :0 to :19, so a new argument must go into both lists and
    // into the function. status may already be AB for the separation block while statusEscolhido
    // keeps the choice made before it. A programmed date that is not valid goes as a null of date
    // type, and the consumer's name and document are cut to 254 and 20 characters.
    auto q = AbrirConsulta(
        QStringLiteral("select recusa, editor, cortou, restringiu, array_to_string(linhas_cortadas, ',') as linhas, bloqueado, entregue, carregamento "
                       "from f_gravar_pedido_balcao(:0, :1, :2, :3, cast(:4 as boolean), cast(:5 as text), cast(:6 as text), cast(:7 as text), "
                       ":8, :9, cast(:10 as integer), :11, :12, cast(:13 as text), cast(:14 as text), cast(:15 as numeric), cast(:16 as date), "
                       "cast(:17 as boolean), cast(:18 as boolean), cast(:19 as boolean))"),
        {c.empresa, c.pedido, usuario, d.funcionario, alteraMapeado, status, statusEscolhido,
         SituacaoPedidoParaTexto(SituacaoPedidoPorStatus(status)), c.cliente, c.rca, CodigoOuNulo(c.operacao), c.plano, c.cobranca,
         c.nomeConsumidor.left(254), c.cpfConsumidor.trimmed().left(20), NumeroBalcao(c.indice),
         c.programado.isValid() ? QVariant(c.programado) : QVariant(QMetaType(QMetaType::QDate)), contabil,
         contabil ? d.travaEstoqueContabil : d.travaEstoque, !orcamento && d.usaSolicitacao});
    const QString recusa = q->texto(QStringLiteral("recusa"));
    // The order may have become MP between the reading and the server's lock. The call went out
    // with alteraMapeado false, so the right is asked now and the call repeated with true. As the
    // condition needs false, this happens at most once; without the right the next test refuses
    // the order.
    if (recusa == QLatin1String("mapeado") && !alteraMapeado && ModeloPrivAcaoUsuario::AlterarPedidoMapeado())
        return EscreverGravacaoBalcao(c, d, usuario, status, statusEscolhido, true);
    if (recusa == QLatin1String("indisponivel") || recusa == QLatin1String("mapeado")) throw ErroPVBalcao(kIndisponivelBalcao);
    if (recusa == QLatin1String("editando"))
        throw ErroPVBalcao(QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :") + q->texto(QStringLiteral("editor"))
                           + QStringLiteral("!"));
    ResultadoGravacaoBalcao r;
    r.cortados = q->logico(QStringLiteral("cortou"));
    r.restricao = q->logico(QStringLiteral("restringiu"));
    // Sequences arrive joined by commas: "3,7" gives 3 and 7. Skipping empty parts matters when
    // nothing was cut, since an empty text would otherwise split into one part and be read as
    // sequence 0.
    for (const QString &seq : q->texto(QStringLiteral("linhas")).split(QLatin1Char(','), Qt::SkipEmptyParts)) r.linhasCortadas.push_back(seq.toInt());
    r.bloqueado = q->logico(QStringLiteral("bloqueado"));
    r.entregueCaixa = q->logico(QStringLiteral("entregue"));
    r.carregamento = q->inteiro(QStringLiteral("carregamento"));
    return r;
}

} // namespace

// Runs in a fixed order: read, check, ask, write, recalculate the reserve, print. A refused check
// throws before anything is written, so the clerk can correct the field and save again. confirmar
// must be callable, as it is invoked for the credit request and for the separation block; a no to
// the first refuses the save, a no to the second saves without the block.
ResultadoGravacaoBalcao GravarPedidoBalcao(const TCabecalhoBalcao &c, int usuario, const std::function<bool(const QString &)> &confirmar)
{
    const DadosGravacaoBalcao d = LerDadosGravacaoBalcao(c);
    const int funcionario = d.funcionario;
    QString status = c.status.isEmpty() ? d.statusBanco : c.status;
    // Fixed before the clerk can turn the status into AB; AP skips the credit, balance, consumer
    // and index checks and the separation question.
    const bool orcamento = status == QLatin1String("AP");

    // every check before any write
    if (c.plano > 0 && c.cobranca > 0 && !d.planoCobrancaValido)
        throw ErroPVBalcao(QStringLiteral("Cobrança inválida para esse plano de pagamento"), QStringLiteral("cobranca"));
    ValidarSituacaoGravacaoBalcao(c, status, d.statusBanco);
    if (c.rca <= 0) throw ErroPVBalcao(QStringLiteral("Informe o Vendedor (RCA)."), QStringLiteral("rca"));
    if (c.cliente <= 0) throw ErroPVBalcao(QStringLiteral("Informe o Cliente."), QStringLiteral("cliente"));
    if (c.cobranca <= 0) throw ErroPVBalcao(QStringLiteral("Informe o Tipo de Cobrança."), QStringLiteral("cobranca"));
    if (c.plano <= 0) throw ErroPVBalcao(QStringLiteral("Informe o Plano de Pagamento."), QStringLiteral("plano"));
    if (d.itens <= 0) throw ErroPVBalcao(QStringLiteral("Um Pedido deve ter ao menos um Item lançado."));
    if (d.subtotal <= Decimal(0)) throw ErroPVBalcao(QStringLiteral("O valor do pedido deve ser maior que zero."), QStringLiteral("total"));
    bool solicitarCredito = false;
    Decimal creditoDisponivel;
    if (!orcamento) {
        // credit of a term sale that holds stock
        if (PedidoReservaEstoque(d.statusOperacao, status) && d.prazoMedio > 0) {
            creditoDisponivel = CreditoDisponivel(c.cliente, 0);
            // Reaching the limit exactly is accepted. With 1,000.00 available and a subtotal of
            // 1,200.00, an employee with the authorisation right goes on with no request; another
            // one is asked whether to request it, and a yes lets the save continue with
            // solicitarCredito set. A no, or a company that does not use requests, ends in the
            // refusal on the field total.
            if (d.subtotal > creditoDisponivel && !PossuiDireitoAutorizacaoDesconto(funcionario)) {
                const QString recusa = QStringLiteral("Valor ultrapassa o limite de crédito disponível do cliente ou o cliente não possui nenhum limite disponível.\r\nValor:  ")
                    + d.subtotal.paraTextoBR(2) + QStringLiteral("\r\nLimite: ") + creditoDisponivel.paraTextoBR(2) + QStringLiteral("\r\n");
                if (!d.usaSolicitacao
                    || !confirmar(QStringLiteral("Valor do pedido ultrapassa o limite de crédito disponivel para esse cliente.\r\nValor do pedido: ")
                                  + d.subtotal.paraTextoBR(2) + QStringLiteral("\r\nValor limite de crédito: ") + creditoDisponivel.paraTextoBR(2)
                                  + QStringLiteral("\r\nDeseja requisitar autorização para esse pedido?")))
                    throw ErroPVBalcao(recusa, QStringLiteral("total"));
                solicitarCredito = true;
            }
            // the seller's flexible balance, which already counts this order's discount
            if (ExisteRegistro(QStringLiteral("select 1 from rca join cli on cliparcod = :0 join pv on pvcod = :1 and pvempparcod = :2 "
                                              "where rcaparcod = :3 and coalesce(rcausadebcred, 'N') = 'S' and coalesce(clicalcdebcred, 'N') = 'S' "
                                              "and coalesce(pvvldesc, 0) > 0"),
                               {c.cliente, c.pedido, c.empresa, c.rca})
                && ValorDecimal(SelecionarValor(QStringLiteral("select dc_saldo from f_calc_debcred(:0, :1, null, null, null) where dc_rca_cod = :2"),
                                                {c.empresa, c.rca, c.rca}))
                       .negativo())
                throw ErroPVBalcao(QStringLiteral("Saldo flexível RCA insuficiente!"), QStringLiteral("desconto"));
        }
        // the final consumer
        if (d.consumidorPadrao > 0 && c.cliente == d.consumidorPadrao && d.apelidoObrigatorio && c.nomeConsumidor.trimmed().isEmpty())
            throw ErroPVBalcao(QStringLiteral("É necessário informar o Consumidor Final."), QStringLiteral("consumidor"));
        if (!c.cpfConsumidor.trimmed().isEmpty() && !ValidarCPFCNPJ(c.cpfConsumidor.trimmed(), QLatin1Char('A')))
            throw ErroPVBalcao(QStringLiteral("CNPJ/CPF - Consumidor Final Inválido."), QStringLiteral("cpf"));
        if (c.indice > Decimal(0) && d.statusOperacao != QLatin1String("G"))
            throw ErroPVBalcao(QStringLiteral("Não é permitido aplicar índice para o tipo de operação informado."), QStringLiteral("indice"));
    }
    // the header as the window checks it before a product: operation, NF-e address, NFC-e state
    ValidarCodigosCabecalhoBalcao(c);
    if (d.recusaCabecalho) throw *d.recusaCabecalho;
    // asked before the transaction: nothing waits on the clerk while rows are held
    const QString statusEscolhido = status;
    // The question is put when the company uses the block, and a yes makes AB the status sent to
    // the server. statusEscolhido was copied just above so that the original choice goes along.
    if (!orcamento && d.bloqueioSeparacao && confirmar(QStringLiteral("Deseja gravar pedido de venda bloqueado para separação?")))
        status = QStringLiteral("AB");

    // a mapped order passed the check above only with the right to alter it
    const bool mapeado = d.statusBanco == QLatin1String("MP");
    // Declared outside the lambdas because both assign it; a run replaces the whole result before
    // setting observacoes, so a repeated run keeps nothing of the one that failed.
    ResultadoGravacaoBalcao r;
    // Observations are written when the window asks for it and the text differs from the one read;
    // otherwise the result returns the text read.
    const bool observar = c.gravarObservacoes && ObservacoesAlteradasBalcao(c.observacoes, c.observacoesLidas);
    // run again whole when it meets another station's save of the same rows
    // (TControleTransacao::ExecutarRepetindo)
    if (!solicitarCredito && !observar) {
        // the save's one statement is its own transaction: no begin and commit to wait for
        TControleTransacao::ExecutarRepetindo(&r, [&] {
            r = EscreverGravacaoBalcao(c, d, usuario, status, statusEscolhido, mapeado);
            r.observacoes = c.observacoesLidas;
        }, TControleTransacao::Repeticao::UmComando);
    } else {
        // the credit request, the save and the observations stand or fall together (inside
        // another's transaction a refusal undoes only this save)
        TControleTransacao::ExecutarRepetindo(&r, [&] {
            if (solicitarCredito)
                TServicoAutorizacaoDesconto().SolicitarAutorizacaoPedido(c.pedido, MediaDescontoFlexivel(c.pedido, c.empresa), Decimal(),
                                                                         creditoDisponivel, d.subtotal);
            r = EscreverGravacaoBalcao(c, d, usuario, status, statusEscolhido, mapeado);
            r.observacoes = observar ? GravarObservacoesPedidoBalcao(c.pedido, c.empresa, c.observacoes, c.observacoesLidas) : c.observacoesLidas;
        });
    }
    // the reserved stock of the order's products, and of the company's other marked ones, after
    // the commit (a failure there is logged, the save stands)
    RecalcularReservaEmpresaAposGravar(c.empresa);
    // When the server reports the order handed to the cash desk, the returned status is MP
    // whatever was sent; otherwise it is the one sent, such as AB.
    r.status = r.entregueCaixa ? QStringLiteral("MP") : status;
    if (r.restricao)
        r.mensagens << QStringLiteral("Alguns itens foram cortados pela regra de Restrição de Venda.\r\nVerifique a guia Itens para mais informações.");
    if (r.cortados) r.mensagens << QStringLiteral("Houve cortes em alguns produtos, verifique a guia de itens para mais informações.");
    if (r.bloqueado) r.mensagens << QStringLiteral("Pedido bloqueado pois existem descontos especiais ainda não autorizados.");

    // AP and AB get neither this second message nor the print. For the other statuses a blocked
    // order gets the message and no print, and an unblocked one opens the print manager.
    if (status != QLatin1String("AP") && status != QLatin1String("AB")) {
        if (r.bloqueado) r.mensagens << QStringLiteral("Pedido pendente de autorização de desconto!");
        if (!r.bloqueado && r.status != QLatin1String("AP") && r.status != QLatin1String("AB")) {
            // the order is saved whatever the print does
            try {
                // The order number is appended to the parameter text: order 123 gives P_PVCOD=123.
                // mapaImpresso is set after the call returns, so an Excecao leaves it as it was
                // and its text joins the messages.
                AbrirGerenciadorImpressao(QStringLiteral("MAPA_SEP_PED"), QStringLiteral("P_PVCOD=") + QString::number(c.pedido));
                r.mapaImpresso = true;
            } catch (const Excecao &e) {
                r.mensagens << e.mensagem();
            }
        }
    }
    return r;
}

namespace {

// Mapped (without the right), at the cashier and invoiced orders, in the action's words.
void RecusarStatusBalcao(int pedido, const QString &acao)
{
    // The action is put into the sentence after the article "a", so it must be a feminine noun:
    // "exclusão" at status CX gives "Pedido já foi pro Caixa. Solicite ao supervisor a exclusão do
    // pedido." Status EX gets the plain unavailable text, and a status outside these four passes.
    const QString status = ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido)).trimmed();
    const QString pedir = QStringLiteral(" Solicite ao supervisor a ") + acao + QStringLiteral(" do pedido.");
    if (status == QLatin1String("MP") && !ModeloPrivAcaoUsuario::AlterarPedidoMapeado())
        throw ErroPVBalcao(QStringLiteral("Pedido já foi Separado.") + pedir);
    if (status == QLatin1String("CX")) throw ErroPVBalcao(QStringLiteral("Pedido já foi pro Caixa.") + pedir);
    if (status == QLatin1String("FT")) throw ErroPVBalcao(QStringLiteral("Pedido já foi Faturado.") + pedir);
    if (status == QLatin1String("EX")) throw ErroPVBalcao(kIndisponivelBalcao);
}

} // namespace

void ValidarExclusaoPedidoBalcao(int pedido) { RecusarStatusBalcao(pedido, QStringLiteral("exclusão")); }

// The status is checked first, so an order refused for it does not take the marker. On return the
// marker stays held by usuario, as nothing here gives it back.
void AlterarPedidoBalcao(int pedido, int usuario)
{
    RecusarStatusBalcao(pedido, QStringLiteral("alteração"));
    // one statement takes the marker: of two clerks at once only one gets it
    if (!MarcarEdicaoUsuario(true, QStringLiteral("pedido"), pedido, usuario)) {
        const int outro = UsuarioEditando(QStringLiteral("pedido"), pedido);
        throw ErroPVBalcao(QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :")
                           + ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), outro)) + QStringLiteral("!"));
    }
}

namespace {

// Shared by the percentage and the value entry. The checks go from the items to the seller's
// balance to the mean of the flexible discounts, and the discount is spread in the last step, so a
// refusal comes before that. textoSaldo opens the balance message, which lets both entries quote
// what the clerk typed.
void AplicarDescontoCabecalhoBalcao(int pedido, int empresa, const Decimal &percentual, const QString &textoSaldo,
                                    const std::function<bool(const QString &)> &confirmar, const std::function<void(const QString &)> &informar)
{
    const QString campo = QStringLiteral("desconto");
    try {
        ValidarItensDescontoCabecalho(pedido, empresa);
    } catch (const ErroItemPedido &e) {
        throw ErroPVBalcao(e.mensagem(), campo);
    }
    // the seller's flexible balance
    const QVariantList rca = SelecionarValor(QStringLiteral("select coalesce(r.rcaparcod, 0), coalesce(r.rcausadebcred, 'N') from pv "
                                                            "left join rca r on r.rcaparcod = pv.pvrcaparcod where pvcod = :0 and pvempparcod = :1"),
                                             {pedido, empresa})
                                 .toList();
    // The left join leaves an order without a seller with code 0, and the balance is then not
    // looked at; the same goes for a seller whose rcausadebcred is not S.
    if (ValorInteiro(rca.value(0)) > 0 && SimBalcao(ValorTexto(rca.value(1)))) {
        const Decimal saldo = ValorDecimal(SelecionarValor(QStringLiteral("select dc_saldo from f_calc_debcred(:0, :1, null, null, null) where dc_rca_cod = :2"),
                                                           {empresa, ValorInteiro(rca.value(0)), ValorInteiro(rca.value(0))}));
        if (!DescontoPedidoDentroDoSaldo(pedido, empresa, saldo, percentual))
            throw ErroPVBalcao(textoSaldo + QStringLiteral("\r\nO desconto informado resulta no Saldo flexível Final negativo"), campo);
    }
    const Decimal media = MediaDescontoFlexivel(pedido, empresa);
    const bool usaSolicitacao =
        SimBalcao(ValorTexto(SelecionarValor(QStringLiteral("select coalesce(confusasolicitautorizdesc, 'N') from conf where confempparcod = :0"), empresa)));
    bool solicitar = false;
    // With a mean of 5.00, a discount of 5.00 passes quietly. One of 7.00 is first reported
    // through informar; then it needs both the company's setting and a yes from the clerk, or the
    // same text is thrown. The choice below follows: 7.00 confirmed sends Solicitar, 3.00 Manter
    // and zero Retirar.
    if (percentual > media) {
        const QString texto = QStringLiteral("Desconto no cabeçalho maior que a média dos flexíveis nos itens.\r\nPercentual Desconto Informado: ")
            + percentual.paraTextoBR(2) + QStringLiteral("\r\nMédia Itens: ") + media.paraTextoBR(2);
        informar(texto);
        if (!usaSolicitacao || !confirmar(QStringLiteral("Deseja requisitar autorização de desconto para esse pedido?"))) throw ErroPVBalcao(texto, campo);
        solicitar = true;
    }
    // the requests are read from descpv by order (pvdescpvcod is the discount rule's code)
    DistribuirDescontoItens(pedido, empresa, percentual,
                            solicitar               ? SolicitacaoDescontoCabecalho::Solicitar
                            : percentual.ehZero() ? SolicitacaoDescontoCabecalho::Retirar
                                                  : SolicitacaoDescontoCabecalho::Manter,
                            media);
}

} // namespace

void AplicarDescontoCabecalho(int pedido, int empresa, const Decimal &percentual, const std::function<bool(const QString &)> &confirmar,
                              const std::function<void(const QString &)> &informar)
{
    if (percentual >= Decimal(100)) throw ErroPVBalcao(QStringLiteral("Só é possível conceder um desconto menor que 100%"), QStringLiteral("desconto"));
    AplicarDescontoCabecalhoBalcao(pedido, empresa, percentual,
                                   QStringLiteral("Não é possível aplicar o percentual de desconto:") + percentual.paraTextoBR(2, false), confirmar,
                                   informar);
}

void AplicarValorDescontoCabecalho(int pedido, int empresa, const Decimal &valor, const std::function<bool(const QString &)> &confirmar,
                                   const std::function<void(const QString &)> &informar)
{
    const Decimal tabela = ValorTabelaPedido(pedido, empresa);
    // Tested before the division and before the comparison: with a table value of zero the
    // percentage could not be worked out, and a discount of zero would get the other message.
    if (tabela.ehZero()) throw ErroPVBalcao(QStringLiteral("Não há nenhum valor a ser descontado"), QStringLiteral("desconto"));
    if (tabela <= valor) throw ErroPVBalcao(QStringLiteral("Só é possível conceder um desconto menor que o valor do pedido"), QStringLiteral("desconto"));
    // The value becomes a percentage of the table value: 30.00 on 400.00 gives 7.5. The quotient
    // is passed on without rounding here, while the message quotes the value itself.
    AplicarDescontoCabecalhoBalcao(pedido, empresa, valor / tabela * Decimal(100),
                                   QStringLiteral("Não é possível aplicar o valor de desconto:") + valor.paraTextoBR(2), confirmar, informar);
}
