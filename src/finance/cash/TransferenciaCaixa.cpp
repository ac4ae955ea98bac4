/*
 * Moves money between two cash boxes by writing a debit and a credit movement that point at each
 * other, with an own cheque when asked for. TransferirEntreCaixas validates, finds the "TR" type,
 * opens the transaction, locks both boxes, validates again and only then writes. The cheque comes
 * before the movements because both rows store its code. Company and employee are taken from
 * EmpresaAtual and ParceiroUsuarioLogado, not from TDadosTransferencia.
 */
#include "finance/cash/TransferenciaCaixa.h"

#include "finance/cash/ChequeProprio.h"
#include "finance/cash/ExcecaoTransferencia.h"
#include "finance/titles/model/ConexaoServico.h"
#include "framework/business/RotinasCaixa.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

namespace {

void recusarTransferencia(CampoTransferencia campo, const QString &mensagem)
{
    throw ExcecaoTransferencia(campo, mensagem);
}

// Whether the day is after the box's last closing, read on the service's connection.
bool caixaAbertoTransferencia(const TConexaoServico &conexao, int caixa, const QDate &data)
{
    // An invalid date counts as a closed box, so a date left empty is refused with the closed-box
    // message and CaixaAbertoParaData is not called.
    return data.isValid() && CaixaAbertoParaData(caixa, data, conexao.banco());
}

// Stops at the first failure, so the order of the tests decides which message and control the user
// gets. Each box code is tested before its closing, which needs a real code to look up.
void validarNaConexao(const TConexaoServico &conexao, const TDadosTransferencia &d)
{
    using C = CampoTransferencia;
    if (d.origem <= 0) recusarTransferencia(C::Origem, QStringLiteral("Informe de qual caixa saíra a transferência."));
    if (!caixaAbertoTransferencia(conexao, d.origem, d.conciliacaoDebito))
        recusarTransferencia(C::DataDebito, QStringLiteral("Data de Lançamento não permitida. Caixa de envio fechado."));
    if (d.destino <= 0) recusarTransferencia(C::Destino, QStringLiteral("Informe para qual caixa irá a transferência."));
    if (!caixaAbertoTransferencia(conexao, d.destino, d.conciliacaoCredito))
        recusarTransferencia(C::DataCredito, QStringLiteral("Data de Lançamento não permitida. Caixa de destino fechado."));
    if (d.origem == d.destino) recusarTransferencia(C::Origem, QStringLiteral("A transferência deve ser feita entre caixas distintos."));
    if (d.contaCredito <= 0) recusarTransferencia(C::ContaCredito, QStringLiteral("Informe a Conta Crédito de Transferência."));
    if (d.contaDebito <= 0) recusarTransferencia(C::ContaDebito, QStringLiteral("Informe a Conta Débito de Transferência."));
    // Written as "not greater than zero", so zero and negative amounts are both refused.
    if (!(d.valor > Decimal(0))) recusarTransferencia(C::Valor, QStringLiteral("Informe o valor."));
}

// Writes either side, with tipo choosing the account, note and conciliation date. For a transfer
// from box 3 to box 8, the debit has cxmvcxcod 3, cxmvnumdoc "8" and a history note ending in
// "Cx.Dest:8"; the credit has 8, "3" and "Cx.Orig:3".
int inserirMovimentoTransferencia(const TConexaoServico &conexao, int movimento, int tipoTR, const QString &tipo, int caixa,
                                  int outroCaixa, const TDadosTransferencia &d, const QDateTime &agora, int cheque)
{
    const bool debito = tipo == QLatin1String("D");
    conexao.executar(QStringLiteral("insert into cxmv (cxmvempparcod,cxmvcod,cxmvtcxmvcod,cxmvnumdoc,cxmvtipo,cxmvcxcod,cxmvdlanc,cxmvv,"
                                    "cxmvfunparcod,cxmv_conta_id,cxmvobs,cxmvdsis,cxmvsta,cxmv_d_conc,cxmv_cheq_id_transf,cxmvtccod)"
                                    " values (:0,:1,:2,:3,:4,:5,:6,:7,:8,:9,:10,:11,'B',:12,:13,:14)"),
                     QVariantList{EmpresaAtual, movimento, tipoTR, QString::number(outroCaixa), tipo, caixa, agora,
                                  QVariant::fromValue(d.valor), ParceiroUsuarioLogado, debito ? d.contaDebito : d.contaCredito,
                                  debito ? d.obsDebito : d.obsCredito, agora,
                                  debito ? d.conciliacaoDebito : d.conciliacaoCredito, cheque,
                                  d.tipoCobranca > 0 ? QVariant(d.tipoCobranca) : QVariant()});
    const QString nota = debito ? QStringLiteral("Deb.Transf-Cx.Dest:") + QString::number(d.destino)
                                : QStringLiteral("Cred.Transf-Cx.Orig:") + QString::number(d.origem);
    // The "B" history row is written already ended, so a later reversal, which fills only empty
    // end times, leaves it alone.
    conexao.executar(QStringLiteral("insert into cxmvs (cxmvscxmvempparcod,cxmvscxmvcod,cxmvscxmvsta,cxmvsdhi,cxmvsdhf,cxmvsobs,cxmvsparcod)"
                                    " values (:0,:1,'B',:2,:3,:4,:5)"),
                     QVariantList{EmpresaAtual, movimento, agora, agora, nota, ParceiroUsuarioLogado});
    return movimento;
}

} // namespace

// Writes nothing and takes no lock, so its answer can be outdated by the time of saving;
// TransferirEntreCaixas runs the same checks itself.
void ValidarTransferencia(const TDadosTransferencia &dados, TBancoDados *banco)
{
    validarNaConexao(TConexaoServico(banco), dados);
}

TResultadoTransferencia TransferirEntreCaixas(const TDadosTransferencia &d, TBancoDados *banco)
{
    const TConexaoServico conexao(banco);
    validarNaConexao(conexao, d);
    const int tipoTR = ValorInteiro(conexao.valor(QStringLiteral("select tcxmvcod from tcxmv where tcxmvsigla = 'TR' limit 1")));
    if (tipoTR <= 0) throw Excecao(QStringLiteral("Tipo de movimento de caixa 'TR' não cadastrado."));
    // The charge type is looked up only when a cheque is wanted and a type was given; otherwise
    // r.cheque stays 0.
    const bool comCheque = d.emitirCheque && d.tipoCobranca > 0 && TipoCobrancaCheque(conexao, d.tipoCobranca);

    TTransacaoServico transacao(conexao, &d);
    // both boxes locked, lowest code first; the closing may have run meanwhile: check again
    conexao.executar(QStringLiteral("select cxcod from cx where cxcod in (:0, :1) order by cxcod for key share"),
                     QVariantList{d.origem, d.destino});
    validarNaConexao(conexao, d);
    TResultadoTransferencia r;
    if (comCheque) {
        TDadosChequeProprio c;
        c.caixa = d.origem;
        c.numero = d.numeroCheque;
        c.agencia = d.agencia;
        c.contaCorrente = d.contaCorrente;
        c.emitente = d.emitente;
        c.valor = d.valor;
        // Receives the connection on which the transaction is running. The cheque is drawn on the
        // origin box for the full amount.
        r.cheque = EmitirChequeProprio(conexao, c);
    }
    // One server time serves both movements and their history rows, so the two sides carry equal
    // times.
    const QDateTime agora = conexao.dataHoraServidor();
    // Both codes are drawn before the inserts. PostgreSQL does not roll sequences back, so a
    // failed transfer leaves gaps in the numbering.
    const int debito = ValorInteiro(conexao.valor(QStringLiteral("select nextval('seq_cxmv')")));
    const int credito = ValorInteiro(conexao.valor(QStringLiteral("select nextval('seq_cxmv')")));
    r.movimentoDebito = inserirMovimentoTransferencia(conexao, debito, tipoTR, QStringLiteral("D"), d.origem, d.destino, d, agora, r.cheque);
    r.movimentoCredito = inserirMovimentoTransferencia(conexao, credito, tipoTR, QStringLiteral("C"), d.destino, d.origem, d, agora, r.cheque);
    // the pair: each side holds the other's code
    const QString par = QStringLiteral("update cxmv set cxmvdoccod = :0 where cxmvempparcod = :1 and cxmvcod = :2");
    // With debit 101 and credit 102, row 101 gets 102 and row 102 gets 101. Estornar follows this
    // link to reverse the other side, so both updates are needed.
    conexao.executar(par, QVariantList{credito, EmpresaAtual, debito});
    conexao.executar(par, QVariantList{debito, EmpresaAtual, credito});
    transacao.confirmar();
    return r;
}
