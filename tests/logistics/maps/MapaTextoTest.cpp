// The text separation maps: the two passes of the frame, the goldens of every layout, the
// page rule, the output routes and the refusals.
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/SaidaTexto.h"
#include "logistics/maps/DadosMapaTexto.h"
#include "logistics/maps/MapaSeparacao.h"
#include "logistics/maps/MapaTexto.h"
#include "logistics/maps/MapaTeste.h"
#include "support/DesktopTeste.h"
#include "support/RespondedorDialogos.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A stand-in for lp that keeps the job it reads.
class LpMapa {
public:
    LpMapa()
    {
        m_script = m_pasta.filePath(QStringLiteral("lp"));
        QFile f(m_script);
        f.open(QIODevice::WriteOnly);
        // The job goes to the file trabalho beside the script, found through $0 because the script
        // is given no other path. Each job replaces the last one.
        f.write("#!/bin/sh\ncat > \"$(dirname \"$0\")/trabalho\"\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        DefinirProgramaImpressao(m_script);
    }
    // Runs before m_pasta is destroyed, so the print program is set back while the script still
    // exists.
    ~LpMapa() { DefinirProgramaImpressao(QString()); }
    QByteArray trabalho() const { return LerArquivo(m_pasta.filePath(QStringLiteral("trabalho"))); }

private:
    QTemporaryDir m_pasta;
    QString m_script;
};

class MapaTextoTest : public MapaTeste {
protected:
    void SetUp() override
    {
        MapaTeste::SetUp();
        RespondedorDialogos::instancia().limpar();
        QFile::remove(ArquivoMapa());
    }
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
        MapaTeste::TearDown();
    }

    // The map of a layout printed to memory.
    QByteArray Memoria(int layout, bool impressora, int car = -1)
    {
        // Prints without a file or a queue: the loading is read into a TDadosMapaTexto, the map is
        // built from it and writes into memory. impressora goes to both the map and the output so
        // that the two agree on printer or file form.
        const TDadosMapaTexto d = LerDadosMapaTexto(layout, Empresa1, car < 0 ? carregamento : car, {});
        TMapaTexto mapa(d, impressora);
        TSaidaMemoria saida(impressora);
        mapa.imprimir(saida);
        return saida.dados();
    }

    // Thirty more products under one address: the map runs past its first page.
    void ItensDeMaisDeUmaPagina()
    {
        // Products 36000 to 36029 all lie in D-04, a fourth address after A-01, B-02 and C-03.
        // Only the insert into pv holds :0, so it alone gets the loading's code.
        ExecutarVarios(QStringLiteral(
            "insert into pro (procod, prodes, prosegcod, promarcascod, proref, proqem) select g, 'P' || g, 351, 351, 'R' || g, 1 from generate_series(36000, 36029) g;"
            "insert into est (estempparcod, estprocod, estend) select 35001, g, 'D-04' from generate_series(36000, 36029) g;"
            "insert into uve (uvecod, uveprocod, uveestempparcod, uvessegcod, uvemult) select g, g, 35001, 351, 1 from generate_series(36000, 36029) g;"
            "insert into pv (pvcod, pvempparcod, pvsta, pvcliparcod, pvparcod, pvopnfcod, pvcarcod, pvcadhorario)"
            "  values (35204, 35001, 'MT', 35020, 35021, 35100, :0, localtimestamp);"
            "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pvivvate, pviuvemult)"
            "  select 35204, 35001, g, 351, 1, 1, 1, 1, 1 from generate_series(36000, 36029) g"),
                        carregamento);
    }
};

} // namespace

TEST_F(MapaTextoTest, Layout0NoArquivoUmEnderecoPorPaginaOuUmBlocoSo)
{
    DesktopTeste desktop(QStringLiteral("file"));
    Configurar(QStringLiteral("confquebraend = 'S', confimpsummapsep = 'N', confimpobsmapsep = 'N'"));
    EXPECT_EQ(ImprimirMapaSeparacaoLayout0(Empresa1, carregamento, QString(), PortaArquivo, true), TResultadoMapaTexto::Impresso);
    const QByteArray enderecos = LerArquivo(ArquivoMapa());
    CompararGabarito(enderecos, "layout0-enderecos.txt");
    // Set-up and page-feed codes go to a queue only, but the 0x0E before the weight does stay in
    // the file.
    EXPECT_FALSE(enderecos.contains('\x1b')) << "no set-up codes in the file";
    EXPECT_FALSE(enderecos.contains('\x0c'));
    EXPECT_TRUE(enderecos.contains("\x0ePeso Bruto : 35,00 Kg\r\n"));
    EXPECT_TRUE(enderecos.contains("Pagina : 3 de 3"));
    EXPECT_TRUE(enderecos.contains("(FRACIONADO)"));
    ASSERT_EQ(desktop.abertas.size(), 1);
    EXPECT_EQ(desktop.abertas.first().toLocalFile(), ArquivoMapa());

    // one block under the first address, counting every item; the earlier file is replaced
    Configurar(QStringLiteral("confquebraend = 'N', confimpsummapsep = 'S', confimpobsmapsep = 'S'"));
    EXPECT_EQ(ImprimirMapaSeparacaoLayout0(Empresa1, carregamento, QString(), PortaArquivo, true), TResultadoMapaTexto::Impresso);
    const QByteArray bloco = LerArquivo(ArquivoMapa());
    CompararGabarito(bloco, "layout0-um-bloco.txt");
    // Rice comes from two orders but counts once, with beans and corn, so four order lines give 3.
    EXPECT_TRUE(bloco.contains("3 Itens no endereco A-01"));
    EXPECT_TRUE(bloco.contains("OBS: Pedido - 35201  Entregar pela manha"));
}

TEST_F(MapaTextoTest, Layout0NaFilaComCodigosDeConfiguracaoEFormFeedEntrePaginas)
{
    LpMapa lp;
    Configurar(QStringLiteral("confquebraend = 'S'"));
    EXPECT_EQ(ImprimirMapaSeparacaoLayout0(Empresa1, carregamento, QString(), QStringLiteral("epson_deposito"), true),
              TResultadoMapaTexto::Impresso);
    const QByteArray job = lp.trabalho();
    // The length 14 is given because the third byte is zero and would end a plain C string. The
    // literal is split before the 2, which would otherwise be read as part of the hex escape.
    EXPECT_TRUE(job.startsWith(QByteArray("\x1bx\x00\x1bM\x1b\x0f\x1b" "2\x1bO\x1b+B", 14)));
    EXPECT_EQ(job.count('\x0c'), 3) << "two page breaks and the final form feed";
    EXPECT_TRUE(job.endsWith('\x0c'));
    EXPECT_TRUE(job.contains("\x0e" "Carregamento : "));
    // the loading header lines are in double width to a printer
    EXPECT_TRUE(job.contains(QByteArray("\x0e") + QByteArray("EMPRESA UM")));

    // a queue the spooler cannot hold: the print error, the call returns normally
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_EQ(ImprimirMapaSeparacaoLayout0(Empresa1, carregamento, QString(), QStringLiteral("fila com espaco"), true),
              TResultadoMapaTexto::ErroImpressao);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Erro na Impressão!")));
}

TEST_F(MapaTextoTest, Layout0DeUmaListaDePedidos)
{
    DesktopTeste desktop(QStringLiteral("file"));
    // With loading 0 the items come from the listed orders, here the corn of 35202 alone, and the
    // map names that order and its pvdlanc time.
    EXPECT_EQ(ImprimirMapaSeparacaoLayout0(Empresa1, 0, QStringLiteral("(35202)"), PortaArquivo, false), TResultadoMapaTexto::Impresso);
    const QByteArray mapa = LerArquivo(ArquivoMapa());
    EXPECT_TRUE(mapa.contains("Pedido : 35202      Data : 09/12/2026 14:00:00\r\n"));
    EXPECT_TRUE(mapa.contains("MILHO TIO JOAO CX 12"));
    EXPECT_FALSE(mapa.contains("ARROZ"));
    // an empty list reaches the caller before any output
    EXPECT_ANY_THROW(ImprimirMapaSeparacaoLayout0(Empresa1, 0, QStringLiteral("()"), PortaArquivo, false));
}

// The counter prints the map of an order at its save, before any invoice: a product with
// neither segment, brand nor sub-segment is still listed under its own name, and the counter
// line names the order's customer and the order.
TEST_F(MapaTextoTest, Layout0DoBalcaoAntesDaNotaComProdutoSemSegmento)
{
    // The item names packaging 361, but no uve row is inserted for it, and the product has no
    // prosegcod or promarcascod. Reading the item with an inner join on any of these would drop it
    // from the map. The order belongs to no loading.
    ExecutarVarios(QStringLiteral(
        "insert into pro (procod, prodes, proref, proqem) values (36100, 'PRODUTO SEM SEGMENTO', 'RSS', 1);"
        "insert into est (estempparcod, estprocod, estend) values (35001, 36100, 'A-01');"
        "insert into pv (pvcod, pvempparcod, pvsta, pvcliparcod, pvparcod, pvopnfcod, pvca, pvcadhorario, pvdlanc)"
        "  values (35300, 35001, 'MP', 35020, 35021, 35100, 'BL', localtimestamp, timestamp '2026-12-09 15:30:00');"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pvivvate, pviuvemult)"
        "  values (35300, 35001, 36100, 361, 3, 3, 3, 2, 1)"));
    const TDadosMapaTexto d = LerDadosMapaTexto(0, Empresa1, 0, {35300});
    ASSERT_EQ(d.itens.size(), 1);
    EXPECT_EQ(d.itens.front().prodes, QStringLiteral("PRODUTO SEM SEGMENTO"));
    EXPECT_EQ(d.itens.front().qtde, Decimal(3));
    // Read from the table because SetUp inserts person 35020 with on conflict do nothing, so an
    // existing row may bear another name than MERCADO BOM PRECO.
    const QString cliente = ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = 35020"))).trimmed();
    EXPECT_TRUE(d.linhaBL.startsWith(QStringLiteral("Cliente: %1   Pedido: 35300").arg(cliente))) << d.linhaBL.toStdString();
    // Without a loading this field takes the order's pvdlanc.
    EXPECT_EQ(d.dataHoraCarregamento, QDateTime(QDate(2026, 12, 9), QTime(15, 30)));
}

// Products saved through the product register have no segment, brand or packaging segment:
// their lines, weights and the loading's totals come from the product and its packaging.
TEST_F(MapaTextoTest, ProdutosDoCadastroSaemComDescricaoEPeso)
{
    DesktopTeste desktop(QStringLiteral("file"));
    const auto cafe = ProdutoDoCadastro(QStringLiteral("CAFE TORRADO MOIDO 500G"), QStringLiteral("PACOTE"), Decimal::deTexto(u"0.5"),
                                        QStringLiteral("E-05"));
    const auto oleo = ProdutoDoCadastro(QStringLiteral("OLEO DE SOJA 900ML"), QStringLiteral("CAIXA 20"), Decimal(18), QStringLiteral("E-05"));
    // The weight is quantity times the packaging's gross weight: 4 x 0.5 = 2 and 2 x 18 = 36. The
    // 20 in the name CAIXA 20 plays no part in it.
    Pedido(35205, QStringLiteral("MT"), QString(), {{cafe.first, cafe.second, 4, 12}, {oleo.first, oleo.second, 2, 150}});
    struct Caso {
        // Null prints the whole loading; otherwise the orders of the list are printed with loading
        // 0.
        const char *lista;
        const char *peso;
    };
    // the loading (35 kg of the fixture plus 2 + 36) and the new order alone
    for (const Caso &c : {Caso{nullptr, "Peso Bruto : 73,00 Kg"}, Caso{"(35205)", "Peso Bruto : 38,00 Kg"}}) {
        QFile::remove(ArquivoMapa());
        EXPECT_EQ(ImprimirMapaSeparacaoLayout0(Empresa1, c.lista ? 0 : carregamento, c.lista ? QString::fromLatin1(c.lista) : QString(),
                                               PortaArquivo, false),
                  TResultadoMapaTexto::Impresso);
        const QByteArray mapa = LerArquivo(ArquivoMapa());
        EXPECT_TRUE(mapa.contains("CAFE TORRADO MOIDO 500G PACOTE")) << mapa.toStdString();
        EXPECT_TRUE(mapa.contains("OLEO DE SOJA 900ML CAIXA 20")) << mapa.toStdString();
        EXPECT_TRUE(mapa.contains(c.peso)) << mapa.toStdString();
    }
    const TDadosMapaTexto d = LerDadosMapaTexto(0, Empresa1, carregamento, {});
    EXPECT_EQ(d.peso, Decimal(73));
    // Six order lines give five items, because the rice of orders 35201 and 35203 is merged.
    EXPECT_EQ(d.itens.size(), 5);
}

TEST_F(MapaTextoTest, ItemAlemDaLinha62AbreUmaPaginaComCabecalhos)
{
    ItensDeMaisDeUmaPagina();
    Configurar(QStringLiteral("confquebraend = 'S'"));
    for (int layout : {0, 1}) {
        const QByteArray job = Memoria(layout, true);
        // Form feeds separate the pages, so a job that ends with one yields an empty last part,
        // which is not a page.
        QList<QByteArray> paginas = job.split('\x0c');
        // layout 0 ends with a form feed, layout 1 without the summary does not
        if (layout == 0) {
            ASSERT_TRUE(paginas.last().isEmpty());
            paginas.removeLast();
        }
        ASSERT_EQ(paginas.size(), 5) << layout << " pages: A-01, B-02, C-03 and D-04 over two";
        for (const QByteArray &p : paginas) EXPECT_LE(p.count("\r\n"), TMapaTexto::LinhasPagina) << layout;
        const QByteArray excedente = paginas.last();
        // The page after an overflow repeats the company header in layout 0, while layout 1 starts
        // straight with the address it continues.
        if (layout == 0) {
            EXPECT_TRUE(excedente.startsWith("\x0e" "EMPRESA UM")) << excedente.left(80).toStdString();
            EXPECT_TRUE(excedente.contains("=\r\n Endereco : D-04\r\n"));
            EXPECT_TRUE(excedente.contains("Pagina : 5 de 5"));
        } else {
            EXPECT_TRUE(excedente.startsWith(" Endereco : D-04")) << excedente.left(80).toStdString();
            EXPECT_TRUE(excedente.contains("Pagina : 5 de 5"));
        }
    }
}

TEST_F(MapaTextoTest, LayoutsEstreitos)
{
    DesktopTeste desktop(QStringLiteral("file"));
    // The price of rice in this price list is what layout 1 is expected to show as 3,25; the order
    // items keep their own price of 10.
    ExecutarVarios(QStringLiteral("insert into lp (lpcod, lpdes, lpempparcod) values (35080, 'TABELA', 35001);"
                                   "insert into preco (precolpcod, precoprocod, precovlvendaatual) values (35080, 351, 3.25)"));
    // Together with conf_usa_qtde_frac = 'S' this gives the 2,50 checked in layout 1.
    ExecutarComando(QStringLiteral("update pvi set pviqtdeatecar = 2.5 where pvipvcod = 35202"));
    Configurar(QStringLiteral("confquebraend = 'S', confimpsummapsep = 'S', confimpobsmapsep = 'S', conf_usa_qtde_frac = 'S'"));
    struct Caso {
        int layout;
        const char *gabarito;
    };
    for (const Caso &c : {Caso{1, "layout1.txt"}, Caso{2, "layout2.txt"}, Caso{3, "layout3.txt"}, Caso{11, "layout11.txt"},
                          Caso{4, "layout4.txt"}}) {
        QFile::remove(ArquivoMapa());
        TResultadoMapaTexto r = TResultadoMapaTexto::Recusado;
        switch (c.layout) {
        case 1: r = ImprimirMapaSeparacaoLayout1(Empresa1, carregamento, PortaArquivo, true); break;
        case 2: r = ImprimirMapaSeparacaoLayout2(Empresa1, carregamento, PortaArquivo, true); break;
        case 3: r = ImprimirMapaSeparacaoLayout3(Empresa1, carregamento, PortaArquivo, true); break;
        case 4: r = ImprimirMapaSeparacaoLayout4(Empresa1, carregamento, PortaArquivo, true); break;
        default: r = ImprimirMapaSeparacaoLayout11(Empresa1, carregamento, PortaArquivo, true); break;
        }
        EXPECT_EQ(r, TResultadoMapaTexto::Impresso) << c.layout;
        CompararGabarito(LerArquivo(ArquivoMapa()), c.gabarito);
    }
    // These checks read the stored goldens, not the new output, so they also apply when
    // ZV_GRAVAR_GABARITOS=1 has just rewritten the files and nothing was compared.
    const QByteArray l1 = LerArquivo(CaminhoGabaritoMapa(QStringLiteral("layout1.txt")));
    EXPECT_TRUE(l1.contains("2,50")) << "fractional quantity with two decimals";
    EXPECT_TRUE(l1.contains("3,25")) << "f_vv's price under Preco 28dias";
    const QByteArray l3 = LerArquivo(CaminhoGabaritoMapa(QStringLiteral("layout3.txt")));
    EXPECT_EQ(l3.count("Assinatura do estoquista"), 3) << "one signature block per address";
    const QByteArray l11 = LerArquivo(CaminhoGabaritoMapa(QStringLiteral("layout11.txt")));
    // Layout 11 names each of the three orders yet has a single signature, where layout 3 has one
    // for each address.
    EXPECT_EQ(l11.count("Pedido : "), 3);
    EXPECT_EQ(l11.count("Assinatura do estoquista"), 1);
}

TEST_F(MapaTextoTest, ValorPorPesoDeUmCarregamentoSemPeso)
{
    const int semPeso = InserirCarregamento(Empresa1);
    // Corn has gross weight 0, so the loading is worth 2 x 40 = 80 and weighs nothing; the value
    // per weight must print as 0,00 rather than divide by zero.
    Pedido(35205, QStringLiteral("MT"), QString(), {{353, 353, 2, 40}}, semPeso);
    Configurar(QStringLiteral("confimpsummapsep = 'S'"));
    const QByteArray mapa = Memoria(2, false, semPeso);
    EXPECT_TRUE(QString::fromLatin1(mapa).contains(QRegularExpression(QStringLiteral("Valor/Peso : +0,00\r\n")))) << mapa.toStdString();
}

TEST_F(MapaTextoTest, CarregamentoIndisponivelNaoEscreveNada)
{
    for (const char *status : {"EX", "AT", "EF"}) {
        QFile::remove(ArquivoMapa());
        ExecutarComando(QStringLiteral("update car set carsta = :0 where carcod = :1"), QVariantList{QString::fromLatin1(status), carregamento});
        // One answer only: a layout called directly shows no printer choice, just the refusal.
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        EXPECT_EQ(ImprimirMapaSeparacaoLayout2(Empresa1, carregamento, PortaArquivo, true), TResultadoMapaTexto::Recusado) << status;
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(MensagemMapaIndisponivel));
        EXPECT_FALSE(QFile::exists(ArquivoMapa()));
    }
}

TEST(SaidaTextoTest, CP1252EListasDeCodigos)
{
    // The euro sign and the dash have a place in CP1252, 0x80 and 0x97, where Latin-1 has control
    // codes; a character the code page lacks becomes a question mark.
    EXPECT_EQ(CodificarCP1252(QStringLiteral("Ação € — \u4e2d")), QByteArray("A\xe7\xe3o \x80 \x97 ?"));
    // Nested parentheses and blanks around a code are dropped, and 0 is kept as a code.
    EXPECT_EQ(LerListaCodigosMapa(QStringLiteral("((0,123, 456))")), (QList<int>{0, 123, 456}));
    EXPECT_TRUE(LerListaCodigosMapa(QStringLiteral(" ")).isEmpty());
    // A wrong separator or SQL text rejects the whole list; the codes before it, such as the 6,
    // are not answered.
    EXPECT_ANY_THROW(LerListaCodigosMapa(QStringLiteral("6;7")));
    EXPECT_ANY_THROW(LerListaCodigosMapa(QStringLiteral("1) or (1=1")));
}
