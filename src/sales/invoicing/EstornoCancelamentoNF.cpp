/*
 * Undoes the cancellation of an invoice: it gets back the status it held before, its order returns
 * to "AA", its stock and batches are moved again and its title is reactivated. The same check
 * serves two moments: PodeEstornar runs it without locks to answer the user, and Estornar repeats
 * it with the rows locked inside the transaction that writes. The title's reactivation is a
 * function registered from outside through DefinirReativacaoTituloNota.
 */
#include "sales/invoicing/EstornoCancelamentoNF.h"

#include "framework/business/ExpressoesEstoque.h"
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/documents/RotinasNFe.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/PreChecagensNF.h"

namespace {

// A local static, created on first use, so registration does not depend on the order in which the
// program's files are initialised.
TReativacaoTituloNota &reativacaoTituloNota()
{
    static TReativacaoTituloNota reativacao;
    return reativacao;
}

// The available stock of a product in a company, in base units (the order rules' expression).
const QString SqlEstoqueDisponivelEstorno =
    QStringLiteral("select ") + ExpressaoEstoqueDisponivel() + QStringLiteral("from est where estprocod = :0 and estempparcod = :1 ");

} // namespace

void DefinirReativacaoTituloNota(TReativacaoTituloNota reativacao) { reativacaoTituloNota() = std::move(reativacao); }

TEstornoCancelamentoNF::TEstornoCancelamentoNF(int nfcod) : m_nfcod(nfcod) {}

// The answer holds for the moment of the question only, as nothing is locked: stock or order may
// change before Estornar, which checks again.
QString TEstornoCancelamentoNF::PodeEstornar() const { return verificar(false); }

// Returns the first reason for refusal, or an empty text when the reversal may go on. With travar
// the rows of the invoice, the order and the stock are locked in that sequence, and the locks last
// until the caller's transaction ends, so it must be called inside one. An unknown invoice gives
// an empty list and is refused as not cancelled.
QString TEstornoCancelamentoNF::verificar(bool travar) const
{
    const QVariantList nota = SelecionarValor(QStringLiteral("select nfsta, nfpvcod, nfempparcod, nfopnfcod from nf where nfcod = :0") +
                                                  (travar ? QStringLiteral(" for update") : QString()),
                                              m_nfcod)
                                  .toList();
    if (ValorTexto(nota.value(0)).trimmed() != QLatin1String("EX")) return QStringLiteral("A nota fiscal não está cancelada.");
    const int pedido = ValorInteiro(nota.value(1));
    const int empresa = ValorInteiro(nota.value(2));
    if (travar) {
        // the order's row, then the stock rows of the invoice's products in ascending product
        // order (the lock order of every writer of est), before the stock is read and moved
        ExecutarComando(QStringLiteral("select 1 from pv where pvcod = :0 and pvempparcod = :1 for update"), {pedido, empresa});
        ExecutarComando(QStringLiteral("select 1 from est where estempparcod = :0 and estprocod in (select nfiprocod from nfi where nfinfcod = :1) "
                                       "order by estprocod for update"),
                        {empresa, m_nfcod});
    }
    // an NF-e cancelled or voided at the tax authority cannot come back
    RegistroOperacaoFiscal operacao;
    CarregarOperacaoFiscal(ValorInteiro(nota.value(3)), operacao);
    // Checked only when the operation issues an NF-e in this company. Either protocol, of
    // cancellation or of voiding, is enough to refuse.
    if (OperacaoEmiteNFe(operacao.status, operacao.especie, EmpresaUsaNFe(empresa)) &&
        ExisteRegistro(QStringLiteral("select 1 from nfe where nfenfcod = :0 and (coalesce(trim(nfe_infcanc_nprot), '') <> '' "
                                      "or coalesce(trim(nfe_infinut_nprot), '') <> '')"),
                       m_nfcod))
        return QStringLiteral("Essa nota foi cancelada ou inutilizada na receita e não pode ser estornada.");
    // While this invoice was cancelled its order may have been invoiced again, and bringing it
    // back would leave the order on two live invoices. An invoice without an order skips the
    // check.
    if (pedido > 0) {
        const int outra = ValorInteiro(SelecionarValor(QStringLiteral("select nfcod from nf where nfsta <> 'EX' and nfcod <> :0 and nfpvcod = :1 "
                                                                      "and nfempparcod = :2 order by nfcod limit 1"),
                                                       {m_nfcod, pedido, empresa}));
        if (outra > 0)
            return QStringLiteral("O pedido: ") + QString::number(pedido) + QStringLiteral(" já está faturado na nota: ") + QString::number(outra);
    }
    // what each product needs, the items of one product added up
    const auto itens = AbrirConsulta(QStringLiteral("select nfiprocod, min(coalesce(prodes, '')), sum(coalesce(nfiuvemult, 1) * nfiqtde) "
                                                    "from nfi left join pro on procod = nfiprocod where nfinfcod = :0 "
                                                    "group by nfiprocod order by min(nfiseq), nfiprocod"),
                                     m_nfcod);
    // Quantities are compared in base units, the multiplier times the quantity, with a missing
    // multiplier taken as 1. Two boxes of 12 and 5 single units of one product need 2 x 12 + 5 =
    // 29: with 28 available it is refused, with 29 it passes. Adding up first matters, since 24
    // and 5 would each pass alone against 28.
    for (itens->primeiro(); !itens->eof(); itens->proximo()) {
        const int produto = ValorInteiro(itens->valor(0));
        const Decimal necessario = ValorDecimal(itens->valor(2));
        const Decimal disponivel = ValorDecimal(SelecionarValor(SqlEstoqueDisponivelEstorno + (travar ? QStringLiteral("for update") : QString()),
                                                                {produto, empresa}));
        if (necessario > disponivel)
            return QStringLiteral("O produto: ") + ValorTexto(itens->valor(1)) +
                   QStringLiteral(" não possui quantidade em estoque para estornar esse cancelamento.\r\nQtde Disp: ") +
                   disponivel.paraTextoBR(2) + QStringLiteral("\r\nQtde Item: ") + necessario.paraTextoBR(2) + QStringLiteral("\r\n");
    }
    return QString();
}

// Check and writes share one transaction, so a refusal or a failure at any step, the title's
// included, leaves the invoice cancelled and the stock as it was.
void TEstornoCancelamentoNF::Estornar()
{
    try {
        TControleTransacao::Executar(this, [this] {
            const QString recusa = verificar(true);
            if (!recusa.isEmpty()) throw Excecao(recusa);
            // The left join keeps the invoice's row even if its operation is gone; the "S" default
            // then means that no stock is moved.
            const QVariantList h = SelecionarValor(QStringLiteral("select nfempparcod, nfparcod, nfnum, nfserie, nfpvcod, nfopnfcod, "
                                                                  "coalesce(opnfsta, ''), coalesce(opnf_nao_mov_est, 'S') "
                                                                  "from nf left join opnf on opnfcod = nfopnfcod where nfcod = :0"),
                                                   m_nfcod)
                                       .toList();
            const QVariant empresa = h.value(0), parceiro = h.value(1), numero = h.value(2), serie = h.value(3);
            // the status held before the cancellation: the last history row that is not "EX"
            QString status = ValorTexto(SelecionarValor(QStringLiteral("select nfsnfsta from nfs where nfsnfempparcod = :0 and nfsnfparcod = :1 "
                                                                       "and nfsnfnum = :2 and nfsnfserie = :3 and nfsnfsta <> 'EX' "
                                                                       "order by nfsdhi desc, nfscod desc limit 1"),
                                                        {empresa, parceiro, numero, serie}))
                                 .trimmed();
            // With no earlier status in the history, "SA" is used.
            if (status.isEmpty()) status = QStringLiteral("SA");
            // Open history rows are closed before the new one is inserted. In the opposite order
            // this update would close the new row too, as it also has no end time. The history is
            // found by company, partner, number and series, not by nfcod.
            ExecutarComando(QStringLiteral("update nfs set nfsdhf = localtimestamp where nfsnfempparcod = :0 and nfsnfparcod = :1 "
                                           "and nfsnfnum = :2 and nfsnfserie = :3 and nfsdhf is null"),
                            {empresa, parceiro, numero, serie});
            ExecutarComando(QStringLiteral("insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsobs, nfsparcod) "
                                           "values (:0, :1, :2, :3, :4, localtimestamp, 'ESTORNO DE CANCELAMENTO', :5)"),
                            {empresa, parceiro, numero, serie, status, ParceiroUsuarioLogado});
            ExecutarComando(QStringLiteral("update nf set nfsta = :0 where nfcod = :1 "), {status, m_nfcod});
            // The order's status is set outright; unlike the invoice's, it is not looked up in a
            // history.
            ExecutarComando(QStringLiteral("update pv set pvsta = 'AA' where pvcod=:0 and pvempparcod=:1"), {h.value(4), empresa});
            // Operations marked "S" move no stock, so neither items nor batches are touched for
            // them. Otherwise there is one movement per invoice item, in the item's own packaging
            // and multiplier, so a product sold in two packagings gives two.
            if (ValorTexto(h.value(7)) != QLatin1String("S")) {
                ExecutarComando(QStringLiteral("select f_insert_estmv(:0, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult, 'S', :1, nfiqtde, :2, "
                                               "'ESTORNO DE CANCELAMENTO DE NOTA FISCAL', nfinfcod, :3, :4, :5, 'ESTORNO CANCELAMENTO') "
                                               "from nfi where nfinfcod = :6 order by nfiseq"),
                                {empresa, h.value(6), TituloJanela, ParceiroUsuarioLogado, parceiro, h.value(5), m_nfcod});
                // the batches the cancellation gave back are taken again
                ExecutarComando(QStringLiteral("select f_insert_estlotemv(:0, nfiloteprocod, nfilotepuvecod, nfiloteuvedes, nfiloteuveun, 1, "
                                               "nfilotelotecod, 'S', :1, nfilotepqtde, :2, 'ESTORNO DE CANCELAMENTO DE NOTA FISCAL', "
                                               "nfilotenfcod, :3) from nfilote where nfilotenfcod = :4 and coalesce(nfilotepqtde, 0) > 0 "
                                               "order by nfilotelotecod"),
                                {empresa, h.value(6), TituloJanela, ParceiroUsuarioLogado, m_nfcod});
            }
            // An invoice may have no title, and then there is nothing to reactivate.
            const int titulo = ValorInteiro(
                SelecionarValor(QStringLiteral("select cprcod from cpr where cprnfcod = :0 and cprempparcod = :1 "), {m_nfcod, empresa}));
            if (titulo > 0) {
                const TReativacaoTituloNota &reativar = reativacaoTituloNota();
                // The function is demanded only when a title exists. Throwing here also takes back
                // the status and stock already written, so an invoice never returns with its title
                // left cancelled.
                if (!reativar) throw Excecao(QStringLiteral("A reativação dos títulos não está disponível."));
                reativar(titulo, ValorInteiro(empresa));
            }
        });
    } catch (const std::exception &e) {
        // The transaction has already ended when this runs. An Excecao gives its own message, any
        // other exception its what() read as UTF-8. Refusals from verificar pass through here as
        // well, so they reach the user with the same prefix.
        const auto *x = dynamic_cast<const Excecao *>(&e);
        throw Excecao(QStringLiteral("Erro ao estornar Nota. \r\n") + (x ? x->mensagem() : QString::fromUtf8(e.what())));
    }
}
