/*
 * Keeps one order in memory, started blank by Novo or read from pc, pci and pcpg by Abrir, and
 * writes it back through Gravar. The item and instalment methods change the lists inside Pedido,
 * and those changes reach the database when Gravar runs. Items are identified by product and
 * instalments by number, so the write methods replace a match instead of adding a second row.
 * Packaging weights come from a cache filled on demand.
 */
#include "purchasing/orders/DMPC.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <algorithm>

namespace {

struct TColunasComponentePC {
    TComponenteCusto componente;
    const char *percentual, *unitario, *embalagem;
};
// Abrir walks this table to load each cost component, so a component without a row here would not
// get its stored values. The names must exist in pci, which is read with select *.
const TColunasComponentePC kColunasItemPC[] = {
    {TComponenteCusto::Frete, "pcipercfrete", "pcivlunfrete", "pcivlfrete"},
    {TComponenteCusto::IPI, "pcipercipi", "pcivlunipi", "pcivlipi"},
    {TComponenteCusto::ST, "pcipercst", "pcivlunst", "pcivlst"},
    {TComponenteCusto::OutrasDesp, "pcipercoutrasdesp", "pcivlunoutrasdesp", "pcivloutrasdesp"},
    {TComponenteCusto::DespForn, "pcipercoutrasdespforn", "pcivlunoutrasdespforn", "pcivloutrasdespforn"},
    {TComponenteCusto::Desconto, "pcipercdesc", "pcivlundesc", "pcivldesc"},
    {TComponenteCusto::CredICMS, "pciperccredicms", "pcivluncredicms", "pcivlcredicms"},
    {TComponenteCusto::CredPisCofins, "pciperccredpiscofins", "pcivluncredpiscofins", "pcivlcredpiscofins"},
};

} // namespace

// The server's clock is read once, so Lancamento and both order dates agree even around midnight,
// whatever the workstation's date.
void TDMPC::Novo()
{
    Pedido = TPedidoCompra();
    Pedido.empresa = EmpresaAtual;
    Lancamento = DataHoraServidor();
    Pedido.dataProgramacao = Lancamento.date();
    Pedido.dataLancamento = Lancamento.date();
    Pedido.tipoFrete = QStringLiteral("F");
    Status = QStringLiteral("AA");
    ObservacaoCarregada.clear();
}

// Header, status and observation are cleared before the early returns, so a code of 0 or a missing
// order leaves nothing of the previous one.
void TDMPC::Abrir(int codigo)
{
    Pedido = TPedidoCompra();
    Status.clear();
    Lancamento = QDateTime();
    ObservacaoCarregada.clear();
    if (codigo <= 0) return;
    // The company is part of the condition, so another company's order reads as not found.
    auto c = AbrirConsulta(QStringLiteral("select pccod, pcempparcod, pcsta, pcforparcod, coalesce(pcrepparcod, 0) pcrepparcod, "
                                          "coalesce(pcopnfcod, 0) pcopnfcod, coalesce(pcplpgcod, 0) pcplpgcod, coalesce(pctccod, 0) pctccod, "
                                          "pcdtprog, coalesce(pctipofrete, '') pctipofrete, coalesce(pcqtdedias, 0) pcqtdedias, pccadhorario, "
                                          "coalesce(pcobs, '') pcobs, pcversao from pc where pccod = :0 and pcempparcod = :1"),
                           {codigo, EmpresaAtual});
    if (c->vazia()) return;
    Pedido.codigo = c->inteiro(QStringLiteral("pccod"));
    Pedido.empresa = c->inteiro(QStringLiteral("pcempparcod"));
    Pedido.versao = c->inteiro(QStringLiteral("pcversao"));
    Pedido.fornecedor = c->inteiro(QStringLiteral("pcforparcod"));
    Pedido.representante = c->inteiro(QStringLiteral("pcrepparcod"));
    Pedido.operacao = c->inteiro(QStringLiteral("pcopnfcod"));
    Pedido.plano = c->inteiro(QStringLiteral("pcplpgcod"));
    Pedido.cobranca = c->inteiro(QStringLiteral("pctccod"));
    Pedido.dataProgramacao = c->data(QStringLiteral("pcdtprog"));
    Pedido.tipoFrete = c->texto(QStringLiteral("pctipofrete")).trimmed();
    Pedido.qtdeDias = c->decimal(QStringLiteral("pcqtdedias"));
    Lancamento = c->dataHora(QStringLiteral("pccadhorario"));
    Pedido.dataLancamento = Lancamento.date();
    Pedido.observacao = ObservacaoCarregada = c->texto(QStringLiteral("pcobs"));
    Status = c->texto(QStringLiteral("pcsta")).trimmed();

    auto i = AbrirConsulta(QStringLiteral("select * from pci where pcipccod = :0 order by pcicadhorario, pciprocod"), Pedido.codigo);
    for (i->primeiro(); !i->eof(); i->proximo()) {
        TItemPedidoGravar item;
        item.produto = i->inteiro(QStringLiteral("pciprocod"));
        item.embalagem = i->inteiro(QStringLiteral("pciuvecod"));
        item.descricaoEmbalagem = i->texto(QStringLiteral("pciuvedes"));
        item.unidade = i->texto(QStringLiteral("pciuveun"));
        // A null CST column marks taxes that were not filled in; a blank but non-null one still
        // counts as informed.
        item.tributosInformados = !i->nulo(QStringLiteral("pcigtcst"));
        item.aliquotaICMS = i->decimal(QStringLiteral("pcialiqicms"));
        item.reducaoBaseICMS = i->decimal(QStringLiteral("pci_perc_gtpercrbcicms"));
        item.cst = i->texto(QStringLiteral("pcigtcst")).trimmed();
        TItemPedidoCompra &k = item.calculo;
        k.multiplicador = i->decimal(QStringLiteral("pcimultentr"));
        k.quantidade = i->decimal(QStringLiteral("pciqtde"));
        k.valorUnitario = i->decimal(QStringLiteral("pcivlun"));
        k.valorEmbalagem = i->decimal(QStringLiteral("pcivl"));
        for (const TColunasComponentePC &col : kColunasItemPC)
            k.CarregarComponente(col.componente, {i->decimal(QString::fromLatin1(col.percentual)),
                                                  i->decimal(QString::fromLatin1(col.unitario)),
                                                  i->decimal(QString::fromLatin1(col.embalagem))});
        // Credit is the default: an empty value takes it, and only an exact "N" turns it off.
        k.aproveitaCreditoICMS = i->texto(QStringLiteral("pciaprovcredicms")) != QLatin1String("N");
        k.RecalcularCustos();
        Pedido.itens.append(item);
    }
    auto p = AbrirConsulta(QStringLiteral("select pcpgcod, coalesce(pcpgtccod, 0) pcpgtccod, pcpgvl, pcpgdtvenc from pcpg "
                                          "where pcpgpccod = :0 order by pcpgcod"),
                           Pedido.codigo);
    for (p->primeiro(); !p->eof(); p->proximo())
        Pedido.parcelas.append({p->inteiro(QStringLiteral("pcpgcod")), p->inteiro(QStringLiteral("pcpgtccod")),
                                p->decimal(QStringLiteral("pcpgvl")), p->data(QStringLiteral("pcpgdtvenc"))});
}

Decimal TDMPC::pesoEmbalagem(const TItemPedidoGravar &i) const
{
    // Product in the high 32 bits, packaging in the low ones: product 5 with packaging 3 gives 5 x
    // 4294967296 + 3 = 21474836483. The quint32 cast stops a negative packaging code from
    // spreading its sign bits over the product.
    const qint64 chave = (qint64(i.produto) << 32) | quint32(i.embalagem);
    auto it = m_pesos.constFind(chave);
    if (it != m_pesos.constEnd()) return *it;
    const Decimal peso = ValorDecimal(SelecionarValor(
        QStringLiteral("select coalesce(uvepesobruto, 0) from uve where uvecod = :0 and uveprocod = :1"), {i.embalagem, i.produto}));
    m_pesos.insert(chave, peso);
    return peso;
}

Decimal TDMPC::PesoItem(const TItemPedidoGravar &i) const
{
    // A package weight of 2.5, quantity 10 and multiplier 12 give 300.
    return pesoEmbalagem(i) * i.calculo.quantidade * i.calculo.multiplicador;
}

Decimal TDMPC::Peso() const
{
    Decimal peso;
    for (const TItemPedidoGravar &i : Pedido.itens) peso += PesoItem(i);
    return peso;
}

int TDMPC::IndiceItem(int produto) const
{
    for (int k = 0; k < Pedido.itens.size(); ++k)
        if (Pedido.itens[k].produto == produto) return k;
    return -1;
}

// Replacing in place keeps the item's position in the list. The product is the key, so writing the
// same product twice leaves one row, the later one.
void TDMPC::GravarItem(const TItemPedidoGravar &item)
{
    const int k = IndiceItem(item.produto);
    if (k >= 0)
        Pedido.itens[k] = item;
    else
        Pedido.itens.append(item);
}

void TDMPC::RemoverItem(int produto)
{
    const int k = IndiceItem(produto);
    if (k >= 0) Pedido.itens.removeAt(k);
}

QList<int> TDMPC::Produtos() const
{
    QList<int> r;
    for (const TItemPedidoGravar &i : Pedido.itens) r << i.produto;
    return r;
}

QString TDMPC::ListaProdutos() const
{
    // The leading 0 keeps the list non-empty for an order without items, so the text would still
    // be valid inside an SQL "in (...)".
    QString r = QStringLiteral("0");
    for (const TItemPedidoGravar &i : Pedido.itens) r += QStringLiteral(", ") + QString::number(i.produto);
    return r;
}

void TDMPC::GerarParcelas()
{
    const QList<TParcelaPedido> novas = GerarParcelasPedido(Pedido.plano, Totais().totalComIPI(), Pedido.cobranca);
    // A plan that gives no instalments leaves the current ones untouched. Otherwise they are
    // merged by number: new ones numbered 1 to 3 over five stored replace 1 to 3 and leave 4 and
    // 5.
    if (novas.isEmpty()) return;
    for (const TParcelaPedido &p : novas) GravarParcela(p);
}

int TDMPC::IndiceParcela(int numero) const
{
    for (int k = 0; k < Pedido.parcelas.size(); ++k)
        if (Pedido.parcelas[k].numero == numero) return k;
    return -1;
}

void TDMPC::GravarParcela(const TParcelaPedido &p)
{
    const int k = IndiceParcela(p.numero);
    if (k >= 0)
        Pedido.parcelas[k] = p;
    else
        Pedido.parcelas.append(p);
    // An appended instalment may have a lower number than the last, so the list is put back in the
    // number order Abrir reads it in.
    std::stable_sort(Pedido.parcelas.begin(), Pedido.parcelas.end(),
                     [](const TParcelaPedido &a, const TParcelaPedido &b) { return a.numero < b.numero; });
}

void TDMPC::ExcluirParcela(int numero)
{
    const int k = IndiceParcela(numero);
    if (k >= 0) Pedido.parcelas.removeAt(k);
}

void TDMPC::RenumerarParcelas()
{
    // Sorting must come before numbering. Instalments 1, 2 and 3 due on the 20th, 10th and 10th
    // end as old 2, old 3, old 1, since the stable sort leaves equal dates in their former order.
    std::stable_sort(Pedido.parcelas.begin(), Pedido.parcelas.end(),
                     [](const TParcelaPedido &a, const TParcelaPedido &b) { return a.vencimento < b.vencimento; });
    for (int k = 0; k < Pedido.parcelas.size(); ++k) Pedido.parcelas[k].numero = k + 1;
}

int TDMPC::Gravar(const void *dono)
{
    // If the save throws, Abrir is not reached and the typed order stays in memory. After a save
    // the reload replaces Pedido whole with what the database now holds.
    const int codigo = GravarPedidoCompra(Pedido, dono);
    Abrir(codigo);
    return codigo;
}
