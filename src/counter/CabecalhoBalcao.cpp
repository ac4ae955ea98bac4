/*
 * Checks a counter order's header in two steps: the codes alone, without touching the database,
 * then one query whose row carries what the address and state rules need. Each refusal is an
 * ErroPVBalcao naming the field at fault. The remaining functions look for promotional items and
 * move an order without items to another company.
 */
#include "counter/CabecalhoBalcao.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "sales/orders/CabecalhoPedido.h"

void ValidarCodigosCabecalhoBalcao(const TCabecalhoBalcao &c)
{
    // The first missing code ends the check, so the user is sent to one field at a time; zero and
    // negative codes both count as not filled in.
    if (c.rca <= 0) throw ErroPVBalcao(QStringLiteral("Informe o Vendedor."), QStringLiteral("rca"));
    if (c.cliente <= 0) throw ErroPVBalcao(QStringLiteral("Informe o Cliente."), QStringLiteral("cliente"));
    if (c.operacao <= 0) throw ErroPVBalcao(QStringLiteral("Informe a Operação da Nota Fiscal."), QStringLiteral("operacao"));
    if (c.plano <= 0) throw ErroPVBalcao(QStringLiteral("Informe o Plano de Pagamento."), QStringLiteral("plano"));
    if (c.cobranca <= 0) throw ErroPVBalcao(QStringLiteral("Informe a Cobrança."), QStringLiteral("cobranca"));
}

QString ColunasCabecalhoBalcao(int n)
{
    // Placeholders are numbered from n, so n = 4 yields :4 to :7 and the columns fit into a larger
    // statement. Missing data becomes an empty string rather than null.
    const auto p = [n](int i) { return QStringLiteral(":%1").arg(n + i); };
    return QStringLiteral("coalesce((select l.laymodelo from eol e join lay l on l.laycod = e.eollaycod "
                          "          where e.eolempparcod = %1 and e.eolopnfcod = %2), '') as modelo, "
                          "coalesce((select m.munufsigla from par pe join mun m on m.muncod = pe.parmuncod where pe.parcod = %3), '') as uf_empresa, "
                          "coalesce((select m.munufsigla from par pc join mun m on m.muncod = pc.parmuncod where pc.parcod = %4), '') as uf_cliente")
        .arg(p(0), p(1), p(2), p(3));
}

void VerificarCabecalhoBalcao(const TConsulta &dados)
{
    try {
        // the NF-e address checks are the orders' own
        VerificarEnderecoNFePedido(dados);
    } catch (const ErroCabecalhoPedido &e) {
        // Turned into the counter's own error type, keeping message and field, so callers handle a
        // single kind of refusal.
        throw ErroPVBalcao(e.mensagem(), e.campo());
    }
    if (dados.texto(QStringLiteral("modelo")).trimmed() == QLatin1String("65")
        && dados.texto(QStringLiteral("uf_empresa")).trimmed() != dados.texto(QStringLiteral("uf_cliente")).trimmed())
        throw ErroPVBalcao(QStringLiteral("UF do cliente diferente da UF da empresa para emissão de NFCe."), QStringLiteral("cliente"));
}

void ValidarCabecalhoBalcao(const TCabecalhoBalcao &c)
{
    ValidarCodigosCabecalhoBalcao(c);
    // The first four values serve the columns numbered from 0, the last six the function's :4 to
    // :9; the two groups must stay in step with the text.
    auto q = AbrirConsulta(QStringLiteral("select v.op_status, v.op_especie, v.emp_usa_nfe, v.cli_rua, v.cli_bairro, v.cli_documento, ") +
                               ColunasCabecalhoBalcao(0) + QStringLiteral(" from f_validacao_cabecalho_pedido(:4, :5, :6, :7, :8, :9) v"),
                           {c.empresa, c.operacao, c.empresa, c.cliente, c.empresa, c.pedido, c.cliente, c.operacao, c.plano, c.cobranca});
    VerificarCabecalhoBalcao(*q);
}

bool PedidoPossuiItemPromocao(int pedido, int empresa)
{
    return ExisteRegistro(QStringLiteral("select 1 from pvi where pvipvcod = :0 and pvipvempparcod = :1 and coalesce(pvipromcod, 0) > 0"),
                          {pedido, empresa});
}

void TrocarEmpresaPedidoBalcao(int pedido, int empresa, int nova)
{
    // Choosing the same company again is accepted at once, even when the order has items.
    if (nova == empresa) return;
    if (nova <= 0 || !ExisteRegistro(QStringLiteral("select 1 from emp where empparcod = :0"), nova))
        throw ErroPVBalcao(MensagemCodigoInexistente(QStringLiteral("Empresa")), QStringLiteral("empresa"));
    // one statement: an item written meanwhile keeps the order where it is
    const int trocados = ExecutarComando(QStringLiteral("update pv set pvempparcod = :0 where pvcod = :1 and pvempparcod = :2 "
                                                        "and not exists (select 1 from pvi where pvipvcod = :1 and pvipvempparcod = :2)"),
                                         {nova, pedido, empresa});
    // No row changed means that the order has items or is no longer under the old company.
    if (trocados == 0) throw ErroPVBalcao(QStringLiteral("A empresa só pode ser trocada em um pedido sem itens."), QStringLiteral("empresa"));
}
