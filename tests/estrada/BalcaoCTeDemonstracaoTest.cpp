// The demo's roads of the counter sale, the CT-e, the future sale, commissions, the support
// desk, the goods entry archive, the bank slip and the customer return reach their end on a
// fresh demo database.
#include "estrada/CTeDemonstracao.h"
#include "estrada/EstradaTeste.h"

#include "counter/CaixaBalcao.h"
#include "counter/ParcelasCaixaBalcao.h"
#include "desk/LinhasApoio.h"
#include "edocs/cte/EscritorCTe.h"
#include "edocs/cte/RegistroCTe.h"
#include "edocs/cte/SelecaoNotasCTe.h"
#include "edocs/cte/ServicoCTe.h"
#include "finance/cash/DesdobramentoEfetivacao.h"
#include "framework/data/DataSet.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/documents/ChaveNFe.h"
#include "printing/invoice-layouts/BoletosBancarios.h"
#include "sales/invoicing/DevolucaoCliente.h"
#include "support/RespondedorDialogos.h"

#include <QDir>
#include <QFile>

namespace {

class BalcaoCTeDemonstracaoTest : public EstradaTeste {
protected:
    // The order invoiced at the cashier as the double click does; the invoice's code.
    static int FaturarNoCaixa(int pedido)
    {
        const std::vector<TPedidoCaixa> fila = FilaCaixaBalcao(Empresa, false);
        const auto linha = std::find_if(fila.begin(), fila.end(), [&](const TPedidoCaixa &p) { return p.pedido == pedido; });
        if (linha == fila.end()) {
            ADD_FAILURE() << "not queued " << pedido;
            return 0;
        }
        try {
            return FaturarPedidoCaixa(*linha, ItensPedidoCaixa(pedido, Empresa), [] { return QStringLiteral("1"); }).notaFiscal;
        } catch (const Excecao &e) {
            ADD_FAILURE() << e.what();
        }
        return 0;
    }
};

// Demo order 72 invoiced at the cashier lists its instalment under "Notas com Contas"; the
// future sale's invoice has its receivable title too.
TEST_F(BalcaoCTeDemonstracaoTest, PedidoDoBalcaoEVendaFuturaTemParcelas)
{
    struct Caso {
        const char *venda;
        int operacao;   // 0: the order's own
    } casos[] = {{"balcao", 0}, {"venda futura", 2861}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.venda);
        const int pedido = c.operacao == 0 ? 72 : Contar(QStringLiteral("select min(pvcod) from pv where pvsta = 'MP' and pvcanal = 'BL' "
                                                                         "and pvempparcod = 1 and pvcod <> 72"));
        ASSERT_GT(pedido, 0);
        if (c.operacao > 0) ExecutarComando(QStringLiteral("update pv set pvopnfcod = :0 where pvcod = :1"), {c.operacao, pedido});
        const int nota = FaturarNoCaixa(pedido);
        ASSERT_GT(nota, 0);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprnfcod = :0"), nota), 1);
        const int cliente = Contar(QStringLiteral("select nfparcod from nf where nfcod = :0"), nota);
        TDesdobramentoEfetivacao d;
        TFiltroParcelasCaixa f = FiltroParcelasCaixaPadrao(QDate::currentDate());
        f.cliente = cliente;
        f.qualquerData = true;
        SelecionarParcelasCaixa(d, Empresa, f);
        int parcelas = 0;
        for (d.Parcelas.Q.primeiro(); !d.Parcelas.Q.eof(); d.Parcelas.Q.proximo())
            if (d.Parcelas.Q.campo(QStringLiteral("origem")).inteiro() == nota) ++parcelas;
        EXPECT_GE(parcelas, 1) << "\"Notas com Contas\" lists the invoice's instalment";
    }
}

// The two orders waiting at the cashier wizard: their items' totals, served totals and the
// queue's sub total agree with quantity × price.
TEST_F(BalcaoCTeDemonstracaoTest, PedidosDoAssistenteComTotais)
{
    auto q = AbrirConsulta(QStringLiteral("select pvcod, pvvltotal, pvvltotalate, "
                                          "(select sum(pviqtde * pvivlven) from pvi where pvipvcod = pvcod) as soma, "
                                          "(select count(*) from pvi where pvipvcod = pvcod and pvivltotal <> round(pviqtdeate * pvivlven, 2)) as erradas "
                                          "from pv where pvacao = 'DEMO CAIXA BALCAO TEF' order by pvcod"));
    int pedidos = 0;
    for (q->primeiro(); !q->eof(); q->proximo(), ++pedidos) {
        SCOPED_TRACE(q->inteiro(QStringLiteral("pvcod")));
        EXPECT_GT(q->decimal(QStringLiteral("soma")), Decimal(0));
        EXPECT_EQ(q->decimal(QStringLiteral("pvvltotal")), q->decimal(QStringLiteral("soma")));
        EXPECT_EQ(q->decimal(QStringLiteral("pvvltotalate")), q->decimal(QStringLiteral("soma")));
        EXPECT_EQ(q->inteiro(QStringLiteral("erradas")), 0);
    }
    EXPECT_EQ(pedidos, 2);
    for (const TPedidoCaixa &p : FilaCaixaBalcao(Empresa, false))
        if (Contar(QStringLiteral("select count(*) from pv where pvcod = :0 and pvacao = 'DEMO CAIXA BALCAO TEF'"), p.pedido) == 1) {
            EXPECT_EQ(p.subtotal, p.total) << p.pedido;
            EXPECT_GT(p.subtotal, Decimal(0)) << p.pedido;
        }
}

// The CT-e register: its operation list offers 5353; the picker's invoices carry valid NF-e
// keys; CT-e 2 with invoice 110001 added and saved keeps its two invoices, its goods value is
// the sum of the three, and its XML passes the layout's checks.
TEST_F(BalcaoCTeDemonstracaoTest, CTeOfereceOperacaoENotasEGeraXML)
{
    EXPECT_TRUE(ExisteRegistro(QStringLiteral("select 1 from opnf join eol on eolopnfcod = opnfcod where opnfcod = 5353 and eolempparcod = :0 "
                                              "and opnftopnfcod = 'CT' and opnfsit = 'A' and opnfnat = 'S'"),
                               Empresa));
    const int cte = Contar(QStringLiteral("select min(ctecod) from cte where ctesta = 'AA' and cteempparcod = 1"));
    ASSERT_GT(cte, 0);
    TDadosCTe c = TRegistroCTe::Abrir(cte);
    ASSERT_EQ(c.notas.size(), 2);
    TFiltroNotasCTe f;
    f.statusOperacao = Texto(QStringLiteral("select opnfsta from opnf where opnfcod = :0"), c.cteopnfcod);
    f.destinatario = c.ctedestparcod;
    f.empresa = Empresa;
    f.qualquerData = true;
    const QList<TNotaSelecaoCTe> oferecidas = SelecionarNotasCTe(f);
    QList<TNotaCTe> adicionar;
    for (const TNotaSelecaoCTe &n : oferecidas) {
        EXPECT_TRUE(ValidarChaveNFe(n.nota.chave.right(44))) << n.nota.nfnum << " " << n.nota.chave.toStdString();
        if (n.nota.nfnum == 110001) adicionar << n.nota;
    }
    ASSERT_EQ(adicionar.size(), 1) << "110001 offered";
    TRegistroCTe::AdicionarNotas(c, adicionar);
    TRegistroCTe::Gravar(c);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfctecod = :0"), cte), 3);
    EXPECT_EQ(Numero(QStringLiteral("select ctevlmerc from cte where ctecod = :0"), cte),
              Numero(QStringLiteral("select sum(nfvl) from nf where nfctecod = :0"), cte));

    // numbered as its first generation numbers it, its XML built from the register
    ExecutarComando(QStringLiteral("update cte set ctesta = 'FT', ctenum = 9001, cteserie = '1' where ctecod = :0"), cte);
    TDocumentoCTe d;
    ASSERT_NO_FATAL_FAILURE(CarregarCTeDemonstracao(cte, d));
    EXPECT_EQ(d.chavesNFe.size(), 3);
    const QByteArray xml = EscreverCTe(d);
    EXPECT_EQ(VerificarEstruturaCTe(xml, false), QStringList());
    // the CT-e authorised in the demo carries its access key
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cte join ctexml on ctexmlctecod = ctecod where ctesta = 'FT' and ctenum > 0 "
                                    "and ctedtemi is not null and coalesce(ctexml_infprot_nprot, '') <> '' and length(coalesce(ctexmlchave, '')) <> 44")),
              0);
}

// Commissions and the support desk: this month's sale invoices with an order or a customer of
// a representative carry one, and the desk's first product is sold by representative 150.
TEST_F(BalcaoCTeDemonstracaoTest, NotasComRepresentanteEApoioVende90001)
{
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf n join opnf o on o.opnfcod = n.nfopnfcod and o.opnfnat = 'S' "
                                    "left join pv p on p.pvcod = n.nfpvcod and p.pvempparcod = n.nfempparcod "
                                    "left join cli c on c.cliparcod = n.nfparcod "
                                    "where n.nfempparcod = 1 and n.nfsta <> 'EX' and n.nfdtemi >= date_trunc('month', current_date) "
                                    "and n.nfrcaparcod is null and coalesce(p.pvrcaparcod, p.pvparcod, c.clircaparcod) in (select rcaparcod from rca)")),
              0);
    EXPECT_GT(Contar(QStringLiteral("select count(*) from nf where nfempparcod = 1 and nfrcaparcod = 150 "
                                    "and nfdtemi >= date_trunc('month', current_date)")),
              0);
    TLinhaDigitadaApoio l;
    l.produto = 90001;
    l.embalagem = Contar(QStringLiteral("select min(uvecod) from uve where uveprocod = 90001 and uvedispven = 'S'"));
    l.valorUnitario = Decimal(10);
    l.vendaTexto = QStringLiteral("10,00");
    l.descontoTexto = QStringLiteral("0");
    l.quantidadeTexto = QStringLiteral("1");
    ASSERT_GT(l.embalagem, 0);
    try {
        ValidarLinhaApoio(Empresa, 150, l, TLimitesDescontoApoio{});
    } catch (const Excecao &e) {
        FAIL() << e.what();
    }
}

// The goods entry's XML archive lies under the user's data folder and can be written; the
// Banco do Brasil slip charges interest; the own-issue return of sale 1003 saves.
TEST_F(BalcaoCTeDemonstracaoTest, ArquivoXMLBoletoEDevolucao)
{
    const QString pasta = PastaXMLEntrada(QDate::currentDate());
    ASSERT_FALSE(pasta.isEmpty());
    EXPECT_TRUE(QDir::isAbsolutePath(pasta)) << pasta.toStdString();
    QFile arquivo(QDir(pasta).filePath(QStringLiteral("teste-escrita.xml")));
    EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly)) << pasta.toStdString();
    arquivo.close();
    arquivo.remove();

    const Decimal juros = Numero(QStringLiteral("select boljuros from boleto where bolcod = 1 and bolcodban = 1"));
    EXPECT_FALSE(LinhaJurosBoleto(Decimal(100), juros).contains(QStringLiteral("R$ 0,00"))) << LinhaJurosBoleto(Decimal(100), juros).toStdString();

    const int venda = Contar(QStringLiteral("select nfcod from nf where nfnum = 1003 and nfempparcod = 1 and nfsta <> 'EX' order by nfcod limit 1"));
    ASSERT_GT(venda, 0);
    const std::vector<TRestanteDevolucao> restantes = TServicoDevolucaoCliente::RestantesItens(venda);
    ASSERT_FALSE(restantes.empty());
    TDadosDevolucaoCliente dados;
    dados.notaVenda = venda;
    dados.operacao = 1202;
    dados.motivo = 1;
    dados.itens.push_back({restantes.front().produto, restantes.front().embalagem, Decimal(1), Decimal(0), Decimal(0)});
    dados.confirmar = [](const QString &) { return true; };
    dados.avisar = [](const QString &) {};
    TServicoDevolucaoCliente s;
    try {
        EXPECT_GT(s.Gravar(dados), 0);
    } catch (const Excecao &e) {
        FAIL() << e.what();
    }
}

} // namespace
