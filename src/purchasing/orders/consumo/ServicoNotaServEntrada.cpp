/*
 * Checks service bills, stores them with their payable and cancels them again. Items enter the
 * bill in memory through GravarItem, which validates each one; Gravar then runs Conferir on the
 * whole bill and writes header, items and payable in one transaction. The new servcod ties these
 * together, and Excluir later uses it to find the titles to cancel. Failures are thrown as
 * ErroNotaServEntrada, in most cases with the name of the field concerned. A stored bill is never
 * rewritten, and deleting it only marks the header 'EX' and leaves its rows in place.
 */
#include "purchasing/orders/consumo/ServicoNotaServEntrada.h"

#include "framework/business/LancamentoTitulos.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"

// The company goes into the rows Gravar writes and filters the queries of Excluir, which therefore
// doesn't find another company's bill.
TServicoNotaServEntrada::TServicoNotaServEntrada(int empresa) : m_empresa(empresa) {}

// Throws at the first failed check, so the order here decides which message appears when several
// fields are missing.
void TServicoNotaServEntrada::ValidarItem(const TItemServEntrada &i) const
{
    if (i.servico <= 0 || !ExisteRegistro(QStringLiteral("select 1 from proserv where proservcod = :0"), i.servico))
        throw ErroNotaServEntrada(QStringLiteral("Informe o Serviço."), QStringLiteral("servico"));
    // Decimal() is zero, so both zero and negative values are refused.
    if (!(i.valor > Decimal())) throw ErroNotaServEntrada(QStringLiteral("O valor Total do Serviço deve ser maior que zero."), QStringLiteral("valor"));
    if (i.cfop <= 0) throw ErroNotaServEntrada(QStringLiteral("Informe o CFOP."), QStringLiteral("cfop"));
    if (i.cst.trimmed().isEmpty()) throw ErroNotaServEntrada(QStringLiteral("Informe o CST."), QStringLiteral("cst"));
}

void TServicoNotaServEntrada::GravarItem(TNotaServEntrada &nota, const TItemServEntrada &item) const
{
    // Validation comes before the list is touched, so a rejected item leaves the bill as it was.
    ValidarItem(item);
    for (TItemServEntrada &i : nota.itens)
        if (i.servico == item.servico) {
            // The whole item is overwritten but keeps its place in the list.
            i = item;
            return;
        }
    nota.itens << item;
}

// Checks the bill as a whole and stops at the first problem. Of the items it only asks that there
// be some, because their own rules are applied in GravarItem.
void TServicoNotaServEntrada::Conferir(const TNotaServEntrada &n) const
{
    using E = ErroNotaServEntrada;
    // Compared only when both dates are valid; a missing one gets its own message further down.
    // Equal dates pass: issued and due on 10/03 is accepted, due on 09/03 is not.
    if (n.emissao.isValid() && n.vencimento.isValid() && n.emissao > n.vencimento)
        throw E(QStringLiteral("A data de vencimento deve ser igual ou maior que a data de emissãoDt. Venc.: ") + n.vencimento.toString(QStringLiteral("dd/MM/yyyy")) +
                    QStringLiteral("\r\nDt. Emi. : ") + n.emissao.toString(QStringLiteral("dd/MM/yyyy")),
                QStringLiteral("vencimento"));
    if (n.modelo.isEmpty()) throw E(QStringLiteral("Selecione o Modelo do Serviço"), QStringLiteral("modelo"));
    // the required fields, by their labels
    if (n.fornecedor <= 0 || !ExisteRegistro(QStringLiteral("select 1 from forn where forparcod = :0"), n.fornecedor))
        throw E(QStringLiteral("O campo \"Fornecedor\" deve ser preenchido."), QStringLiteral("fornecedor"));
    // A code that exists but has another type, nature or status gets the same message as an empty
    // field.
    if (n.operacao <= 0 ||
        !ExisteRegistro(QStringLiteral("select 1 from opnf where opnfcod = :0 and opnftopnfcod = 'SE' and opnfnat = 'E' and opnfsit = 'A'"), n.operacao))
        throw E(QStringLiteral("O campo \"Operação\" deve ser preenchido."), QStringLiteral("operacao"));
    if (n.cobranca <= 0 || !ExisteRegistro(QStringLiteral("select 1 from tc where tccod = :0 and tccom = 'S'"), n.cobranca))
        throw E(QStringLiteral("O campo \"Cobrança\" deve ser preenchido."), QStringLiteral("cobranca"));
    if (n.numero <= 0) throw E(QStringLiteral("O campo \"Numero\" deve ser preenchido."), QStringLiteral("numero"));
    if (n.serie.trimmed().isEmpty()) throw E(QStringLiteral("O campo \"Serie\" deve ser preenchido."), QStringLiteral("serie"));
    if (!n.emissao.isValid()) throw E(QStringLiteral("O campo \"Emissão\" deve ser preenchido."), QStringLiteral("emissao"));
    if (!n.vencimento.isValid()) throw E(QStringLiteral("O campo \"Vencimento\" deve ser preenchido."), QStringLiteral("vencimento"));
    if (n.itens.isEmpty()) throw E(QStringLiteral("Informe os itens da nota fiscal."), QStringLiteral("itens"));
    // Only modelo "06" requires the connection type and voltage group; for other models they may
    // stay empty and are stored as null.
    if (n.modelo == QLatin1String("06") && n.tipoLigacao <= 0) throw E(QStringLiteral("Informe o Tipo de Ligação"), QStringLiteral("tipoligacao"));
    if (n.modelo == QLatin1String("06") && n.grupoTensao.isEmpty()) throw E(QStringLiteral("Informe o Grupo de Tensão"), QStringLiteral("grupotensao"));
}

int TServicoNotaServEntrada::Gravar(TNotaServEntrada &nota)
{
    // A positive servcod marks a bill as already stored; a second run would insert it again with a
    // second payable.
    if (nota.servcod > 0) throw ErroNotaServEntrada(QStringLiteral("Uma nota de serviço gravada não pode ser alterada: exclua-a e lance-a novamente."));
    Conferir(nota);
    // Declared outside the lambda, which captures by reference, so the number is still available
    // after the transaction.
    int servcod = 0;
    TControleTransacao::Executar(this, [&] {
        // One server time is read once and used for header, items and payable, so their timestamps
        // agree.
        const QDateTime agora = DataHoraServidor();
        // A sequence value isn't given back on rollback, so a failed save can leave a gap in the
        // numbering.
        servcod = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('serv_servcod_seq')")));
        // The header totals start at zero and are summed from the items: ICMS bases of 100.00 and
        // 50.00 give 150.00. PIS and COFINS are kept on the items only.
        Decimal bcICMS, vlICMS, bcST, vlST;
        for (const TItemServEntrada &i : nota.itens) {
            bcICMS += i.bcICMS;
            vlICMS += i.vlICMS;
            bcST += i.bcICMSST;
            vlST += i.vlICMSST;
        }
        const auto d = [](const Decimal &v) { return QVariant::fromValue(v); };
        // 'FT' and the 0 for servnumped are literals without a placeholder, so column position and
        // parameter number drift apart: servobs, right after servnumped, is :19. Count both lists
        // when adding a column.
        ExecutarComando(QStringLiteral("insert into serv (servcod, servempparcod, servsta, servcliparcod, servopnfcod, servtccod, servnfnum, servnfserie, "
                                       "servnfsubserie, servmodelo, servdtemi, servdtentsai, servcodtipoligacao, servcodgrupotensao, servcodconsumo, "
                                       "servvltotal, servbcicms, servvlicms, servbcicmsst, servvlicmsst, servnumped, servobs, servcadusuparcod, "
                                       "servcadhorario) values (:0, :1, 'FT', :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, :15, :16, :17, "
                                       ":18, 0, :19, :20, :21)"),
                        {servcod, m_empresa, nota.fornecedor, nota.operacao, nota.cobranca, nota.numero, nota.serie.trimmed().toUpper(),
                         nota.subserie.trimmed().toUpper(), nota.modelo, nota.emissao, nota.entrada.isValid() ? QVariant(nota.entrada) : QVariant(),
                         nota.tipoLigacao > 0 ? QVariant(nota.tipoLigacao) : QVariant(), nota.grupoTensao.isEmpty() ? QVariant() : QVariant(nota.grupoTensao),
                         nota.consumo.isEmpty() ? QVariant() : QVariant(nota.consumo), d(nota.total()), d(bcICMS), d(vlICMS), d(bcST), d(vlST),
                         nota.observacao, ParceiroUsuarioLogado, agora});
        // Quantity is the literal 1, so an item's total is also its unit value. The CST loses
        // leading zeros: "060" is stored as "60".
        for (const TItemServEntrada &i : nota.itens)
            ExecutarComando(QStringLiteral("insert into servi (serviservempparcod, serviservcod, serviproservcod, serviqtde, servivltotal, serviobs, "
                                           "servicfopcod, servicstcod, servialiqicms, servibcicms, servivlicms, servialiqicmsst, servibcicmsst, "
                                           "servivlicmsst, servicstpiscofinscod, servialiqpis, servibcpis, servivlpis, servialiqcofins, servibccofins, "
                                           "servivlcofins, servicadusuparcod, servicadhorario) values (:0, :1, :2, 1, :3, :4, :5, :6, :7, :8, :9, :10, "
                                           ":11, :12, :13, :14, :15, :16, :17, :18, :19, :20, :21)"),
                            {m_empresa, servcod, i.servico, d(i.valor), i.obs, i.cfop,
                             // the CST as its integer value, as the item's code is kept
                             QString::number(i.cst.toInt()), d(i.aliqICMS), d(i.bcICMS), d(i.vlICMS), d(i.aliqICMSST), d(i.bcICMSST), d(i.vlICMSST),
                             i.cstPisCofins.isEmpty() ? QVariant() : QVariant(i.cstPisCofins), d(i.aliqPIS), d(i.bcPIS), d(i.vlPIS), d(i.aliqCOFINS),
                             d(i.bcCOFINS), d(i.vlCOFINS), ParceiroUsuarioLogado, agora});
        // the payable: one instalment of the total, due on the typed date
        const bool aprovacao =
            ValorTexto(SelecionarValor(QStringLiteral("select confusaautorizacaocpag from conf where confempparcod = :0"), m_empresa)).trimmed() ==
            QLatin1String("S");
        TTituloLancamento t;
        t.empresa = m_empresa;
        t.tipo = QStringLiteral("CPF");
        t.modg = QString();
        t.parceiro = t.devedor = nota.fornecedor;
        t.docnum = nota.numero;
        t.notaFiscal = QString::number(nota.numero);
        // Carries the bill's code into the title; Excluir searches cpr by that code.
        t.servcod = servcod;
        t.lancamento = agora;
        t.emissao = nota.emissao;
        t.valor = nota.total();
        t.conta = ValorInteiro(SelecionarValor(QStringLiteral("select opnf_conta_id from opnf where opnfcod = :0"), nota.operacao));
        t.centroCusto = ValorInteiro(SelecionarValor(QStringLiteral("select opnf_cc_id from opnf where opnfcod = :0"), nota.operacao));
        // The single instalment has to equal t.valor, so both come from nota.total().
        t.parcelas = {{1, nota.cobranca, nota.total(), nota.vencimento}};
        // With approval set to "S" the title starts as "P" and without a document per instalment;
        // with any other setting it starts as "A" with one.
        t.documentoPorParcela = !aprovacao;
        t.situacao = aprovacao ? QStringLiteral("P") : QStringLiteral("A");
        LancamentoTitulos().LancarTitulo(t);
    });
    // Set only after the transaction has returned. If it throws, servcod stays unset and the same
    // bill can be saved again.
    nota.servcod = servcod;
    nota.status = QStringLiteral("FT");
    return servcod;
}

// The bill is const here, so the caller's copy keeps its old status and has to be reloaded to show
// the deletion.
void TServicoNotaServEntrada::Excluir(const TNotaServEntrada &nota)
{
    // An unsaved bill has nothing to delete, so this returns without an error.
    if (nota.servcod <= 0) return;
    // One document of the bill with a status other than 'LA' is enough to block the deletion. The
    // joins are inner, so a title without documents doesn't block it.
    if (ExisteRegistro(QStringLiteral("select 1 from doc join cde on cdedoccod = doccod and cdecprpgcprempparcod = docempparcod "
                                      "join cpr on cprcod = cdecprpgcprcod and cprempparcod = cdecprpgcprempparcod "
                                      "where docempparcod = :0 and cprservcod = :1 and docsta <> 'LA'"),
                       {m_empresa, nota.servcod}))
        throw ErroNotaServEntrada(QStringLiteral("Não é possível excluir essa nota de serviço pois o financeiro já foi alterado."));
    if (ValorTexto(SelecionarValor(QStringLiteral("select servsta from serv where servcod = :0 and servempparcod = :1"), {nota.servcod, m_empresa}))
            .trimmed() == QLatin1String("EX"))
        throw ErroNotaServEntrada(QStringLiteral("Esse nota de serviço já está excluída."));
    // The status change comes first and takes the row lock. A second deletion waits on it, then
    // matches no row because servsta is already 'EX', and throws before reaching the titles.
    TControleTransacao::Executar(this, [&] {
        // the bill locked and still saved: two deletions at once delete once
        if (ExecutarComando(QStringLiteral("update serv set servsta = 'EX', servaltusuparcod = :0, servalthorario = localtimestamp "
                                           "where servcod = :1 and servempparcod = :2 and servsta <> 'EX'"),
                            {ParceiroUsuarioLogado, nota.servcod, m_empresa}) == 0)
            throw ErroNotaServEntrada(QStringLiteral("Esse nota de serviço já está excluída."));
        const auto q = AbrirConsulta(QStringLiteral("select cprcod from cpr where cprservcod = :0 and cprempparcod = :1"), {nota.servcod, m_empresa});
        // Every title of the bill is cancelled in the same transaction as the status change; with
        // no titles the loop doesn't run.
        for (q->primeiro(); !q->eof(); q->proximo()) LancamentoTitulos().CancelarTitulo(q->inteiro(QStringLiteral("cprcod")), m_empresa);
    });
}
