/*
 * Reads the selected sales orders and writes them as fixed-column text for a dot-matrix printer or
 * a file. LerDadosPedidoTexto loads the orders with one query and their items with a second, tying
 * each item to its order through a hash. EscreverPedidoVendaTexto then works from that data
 * without further queries, starting each order with its full heading and repeating the heading
 * when the items run past the page limit.
 */
#include "printing/PedidoVendaTexto.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/Sessao.h"

#include <QHash>

namespace {

constexpr int kLarguraPedido = 135;
// Compared with a counter that starts at 8 under each heading, so it is not the number of items on
// a page: 28 items fit, and the 29th finds the counter at 36 and starts a new heading.
constexpr int kItensPorPagina = 35;

// Operation and customer are inner joins: an order lacking either is left out. Delivery city,
// locality, charge type and payment plan are left joins and may come empty. The seller is read by
// a subquery because par is already joined as the customer. The text ends inside the where clause
// so that the caller can add conditions.
const QString kPedidosVenda = QStringLiteral(
    "select pvcod, pvcadhorario, (select pardes from par where parcod = pvrcaparcod) as vendedor, tcdes, plpgcod, plpgdes,"
    " parcod, pardes as cliente, parcnpjcpf, parfan, parierg, cliloccod, locdes, mundes, munufsigla, opnfcod, opnfdes,"
    " pvobsped, pvvltotal, pvvltotalate"
    " from pv"
    " join opnf on opnfcod = pvopnfcod"
    " join par on parcod = pvcliparcod"
    " left join cli on cliparcod = pvcliparcod"
    " left join mun on muncod = climuncodent"
    " left join loc on loccod = cliloccod"
    " left join tc on tccod = pvtccod"
    " left join plpg on plpgcod = pvplpgcod"
    " where pvsta <> 'EX' and pvempparcod = :0");

// One query brings the items of all the selected orders, with their codes passed as an array.
// Items whose product no longer exists in pro are left out by the inner join.
const QString kItensVenda = QStringLiteral(
    "select pvipvcod, procod, proref, prodes, pviuvedes, pviuveun, pvivlven, pviqtde, pviqtdeate, pvivltotal"
    " from pvi join pro on procod = pviprocod"
    " where pvipvcod = any(:0::integer[]) and pvipvempparcod = :1 order by pvipvcod, pviprocod, pviuvecod");

const char *const kMeses[] = {"janeiro", "fevereiro", "março", "abril", "maio", "junho",
                              "julho", "agosto", "setembro", "outubro", "novembro", "dezembro"};

QString textoPV(const TConsulta &q, const char *c) { return q.texto(QString::fromLatin1(c)).trimmed(); }

} // namespace

// The day is padded to two digits: 5 March 2026 gives "05 de março de 2026" after the city. An
// invalid date has month 0, which the bound lifts to 1, so the month table is never read outside
// its twelve entries.
QString LocalDataPedido(const QString &municipio, const QDate &data)
{
    return municipio + QStringLiteral(", %1 de %2 de %3")
                           .arg(data.day(), 2, 10, QLatin1Char('0'))
                           .arg(QString::fromUtf8(kMeses[qBound(1, data.month(), 12) - 1]))
                           .arg(data.year());
}

TDadosPedidoTexto LerDadosPedidoTexto(const TFiltroImpressao &filtro)
{
    TDadosPedidoTexto dados;
    const int empresa = EmpresaAtual;
    dados.municipioEmpresa =
        ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on parcod = :0 and parmuncod = muncod"), empresa)).trimmed();
    // The company must stay the first value, since the fixed part of the query refers to it as :0.
    QVariantList valores{empresa};
    const QString sql = kPedidosVenda +
                        filtro.condicao({{QStringLiteral("P_PVCOD"), QStringLiteral("pvcod")}, {QStringLiteral("P_EMP"), QStringLiteral("pvempparcod")}},
                                        valores) +
                        QStringLiteral(" order by pvcod");
    QHash<int, int> posicao;
    QList<int> codigos;
    {
        auto q = AbrirConsulta(sql, valores);
        for (q->primeiro(); !q->eof(); q->proximo()) {
            TPedidoTexto p;
            p.pvcod = q->inteiro(QStringLiteral("pvcod"));
            p.cadastro = q->dataHora(QStringLiteral("pvcadhorario"));
            p.vendedor = textoPV(*q, "vendedor");
            p.plpgcod = q->inteiro(QStringLiteral("plpgcod"));
            p.plpgdes = textoPV(*q, "plpgdes");
            p.tcdes = textoPV(*q, "tcdes");
            p.opnfdes = textoPV(*q, "opnfdes");
            p.cliente = q->inteiro(QStringLiteral("parcod"));
            p.clides = textoPV(*q, "cliente");
            p.cnpj = textoPV(*q, "parcnpjcpf");
            p.fantasia = textoPV(*q, "parfan");
            p.ie = textoPV(*q, "parierg");
            p.loccod = q->inteiro(QStringLiteral("cliloccod"));
            p.locdes = textoPV(*q, "locdes");
            p.mundes = textoPV(*q, "mundes");
            p.uf = textoPV(*q, "munufsigla");
            p.obsped = textoPV(*q, "pvobsped");
            p.vltotal = q->decimal(QStringLiteral("pvvltotal"));
            p.vltotalate = q->decimal(QStringLiteral("pvvltotalate"));
            // The size before the append is the index the order is about to get: the third order
            // is stored with 2. Moving this line below the append would shift every item to the
            // wrong order.
            posicao.insert(p.pvcod, dados.pedidos.size());
            codigos << p.pvcod;
            dados.pedidos << p;
        }
    }
    // With no order selected the items query is not run, and the result carries just the company's
    // city.
    if (codigos.isEmpty()) return dados;
    auto q = AbrirConsulta(kItensVenda, QVariantList{ArrayInteirosSQL(codigos), empresa});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TItemPedidoTexto i;
        i.procod = q->inteiro(QStringLiteral("procod"));
        i.proref = textoPV(*q, "proref");
        i.prodes = textoPV(*q, "prodes");
        i.uvedes = textoPV(*q, "pviuvedes");
        i.un = textoPV(*q, "pviuveun");
        i.vlven = q->decimal(QStringLiteral("pvivlven"));
        i.qtde = q->decimal(QStringLiteral("pviqtde"));
        i.qtdeate = q->decimal(QStringLiteral("pviqtdeate"));
        i.vltotal = q->decimal(QStringLiteral("pvivltotal"));
        // value() answers 0 for an unknown code, which would hand the item to the first order.
        // That cannot happen here because the query is limited to the codes entered in the hash.
        dados.pedidos[posicao.value(q->inteiro(QStringLiteral("pvipvcod")))].itens << i;
    }
    return dados;
}

void EscreverPedidoVendaTexto(const TDadosPedidoTexto &dados, const TCabecalhoTexto &c, bool referencia, TSaidaTexto &saida)
{
    TEscritaTexto e(saida);
    // The first sequence is given its length because it ends in a zero byte, where a plain C
    // string would stop. The "2" stands in a literal of its own because the hex escape before it
    // would otherwise take it as a further digit.
    e.configurar({QByteArray("\x1bx\x00", 3), QByteArray("\x1bM"), QByteArray("\x1b\x0f"), QByteArray("\x1b" "2"), QByteArray("\x1bO"),
                  QByteArray("\x1b+B")});
    // The date comes from the heading data received, not from the clock, and is worked out once,
    // so all the orders of a run carry the same one.
    const QString data = LocalDataPedido(dados.municipioEmpresa, c.emissao.date());
    int contador = 0;
    for (int n = 0; n < dados.pedidos.size(); ++n) {
        const TPedidoTexto &p = dados.pedidos.at(n);
        // every order on its own page
        if (n > 0) e.saltarPagina(true, true);
        // Captures by reference: it writes the current order p and also resets contador, so it
        // must run before the first item of each order and again after each page break.
        auto cabecalho = [&] {
            e.linha(ColE(QStringLiteral("Pedido de Venda"), 35) + ColD(data, 100));
            e.linha(Repetir(u'-', kLarguraPedido));
            // An order without a valid entry date keeps the label with nothing after it.
            e.linha(ColE(QStringLiteral("Pedido:   ") + QString::number(p.pvcod), 80) +
                    ColE(QStringLiteral("Data de Lanc: ") + (p.cadastro.isValid() ? p.cadastro.toString(QStringLiteral("dd/MM/yyyy")) : QString()), 20));
            e.linha(ColE(QStringLiteral("Vendedor: ") + p.vendedor, 80) +
                    ColE(QStringLiteral("Forma Pag.:   ") + QString::number(p.plpgcod) + QLatin1Char(' ') + p.plpgdes, 20));
            e.linha(ColE(QStringLiteral("Tipo Cob: ") + p.tcdes, 80) + ColE(QStringLiteral("Operação:     ") + p.opnfdes, 20));
            e.linha(ColE(QStringLiteral("Cliente:  ") + QString::number(p.cliente) + QStringLiteral(" - ") + p.clides, 80) +
                    ColE(QStringLiteral("CNPJ/CPF:     ") + p.cnpj, 20));
            e.linha(ColE(QStringLiteral("Fantasia: ") + p.fantasia, 80) + ColE(QStringLiteral("Inscr. Est.:  ") + p.ie, 20));
            e.linha(ColE(QStringLiteral("Localidade: ") + QString::number(p.loccod) + QStringLiteral("- ") + p.locdes, 80));
            e.linha(ColE(QStringLiteral("Cidade: ") + p.mundes + QStringLiteral(" - ") + p.uf, 80));
            e.linha(ColE(QStringLiteral("Observação do Pedido: ") + p.obsped, 80));
            e.linha(QString());
            // The reference column takes its 10 positions from the description, 45 instead of 55,
            // so the columns from the unit onwards stay in place in both copies. The item lines
            // below repeat these widths and must change together with them.
            if (referencia)
                e.linha(ColE(QStringLiteral("Código"), 10) + ColE(QStringLiteral("Ref."), 10) + ColE(QStringLiteral("Descrição"), 45) +
                        ColE(QStringLiteral("Unid."), 10) + ColE(QStringLiteral("Valor Unitário"), 20) + ColE(QStringLiteral("Qtde"), 15) +
                        ColE(QStringLiteral("Qtde Ate."), 15) + ColE(QStringLiteral("Valor Total"), 30));
            else
                e.linha(ColE(QStringLiteral("Código"), 10) + ColE(QStringLiteral("Descrição"), 55) + ColE(QStringLiteral("Unid."), 10) +
                        ColE(QStringLiteral("Valor Unitário"), 20) + ColE(QStringLiteral("Qtde"), 15) + ColE(QStringLiteral("Qtde Ate."), 15) +
                        ColE(QStringLiteral("Valor Total"), 30));
            e.linha(Repetir(u'-', kLarguraPedido));
            // A fixed start, not a count of the lines above. Adding a line to the heading does not
            // change where the items break; this value or the limit has to be adjusted as well.
            contador = 8;
        };
        cabecalho();
        for (const TItemPedidoTexto &i : p.itens) {
            // Tested before an item is written, so an order of exactly 28 items goes straight to
            // its totals without an empty second heading.
            if (contador > kItensPorPagina) {
                // Inside an order the page jump depends on impressora(); without it the heading is
                // still repeated and the text simply runs on. The jump between orders has no such
                // condition.
                if (e.impressora()) e.saltarPagina(false, true);
                cabecalho();
            }
            const QString descricao = i.prodes + QLatin1Char(' ') + i.uvedes;
            QString l = ColE(QString::number(i.procod), 10);
            l += referencia ? ColE(i.proref, 10) + ColE(descricao, 45) : ColE(descricao, 55);
            l += ColE(i.un, 10) + ColE(Moeda(i.vlven), 20) + ColE(NumeroGeral(i.qtde), 15) + ColE(NumeroGeral(i.qtdeate), 15) +
                 ColE(Moeda(i.vltotal), 30);
            e.linha(l);
            ++contador;
        }
        e.linha(Repetir(u'-', kLarguraPedido));
        // Both totals are the ones stored in the order, not sums of the printed items. An order
        // without items still gets its heading and this block.
        e.linha(ColD(QStringLiteral("Valor Total: ") + Moeda(p.vltotal), 100) +
                ColD(QStringLiteral("Valor Total Atendido: ") + NumeroGeral(p.vltotalate), 30));
        e.linha(Repetir(u'-', kLarguraPedido));
    }
}
