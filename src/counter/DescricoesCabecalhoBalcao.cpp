/*
 * Looks up in the database the texts, warnings and defaults that go with the header codes of a
 * counter order. One function fills a whole set of descriptions, two give a message or an empty
 * text, and the others give a company setting or a customer's charge type. No state is kept
 * between calls, so each answer reflects the tables at that moment.
 */
#include "counter/DescricoesCabecalhoBalcao.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "framework/documents/CPFCNPJ.h"
#include "sales/orders/ClientePedido.h"
#include "sales/orders/RegrasPrazoCredito.h"

TDescricoesCabecalhoBalcao DescricoesCabecalhoBalcao(const TCodigosCabecalhoBalcao &c)
{
    TDescricoesCabecalhoBalcao d;
    // A select of scalar subqueries without a from clause gives one row even when a code names
    // nothing; that column is then null and the others still arrive. The values bind by position,
    // so the customer and the plan are repeated, and a new subquery must keep list and numbers in
    // step. The status is coalesced because concatenating null would lose the description too:
    // "VENDA" without status gives "VENDA - ", trimmed below to "VENDA -".
    auto q = AbrirConsulta(
        QStringLiteral("select (select pardes from par where parcod = :0) as rca, "
                       "(select pardes from par where parcod = :1) as cliente, (select parcnpjcpf from par where parcod = :2) as documento, "
                       "(select parfan from par where parcod = :3) as fantasia, (select clilim from cli where cliparcod = :4) as limite, "
                       "(select tcdes from tc where tccod = :5) as cobranca, (select plpgdes from plpg where plpgcod = :6) as plano, "
                       "(select plpgpzmedio from plpg where plpgcod = :7) as prazo, "
                       "(select opnfdes || ' - ' || coalesce(opnfsta, '') from opnf where opnfcod = :8) as operacao, "
                       "(select pardes from emp join par on parcod = empparcod where empparcod = :9) as empresa"),
        {c.rca, c.cliente, c.cliente, c.cliente, c.cliente, c.cobranca, c.plano, c.plano, c.operacao, c.empresa});
    if (q->vazia()) return d;
    d.empresa = q->texto(QStringLiteral("empresa")).trimmed();
    d.rca = q->texto(QStringLiteral("rca")).trimmed();
    d.cliente = q->texto(QStringLiteral("cliente")).trimmed();
    d.documento = FormatarCPFCNPJ(q->texto(QStringLiteral("documento")).trimmed());
    d.fantasia = q->texto(QStringLiteral("fantasia")).trimmed();
    d.cobranca = q->texto(QStringLiteral("cobranca")).trimmed();
    d.plano = q->texto(QStringLiteral("plano")).trimmed();
    d.operacao = q->texto(QStringLiteral("operacao")).trimmed();
    // A null term stays an empty text, so it can be told from a plan whose average term is really
    // 0.
    if (!q->nulo(QStringLiteral("prazo"))) d.prazoMedio = QString::number(q->inteiro(QStringLiteral("prazo")));
    // limit and credit only for a customer
    if (!q->nulo(QStringLiteral("limite")) || !d.cliente.isEmpty()) {
        // Reached by a limit or by a name, so a customer without a stored limit still gets both
        // figures, while an unknown code leaves them empty and asks for no credit.
        d.limite = q->decimal(QStringLiteral("limite")).paraTextoBR(2);
        d.credito = CreditoDisponivel(c.cliente, 0).paraTextoBR(2);
    }
    return d;
}

QString AvisoVendedorBalcao(int rca)
{
    if (rca <= 0) return {};
    if (!ExisteRegistro(QStringLiteral("select 1 from rca where rcaparcod = :0 and rcausadebcred = 'S' and rca_d_debcred is null"), rca)) return {};
    return QStringLiteral("Este RCA está configurado para usar Débito e Crédito, mas a Data de Débito e Crédito não foi definida.");
}

QString RecusaComissaoCobrancaBalcao(int rca, int cobranca)
{
    // With either code still missing there is nothing to judge, so the pair is accepted until both
    // are chosen.
    if (rca <= 0 || cobranca <= 0 || ComissaoCobrancaConfigurada(rca, cobranca)) return {};
    return QStringLiteral("Este tipo de cobrança não pode ser vendido enquanto não se configurar a comissão para a categoria deste R.C.A. e deste tipo de "
                          "cobrança!");
}

int ConsumidorPadraoBalcao(int empresa)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(conf_cli_pvvarejo, 0) from conf where confempparcod = :0"), empresa));
}

bool AlteraPlanoBalcao(int empresa)
{
    // Only "S" allows the change; a null setting counts as "N".
    return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(conf_altera_pp, 'N') from conf where confempparcod = :0"), empresa)).trimmed()
           == QLatin1String("S");
}

int CobrancaPadraoClienteBalcao(int cliente, int cobrancaDigitada)
{
    // The charge type's code breaks ties in clitcseq, so the same customer gives the same first
    // row each time.
    const QString primeira = ValorTexto(SelecionarValor(QStringLiteral("select tc.tctdoc from clitc c join tc on tc.tccod = c.clitctccod "
                                                                       "where c.clitccliparcod = :0 order by c.clitcseq, c.clitctccod limit 1"),
                                                        cliente))
                                 .trimmed();
    // The typed code is returned unchanged, even 0, and CobrancaDoCliente with its refusal is not
    // reached.
    if (primeira == QLatin1String("BO")) return cobrancaDigitada;
    return CobrancaDoCliente(cliente);
}
