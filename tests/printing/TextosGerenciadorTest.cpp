// The built-in text layouts of the print manager: the loading map (layout 1) against the
// landed golden, its refusals and the marking by the loading windows, the order maps 2, 3
// and 4, the sales-order copy and the delivery manifest against their goldens.
#include "framework/db/BancoDados.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/SaidaTexto.h"
#include "logistics/maps/MapaSeparacao.h"
#include "printing/DadosMapaPedido.h"
#include "printing/GerenciadorTeste.h"
#include "printing/LayoutsTextoGerenciador.h"
#include "printing/PedidoVendaTexto.h"
#include "printing/RegistroImpressao.h"
#include "support/BancoTeste.h"
#include "support/DesktopTeste.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

ParametrosImpressao Pares(const QString &texto) { return LerParametrosImpressao(texto); }

// A stand-in for lp: keeps the job, or refuses it.
class LpGerenciador {
public:
    // Writes a small shell script and makes it the print program for the whole process, so a test
    // reaches the printer route without a printer. At most one object should be alive at a time,
    // since the program path is shared and the destructor replaces it for everyone.
    explicit LpGerenciador(bool recusar = false)
    {
        m_script = m_pasta.filePath(QStringLiteral("lp"));
        QFile f(m_script);
        f.open(QIODevice::WriteOnly);
        // The refusing script writes to stderr and exits with 1, which is how a caller learns that
        // the job failed. The accepting one copies its standard input to the file trabalho in its
        // own directory, found through $0, so the working directory of the caller does not matter.
        f.write(recusar ? "#!/bin/sh\necho 'lp: impressora recusou' >&2\nexit 1\n" : "#!/bin/sh\ncat > \"$(dirname \"$0\")/trabalho\"\n");
        // Closing flushes the script to disk before the print program path points at it.
        f.close();
        // The script is started as a program, so the owner needs the execute bit besides read and
        // write.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        DefinirProgramaImpressao(m_script);
    }
    // The destructor body runs before the members are destroyed, so the program path stops naming
    // the script before the temporary directory that holds it is deleted.
    ~LpGerenciador() { DefinirProgramaImpressao(QString()); }
    // Gives the raw bytes of the last accepted job; a later job overwrites the file, since the
    // script redirects with a single >.
    QByteArray trabalho() const { return LerArquivo(m_pasta.filePath(QStringLiteral("trabalho"))); }

private:
    QTemporaryDir m_pasta;
    QString m_script;
};

// The landed map data as it is, for the golden of layout 0.
class MapaCarregamentoGerenciadorTest : public MapaTeste {
protected:
    // A dialog that no test step expected fails the test here, with the texts of the dialogs in
    // the message. The manager's opening function is process-wide and may hold lambdas that refer
    // to locals of the finished test, so it is replaced before the next test runs.
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
        DefinirAberturaGerenciadorImpressao({});
        MapaTeste::TearDown();
    }
};

// The manager's layout 1 on the file route is the loading windows' layout 0 with the item
// count on heading line 5; the windows' own map keeps its heading (its golden unchanged).
TEST_F(MapaCarregamentoGerenciadorTest, Layout1NoArquivoComQtdeItensNaLinha5)
{
    RespondedorDialogos::instancia().limpar();
    DesktopTeste desktop(QStringLiteral("file"));
    // A map left by an earlier test would satisfy the reading below even if nothing were printed
    // now.
    QFile::remove(ArquivoMapa());
    Configurar(QStringLiteral("confquebraend = 'S', confimpsummapsep = 'N', confimpobsmapsep = 'N'"));
    RegistrarRotinasImpressao();
    // No port is passed to the layout in this test, so the printer dialog comes up; ticking the
    // file option and pressing OK sends the text to the map file.
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(f, nullptr);
        f->CheckArq->setChecked(true);
        f->BotaoOK->click();
    });
    EXPECT_TRUE(ExecutarLayoutTexto(QStringLiteral("MAPA_SEP_CAR"), QStringLiteral("zb_mapa_sep_car"),
                                    Pares(QStringLiteral("P_CARCOD=%1&P_EMP=35001").arg(carregamento))));
    const QByteArray mapa = LerArquivo(ArquivoMapa());
    CompararGabarito(mapa, "layout1-gerenciador-carregamento.txt");
    // Splitting at CRLF makes index 4 the fifth printed line, which is why more than five pieces
    // are required before it is read.
    const QStringList linhas = QString::fromLatin1(mapa).split(QStringLiteral("\r\n"));
    ASSERT_GT(linhas.size(), 5);
    // The loading code is padded with zeros to five digits, so a code of 42 would be expected as
    // 00042.
    EXPECT_EQ(linhas.at(4), QStringLiteral("Carregamento : %1      Data : 10/12/2026 08:30:00         Qtde Itens:         3")
                                .arg(carregamento, 5, 10, QLatin1Char('0')));
    // every other line as the loading windows print it
    QString semContagem = QString::fromLatin1(SemEmissao(mapa));
    // Takes out the nine blanks, the label and the number together, since these are what layout 1
    // adds to the heading; one blank left behind would break the byte comparison with the golden
    // of layout 0.
    semContagem.remove(QRegularExpression(QStringLiteral("         Qtde Itens: *\\d+")));
    QFile landed(CaminhoGabaritoMapa(QStringLiteral("layout0-enderecos.txt")));
    ASSERT_TRUE(landed.open(QIODevice::ReadOnly));
    EXPECT_EQ(semContagem, QString::fromLatin1(landed.readAll()));
    // Printing and marking are separate steps: running the layout leaves no history row and the
    // order stays in MT. The marking belongs to the call that the loading windows use, tested
    // further down.
    EXPECT_EQ(LinhasMP(carregamento), 0) << "the layout marks nothing";
    EXPECT_EQ(StatusPedido(35201), QStringLiteral("MT"));

    // the loading windows' own layout 0 keeps its heading
    QFile::remove(ArquivoMapa());
    EXPECT_EQ(ImprimirMapaSeparacaoLayout0(35001, carregamento, QString(), PortaArquivo, true), TResultadoMapaTexto::Impresso);
    CompararGabarito(LerArquivo(ArquivoMapa()), "layout0-enderecos.txt");
}

// An order map of two orders on the file route: "Pedido : " with the first order and its
// time, the item rows and its payment plan on line 5, the user 53 wide on line 3; the summary
// totals those orders.
TEST_F(MapaCarregamentoGerenciadorTest, Layout1DePedidosNoArquivo)
{
    RespondedorDialogos::instancia().limpar();
    DesktopTeste desktop(QStringLiteral("file"));
    QFile::remove(ArquivoMapa());
    Configurar(QStringLiteral("confquebraend = 'N', confimpsummapsep = 'S', confimpobsmapsep = 'N'"));
    // The two orders get different times and payment plans, so the heading can show which one it
    // came from: 14:05 and 28 belong to the first order, 15:10 and 35 to the second.
    ExecutarComando(QStringLiteral("update pv set pvcadhorario = timestamp '2026-12-09 14:05:00', pvplpgcod = 28, pvppcod = 28 where pvcod = 35201"));
    ExecutarComando(QStringLiteral("update pv set pvcadhorario = timestamp '2026-12-09 15:10:00', pvplpgcod = 35, pvppcod = 35 where pvcod = 35202"));
    // The list starts with a 0 that matches no order; the heading must still take 35201 as the
    // first order.
    EXPECT_TRUE(ImprimirMapaPedidoTexto(QStringLiteral("zb_mapa_sep_ped_lay01"), Pares(QStringLiteral("P_PVCOD=0,35201,35202")), PortaArquivo));
    const QByteArray mapa = LerArquivo(ArquivoMapa());
    CompararGabarito(mapa, "layout1-gerenciador-pedidos.txt");
    const QStringList linhas = QString::fromLatin1(mapa).split(QStringLiteral("\r\n"));
    ASSERT_GT(linhas.size(), 5);
    EXPECT_EQ(linhas.at(2), QString(53, u' ') + QStringLiteral("           Usuario:     MARIA"));
    EXPECT_EQ(linhas.at(4), QStringLiteral("Pedido : 35201      Data : 09/12/2026 14:05:00         Qtde Itens:         3         Pagamento:    28"));
    // value and weight of the two orders, not of a loading
    const auto resumo = [](const char *titulo, const char *valor) {
        // Builds a summary row of 55 columns, the label filled to 40 on the right and the value
        // filled to 15 on the left. For the value row that is 12 characters and 28 blanks, then 9
        // blanks and 270,00. Matching the whole row checks the alignment as well as the amount.
        return (QString::fromLatin1(titulo).leftJustified(40) + QString::fromLatin1(valor).rightJustified(15)).toLatin1();
    };
    EXPECT_TRUE(mapa.contains(resumo("Valor total:", "270,00"))) << mapa.toStdString();
    EXPECT_TRUE(mapa.contains(resumo("Peso total:", "26,00"))) << mapa.toStdString();
}

TEST_F(MapaCarregamentoGerenciadorTest, CarregamentoIndisponivelEImpressoraQueRecusa)
{
    RespondedorDialogos::instancia().limpar();
    DesktopTeste desktop(QStringLiteral("file"));
    // Each of these loading statuses must stop the map before a file is created, so the file is
    // removed at the start of every turn and looked for at its end.
    for (const char *status : {"EX", "AT", "EF"}) {
        QFile::remove(ArquivoMapa());
        ExecutarComando(QStringLiteral("update car set carsta = :0 where carcod = :1"), QVariantList{QString::fromLatin1(status), carregamento});
        // The answer is prepared before the call because the message appears inside it, and one
        // answer is prepared for each refusal.
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        EXPECT_FALSE(ImprimirMapaCarregamentoTexto(Pares(QStringLiteral("P_CARCOD=%1&P_EMP=35001").arg(carregamento)), PortaArquivo)) << status;
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(MensagemMapaIndisponivel)) << status;
        EXPECT_FALSE(QFile::exists(ArquivoMapa())) << status;
    }
    // With the loading back in MT the status no longer refuses the map, so the failure that
    // follows can come only from the print program.
    ExecutarComando(QStringLiteral("update car set carsta = 'MT' where carcod = :0"), carregamento);
    LpGerenciador recusa(true);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(ImprimirMapaCarregamentoTexto(Pares(QStringLiteral("P_CARCOD=%1").arg(carregamento)), QStringLiteral("epson_deposito")));
    // The constant holds CRLF line ends while the text kept from the dialog has single line feeds,
    // so the constant is converted before the comparison. The check after this one fixes its two
    // line breaks.
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QString(MensagemErroImpressaoMapa).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))))
        << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    EXPECT_EQ(MensagemErroImpressaoMapa.count(QStringLiteral("\r\n")), 2);
}

// TFormCar and TFormCarPV print a new map through the manager and mark it once it printed;
// another session that marked the same loading first leaves one history row.
TEST_F(MapaCarregamentoGerenciadorTest, MapaImpressoPeloGerenciadorMarcadoUmaVez)
{
    // The lambda holds this flag by reference, so its value decides whether the manager reports a
    // printed map.
    bool imprime = false;
    DefinirAberturaGerenciadorImpressao(AberturaGerenciadorImpressao([&](const QString &chave, const QString &parametros) {
        EXPECT_EQ(chave, QStringLiteral("MAPA_SEP_CAR"));
        EXPECT_EQ(parametros, QStringLiteral("P_CARCOD=%1&P_EMP=%2").arg(carregamento).arg(EmpresaAtual));
        return imprime;
    }));
    // The opening function answers false here, as when the user gives up printing; the loading
    // must then have no history row and its order must keep its status.
    ImprimirMapaCarregamentoGerenciador(carregamento);
    EXPECT_EQ(LinhasMP(carregamento), 0) << "nothing printed, nothing marked";
    EXPECT_EQ(StatusPedido(35201), QStringLiteral("MT"));

    imprime = true;
    // A separate connection is needed because the marking has to come from another database
    // session with its own transaction, not from the one the test works on.
    auto outra = BancoTeste::novaConexao(QStringLiteral("outra_sessao_mapa"));
    DefinirAberturaGerenciadorImpressao(AberturaGerenciadorImpressao([&](const QString &, const QString &) {
        // the other session prints the same map meanwhile and marks it first
        TConsulta(QStringLiteral("begin"), outra.get()).executar();
        // The other session marks and commits before the lambda answers true, so by the time this
        // session goes on to mark the loading, the committed row is already there. Without a check
        // at that point the count below would be 2.
        MarcarCarregamentoMapeado({carregamento}, {}, outra.get());
        TConsulta(QStringLiteral("commit"), outra.get()).executar();
        return true;
    }));
    ImprimirMapaCarregamentoGerenciador(carregamento);
    EXPECT_EQ(LinhasMP(carregamento), 1);
    EXPECT_EQ(StatusPedido(35201), QStringLiteral("MP"));
    // A reprint of a loading that is already marked adds no row either, this time without any
    // competing session.
    DefinirAberturaGerenciadorImpressao(AberturaGerenciadorImpressao([](const QString &, const QString &) { return true; }));
    ImprimirMapaCarregamentoGerenciador(carregamento);
    EXPECT_EQ(LinhasMP(carregamento), 1);
}

class TextosGerenciadorTest : public GerenciadorTeste {};

// The pages of a text between form feeds, each as its lines.
QList<QStringList> Paginas(const QByteArray &dados)
{
    // A text that ends with a form feed yields one more, empty page: two maps with a feed after
    // each give three entries. Callers therefore ask for at least the pages they need, not for an
    // exact number.
    QList<QStringList> paginas;
    for (const QByteArray &p : dados.split('\x0c')) {
        QStringList linhas = QString::fromLatin1(p).split(QStringLiteral("\r\n"));
        // The line end that closes the last line leaves an empty piece after the split; dropping
        // it makes the size of the list the number of printed lines. Blank lines inside the page
        // stay, so indexes still match line positions.
        if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
        paginas << linhas;
    }
    return paginas;
}

TEST_F(TextosGerenciadorTest, MapasDePedidosLayouts2E3ComFormFeedNoArquivo)
{
    DesktopTeste desktop(QStringLiteral("file"));
    Configurar(QStringLiteral("confquebraend = 'S'"));
    struct {
        const char *layout;
        const char *gabarito;
    } casos[] = {{"zb_mapa_sep_ped_lay02", "mapa-pedido-lay02.txt"}, {"zb_mapa_sep_ped_lay03", "mapa-pedido-lay03.txt"}};
    for (const auto &c : casos) {
        // Both layouts write to the same file name, so the first one's output must not pass for
        // the second's.
        QFile::remove(Desktop("MapPedido.txt"));
        EXPECT_TRUE(ImprimirMapaPedidoTexto(QString::fromLatin1(c.layout), Pares(QStringLiteral("P_PVCOD=0,35201,35202")), PortaArquivo));
        const QByteArray dados = LerArquivo(Desktop("MapPedido.txt"));
        CompararGabaritoImpressao(dados, c.gabarito);
        EXPECT_EQ(dados.count('\x0c'), 2) << c.layout << ": one map per order, a form feed after each";
        EXPECT_TRUE(dados.endsWith('\x0c')) << c.layout;
        // Byte 1b is the escape character that starts printer commands; the file route has to
        // leave these out.
        EXPECT_FALSE(dados.contains('\x1b')) << c.layout << ": no set-up codes in the file";
    }
    // layout 2: the attended value and the note on lines 57 to 61 of each order's page
    QFile::remove(Desktop("MapPedido.txt"));
    ImprimirMapaPedidoTexto(QStringLiteral("zb_mapa_sep_ped_lay02"), Pares(QStringLiteral("P_PVCOD=35201,35202")), PortaArquivo);
    const QList<QStringList> paginas = Paginas(LerArquivo(Desktop("MapPedido.txt")));
    ASSERT_GE(paginas.size(), 2);
    for (int p = 0; p < 2; ++p) {
        ASSERT_EQ(paginas.at(p).size(), 61) << p;
        EXPECT_EQ(paginas.at(p).at(56), QString(137, u'=')) << p;
        EXPECT_TRUE(paginas.at(p).at(57).contains(QStringLiteral("Valor Atendido: "))) << p;
        EXPECT_TRUE(paginas.at(p).at(59).startsWith(QStringLiteral("Observacao: "))) << p;
    }
    // Besides the fixed places checked for both orders, the first page must carry the first
    // order's own value and note, which shows that pages do not mix orders.
    EXPECT_TRUE(paginas.at(0).at(57).contains(QStringLiteral("Valor Atendido: 140,00")));
    EXPECT_TRUE(paginas.at(0).at(59).contains(QStringLiteral("Entregar pela manha")));
}

TEST_F(TextosGerenciadorTest, Layout4SoPedidosProgramadosAteHojeEOutraChaveNaoImprime)
{
    DesktopTeste desktop(QStringLiteral("file"));
    EXPECT_TRUE(ImprimirMapaPedidoTexto(QStringLiteral("zb_mapa_sep_ped_lay04"), Pares(QStringLiteral("P_PVCOD=0,35201,35202")), PortaArquivo));
    const QByteArray dados = LerArquivo(Desktop("MapPedido.txt"));
    CompararGabaritoImpressao(dados, "mapa-pedido-lay04.txt");
    EXPECT_TRUE(dados.contains("35201   09/12/2026"));
    EXPECT_FALSE(dados.contains("35202")) << "programmed for a later day";
    EXPECT_FALSE(dados.contains("MILHO")) << "its items are left out too";
    EXPECT_TRUE(dados.contains("Obs:. Portao azul"));
    // The file must not hold byte 0e, the one that closes the sequence expected on the printer
    // below.
    EXPECT_FALSE(dados.contains('\x0e'));

    // a printer: set-up codes, double-width headings
    LpGerenciador lp;
    // Only order 35201 is asked for, and the port is a printer name, so the text goes to the
    // script above instead of the file.
    EXPECT_TRUE(ImprimirMapaPedidoTexto(QStringLiteral("zb_mapa_sep_ped_lay04"), Pares(QStringLiteral("P_PVCOD=35201")), QStringLiteral("epson")));
    EXPECT_TRUE(lp.trabalho().startsWith(QByteArray::fromHex("1b78001b4d1b0f1b321b4f1b2b420e")));

    // a layout key no layout answers to prints nothing, asks nothing
    QFile::remove(Desktop("MapPedido.txt"));
    // An unknown number, a valid key in capitals and an empty key are all refused: the key must
    // match exactly, including case. The sales-order copy behaves differently and prints for any
    // key.
    for (const char *chave : {"zb_mapa_sep_ped_lay05", "ZB_MAPA_SEP_PED_LAY02", ""})
        EXPECT_FALSE(ImprimirMapaPedidoTexto(QString::fromLatin1(chave), Pares(QStringLiteral("P_PVCOD=35201")))) << chave;
    EXPECT_FALSE(QFile::exists(Desktop("MapPedido.txt")));
}

TEST_F(TextosGerenciadorTest, PedidoDeVendaPadraoEComReferencia)
{
    DesktopTeste desktop(QStringLiteral("file"));
    EXPECT_TRUE(ImprimirPedidoVendaTexto(QStringLiteral("lay0001"), Pares(QStringLiteral("P_PVCOD=35201&P_USU=7&P_EMP=35001")), PortaArquivo));
    const QByteArray padrao = LerArquivo(Desktop("Pedido.txt"));
    CompararGabaritoImpressao(padrao, "pedido.txt");
    // The text starts with its title at the very first byte, so no set-up codes precede it on the
    // file route.
    EXPECT_TRUE(padrao.startsWith("Pedido de Venda"));

    struct {
        // Only the exact key lay0002 brings in the product reference. The same key in capitals and
        // the empty key still print and return true, but as the standard copy without the
        // reference.
        const char *layout;
        bool referencia;
    } casos[] = {{"lay0002", true}, {"LAY0002", false}, {"", false}};
    for (const auto &c : casos) {
        EXPECT_TRUE(ImprimirPedidoVendaTexto(QString::fromLatin1(c.layout), Pares(QStringLiteral("P_PVCOD=35201")), PortaArquivo));
        const QByteArray dados = LerArquivo(Desktop("Pedido.txt"));
        // Both the column label and the reference of a product are looked for, so a heading
        // without its data, or the reverse, would fail.
        EXPECT_EQ(dados.contains("Ref."), c.referencia) << c.layout;
        EXPECT_EQ(dados.contains("A-1"), c.referencia) << c.layout;
    }
    // every order of the list, a form feed between them
    EXPECT_TRUE(ImprimirPedidoVendaTexto(QString(), Pares(QStringLiteral("P_PVCOD=0,35201,35202")), PortaArquivo));
    const QByteArray dois = LerArquivo(Desktop("Pedido.txt"));
    EXPECT_TRUE(dois.contains("Pedido:   35201"));
    EXPECT_TRUE(dois.contains("Pedido:   35202"));
    // Two orders give one form feed, since it stands between orders; the order maps of layouts 2
    // and 3 put one after each order and give two.
    EXPECT_EQ(dois.count('\x0c'), 1);
}

TEST_F(TextosGerenciadorTest, PedidoDe36ItensContinuaDepoisDeUmCabecalhoInteiro)
{
    // Creates products 36100 to 36135 and one order holding one of each, enough items to pass the
    // end of the first page. Consecutive codes let the page break be located by product code.
    ExecutarVarios(QStringLiteral(
        "insert into pro (procod, prodes, prosegcod, promarcascod, proref, proqem) select g, 'P' || g, 351, 351, 'R' || g, 1 from generate_series(36100, 36135) g;"
        "insert into pv (pvcod, pvempparcod, pvsta, pvcliparcod, pvparcod, pvopnfcod, pvcarcod, pvcadhorario)"
        "  values (35205, 35001, 'AA', 35020, 35021, 35100, null, timestamp '2026-12-09 14:00:00');"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pvivvate, pviuvemult)"
        "  select 35205, 35001, g, 351, 1, 1, 0, 2, 1 from generate_series(36100, 36135) g"));
    // Filter, reading and writing are called one by one here, so the text can go to memory with a
    // fixed heading, without the parameter text or a file.
    TFiltroImpressao filtro;
    filtro.definir(QStringLiteral("P_PVCOD"), {35205});
    const TDadosPedidoTexto d = LerDadosPedidoTexto(filtro);
    ASSERT_EQ(d.pedidos.size(), 1);
    ASSERT_EQ(d.pedidos.first().itens.size(), 36);
    for (bool impressora : {true, false}) {
        // The flag tells the memory output whether to behave as a printer or as a file; the layout
        // is the same in both, and the difference checked here is the form feed.
        TSaidaMemoria saida(impressora);
        // The fixed date and time keep the long date of the text, 15 de dezembro de 2026,
        // independent of the day the test runs.
        EscreverPedidoVendaTexto(d, TCabecalhoTexto{35001, QStringLiteral("EMPRESA UM"), QStringLiteral("MARIA"), QDateTime(QDate(2026, 12, 15), QTime(9, 0))},
                                 false, saida);
        const QString texto = QString::fromLatin1(saida.dados());
        EXPECT_EQ(texto.count(QStringLiteral("Pedido de Venda")), 2) << impressora;
        // The label is counted in the raw Latin-1 bytes, where e7 and e3 are the two accented
        // letters.
        EXPECT_EQ(saida.dados().count("Observa\xe7\xe3o do Pedido:"), 2) << impressora;
        EXPECT_EQ(saida.dados().count('\x0c'), impressora ? 1 : 0) << impressora;
        EXPECT_TRUE(texto.contains(QStringLiteral("CUIABA, 15 de dezembro de 2026")));
        // the second heading comes before the 29th item (eight counted, 28 items, then over 35)
        const int segundo = texto.indexOf(QStringLiteral("Pedido de Venda"), texto.indexOf(QStringLiteral("Pedido de Venda")) + 1);
        // Code 36127 is the 28th item and 36128 the 29th. The count starts at 8, reaches 36 after
        // 28 items and so exceeds 35, which puts the new heading between these two.
        EXPECT_GT(segundo, texto.indexOf(QStringLiteral("36127 ")));
        EXPECT_LT(segundo, texto.indexOf(QStringLiteral("36128 ")));
    }
}

class RomaneioGerenciadorTest : public GerenciadorTeste {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the rows below refer to its loading, products,
        // orders and first customer.
        GerenciadorTeste::SetUp();
        ExecutarVarios(
            QStringLiteral("insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (35102, 'VENDA NF', 'VE', 'S', 'GC')"
                           " on conflict do nothing;"
                           "insert into par (parcod, pardes, parfan) values (35022, 'PADARIA SOL', 'SOL'), (35023, 'JOAO MOTORISTA', 'JOAO')"
                           " on conflict do nothing;"
                           "insert into loc (loccod, locdes, locmuncod, locrotacod) values (35071, 'PORTO', 35050, 35060) on conflict do nothing;"
                           "insert into cli (cliparcod, cliloccod, climuncodent) values (35022, 35071, 35050) on conflict do nothing;"
                           "update car set carparcod = 35023, carcadhorario = timestamp '2026-12-10 17:45:00' where carcod = :0"),
            carregamento);
        // the invoices in code order: a customer with two, another locality, the first customer
        // again, a management document and an excluded one
        struct {
            // The fields become columns of the invoice rows: customer, number, operation, value,
            // status and order. The operation sets 35305 apart as a management document, and the
            // status EX on 35306 marks the one that must not be printed, with a value of 999 that
            // would stand out in the totals.
            int nfcod, cliente, numero, operacao, valor;
            const char *status;
            int pedido;
        } notas[] = {{35301, 35020, 101, 35102, 100, "FT", 35201}, {35302, 35020, 102, 35101, 50, "FT", 35201},
                     {35303, 35022, 103, 35102, 30, "FT", 35202},  {35304, 35020, 104, 35102, 20, "FT", 35201},
                     {35305, 35020, 105, 35100, 10, "FT", 35201},  {35306, 35020, 106, 35102, 999, "EX", 35201}};
        for (const auto &n : notas)
            ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfvl, nfcarcod, nfpvcod)"
                                           " values (:0, 35001, :1, :2, '1', :3, :4, :5, :6, :7)"),
                            QVariantList{n.nfcod, n.cliente, n.numero, QString::fromLatin1(n.status), n.operacao, n.valor, carregamento, n.pedido});
        // Items exist for 35301, 35303 and 35305 only; the other invoices are printed from their
        // headings alone.
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nfiqtde) values (35301, 351, 351, 4), (35303, 352, 352, 2),"
                                       " (35305, 351, 351, 2)"));
    }
};

TEST_F(RomaneioGerenciadorTest, NotasDepoisDocumentosComAsteriscoClientesContadosUmaVez)
{
    DesktopTeste desktop(QStringLiteral("file"));
    EXPECT_TRUE(ImprimirRomaneioEntregaTexto(Pares(QStringLiteral("P_CARCOD=%1").arg(carregamento)), PortaArquivo));
    const QByteArray dados = LerArquivo(Desktop("Romaneio.txt"));
    CompararGabaritoImpressao(dados, "romaneio.txt");
    const QString texto = QString::fromLatin1(dados);
    // A full line of 137 asterisks separates the invoices from the management documents, so its
    // position serves as the border for the order checks.
    const int asteriscos = texto.indexOf(QString(137, u'*'));
    ASSERT_GT(asteriscos, 0);
    EXPECT_GT(asteriscos, texto.indexOf(QStringLiteral(" 000101-1")));
    EXPECT_GT(texto.indexOf(QStringLiteral("*000105-1")), asteriscos) << "management documents last, marked";
    EXPECT_TRUE(texto.contains(QStringLiteral(" (2 NOTAS) ")));
    EXPECT_TRUE(texto.contains(QStringLiteral(" (1 NOTA) ")));
    EXPECT_FALSE(texto.contains(QStringLiteral("000106"))) << "an excluded invoice";
    // the customer and locality met again print their headings again but count once
    EXPECT_EQ(texto.count(QStringLiteral("LOCALIDADE: 35070 - CENTRO")), 3);
    // The totals are searched from this label on, so equal words in the body cannot satisfy them.
    // Customers 35020 and 35022 live in localities 35070 and 35071, hence two deliveries and two
    // localities although the CENTRO heading appears three times.
    const int totais = texto.indexOf(QStringLiteral("TOTAL GERAL :"));
    EXPECT_TRUE(texto.mid(totais).contains(QRegularExpression(QStringLiteral("\\| NUM\\. LOCALIDADES : +2 \\|"))));
    EXPECT_TRUE(texto.mid(totais).contains(QRegularExpression(QStringLiteral("\\| NUM\\. ENTREGAS : +2 \\|"))));
    EXPECT_TRUE(texto.mid(totais).contains(QRegularExpression(QStringLiteral("\\| PESO BRUTO DA CARGA : +26,00 \\|"))));
    EXPECT_FALSE(dados.contains('\x0c')) << "form feeds on a printer only";

    // nothing to print: a message, no file
    QFile::remove(Desktop("Romaneio.txt"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // No loading has this code, so the call has to return false after its message and leave the
    // file uncreated.
    EXPECT_FALSE(ImprimirRomaneioEntregaTexto(Pares(QStringLiteral("P_CARCOD=999999")), PortaArquivo));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Não existe nada a ser impresso.")));
    EXPECT_FALSE(QFile::exists(Desktop("Romaneio.txt")));
}

} // namespace
