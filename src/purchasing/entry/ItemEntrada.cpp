// The items of an entry: their checks, the purchase-order checks, the post into the items
// dataset with the running totals, the step before every item post (credit flags,
// effective ICMS, the entry tax rule) and the cost preview.
#include "purchasing/entry/LancamentoEntrada.h"

#include "framework/business/CustoProduto.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "purchasing/entry/PisCofinsEntrada.h"
#include "purchasing/entry/TributacaoEntradaItem.h"
#include "purchasing/entry/TributosItemEntrada.h"

#include <QRegularExpression>

namespace {

// Wraps the Decimal itself in the QVariant, so money reaches the field without a detour through
// double.
QVariant decItem(const Decimal &d) { return QVariant::fromValue(d); }
QString formatoItem(const char *f, const Decimal &d) { return FormatarNumero(QString::fromLatin1(f), d); }

} // namespace

// Checks the panel box by box and stops at the first fault with an ErroCaixaEntrada naming the box
// to return to. It also changes the panel: numeric boxes are rewritten in the format of
// TextoCaixa, and an AJ item gets its value here. It must therefore run before GravarItem, which
// divides by the quantity this method requires to be above zero.
void TLancamentoEntrada::ValidarItem(TPainelItemEntrada &p)
{
    const QString &tipo = Operacao.tipoOperacao;
    if (p.Produto.trimmed().isEmpty()) throw ErroCaixaEntrada(QStringLiteral("Informe o produto deste item."), QStringLiteral("Edit10"));
    // Only operations of status G or GC that work with an order need the order number at this
    // point; 1 is the lowest number accepted.
    if ((Operacao.status == QLatin1String("G") || Operacao.status == QLatin1String("GC")) && Operacao.flagPedido && pedido() < 1)
        throw ErroCaixaEntrada(QStringLiteral("Informe o pedido deste item."), QStringLiteral("DBEditPed"));
    const Decimal qtde = NumeroCaixa(p.Qtde);
    if (qtde <= Decimal()) throw ErroCaixaEntrada(QStringLiteral("A quantidade do item deve ser maior que zero!"), QStringLiteral("EditQtde"));
    if (NumeroCaixa(p.QtdePend) > qtde)
        throw ErroCaixaEntrada(QStringLiteral("A quantidade pendente não pode ser maior do que a quantidade."), QStringLiteral("EditQtde"));
    if (NumeroCaixa(p.Mult) <= Decimal())
        throw ErroCaixaEntrada(QStringLiteral("O multiplicador do item deve ser maior que zero!"), QStringLiteral("EditMult"));
    // An AJ item is valued at cost, whatever was typed: multiplier 12, cost 2.50 and quantity 3
    // give 90.00. This comes before the value check, so a product whose cost is zero is refused
    // there.
    if (tipo == QLatin1String("AJ")) {
        const Decimal custo = ValorDecimal(SelecionarValor(QStringLiteral("select estcustoreal from est where estprocod = :0 and estempparcod = :1"),
                                                           QVariantList{p.Produto.toInt(), m_empresa}));
        p.Valor = TextoCaixa(ArredondarEntrada(NumeroEstrito(p.Mult) * custo * NumeroEstrito(p.Qtde)));
    }
    const Decimal valor = NumeroCaixa(p.Valor);
    if (valor <= Decimal()) throw ErroCaixaEntrada(QStringLiteral("O valor total do item deve ser maior que zero!"), QStringLiteral("EditValor"));
    for (QString *c : {&p.Desconto, &p.AliqICMS, &p.BCICMS, &p.VlIsento, &p.VlOutros}) *c = TextoCaixa(NumeroCaixa(*c));
    // Base, exempt, other and discount should add up to the item value: 80 + 10 + 5 + 5 matches
    // 100. Both sides are rounded before the comparison, so fractions below the rounding raise no
    // question. The user may accept a difference; a refusal throws without text, as the question
    // has already said it, and carries only the box.
    if (tipo != QLatin1String("AJ")) {
        const Decimal soma = ArredondarEntrada(NumeroCaixa(p.BCICMS) + NumeroCaixa(p.VlIsento) + NumeroCaixa(p.VlOutros) + NumeroCaixa(p.Desconto));
        if (soma != ArredondarEntrada(valor)
            && !perguntar(QStringLiteral("O somatório da base de cálculo, valor isento e valor outros não coincide com o valor total do item, "
                                         "tirando o desconto, ou o produto possui pauta! Deseja lança-lo mesmo assim?")))
            throw ErroCaixaEntrada(QString(), QStringLiteral("EditBCICMS"));
    }
    p.BCST = TextoCaixa(NumeroCaixa(p.BCST));
    const QString cst = p.CST.trimmed();
    // This test holds for AJ items too, and an empty CST fails it: with an ST value above zero it
    // is refused here, before the general test for a missing CST below.
    if (NumeroCaixa(p.VLICMSST) > Decimal() && cst != QLatin1String("010") && cst != QLatin1String("030") && cst != QLatin1String("070"))
        throw ErroCaixaEntrada(
            QStringLiteral("Este item possui valor do ICMS de Substituição Tributária, portanto a CST deve estar entre ('010','030','070') ?"),
            QStringLiteral("EditCST"));
    p.VLICMSST = TextoCaixa(NumeroCaixa(p.VLICMSST));
    p.VLIPI = TextoCaixa(NumeroCaixa(p.VLIPI));
    if (tipo != QLatin1String("AJ")) {
        if (cst.isEmpty()) throw ErroCaixaEntrada(QStringLiteral("Informe a CST do ICMS!"), QStringLiteral("EditCST"));
        if (p.CFOP.trimmed().isEmpty()) throw ErroCaixaEntrada(QStringLiteral("Informe o CFOP!"), QStringLiteral("EditCFOP"));
    }
    p.DespNRat = TextoCaixa(NumeroCaixa(p.DespNRat));
    try {
        ValidarCSTPisCofins(operacao(), p.Produto.toInt(), m_empresa);
    } catch (const ErroCaixaEntrada &) {
        // An error that already names its box passes unchanged, and so this clause has to come
        // before the general one. Any other Excecao is turned into a box error on the product,
        // keeping its message.
        throw;
    } catch (const Excecao &e) {
        throw ErroCaixaEntrada(e.mensagem(), QStringLiteral("Edit10"));
    }
}

// Compares the item with the purchase order. Each finding is a question, not a refusal: a yes goes
// on to the next check, a no throws with the box to return to. Without an order, or with operation
// status C, there is nothing to compare.
void TLancamentoEntrada::ValidarItemPedidoCompra(const TPainelItemEntrada &p)
{
    if (!Operacao.flagPedido || Operacao.status == QLatin1String("C")) return;
    const auto confirmar = [this](const QString &texto, const char *caixa) {
        if (!perguntar(texto + QStringLiteral("\r\nDeseja continuar mesmo assim?"))) throw ErroCaixaEntrada(QString(), QLatin1String(caixa));
    };
    auto q = AbrirConsulta(QStringLiteral("select pciqtde, coalesce(pcivlun, 0) as pcivlun, coalesce(pcivlunipi, 0) as pcivlunipi from pci "
                                          "where pcipccod = :0 and pciprocod = :1 and pcipcempparcod = :2 order by pcicod limit 1"),
                           QVariantList{pedido(), p.Produto.toInt(), m_empresa});
    // A product the order does not have leaves no quantity or price to compare, so an accepted
    // question ends the checks.
    if (q->vazia()) {
        confirmar(QStringLiteral("Este item não foi pedido."), "Edit10");
        return;
    }
    const Decimal qtde = NumeroCaixa(p.Qtde), pedida = q->decimal(QStringLiteral("pciqtde"));
    if (qtde > pedida) confirmar(QStringLiteral("Este item excede a quantidade pedida:") + formatoItem("#,##0", pedida), "EditQtde");
    // Guards the division below for a caller that has not run ValidarItem.
    if (qtde.ehZero()) return;
    // Both unit prices include IPI: the item's value plus IPI over its quantity, against the
    // order's unit price plus unit IPI. A value of 95 with IPI of 5 for 10 gives 10.00.
    const Decimal unitNota = (NumeroCaixa(p.Valor) + NumeroCaixa(p.VLIPI)) / qtde;
    const Decimal unitPedido = q->decimal(QStringLiteral("pcivlun")) + q->decimal(QStringLiteral("pcivlunipi"));
    const Decimal cem(100);
    // With an order price of 10.00, a lower margin of 5 and an upper one of 10, prices from 9.50
    // to 11.00 pass without a question. An order price of zero makes both limits zero, so any
    // positive price asks.
    const Decimal minimo = unitPedido * (Decimal(1) - MargemItemMinima / cem);
    const Decimal maximo = unitPedido * (Decimal(1) + MargemItemMaxima / cem);
    const auto texto = [&](const QString &inicio, const Decimal &limite) {
        return inicio + formatoItem("#,##0.00", unitPedido) + QStringLiteral("\r\nValor aceitável: ") + formatoItem("#,##0.00", limite)
               + QStringLiteral("\r\nValor na Nota  : ") + formatoItem("#,##0.00", unitNota);
    };
    // The first comparison matters when a margin is negative: the limit then lies on the other
    // side of the order price, and a price equal to the order's must still raise no question.
    if (unitNota < unitPedido && unitNota < minimo)
        confirmar(texto(QStringLiteral("O valor do Item está abaixo da margem de fechamento!\r\nValor no pedido: "), minimo), "EditValor");
    if (unitNota > unitPedido && unitNota > maximo)
        confirmar(texto(QStringLiteral("O valor do Item está acima da margem de fechamento!\r\nValor no pedido: "), maximo), "EditValor");
}

// The balance is what the bonus order asks for minus what has already been delivered: 10 ordered
// and 4 delivered leave 6, so 7 is refused. Unlike the purchase-order check, the user cannot
// accept the excess.
void TLancamentoEntrada::ValidarQuantidadeBonificacao(const TPainelItemEntrada &p)
{
    if (!Operacao.flagPedido || (Operacao.status != QLatin1String("G") && Operacao.status != QLatin1String("GC"))) return;
    const Decimal resta = ValorDecimal(SelecionarValor(QStringLiteral("select sum(pcibqtde) - sum(pcibqtdeent) from pcib "
                                                                      "where pcibpctbonpccod = :0 and pcibprocod = :1 and pcibpctbonpcempparcod = :2"),
                                                       QVariantList{pedido(), p.Produto.toInt(), m_empresa}));
    if (resta < NumeroCaixa(p.Qtde))
        throw ErroCaixaEntrada(QStringLiteral("A quantidade deste item excede o número pedido."), QStringLiteral("EditQtde"));
}

// The order of the calls counts: ValidarItem normalises the boxes and may set the value, the order
// check works on the result, and GravarItem runs only when neither has thrown.
void TLancamentoEntrada::IncluirItemPedido(TPainelItemEntrada &p)
{
    if (operacao() <= 0) throw ErroCaixaEntrada(QStringLiteral("Informe a operação da nota fiscal."), QStringLiteral("DBEditOPNFCod"));
    ValidarItem(p);
    ValidarItemPedidoCompra(p);
    GravarItem(p);
}

// Same course as IncluirItemPedido, with the firm check of the bonus balance in place of the
// questions on the purchase order.
void TLancamentoEntrada::IncluirItemBonificacao(TPainelItemEntrada &p)
{
    if (operacao() <= 0) throw ErroCaixaEntrada(QStringLiteral("Informe a operação da nota fiscal."), QStringLiteral("DBEditOPNFCod"));
    ValidarItem(p);
    ValidarQuantidadeBonificacao(p);
    GravarItem(p);
}

// Rebuilds the map from (product, packaging) to row marker by walking the dataset, then returns to
// the row it was on. If two rows share a pair, the later one stays in the map. An inactive dataset
// leaves the map empty.
void TLancamentoEntrada::indexarItens()
{
    m_indiceItens.clear();
    if (!QueryNFI.ativo()) return;
    const int atual = QueryNFI.posicao();
    for (QueryNFI.primeiro(); !QueryNFI.eof(); QueryNFI.proximo())
        m_indiceItens.insert(chaveItem(QueryNFI.campo(QStringLiteral("nfiprocod")).inteiro(), QueryNFI.campo(QStringLiteral("nfiuvecod")).inteiro()),
                             QueryNFI.marcador());
    if (atual >= 0) QueryNFI.irParaPosicao(atual);
}

// Puts the dataset on the row of the pair and returns true; the callers rely on that position. A
// pair that is not in the index counts as absent without a scan, so code that adds rows has to
// index them, as GravarItem does.
bool TLancamentoEntrada::LocalizarItem(int produto, int embalagem)
{
    const auto i = m_indiceItens.constFind(chaveItem(produto, embalagem));
    if (i == m_indiceItens.constEnd()) return false;
    // Moving is skipped when the dataset already stands on the row.
    if (QueryNFI.marcador() == i.value() || QueryNFI.irParaMarcador(i.value())) return true;
    // the rows changed behind the index: read it again
    indexarItens();
    const auto j = m_indiceItens.constFind(chaveItem(produto, embalagem));
    return j != m_indiceItens.constEnd() && QueryNFI.irParaMarcador(j.value());
}

void TLancamentoEntrada::ExcluirItem(int produto, int embalagem)
{
    if (!LocalizarItem(produto, embalagem)) return;
    // The totals are taken from the current row, so they must be reduced before the row is
    // deleted.
    Totais.somarLinha(QueryNFI, -1);
    QueryNFI.excluir();
    m_indiceItens.remove(chaveItem(produto, embalagem));
}

// Inserts the item, or changes the row with the same product and packaging, so the pair stays
// unique in the entry. The running totals follow in two steps: the old figures of an existing row
// are subtracted first and the final ones added after the post. If anything between fails, the
// edit is cancelled and the old figures go back.
void TLancamentoEntrada::GravarItem(const TPainelItemEntrada &p)
{
    const int produto = p.Produto.toInt(), embalagem = p.Embalagem.toInt();
    const bool existia = LocalizarItem(produto, embalagem);
    if (existia) {
        Totais.somarLinha(QueryNFI, -1);
        QueryNFI.editar();
    } else {
        QueryNFI.acrescentar();
        // A new row takes company and party from the invoice header and starts its amounts at
        // zero. Of these, nfivloutrasdesp is not written again in this method: a new row keeps
        // zero and an existing one keeps its value.
        QueryNFI.campo(QStringLiteral("nfinfempparcod")).definirValor(QueryNF.campo(QStringLiteral("nfempparcod")).valor());
        QueryNFI.campo(QStringLiteral("nfinfparcod")).definirValor(QueryNF.campo(QStringLiteral("nfparcod")).valor());
        for (const char *c : {"nfiqtde", "nfivl", "nfibcicms", "nfibcicmsst", "nfivlipi", "nfivloutrasdesp"})
            QueryNFI.campo(QLatin1String(c)).definirValor(decItem(Decimal()));
    }
    try {
        const auto w = [this](const char *c, const QVariant &v) { QueryNFI.campo(QLatin1String(c)).definirValor(v); };
        const auto n = [](const QString &t) { return decItem(NumeroCaixa(t)); };
        const QDateTime agora = DataHoraServidor();
        // The entry user and time are written for a new row only; the change user and time below
        // are written at each post.
        if (!existia) {
            w("nficadusuparcod", m_funcionario);
            w("nficadhorario", agora);
        }
        w("nfialtusuparcod", m_funcionario);
        w("nfialthorario", agora);
        w("nfiprocod", produto);
        w("nfiuvecod", embalagem);
        w("nfiuvedes", p.EmbalagemDes);
        w("nfiuveun", p.UN);
        const Decimal qtde = NumeroEstrito(p.Qtde), mult = NumeroEstrito(p.Mult), valor = NumeroCaixa(p.Valor);
        w("nfiqtde", decItem(qtde));
        w("nfiqtdedevolpend", n(p.QtdePend));
        w("nfiuvemult", decItem(mult));
        w("nfivl", decItem(valor));
        // The panel gives the total, and the unit price is derived from it without rounding here:
        // 150.00 for 12 gives 12.50. The quantity must not be zero.
        w("nfivlunit", decItem(valor / qtde));
        w("nfivltabunit", decItem(valor / qtde));
        w("nfivldesc", n(p.Desconto));
        w("nfivldespnrat", n(p.DespNRat));
        w("nfiforparcod", QueryNF.campo(QStringLiteral("nfparcod")).valor());
        // An empty CFOP is stored as zero, which happens with AJ items, as ValidarItem demands it
        // from the others.
        w("nficfopcod", p.CFOP.trimmed().isEmpty() ? 0 : p.CFOP.trimmed().toInt());
        w("nficstcod", p.CST.trimmed());
        w("nfialiqicms", n(p.AliqICMS));
        w("nfivlpautaicms", n(p.PautaICMS));
        w("nfibcicms", n(p.BCICMS));
        w("nfivlicms", n(p.VLICMS));
        w("nfipercredbcicms", n(p.PercRedBCicms));
        w("nficsosncod", p.CSOSN.trimmed());
        w("nfialiqcredsn", n(p.AliqCredSN));
        w("nfivlcredicmssn", n(p.VlCredSN));
        w("nfifcpaliqicms", n(p.AliqFCP));
        w("nfibcfcp", n(p.BCFCP));
        w("nfifcpvlqicms", n(p.VlFCP));
        w("nfialiqicmsst", n(p.AliqICMSST));
        w("nfivlpautaicmsst", n(p.PautaICMSST));
        w("nfibcicmsst", n(p.BCST));
        w("nfivlicmsst", n(p.VLICMSST));
        w("nfipercredbcicmsst", n(p.PercRedBCST));
        w("nfifcpaliqicmsst", n(p.AliqFCPST));
        w("nfibcfcpst", n(p.BCFCPST));
        w("nfifcpvlqicmsst", n(p.VlFCPST));
        w("nficstipicod", p.CSTIPI.trimmed());
        w("nfialiqipi", n(p.AliqIPI));
        w("nfivlpautaipi", n(p.PautaIPI));
        w("nfivlipi", n(p.VLIPI));
        // An edited row still holds the bases of its last post; they are cleared before the
        // PIS/COFINS rule is applied to the row.
        w("nfibcpis", decItem(Decimal()));
        w("nfibccofins", decItem(Decimal()));
        CalcularPisCofinsItem(QueryNFI, LerRegraPisCofinsEntrada(operacao(), m_empresa, produto));
        w("nfivlisento", n(p.VlIsento));
        w("nfivloutros", n(p.VlOutros));
        w("nfivloutrasdespforn", n(p.VlOutrasDespForn));
        const Decimal produtos = QueryNF.campo(QStringLiteral("nfvlpro")).decimal();
        // Insurance and freight of the header are shared by value: freight of 50.00 on products of
        // 1000.00 gives an item of 200.00 its 10.00. Without a products total there is nothing to
        // share by, and dividing would fail, so both become zero.
        if (produtos > Decimal()) {
            w("nfivlseguro", decItem(QueryNF.campo(QStringLiteral("nfvlseguro")).decimal() * valor / produtos));
            w("nfivlfrete", decItem(QueryNF.campo(QStringLiteral("nfvlfrete")).decimal() * valor / produtos));
        } else {
            w("nfivlseguro", decItem(Decimal()));
            w("nfivlfrete", decItem(Decimal()));
        }
        if (Operacao.tipoOperacao == QLatin1String("DC")) {
            // the quantity in the product's first purchase packaging: the units of the item
            // (quantity x multiplier) over that packaging's multiplier
            auto q = AbrirConsulta(QStringLiteral("select uvecod, uvedes, uveun, uvemult from uve where uveprocod = :0 and uvetipo = 'P' "
                                                  "order by uvecod limit 1"),
                                   produto);
            if (!q->vazia()) {
                const Decimal multCompra = q->decimal(QStringLiteral("uvemult"));
                // Ten of multiplier 6 are 60 units; with a purchase multiplier of 12 that is 5.
                // For a value of 300.00 the purchase unit price is then 60.00. A purchase
                // multiplier of zero or less keeps the typed quantity.
                const Decimal qtdeCompra = multCompra > Decimal() ? qtde * mult / multCompra : qtde;
                w("nfipuvecod", q->inteiro(QStringLiteral("uvecod")));
                w("nfipuvedes", q->texto(QStringLiteral("uvedes")));
                w("nfipuveun", q->texto(QStringLiteral("uveun")));
                w("nfipuvemult", decItem(multCompra));
                w("nfipqtde", decItem(qtdeCompra));
                const Decimal unit = qtdeCompra.ehZero() ? Decimal() : valor / qtdeCompra;
                w("nfipvltabunit", decItem(unit));
                w("nfipvlunit", decItem(unit));
                // P says the item was entered in a packaging with the purchase multiplier, V in
                // another; in the example 6 against 12 gives V.
                w("nfiuvenf", mult == multCompra ? QStringLiteral("P") : QStringLiteral("V"));
            }
            w("nfibasedebcred", QueryNFI.campo(QStringLiteral("nfivlunit")).valor());
        }
        // The step before the post reads the typed texts through this pointer for its messages. It
        // points to the caller's object, so it is cleared after the post and also in the failure
        // path.
        m_painelEmGravacao = &p;
        QueryNFI.gravar();
        m_painelEmGravacao = nullptr;
        // Indexed after the post, so that the next LocalizarItem finds a new row.
        m_indiceItens.insert(chaveItem(produto, embalagem), QueryNFI.marcador());
    } catch (...) {
        m_painelEmGravacao = nullptr;
        // Cancelling brings back the stored values of an existing row; only then can its figures
        // be added to the totals again. A new row was not in the totals, so there is nothing to
        // restore for it.
        if (QueryNFI.editando()) QueryNFI.cancelar();
        if (existia && LocalizarItem(produto, embalagem)) Totais.somarLinha(QueryNFI, 1);
        throw;
    }
    // Added after the post on purpose: antesGravarItem may replace rates, bases and tax values,
    // and the totals must hold the figures that stayed in the row.
    Totais.somarLinha(QueryNFI, 1);
}

// The way back from GravarItem: it turns the current row into panel texts so the item can be
// edited. The dataset has to be on the wanted row.
TPainelItemEntrada TLancamentoEntrada::PainelDoItem() const
{
    TPainelItemEntrada p;
    const auto t = [this](const char *c) { return QueryNFI.campo(QLatin1String(c)).texto(); };
    const auto v = [this](const char *c) { return FormatarNumero(QStringLiteral("#0.00"), QueryNFI.campo(QLatin1String(c)).decimal()); };
    // Quantities and some percentages drop trailing zeros, and the comma when nothing follows it:
    // 2,5000 becomes 2,5 and 10,0000 becomes 10. The pattern relies on the text having decimals.
    const auto num = [this](const char *c) { return QueryNFI.campo(QLatin1String(c)).decimal().paraTextoBR(4, false).remove(QRegularExpression(QStringLiteral(",?0+$"))); };
    p.Produto = t("nfiprocod");
    p.Embalagem = t("nfiuvecod");
    p.EmbalagemDes = t("nfiuvedes");
    p.UN = t("nfiuveun");
    p.Qtde = num("nfiqtde");
    p.QtdePend = num("nfiqtdedevolpend");
    p.Mult = num("nfiuvemult");
    p.Valor = v("nfivl");
    p.Desconto = v("nfivldesc");
    p.DespNRat = v("nfivldespnrat");
    p.CFOP = t("nficfopcod");
    p.CST = t("nficstcod");
    p.AliqICMS = v("nfialiqicms");
    p.PautaICMS = v("nfivlpautaicms");
    p.BCICMS = v("nfibcicms");
    p.VLICMS = v("nfivlicms");
    p.PercRedBCicms = num("nfipercredbcicms");
    p.CSOSN = t("nficsosncod");
    p.AliqCredSN = v("nfialiqcredsn");
    p.VlCredSN = num("nfivlcredicmssn");
    p.AliqFCP = v("nfifcpaliqicms");
    p.BCFCP = v("nfibcfcp");
    p.VlFCP = v("nfifcpvlqicms");
    p.AliqICMSST = v("nfialiqicmsst");
    p.PautaICMSST = v("nfivlpautaicmsst");
    p.BCST = v("nfibcicmsst");
    p.VLICMSST = v("nfivlicmsst");
    p.PercRedBCST = v("nfipercredbcicmsst");
    p.AliqFCPST = v("nfifcpaliqicmsst");
    p.BCFCPST = v("nfibcfcpst");
    p.VlFCPST = v("nfifcpvlqicmsst");
    p.CSTIPI = t("nficstipicod");
    p.AliqIPI = v("nfialiqipi");
    p.PautaIPI = v("nfivlpautaipi");
    p.VLIPI = v("nfivlipi");
    p.VlIsento = v("nfivlisento");
    p.VlOutros = v("nfivloutros");
    p.VlOutrasDespForn = num("nfivloutrasdespforn");
    return p;
}

// The percentage is registered per company, product and supplier: 2.5 percent of 200.00 gives
// 5.00.
Decimal TLancamentoEntrada::OutrasDespesasFornecedor(int produto, const Decimal &valor) const
{
    const Decimal perc = ValorDecimal(SelecionarValor(QStringLiteral("select fpepercoutrasdespforn from fpe "
                                                                     "where fpeempparcod = :0 and fpeprocod = :1 and fpeforparcod = :2"),
                                                      QVariantList{m_empresa, produto, parceiro()}));
    return ArredondarEntrada(perc / Decimal(100) * valor);
}

// Completes the row just before it is posted, whichever way the post was started. An exception
// here stops the post, and GravarItem then undoes the edit.
void TLancamentoEntrada::antesGravarItem()
{
    const int produto = QueryNFI.campo(QStringLiteral("nfiprocod")).inteiro();
    QueryNFI.campo(QStringLiteral("nfiaprovcredicms"))
        .definirValor(SelecionarValor(QStringLiteral("select estaprovcredicms from est where estprocod = :0 and estempparcod = :1"),
                                      QVariantList{produto, m_empresa})
                          .toString());
    // The flag is set only when the item has a PIS value; otherwise it keeps what the row had.
    if (QueryNFI.campo(QStringLiteral("nfivlpis")).decimal() > Decimal()) QueryNFI.campo(QStringLiteral("nfiaprovcredpiscofins")).definirValor(QStringLiteral("S"));
    // DC items are left as entered: the supplier's tax rule is neither compared nor created for
    // them.
    if (Operacao.tipoOperacao != QLatin1String("DC")) conferirTributacaoEntrada(m_painelEmGravacao);
    if (QueryNFI.campo(QStringLiteral("nfiqtdedevolpend")).decimal() > Decimal()) {
        const QString nome = SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), produto).toString();
        // A no throws Abortar, which leaves the item unposted.
        if (!perguntar(QStringLiteral("O produto ") + nome + QStringLiteral(" foi marcado como pendente, deseja continuar mesmo assim?"))) throw Abortar();
    }
}

// Compares the item with the tax rule for its company, product, supplier and operation. Where they
// differ, the configured value replaces the informed one and MemoValidacao receives a line with
// both. When no rule exists, the item itself becomes the rule.
void TLancamentoEntrada::conferirTributacaoEntrada(const TPainelItemEntrada *painel)
{
    TDataSet &i = QueryNFI;
    const int produto = i.campo(QStringLiteral("nfiprocod")).inteiro();
    const TRegraTributacaoEntrada regra = LerTributacaoEntrada(m_empresa, produto, parceiro(), operacao());
    const auto d = [&i](const char *c) { return i.campo(QLatin1String(c)).decimal(); };
    const auto w = [&i](const char *c, const QVariant &v) { i.campo(QLatin1String(c)).definirValor(v); };
    const Decimal cem(100);
    // The informed rates are copied to the entr fields first, because the corrections below
    // overwrite them.
    w("nfialiqicmsentr", decItem(d("nfialiqicms")));
    w("nfialiqicmsstentr", decItem(d("nfialiqicmsst")));
    w("nfiivaentr", decItem(regra.IVA));
    w("nfibcicmsefet", decItem(d("nfibcicms")));
    w("nfialiqicmsefet", decItem(regra.AliquotaICMSEfetiva));
    // Effective ICMS is the informed base times the rule's effective rate: 100.00 at 18 gives
    // 18.00. It reads the two fields written just above, so the order matters.
    w("nfivlicmsefet", decItem(d("nfibcicmsefet") * d("nfialiqicmsefet") / cem));
    const QString nome =
        SelecionarValor(QStringLiteral("select prodes || ' (cod:' || procod || ')' from pro where procod = :0"), produto).toString();
    if (regra.AliquotaICMS != d("nfialiqicms"))
        MemoValidacao << QStringLiteral("*** Produto ") + nome + QStringLiteral(" contem divergências de tributação.");
    // Messages quote the text as typed when the post comes from the panel; for a post without a
    // panel they use the row's own value.
    const auto caixa = [&](const QString TPainelItemEntrada::*membro, const QString &semPainel) {
        return painel ? painel->*membro : semPainel;
    };
    // Without a rule there is nothing to correct: one is created from this item's rates, CFOP and
    // CST, and the item is posted unchanged. The message appears only if the insertion reports
    // success.
    if (regra.Produto == 0) {
        if (InserirTributacaoEntrada(m_empresa, produto, parceiro(), operacao(), d("nfialiqicms"), i.campo(QStringLiteral("nficfopcod")).inteiro(),
                                     i.campo(QStringLiteral("nficstcod")).texto(), d("nfialiqicmsst")))
            MemoValidacao << QStringLiteral("** Tributação cadastrada com sucesso **");
        return;
    }
    if (regra.AliquotaICMS != d("nfialiqicms")) {
        MemoValidacao << QStringLiteral("** %ICMS ") + caixa(&TPainelItemEntrada::AliqICMS, TextoCaixa(d("nfialiqicms"))) + QStringLiteral(" informada e ")
                             + TextoCaixa(regra.AliquotaICMS) + QStringLiteral(" configurada.");
        // With 12 informed, 18 configured and an item of 100.00, the rate becomes 18, the base
        // 100.00 and the ICMS 18.00. The base must be written before the value, which reads it
        // back.
        w("nfialiqicms", decItem(regra.AliquotaICMS));
        w("nfibcicms", decItem(d("nfivl")));
        w("nfivlicms", decItem(ArredondarEntrada(regra.AliquotaICMS * d("nfibcicms") / cem)));
    }
    if (regra.CFOP != i.campo(QStringLiteral("nficfopcod")).inteiro()) {
        MemoValidacao << QStringLiteral("** CFOP ") + caixa(&TPainelItemEntrada::CFOP, i.campo(QStringLiteral("nficfopcod")).texto())
                             + QStringLiteral(" informado e ") + QString::number(regra.CFOP) + QStringLiteral(" configurado.");
        w("nficfopcod", regra.CFOP);
    }
    if (regra.CST != i.campo(QStringLiteral("nficstcod")).texto().trimmed()) {
        MemoValidacao << QStringLiteral("** CST ") + caixa(&TPainelItemEntrada::CST, i.campo(QStringLiteral("nficstcod")).texto())
                             + QStringLiteral(" informado e ") + regra.CST + QStringLiteral(" configurado.");
        w("nficstcod", regra.CST);
    }
    if (regra.AliquotaICMSST != d("nfialiqicmsst")) {
        MemoValidacao << QStringLiteral("** %ICMS ST ") + caixa(&TPainelItemEntrada::AliqICMSST, TextoCaixa(d("nfialiqicmsst")))
                             + QStringLiteral(" informado e ") + TextoCaixa(regra.AliquotaICMSST) + QStringLiteral(" configurado.");
        // This block has to follow the ICMS one, as the ST base starts from the ICMS base and the
        // item's own ICMS is deducted at the end. An ST base of 140.00 at 18 gives 25.20; less an
        // ICMS of 18.00, the ST is 7.20.
        w("nfialiqicmsst", decItem(regra.AliquotaICMSST));
        w("nfibcicmsst", decItem(BaseSTTributacaoEntrada(d("nfibcicms"), regra.IVA)));
        w("nfivlicmsst", decItem(ArredondarEntrada(d("nfialiqicmsst") * d("nfibcicmsst") / cem - d("nfivlicms"))));
    }
    // The empty line separates this item's messages from the next one's.
    MemoValidacao << QString();
}

// Hands the row's figures to the cost policy. They are amounts for the whole item, not per unit.
// Whether PIS/COFINS credit is used is not read from the row; CustoPrevisto sets it afterwards.
void TLancamentoEntrada::preencherPoliticaCusto(IPoliticaCusto &p, const TDataSet &i) const
{
    const auto d = [&i](const char *c) { return i.campo(QLatin1String(c)).decimal(); };
    p.definirValorItem(d("nfivl"));
    p.definirFrete(d("nfivlfrete"));
    p.definirSeguro(d("nfivlseguro"));
    p.definirDesconto(d("nfivldesc"));
    p.definirQuantidade(d("nfiqtde"), d("nfiuvemult"));
    p.definirIPI(d("nfivlipi"));
    p.definirOutrasDespesas(d("nfivloutrasdesp"));
    p.definirDespesasNaoRateadas(d("nfivldespnrat"));
    p.definirST(d("nfivlicmsst"));
    p.definirCreditoICMS(d("nfivlicms"));
    p.definirCreditoPISCOFINS(d("nfivlpis") + d("nfivlcofins"));
    p.definirFreteConhecimento(d("nfivlfreteconhecfrete"));
    p.definirOutrasDespesasFornecedor(d("nfivloutrasdespforn"));
    p.definirAproveitaCreditoICMS(i.campo(QStringLiteral("nfiaprovcredicms")).texto() == QLatin1String("S"));
}

std::optional<Decimal> TLancamentoEntrada::CustoPrevisto()
{
    // No value means there is no cost to show: either no item exists and none is being typed, or
    // its quantity is not above zero, which would also break the division at the end.
    if (QueryNFI.vazio() && !QueryNFI.editando()) return std::nullopt;
    const Decimal qtde = QueryNFI.campo(QStringLiteral("nfiqtde")).decimal();
    if (qtde <= Decimal()) return std::nullopt;
    const int produto = QueryNFI.campo(QStringLiteral("nfiprocod")).inteiro();
    // The policy is created again only when product or supplier changes, so repeated calls for one
    // item reuse it. Its figures are refilled on each call and follow the row being edited.
    if (!m_politica || m_politicaProduto != produto || m_politicaFornecedor != parceiro()) {
        m_politica = CriarPoliticaCusto(produto, parceiro());
        m_politicaProduto = produto;
        m_politicaFornecedor = parceiro();
    }
    preencherPoliticaCusto(*m_politica, QueryNFI);
    m_politica->definirAproveitaCreditoPISCOFINS(AproveitaCreditoPisCofins);
    // The policy works on the whole item, so its cost is divided by the quantity: 120.00 for 10
    // gives 12.00 for one packaging as entered, not for one unit inside it.
    return m_politica->custoCompra() / qtde;
}

// Finds the latest entry, by issue date, of the same product and packaging from the same supplier
// in this company, under an operation of the same status and type. The query turns bases into
// percentages of the item value, so they can be applied to another amount: a base of 80.00 on
// 200.00 gives 40. An item value of zero gives 0 instead of a division error.
std::optional<TLancamentoEntrada::TUltimaEntrada> TLancamentoEntrada::LerUltimaEntrada(int produto, int embalagem) const
{
    auto q = AbrirConsulta(
        QStringLiteral("select nficfopcod, nficstcod, nfialiqicms, nfivlpautaicms, nfipercredbcicms, nficsosncod, nfialiqcredsn, nfialiqicmsst, "
                       "nfivlpautaicmsst, nfipercredbcicmsst, nficstipicod, nfialiqipi, nfivlpautaipi, "
                       "case when nfivl > 0 then nfibcicms * 100 / nfivl else 0 end as perc_bc, "
                       "case when nfivl > 0 then nfibcicmsst * 100 / nfivl else 0 end as perc_bc_st, "
                       "case when nfivl > 0 then nfivlisento * 100 / nfivl else 0 end as perc_isento "
                       "from nfi join nf on nfcod = nfinfcod join opnf on opnfcod = nfopnfcod "
                       "where nfiprocod = :0 and nfiuvecod = :1 and nfparcod = :2 and nfempparcod = :3 and opnfsta = :4 and opnftopnfcod = :5 "
                       "and opnfnat = 'E' and opnfcv = 'S' and nfsta <> 'EX' "
                       "order by nfdtemi desc limit 1"),
        QVariantList{produto, embalagem, parceiro(), m_empresa, Operacao.status, Operacao.tipoOperacao});
    if (q->vazia()) return std::nullopt;
    TUltimaEntrada u;
    u.CFOP = q->texto(QStringLiteral("nficfopcod"));
    u.CST = q->texto(QStringLiteral("nficstcod")).trimmed();
    u.CSOSN = q->texto(QStringLiteral("nficsosncod")).trimmed();
    u.CSTIPI = q->texto(QStringLiteral("nficstipicod")).trimmed();
    u.AliqICMS = q->decimal(QStringLiteral("nfialiqicms"));
    u.PautaICMS = q->decimal(QStringLiteral("nfivlpautaicms"));
    u.PercRedBC = q->decimal(QStringLiteral("nfipercredbcicms"));
    u.AliqCredSN = q->decimal(QStringLiteral("nfialiqcredsn"));
    u.AliqICMSST = q->decimal(QStringLiteral("nfialiqicmsst"));
    u.PautaICMSST = q->decimal(QStringLiteral("nfivlpautaicmsst"));
    u.PercRedBCST = q->decimal(QStringLiteral("nfipercredbcicmsst"));
    u.AliqIPI = q->decimal(QStringLiteral("nfialiqipi"));
    u.PautaIPI = q->decimal(QStringLiteral("nfivlpautaipi"));
    u.PercBC = q->decimal(QStringLiteral("perc_bc"));
    u.PercBCST = q->decimal(QStringLiteral("perc_bc_st"));
    u.PercIsento = q->decimal(QStringLiteral("perc_isento"));
    return u;
}

// Fills the panel's tax boxes from the last entry, then shares out the header discount. The first
// part needs a last entry and a typed value; the second runs in either case.
void TLancamentoEntrada::SugerirTributosUltimaEntrada(TPainelItemEntrada &p, const std::optional<TUltimaEntrada> &u) const
{
    const Decimal valor = NumeroCaixa(p.Valor), cem(100);
    if (u && !p.Valor.trimmed().isEmpty()) {
        const Decimal liquido = valor - NumeroCaixa(p.Desconto);
        p.CFOP = u->CFOP;
        p.CST = u->CST;
        p.AliqICMS = formatoItem("#,##0.00", u->AliqICMS);
        p.PautaICMS = formatoItem("#,##0.00", u->PautaICMS);
        p.PercRedBCicms = formatoItem("#0.00", u->PercRedBC);
        // The percentage applies to the value less the discount: 200.00 less 20.00, at 50 percent,
        // gives a base of 90.00.
        p.BCICMS = TextoCaixa(ArredondarEntrada(liquido * u->PercBC / cem));
        // The box routines work on t, which has its own texts. Each suggestion is therefore
        // written to both p and t, and the amounts they calculate are copied back to p at the end.
        TCaixasTributoEntrada t{p.Qtde, p.Valor, p.Desconto, p.AliqICMS, p.PautaICMS, p.BCICMS, p.VLICMS, p.VlOutros, p.AliqCredSN, p.VlCredSN,
                                p.AliqICMSST, p.PautaICMSST, p.BCST, p.VLICMSST, p.AliqIPI, p.PautaIPI, p.VLIPI, {}, {}, {}, {}, {}, {}};
        // Each routine runs after the boxes it depends on are filled: first ICMS, then the Simples
        // Nacional credit, ST and last IPI. Moving a call above its assignments would calculate
        // from the previous texts.
        SairCaixaICMS(t);
        p.CSOSN = u->CSOSN;
        t.AliqCredSN = p.AliqCredSN = formatoItem("#0.00", u->AliqCredSN);
        SairCaixaCreditoSN(t);
        t.AliqICMSST = p.AliqICMSST = formatoItem("#0.00", u->AliqICMSST);
        t.PautaICMSST = p.PautaICMSST = formatoItem("#,##0.00", u->PautaICMSST);
        p.PercRedBCST = formatoItem("#0.00", u->PercRedBCST);
        t.BCST = p.BCST = TextoCaixa(ArredondarEntrada(liquido * u->PercBCST / cem));
        SairCaixaICMSST(t);
        p.CSTIPI = u->CSTIPI;
        t.AliqIPI = p.AliqIPI = formatoItem("#0.00", u->AliqIPI);
        t.PautaIPI = p.PautaIPI = formatoItem("#,##0.00", u->PautaIPI);
        // An IPI that cannot be calculated does not stop the suggestion; the amounts calculated
        // before it are still copied below.
        try {
            SairCaixaIPI(t);
        } catch (const Excecao &) {
        }
        p.VLICMS = t.VLICMS;
        p.VlOutros = t.VlOutros;
        p.VlCredSN = t.VlCredSN;
        p.VLICMSST = t.VLICMSST;
        p.VLIPI = t.VLIPI;
        p.VlIsento = formatoItem("#,##0.00", ArredondarEntrada(u->PercIsento * valor / cem));
    }
    const auto h = [this](const char *c) { return QueryNF.campo(QLatin1String(c)).decimal(); };
    // The header discount is shared by value: an item of 200.00 in products of 1000.00 with a
    // discount of 50.00 gets 10.00, replacing what the box held. The test on nfvlpro also guards
    // the division.
    if (h("nfvl") > Decimal() && h("nfvldesc") > Decimal() && h("nfvlpro") > Decimal())
        p.Desconto = formatoItem("#,##0.00", ArredondarEntrada(valor / h("nfvlpro") * h("nfvldesc")));
}
