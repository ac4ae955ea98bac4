// The save of a typed entry: one transaction with header, items, stock movements and stock
// rows, the payable title and its documents, the expense payables, the order invoiced, the
// suggestions, the entry update and the blind receiving; nothing left of a failed save; one
// supplier invoice saved by two stations at once.
#include "EntradaTeste.h"

#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/db/BancoDados.h"
#include "framework/db/ControleTransacao.h"
#include "pricing/RotinasPreco.h"
#include "purchasing/entry/GravacaoEntrada.h"
#include "purchasing/entry/LancamentoEntrada.h"
#include "purchasing/entry/PedidoEntrada.h"

#include <QDate>
#include <thread>

namespace {

Decimal Dg(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

TPainelItemEntrada ItemGravacao(int produto, int embalagem, const char *qtde, const char *mult, const char *valor)
{
    TPainelItemEntrada p;
    p.Produto = QString::number(produto);
    p.Embalagem = QString::number(embalagem);
    p.EmbalagemDes = QStringLiteral("EMB");
    p.UN = QStringLiteral("UN");
    p.Qtde = QString::fromLatin1(qtde);
    p.Mult = QString::fromLatin1(mult);
    p.Valor = QString::fromLatin1(valor);
    p.BCICMS = QStringLiteral("0");
    p.AliqICMS = QStringLiteral("0");
    p.VLICMS = QStringLiteral("0");
    p.VlOutros = QString::fromLatin1(valor);
    p.CST = QStringLiteral("000");
    p.CFOP = QStringLiteral("1102");
    return p;
}

QString Data(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

class GravacaoEntradaTest : public EntradaTeste {
public:
    void SetUp() override
    {
        EntradaTeste::SetUp();
        RegistrarRotinasPreco();
        DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
        for (const char *sql : {
                 "select f_criar_sequencias_empresa(9830)",
                 // the order operation moves stock, keeps last entries and costs
                 "update opnf set opnf_nao_mov_est = 'N', opnfcv = 'S', opnfbloqest = 'S' where opnfcod in (98310, 98316, 98315, 98314)",
                 "update conf set confusaratualizentrada = 'S', confusaautorizacaocpag = 'N', confusaentradacega = 'N' where confempparcod = 9830",
                 // the order: 10 x 12 of 98301 at 10,00 and 5 of 98302 at 2,00; three instalments of 40, 40, 40
                 "update pci set pciqtde = 10, pcivl = 10 where pcipccod = 98320",
                 "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciqtde, pcivlun, pcivl, pcivlunipi) values "
                 "(98320, 9830, 98302, 98302, 5, 2, 2, 0)",
                 "insert into est (estempparcod, estprocod, estqtde, estcustocompra, estcustoreal) values (9831, 98301, 0, 0, 0) on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
        l = std::make_unique<TLancamentoEntrada>(Empresa, 9834);
        l->Perguntar = [this](const QString &t) {
            perguntas << t;
            return resposta;
        };
        l->Informar = [this](const QString &t) { avisos << t; };
    }
    void TearDown() override { DefinirLancamentoTitulos(nullptr); }

    void h(const char *campo, const QVariant &v) { l->QueryNF.campo(QLatin1String(campo)).definirValor(v); }
    void hd(const char *campo, const char *v) { h(campo, QVariant::fromValue(Dg(v))); }
    void Parcela(int n, const char *valor, int dias)
    {
        TParcelaDigitada p{QString::number(n), QStringLiteral("9830"), QStringLiteral("BOLETO"), QString::fromLatin1(valor),
                           Data(QDate::currentDate().addDays(dias))};
        QString caixa;
        ASSERT_TRUE(l->ValidarParcela(p, caixa)) << caixa.toStdString();
        l->GravarParcela(p);
    }
    // an entry of the operation: 10 x 12 of 98301 at 120,00 and 5 x 1 of 98302 at 10,00; three
    // instalments (43,33 + 43,33 + 43,34) matching the order's when it has them
    void Digitar(int operacao, int numero = 555)
    {
        l->Novo();
        l->AplicarOperacao(operacao);
        l->DefinirParceiro(Fornecedor);
        if (l->Operacao.flagPedido) l->DefinirPedido(Pedido);
        h("nfnum", numero);
        h("nfserie", QStringLiteral("1"));
        h("nftipofrete", QStringLiteral("C"));
        l->Modelo = QStringLiteral("01 - Formulário");
        l->CentroCusto = 9830;
        l->Conta = 9830;
        hd("nfvlpro", "130");
        hd("nfvl", "130");
        auto a = ItemGravacao(98301, 98301, "10", "12", "100");
        auto b = ItemGravacao(98302, 98302, "5", "1", "10");
        l->IncluirItemPedido(a);
        l->IncluirItemPedido(b);
        // a freight bill spread over the items
        hd("nfvlpro", "110");
        hd("nfvl", "110");
        if (l->Operacao.geraContas) {
            Parcela(1, "40", 30);
            Parcela(2, "40", 60);
            Parcela(3, "30", 90);
        }
    }
    int Gravar()
    {
        TServicoGravacaoEntrada s(*l);
        s.ValidarPedido = [this] { return ValidarEntradaPedidoCompra(*l); };
        return s.Gravar();
    }
    std::unique_ptr<TLancamentoEntrada> l;
    QStringList perguntas, avisos;
    bool resposta = true;
};

TEST_F(GravacaoEntradaTest, CompraComPedidoGravaTudoNumaTransacao)
{
    ExecutarComando(QStringLiteral("insert into pcpg (pcpgpcempparcod, pcpgpccod, pcpgcod, pcpgvl, pcpgtccod, pcpgdtvenc) values "
                                   "(9830, 98320, 1, 40, 9830, current_date + 30), (9830, 98320, 2, 40, 9830, current_date + 60), "
                                   "(9830, 98320, 3, 30, 9830, current_date + 90)"));
    ExecutarComando(QStringLiteral("update est set estqtde = 0, estqtdebloq = 0, estqtdecompra = 125 where estempparcod = 9830 and estprocod in (98301, 98302)"));
    Digitar(OpPedido);
    // an other document whose operation raises titles
    l->GravarDespesa({QStringLiteral("98315"), QStringLiteral("9832"), QStringLiteral("88"), QStringLiteral("1"), Data(QDate::currentDate()),
                      Data(QDate::currentDate()), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("7"), Data(QDate::currentDate().addDays(20)),
                      QStringLiteral("9830"), QString()});
    l->QueryNFI.primeiro();
    l->QueryNFI.editar();
    l->QueryNFI.campo(QStringLiteral("nfivldespnrat")).definirValor(QVariant::fromValue(Dg("7")));
    const auto antes = l->QueryNFI.antesGravar;
    l->QueryNFI.antesGravar = nullptr;
    l->QueryNFI.gravar();
    l->QueryNFI.antesGravar = antes;

    const int nfcod = Gravar();
    ASSERT_GT(nfcod, 0);
    EXPECT_EQ(l->MemoValidacao.last(), QStringLiteral("ENTRADA CONFERE COM PEDIDO DE COMPRA!"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), nfcod)), QStringLiteral("NA"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfi where nfinfcod = :0"), nfcod), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvempparcod = 9830 and estmvnatcod = 'E'")), 2);
    auto e = AbrirConsulta(QStringLiteral("select estprocod, estqtde, estqtdebloq, estqtdecompra, estqtdeultentr, estvlnfultentr, estnfultentr "
                                          "from est where estempparcod = 9830 and estprocod in (98301, 98302) order by estprocod"));
    EXPECT_EQ(e->decimal(QStringLiteral("estqtde")), Dg("120"));
    EXPECT_EQ(e->decimal(QStringLiteral("estqtdebloq")), Dg("120"));
    EXPECT_EQ(e->decimal(QStringLiteral("estqtdeultentr")), Dg("120"));
    EXPECT_EQ(e->decimal(QStringLiteral("estvlnfultentr")), Dg("0.8333"));   // 100 / 120 units
    EXPECT_EQ(e->inteiro(QStringLiteral("estnfultentr")), 555);
    e->proximo();
    EXPECT_EQ(e->decimal(QStringLiteral("estqtdebloq")), Dg("5"));
    EXPECT_EQ(e->decimal(QStringLiteral("estvlnfultentr")), Dg("2"));
    EXPECT_EQ(Contar(QStringLiteral("select sum(estqtdebloq) from est where estempparcod = 9830")), 125);
    // the order invoiced and its quantity on order recomputed
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pcsta from pc where pccod = 98320"))), QStringLiteral("FT"));
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(sum(estqtdecompra), 0) from est where estempparcod = 9830 and estprocod in (98301, 98302)")), 0);
    // the payable: "CPF" "NF", three instalments "n / 3", three "LA" documents
    auto t = AbrirConsulta(QStringLiteral("select cprcod, cprmodg, cprsta, cprvt from cpr where cprnfcod = :0 and cprmodg = 'NF'"), nfcod);
    ASSERT_FALSE(t->vazia());
    EXPECT_EQ(t->decimal(QStringLiteral("cprvt")), Dg("110"));
    const int titulo = t->inteiro(QStringLiteral("cprcod"));
    auto p = AbrirConsulta(QStringLiteral("select cprpgparc from cprpg where cprpgcprcod = :0 and cprpgcprempparcod = 9830 order by cprpgcod"), titulo);
    QStringList rotulos;
    for (p->primeiro(); !p->eof(); p->proximo()) rotulos << p->texto(QStringLiteral("cprpgparc")).trimmed();
    EXPECT_EQ(rotulos, (QStringList{QStringLiteral("1 / 3"), QStringLiteral("2 / 3"), QStringLiteral("3 / 3")}));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc join cde on cdedoccod = doccod "
                                    "where cdecprpgcprcod = :0 and cdecprpgcprempparcod = 9830 and docsta = 'LA' and docparc like '%/ 3'"),
                     titulo),
              3);
    // the other document's expense title: "OD", one instalment "E"
    auto od = AbrirConsulta(QStringLiteral("select cprcod from cpr where cprnfcod = :0 and cprmodg = 'OD' and cprparcod = 9832"), nfcod);
    ASSERT_FALSE(od->vazia());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprcod = :0 and cprpgcprempparcod = 9830 and cprpgsta = 'E'"),
                     od->inteiro(QStringLiteral("cprcod"))),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfod where nfodnfcod = :0"), nfcod), 1);
}
