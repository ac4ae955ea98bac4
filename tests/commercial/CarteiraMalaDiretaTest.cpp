// The portfolio handed out: "Carteira.txt" byte for byte against its golden file (CP1252,
// CR LF, the last purchase and visit, "01/01/1500" without them), its window and its print;
// the direct-mail selection by each criterion (typed values bound), the labels on the sheet
// (places, pages, the next free label, cut names, the PDF read back) and the window's print,
// layout and export; and the listing "META DE FATURAMENTO" (which orders, the page's texts,
// the pages and the total).
#include "commercial/listings/FrmRelMetaFat.h"
#include "commercial/listings/RelMetaFat.h"
#include "commercial/mailing/CarteiraClientes.h"
#include "commercial/mailing/FrmExportCart.h"
#include "commercial/mailing/FrmMalaDireta.h"
#include "commercial/mailing/MalaDireta.h"
#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/db/AcessoServidor.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Gabarito.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

// The inserts in SetUp spell this code out as a plain number, and the other fixture rows sit just
// above it in ranges the helpers filter on, so changing the constant alone would separate the
// tests from their data.
constexpr int kEmpresaCarteira = 31300;

// Every test gets the same rows and the same logged-in company. Customers 31310 to 31313 serve the
// portfolio and 31330 to 31332 the direct mail, but they share one database, so a row added for
// one test can change the counts expected by another.
class CarteiraMalaDiretaTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // Answers or dialog texts left by an earlier test would shift the order in which this
        // one's answers are used, so the responder is emptied before and after each test.
        RespondedorDialogos::instancia().limpar();
        // The current company is a global; the old value is kept here so that TearDown can put it
        // back for the tests that follow.
        m_empresa = EmpresaAtual;
        EmpresaAtual = kEmpresaCarteira;
        // Lower case on purpose for the check of the listing window's caption, which expects
        // "[ZORVANE]".
        UsuarioLogado = QStringLiteral("zorvane");
        // One statement per entry, with referenced rows first: municipalities before the people,
        // people before the company, sellers and customers, customers before their visits and
        // orders. Area 31300 holds four customers (31310, 31311, 31312 and 31330), 31313 is alone
        // in area 31301, and 31331 and 31332 have no area. 31330 and 31332 have registered and
        // delivery municipalities that are swapped, so a criterion reading the wrong one returns
        // the wrong customer.
        for (const char *c : {
                 "insert into mun (muncod, mundes, munufsigla) values (31300, 'CIDADE CARTEIRA', 'ZZ'), (31301, 'SÃO JOSÉ', 'ZY') on conflict do nothing",
                 "insert into area_venda (av_codigo, av_descricao) values (31300, 'ÁREA CARTEIRA'), (31301, 'OUTRA AREA') on conflict do nothing",
                 "insert into cliente_grupo (cg_codigo, cg_descricao) values (31300, 'GRUPO MALA') on conflict do nothing",
                 "insert into loc (loccod, locdes) values (31300, 'LOCAL MALA') on conflict do nothing",
                 "insert into ra (racod, rades) values (31300, 'RAMO MALA') on conflict do nothing",
                 "insert into par (parcod, pardes, parfan, parsit, parmuncod, parfone, parcel, parrua, parbai, parcep) values "
                 "(31300, 'EMPRESA CARTEIRA', 'EMPRESA', 'A', 31300, '', '', '', '', ''), "
                 "(31310, 'ANTONIO ÉLIO', 'ANTONIO', 'A', 31300, '1133334444', '11999998888', 'RUA UM', 'CENTRO', '01000-000'), "
                 "(31311, 'BAR; DO ZE', 'BAR', 'A', 31301, '1122223333', '', 'RUA DOIS', 'VILA', '02000-000'), "
                 "(31312, 'CARLOS SEM NADA', '', 'A', 31300, '', '', '', '', ''), "
                 "(31313, 'DIANA OUTRA AREA', 'DIANA', 'A', 31300, '', '', '', '', ''), "
                 "(31320, 'VENDEDOR CARTEIRA', 'VEND', 'A', 31300, '', '', '', '', ''), "
                 "(31321, 'VENDEDOR DOIS', 'VEND2', 'A', 31300, '', '', '', '', ''), "
                 "(31330, 'ALFA MALA', 'ALFA', 'A', 31300, '', '', 'RUA ALFA', 'BAIRRO ALFA', '11111-111'), "
                 "(31331, 'BETA MALA', 'BETA', 'A', 31300, '', '', 'RUA BETA', 'BAIRRO BETA', '22222-222'), "
                 "(31332, 'GAMA MALA', 'GAMA', 'A', 31301, '', '', 'RUA GAMA', 'BAIRRO GAMA', '33333-333') on conflict do nothing",
                 "insert into emp (empparcod) values (31300) on conflict do nothing",
                 "insert into conf (confempparcod) values (31300) on conflict do nothing",
                 "insert into rca (rcaparcod) values (31320), (31321) on conflict do nothing",
                 "insert into cli (cliparcod, cli_av_codigo, cli_cabecas_gado, clircaparcod) values (31310, 31300, 12, 31320), "
                 "(31311, 31300, null, 31320), (31312, 31300, 0, null), (31313, 31301, 5, 31321) on conflict do nothing",
                 "insert into cli (cliparcod, cli_av_codigo, clircaparcod, clidnasc, climuncodent, cli_cg_codigo, cliloccod, cliracod, cliducomp) values "
                 "(31330, 31300, 31320, date '2000-02-29', 31301, 31300, 31300, 31300, date '2026-01-10'), "
                 "(31331, null, 31321, date '1990-02-28', 31300, null, null, null, date '2026-03-01'), "
                 "(31332, null, 31320, date '1985-07-29', 31300, null, null, null, null) on conflict do nothing",
                 "insert into clirca (clircacliparcod, clircarcaparcod) values (31331, 31320) on conflict do nothing",
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod) values (31300, 'VENDA CARTEIRA', 'G', 'A', 'S', 'VE'), "
                 "(31301, 'DEVOLUCAO CARTEIRA', 'G', 'A', 'S', 'DV') on conflict do nothing",
                 // the latest sale of ANTONIO is the one of May (the June one is excluded); BAR has only a return
                 "insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfvc, nfopnfcod, nfdemi) values "
                 "(31300, 31310, 313001, '1', 'FT', 150.50, 31300, date '2026-03-10'), (31300, 31310, 313002, '1', 'FT', 99.90, 31300, date '2026-05-02'), "
                 "(31300, 31310, 313003, '1', 'EX', 777, 31300, date '2026-06-01'), (31300, 31311, 313004, '1', 'FT', 55, 31301, date '2026-07-01')",
                 "insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, visitas_cod_vendedor, visitas_obs, visitas_nat) values "
                 "(31310, timestamp '2026-05-01 09:00', timestamp '2026-05-03 10:00', 31320, 'VISITA ANTONIO', 'E'), "
                 "(31310, timestamp '2026-06-01 09:00', null, 31320, 'AGENDADA', 'E'), "
                 "(31311, timestamp '2026-01-15 09:00', timestamp '2026-01-15 11:00', 31320, 'VISITA BAR', 'E'), "
                 "(31330, timestamp '2026-01-01 09:00', timestamp '2026-01-01 10:00', 31320, 'PRIMEIRA', 'E'), "
                 "(31330, timestamp '2026-02-01 09:00', timestamp '2026-02-01 10:00', 31320, 'ULTIMA', 'E')",
                 "insert into pv (pvcod, pvempparcod, pvcliparcod, pvsta, pvvt, pvdlanc) values "
                 "(31330, 31300, 31330, 'FT', 100, timestamp '2026-01-01 10:00'), (31331, 31300, 31330, 'EX', 999, timestamp '2026-02-01 10:00')"})
            ExecutarComando(QString::fromUtf8(c));
    }
    void TearDown() override
    {
        EmpresaAtual = m_empresa;
        // The tests install lambdas that capture their own local variables by reference. Left in
        // place, a later print would write into variables that no longer exist.
        DefinirExecutorA4({});
        DefinirExecutorRAV({});
        RespondedorDialogos::instancia().limpar();
    }
    // Chooses the text file in the export dialog and confirms it.
    static void EscolherTexto()
    {
        // The answer is a callback that runs when the dialog opens, so this must be called before
        // the click that opens it. The format has to be checked before the button is pressed. The
        // caption compared is exactly "Ok", not the "OK" used to answer the message boxes.
        RespondedorDialogos::instancia().responderCom([](QWidget *d) {
            for (auto *r : d->findChildren<QRadioButton *>())
                if (r->text().contains(QStringLiteral("texto"))) r->setChecked(true);
            for (auto *b : d->findChildren<QPushButton *>())
                if (b->text() == QLatin1String("Ok")) b->click();
        });
    }
    // Company in force before the test; only meaningful between SetUp and TearDown.
    int m_empresa = 0;
};

// The fixture's customers among the rows of a direct-mail statement, in the statement's order.
QList<int> ClientesMala(const TFiltroMalaDireta &f)
{
    // The statement's text and its values come back separately and are handed to the query
    // together, so every case also exercises the binding.
    const TFiltroSQL s = SQLMalaDireta(f);
    auto q = AbrirConsulta(s.sql, s.valores);
    QList<int> r;
    // Customers outside 31330 to 31339 are dropped, such as the portfolio's 31310 to 31313, which
    // an open filter also returns. The rows are not sorted again here, because the case with
    // descending names relies on the order the statement gives.
    for (q->primeiro(); !q->eof(); q->proximo())
        if (const int c = q->inteiro(QStringLiteral("cliparcod")); c >= 31330 && c <= 31339) r << c;
    return r;
}

TEST_F(CarteiraMalaDiretaTest, CarteiraTxtContraOGabarito)
{
    // The folder is deleted when this object goes out of scope, so the file has to be read inside
    // the test.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Carteira.txt"));
    GravarCarteira(31300, arquivo);
    // The raw bytes are compared, without decoding, so a change of encoding, line end or separator
    // fails as well as a change of text.
    CompararComGabarito(LerArquivo(arquivo), CaminhoGabarito(__FILE__, QStringLiteral("Carteira.txt")));
    // every area: the other area's customer too, and a customer of another municipality's join
    GravarCarteira(0, arquivo);
    // Area 0 means no restriction by area. The database may hold other customers, so only the
    // presence of two known lines is checked, after decoding so that "ÉLIO" can be compared as
    // text.
    const QString todas = DecodificarCP1252(LerArquivo(arquivo));
    EXPECT_TRUE(todas.contains(QStringLiteral("31313;DIANA OUTRA AREA;")));
    EXPECT_TRUE(todas.contains(QStringLiteral("31310;ANTONIO ÉLIO;")));
}

TEST_F(CarteiraMalaDiretaTest, JanelaExportaImprimeERecusaAreaInvalida)
{
    auto &resp = RespondedorDialogos::instancia();
    TFrmExportCart f;
    const QString arquivo = PastaAreaTrabalho() + QStringLiteral("/Carteira.txt");
    // A file left by an earlier run would let the comparison below pass even if the export wrote
    // nothing.
    QFile::remove(arquivo);
    f.EditAV2->setText(QStringLiteral("31300"));
    // Answers are used in the order the dialogs appear: first the choice of format, then the "OK"
    // of the completion message.
    EscolherTexto();
    resp.responder(QStringLiteral("OK"));
    f.tbExportarClick();
    // Two texts are expected, the export dialog and the completion message. The check is an ASSERT
    // because the next line reads index 1.
    ASSERT_EQ(resp.textos().size(), 2) << resp.textos().join(u'|').toStdString();
    EXPECT_TRUE(resp.textos().at(1).contains(QStringLiteral("Exportação concluída. Arquivo Carteira.txt gerado no Desktop")));
    CompararComGabarito(LerArquivo(arquivo), CaminhoGabarito(__FILE__, QStringLiteral("Carteira.txt")));

    // an area without customers: the warning only, no completion message
    resp.limpar();
    f.EditAV2->setText(QStringLiteral("31399"));
    resp.responder(QStringLiteral("OK"));
    f.tbExportarClick();
    // With one text only, neither the export dialog nor a completion message has appeared: the
    // empty area is noticed before the format is asked for.
    ASSERT_EQ(resp.textos().size(), 1);
    EXPECT_TRUE(resp.textos().at(0).contains(QStringLiteral("Não há o que ser Exportado!")));
    resp.responder(QStringLiteral("OK"));
    f.ToolButton1Click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Nestas condições não há o que ser impresso.")));

    // a code that is not a number reaches no statement
    resp.limpar();
    // The code box is free text. This value starts with a digit but is not a number as a whole, so
    // it has to be turned down with the field's name in the message and not cut to 1.
    f.EditAV2->setText(QStringLiteral("1 or 1=1"));
    resp.responder(QStringLiteral("OK"));
    f.tbExportarClick();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("O código informado em \"Área de Venda\" não é válido."))) << resp.ultimoTexto().toStdString();

    // the print: the area's customers with their seller, and the count
    RegistrarRelatorioCarteira();
    QString impresso;
    // Replaces the real output of the report and keeps the document's plain text. It must be set
    // before the print click.
    DefinirExecutorRAV([&](QTextDocument &d, const QString &, QPageLayout::Orientation) { impresso = d.toPlainText(); });
    f.EditAV2->setText(QStringLiteral("31300"));
    f.ToolButton1Click();
    // The four are 31310, 31311, 31312 and 31330, the last being a direct-mail customer that
    // shares the area. CARLOS has no seller, so a join that demanded one would lose him and give
    // 3.
    EXPECT_TRUE(impresso.contains(QStringLiteral("Qtde de Clientes: 4")));
    EXPECT_TRUE(impresso.contains(QStringLiteral("VENDEDOR CARTEIRA")));
    EXPECT_TRUE(impresso.contains(QStringLiteral("CARLOS SEM NADA")));
    EXPECT_FALSE(impresso.contains(QStringLiteral("DIANA")));
}

TEST_F(CarteiraMalaDiretaTest, SelecaoDaMalaDiretaPorCriterio)
{
    using F = TFiltroMalaDireta;
    // One row of the table: a label for the failure message, a change applied to a default filter,
    // and the customers expected in order.
    struct Caso {
        const char *nome;
        std::function<void(F &)> ajustar;
        QList<int> esperados;
    };
    // Birthdays are 29 February (31330), 28 February (31331) and 29 July (31332), so day and month
    // are tested together and apart: month 2 gives the first two, day 29 the first and last.
    // Seller 31320 is the main seller of 31330 and 31332 but only the alternative one of 31331.
    // The state is typed in lower case and still matches "ZY", while the text with quotes is
    // compared as a plain value and matches nobody. In the purchase range 31330 falls before it,
    // and 31332, without a date, is left out.
    const QList<Caso> casos = {
        {"sem filtro", [](F &) {}, {31330, 31331, 31332}},
        {"29 de fevereiro", [](F &f) { f.diaAniversario = 29; f.mesAniversario = 2; }, {31330}},
        {"fevereiro", [](F &f) { f.mesAniversario = 2; }, {31330, 31331}},
        {"dia 29", [](F &f) { f.diaAniversario = 29; }, {31330, 31332}},
        {"vendedor", [](F &f) { f.vendedor = 31320; }, {31330, 31332}},
        {"vendedor alternativo", [](F &f) { f.vendedorAlternativo = 31320; }, {31331}},
        {"municipio do cadastro", [](F &f) { f.municipio = 31301; }, {31332}},
        {"municipio da entrega", [](F &f) { f.municipio = 31301; f.enderecoEntrega = true; }, {31330}},
        {"uf", [](F &f) { f.uf = QStringLiteral("zy"); }, {31332}},
        {"uf com aspas", [](F &f) { f.uf = QStringLiteral("ZZ' or '1'='1"); }, {}},
        {"cliente", [](F &f) { f.cliente = 31331; }, {31331}},
        {"area", [](F &f) { f.areaVenda = 31300; }, {31330}},
        {"grupo", [](F &f) { f.grupo = 31300; }, {31330}},
        {"localidade", [](F &f) { f.localidade = 31300; }, {31330}},
        {"ramo", [](F &f) { f.ramo = 31300; }, {31330}},
        {"ultima compra", [](F &f) { f.qualquerData = false; f.compraDe = QDate(2026, 2, 1); f.compraAte = QDate(2026, 3, 31); }, {31331}},
        {"razao decrescente", [](F &f) { f.ordem = F::Razao; f.decrescente = true; }, {31332, 31331, 31330}},
    };
    // Each case starts from a new filter, so no criterion carries over to the next. EXPECT lets
    // the remaining cases run after a failure, and the label tells which one failed.
    for (const Caso &c : casos) {
        F f;
        c.ajustar(f);
        EXPECT_EQ(ClientesMala(f), c.esperados) << c.nome;
    }
    // the row: the latest performed visit's text and the latest order that counts, labels in order
    F f;
    f.cliente = 31330;
    const TFiltroSQL s = SQLMalaDireta(f);
    auto q = AbrirConsulta(s.sql, s.valores);
    // This customer has two visits and two orders; a plain join would return up to four rows, and
    // so four labels, instead of one.
    ASSERT_EQ(q->quantidadeLinhas(), 1);
    EXPECT_EQ(q->texto(QStringLiteral("visitas_obs")), QStringLiteral("ULTIMA"));
    // The later order, of 999, has status "EX" and is passed over, so the value comes from the
    // January order of 100.
    EXPECT_EQ(q->decimal(QStringLiteral("valor")), Decimal(100));
    EXPECT_EQ(q->texto(QStringLiteral("vendedor")), QStringLiteral("VENDEDOR CARTEIRA"));
    EXPECT_EQ(q->texto(QStringLiteral("area_venda_des")), QStringLiteral("ÁREA CARTEIRA"));
    // The window and the export pair columns with labels by position, so the statement's columns
    // must match the field list in number and order. The number is asserted first because the loop
    // indexes the list by column.
    ASSERT_EQ(q->quantidadeColunas(), CamposMalaDireta().size());
    for (int i = 0; i < q->quantidadeColunas(); ++i) EXPECT_EQ(q->nomeColuna(i), CamposMalaDireta().at(i).first);
}

// Only the label rows and columns of the sheet and the characters of a line vary between the
// tests; the measures are fixed.
TLayoutGeralEtiqueta LayoutMala(int linhas, int colunas, int caracteres)
{
    TLayoutGeralEtiqueta l;
    l.id = 1;
    l.margemSuperior = 1.5;
    l.margemEsquerda = 0.8;
    l.largura = 10;
    l.altura = 5;
    l.margemSuperiorEtiqueta = 0.4;
    l.margemEsquerdaEtiqueta = 0.5;
    l.caracteres = caracteres;
    l.linhasEtiqueta = linhas;
    l.colunasEtiqueta = colunas;
    return l;
}

QString TextoPaginaPDF(const QString &pdf, int pagina)
{
    QProcess p;
    // Needs the program pdftotext on the machine. The same number for first and last page limits
    // it to one page, and the final "-" sends the text to standard output. If it can't be started
    // or takes over 30 seconds, the EXPECT fails.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"), QString::number(pagina), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(CarteiraMalaDiretaTest, EtiquetasNaFolhaEPDFLidoDeVolta)
{
    // seven labels on 3 rows x 2 columns from the first label: row by row, the seventh on a new sheet
    const TLayoutGeralEtiqueta l = LayoutMala(3, 2, 12);
    TPosicaoEtiqueta proxima;
    // Positions count from 0 here, while the window's boxes count from 1. The last argument is
    // filled in with the first free place after the labels.
    const QList<TEtiquetaImpressa> lugares = DistribuirEtiquetas(l, 7, {0, 0}, proxima);
    // Each triple is page, row and column, with pages counted from 1. A sheet holds 3 x 2 = 6
    // labels, so the seventh goes to page 2 at row 0, column 0, which leaves row 0, column 1 as
    // the next free place.
    const QList<QList<int>> esperados = {{1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}, {1, 2, 0}, {1, 2, 1}, {2, 0, 0}};
    ASSERT_EQ(lugares.size(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ((QList<int>{lugares[i].pagina, lugares[i].posicao.linha, lugares[i].posicao.coluna}), esperados[i]) << i;
    EXPECT_EQ(proxima, (TPosicaoEtiqueta{0, 1}));
    // a full sheet leaves no empty sheet behind; "Linha" 2 "Coluna" 2 skips three labels
    EXPECT_EQ(DistribuirEtiquetas(l, 6, {0, 0}, proxima).last().pagina, 1);
    // Six labels end exactly at the last place, so the next free one wraps to the start of a
    // sheet, though no second page is counted.
    EXPECT_EQ(proxima, (TPosicaoEtiqueta{0, 0}));
    // Row 1, column 1 is the fourth place; after one label there the column runs out and the next
    // free place is row 2, column 0.
    EXPECT_EQ(DistribuirEtiquetas(l, 1, {1, 1}, proxima).first().posicao, (TPosicaoEtiqueta{1, 1}));
    EXPECT_EQ(proxima, (TPosicaoEtiqueta{2, 0}));
    // one label a sheet: a sheet each
    EXPECT_EQ(DistribuirEtiquetas(LayoutMala(1, 1, 12), 3, {0, 0}, proxima).last().pagina, 3);
    // a layout without labels, or a start off the sheet, prints nothing
    EXPECT_THROW(DistribuirEtiquetas(LayoutMala(0, 2, 12), 1, {0, 0}, proxima), Excecao);
    // Valid rows are 0 to 2 and valid columns 0 to 1, so 3 and 2 are the first values off the
    // sheet in each direction.
    EXPECT_THROW(DistribuirEtiquetas(l, 1, {3, 0}, proxima), Excecao);
    EXPECT_THROW(DistribuirEtiquetas(l, 1, {0, 2}, proxima), Excecao);

    // the five lines, cut or padded to the characters of a line
    const QStringList linhas = LinhasEtiquetaMalaDireta({QStringLiteral("NOME MUITO COMPRIDO DEMAIS"), QStringLiteral("CURTO"), QStringLiteral("RUA"),
                                                         QStringLiteral("BAIRRO"), QStringLiteral("CIDADE"), QStringLiteral("UF"), QStringLiteral("12345")},
                                                        12);
    // Seven fields become five lines, since municipality, state and postal code share the last
    // one. "CIDADE-UF 12345" is joined first and cut afterwards, so at 12 characters only "12" is
    // left of the code.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("NOME MUITO C"), QStringLiteral("CURTO       "), QStringLiteral("RUA         "),
                                   QStringLiteral("BAIRRO      "), QStringLiteral("CIDADE-UF 12")}));

    // the PDF: six names on the first sheet, the seventh on the second
    QList<TEnderecoEtiqueta> enderecos;
    // Numbers of one digit keep the names distinct under a contains check (with ten labels
    // "CLIENTE1" would also match "CLIENTE10"), and at eight characters none is cut by the
    // 12-character line.
    for (int i = 1; i <= 7; ++i)
        enderecos.append({QStringLiteral("CLIENTE%1").arg(i), QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("B"), QStringLiteral("M"),
                          QStringLiteral("UF"), QStringLiteral("C")});
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("etiquetas.pdf"));
    EXPECT_EQ(DesenharPaginasPDF(pdf, QPageLayout::Portrait, [&](TPaginaDesenhada &p) { DesenharEtiquetasMalaDireta(p, l, enderecos, {0, 0}); }), 2);
    // The pages are read one at a time because the text of the whole document would not show on
    // which sheet a name was printed.
    const QString primeira = TextoPaginaPDF(pdf, 1), segunda = TextoPaginaPDF(pdf, 2);
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(primeira.contains(QStringLiteral("CLIENTE%1").arg(i))) << i;
    EXPECT_FALSE(primeira.contains(QStringLiteral("CLIENTE7")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("CLIENTE7")));
}

TEST_F(CarteiraMalaDiretaTest, JanelaImprimeGuardaOLayoutEExporta)
{
    // The insert returns the generated id, so the test doesn't depend on a fixed layout code.
    // Layout A has 3 rows by 2 columns of labels and layout B has 8 by 3.
    const int layoutA = Contar(QStringLiteral("insert into confgetiq (confgetiqdes, confgetiqpag, confgetiqms, confgetiqme, confgetiqew, confgetiqeh, "
                                              "confgetiqems, confgetiqeme, confgetiqeql, confgetiqecar, confgetiqle, confgetiqce) "
                                              "values ('MALA A', 'A4', 1, 1, 10, 5, 0.4, 0.5, 5, 20, 3, 2) returning confgetiqid"));
    const int layoutB = Contar(QStringLiteral("insert into confgetiq (confgetiqdes, confgetiqpag, confgetiqms, confgetiqme, confgetiqew, confgetiqeh, "
                                              "confgetiqems, confgetiqeme, confgetiqeql, confgetiqecar, confgetiqle, confgetiqce) "
                                              "values ('MALA B', 'A4', 1, 1, 6, 3, 0.2, 0.3, 5, 20, 8, 3) returning confgetiqid"));
    // Must come before the window is created, since its layout boxes are checked right after
    // construction, with no click in between.
    ExecutarComando(QStringLiteral("update conf set conflay_etiq_maladireta = :0 where confempparcod = :1"), {layoutA, kEmpresaCarteira});
    auto &resp = RespondedorDialogos::instancia();
    TFrmMalaDireta f;
    EXPECT_EQ(f.EditLayEtiqCod->text(), QString::number(layoutA));
    EXPECT_EQ(f.EditLayEtiqDes->text(), QStringLiteral("MALA A"));
    // nothing selected: nothing printed
    int impressoes = 0;
    QStringList textos;
    // Stands in for the printer: counts the calls and runs the drawing on a temporary PDF only to
    // collect the texts drawn.
    DefinirExecutorA4([&](const QString &, QPageLayout::Orientation, const TDesenhoPaginas &desenhar) {
        ++impressoes;
        QTemporaryDir pasta;
        DesenharPaginasPDF(pasta.filePath(QStringLiteral("m.pdf")), QPageLayout::Portrait, desenhar, &textos);
    });
    f.tbImprimirClick();
    EXPECT_EQ(impressoes, 0);

    f.EditRCA->setText(QStringLiteral("31321"));
    f.ToolButton1Click();
    // Seller 31321 has two customers in the fixture: BETA MALA and also DIANA, from the
    // portfolio's rows. The label positions below depend on this count.
    ASSERT_EQ(f.QMala().quantidadeRegistros(), 2);
    f.tbImprimirClick();
    EXPECT_EQ(impressoes, 1);
    // The texts are joined before searching because label lines are padded to 20 characters, so no
    // single entry would equal "BETA MALA".
    EXPECT_TRUE(textos.join(u'|').contains(QStringLiteral("BETA MALA")));
    // Two labels fill the first row of layout A, so the boxes move on to row 2, column 1. The next
    // print fills that row too and leads to row 3, which lets a partly used sheet be put back in
    // the printer.
    EXPECT_EQ(f.EditLinha->text(), QStringLiteral("2"));
    EXPECT_EQ(f.EditColuna->text(), QStringLiteral("1"));
    f.tbImprimirClick();
    EXPECT_EQ(f.EditLinha->text(), QStringLiteral("3"));

    // another layout typed: used and kept as the company's
    f.EditLayEtiqCod->setText(QString::number(layoutB));
    f.EditLinha->setText(QStringLiteral("1"));
    f.EditColuna->setText(QStringLiteral("x"));   // counts 1
    f.tbImprimirClick();
    // Layout B has three columns: starting at column 1, the two labels take columns 1 and 2, and
    // the third is free in the same row.
    EXPECT_EQ(f.EditColuna->text(), QStringLiteral("3"));
    EXPECT_EQ(Contar(QStringLiteral("select conflay_etiq_maladireta from conf where confempparcod = :0"), kEmpresaCarteira), layoutB);

    // a layout code that is no number: the message, nothing printed or kept
    resp.limpar();
    f.EditLayEtiqCod->setText(QStringLiteral("B1"));
    resp.responder(QStringLiteral("OK"));
    f.tbImprimirClick();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("O código informado em \"Layout\" não é válido.")));
    // Still three: two prints with layout A and one with layout B. The company's layout is read
    // back below to show that the rejected code did not replace B.
    EXPECT_EQ(impressoes, 3);
    EXPECT_EQ(Contar(QStringLiteral("select conflay_etiq_maladireta from conf where confempparcod = :0"), kEmpresaCarteira), layoutB);

    // the export: the labels of the list as the header, CP1252
    resp.limpar();
    EscolherTexto();
    resp.responder(QStringLiteral("OK"));
    f.ToolButton4Click();
    // The file's name has a part that varies, so it is found by pattern. Exactly one match is
    // required, since the first is the one read.
    const QStringList arquivos = QDir(PastaAreaTrabalho()).entryList({QStringLiteral("MalaDireta *.txt")});
    ASSERT_EQ(arquivos.size(), 1);
    const QString texto = DecodificarCP1252(LerArquivo(PastaAreaTrabalho() + u'/' + arquivos.first()));
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Cliente;Descrição;Fantasia;Rua;Bairro;Município;UF;CEP;.;Ult. Compra;Dt. Nascimento;Fone;"
                                                "Obs da Visita;Valor Ult Ped;Area de Venda;Vendedor;.;Qtde de Animais;\r\n")))
        << texto.left(200).toStdString();
    // Dates are written month first here: 1 March 2026 becomes 03/01/2026 and 28 February 1990
    // becomes 02/28/1990. The first column headed "." carries the seller's name.
    EXPECT_TRUE(texto.contains(QStringLiteral("31331;BETA MALA;BETA;RUA BETA;BAIRRO BETA;CIDADE CARTEIRA;ZZ;22222-222;VENDEDOR DOIS;03/01/2026;02/28/1990;")))
        << texto.toStdString();
}

// Orders of the fixture: 31340 listed (AP, AA, FT, items), 31341 never approved, 31342 not
// invoiced now, 31343 without invoice items, 31344 listed for another seller.
void PedidosMetaFat()
{
    // The status stored here is the order's present one and is separate from the history inserted
    // next: 31342 has an "FT" in its history but stands at "AA" now, which is what keeps it off
    // the listing.
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvsta, pvvt, pvparcod) values "
                                   "(31340, 31300, 31310, 'FT', 250, 31320), (31341, 31300, 31310, 'FT', 10, 31320), (31342, 31300, 31310, 'AA', 20, 31320), "
                                   "(31343, 31300, 31310, 'FT', 30, 31320), (31344, 31300, 31311, 'FT', 100, 31321)"));
    // The history has one row per status change. 31341 lacks the "AA" step, and the dates of 31344
    // all fall in May against April for the others, so that the date ranges can tell the two
    // listed orders apart.
    ExecutarComando(QStringLiteral(
        "insert into pvs (pvspvempparcod, pvspvcod, pvspvsta, pvsdhi) select 31300, p, s, d from (values "
        "(31340, 'AP', timestamp '2026-04-01 10:00'), (31340, 'AA', timestamp '2026-04-02 10:00'), (31340, 'FT', timestamp '2026-04-03 10:00'), "
        "(31341, 'AP', timestamp '2026-04-01 10:00'), (31341, 'FT', timestamp '2026-04-03 10:00'), "
        "(31342, 'AP', timestamp '2026-04-01 10:00'), (31342, 'AA', timestamp '2026-04-02 10:00'), (31342, 'FT', timestamp '2026-04-03 10:00'), "
        "(31343, 'AP', timestamp '2026-04-01 10:00'), (31343, 'AA', timestamp '2026-04-02 10:00'), (31343, 'FT', timestamp '2026-04-03 10:00'), "
        "(31344, 'AP', timestamp '2026-05-10 10:00'), (31344, 'AA', timestamp '2026-05-11 10:00'), (31344, 'FT', timestamp '2026-05-12 10:00')) "
        "as v (p, s, d)"));
    // 31343 is absent from this list on purpose: it has the full history but no invoice item, so
    // that condition is tested alone.
    for (const auto &[pedido, cliente, nota] : {std::tuple{31340, 31310, 5001}, std::tuple{31341, 31310, 5002}, std::tuple{31342, 31310, 5003},
                                                std::tuple{31344, 31311, 5004}}) {
        const int nf = Contar(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta) values (31300, :0, :1, '1', 'FT') returning nfcod"),
                              QVariantList{cliente, nota});
        // The item is what ties an invoice to its order, through nfippcod; the invoice row itself
        // carries no order code.
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiqtde, nfippcod, nfinfparcod, nfinfempparcod, nfinfnum) "
                                       "values (:0, 1, 1, :1, :2, 31300, :3)"),
                        {nf, pedido, cliente, nota});
    }
}

QList<int> PedidosListados(const TFiltroRelMetaFat &f)
{
    QList<int> r;
    // Orders outside this range, such as the 31330 and 31331 that SetUp inserts, are ignored, and
    // the listing's order is kept.
    for (const TLinhaRelMetaFat &l : LerRelMetaFat(f))
        if (l.pvcod >= 31340 && l.pvcod <= 31349) r << l.pvcod;
    return r;
}

TEST_F(CarteiraMalaDiretaTest, MetaDeFaturamentoPedidosPaginasETotal)
{
    PedidosMetaFat();
    TFiltroRelMetaFat f;
    // With both date criteria switched off, only the conditions on status and invoice items
    // decide, which leaves two of the five orders.
    f.qualquerDataVenda = f.qualquerDataFaturamento = true;
    f.ordem = TFiltroRelMetaFat::Pedido;
    EXPECT_EQ(PedidosListados(f), (QList<int>{31340, 31344}));
    f.vendedor = 31320;
    EXPECT_EQ(PedidosListados(f), (QList<int>{31340}));
    // Zero removes the seller criterion again, so the date ranges are tested without it.
    f.vendedor = 0;
    f.qualquerDataVenda = false;
    f.vendaDe = QDate(2026, 4, 1);
    f.vendaAte = QDate(2026, 4, 30);
    EXPECT_EQ(PedidosListados(f), (QList<int>{31340}));
    f.qualquerDataVenda = true;
    f.qualquerDataFaturamento = false;
    f.faturamentoDe = QDate(2026, 5, 12);
    // Both ends are the same day, while 31344 was invoiced at 10:00 on it. The end of the range
    // therefore has to take in the whole day and not stop at midnight.
    f.faturamentoAte = QDate(2026, 5, 12);
    EXPECT_EQ(PedidosListados(f), (QList<int>{31344}));

    // the page: without a seller no "VENDENDOR:"; an empty listing still has its total
    QTemporaryDir pasta;
    TCabecalhoRelMetaFat c{QStringLiteral("EMPRESA CARTEIRA"), QStringLiteral("CIDADE, 15 de dezembro de 2026"), QString(), false};
    QStringList textos;
    EXPECT_EQ(DesenharPaginasPDF(pasta.filePath(QStringLiteral("a.pdf")), QPageLayout::Portrait,
                                 [&](TPaginaDesenhada &p) { DesenharRelMetaFat(p, c, {}); }, &textos),
              1);
    // The list holds one entry per text drawn and contains compares whole entries, so "Total:" and
    // "0,00" must be drawn separately and exactly so.
    for (const char *t : {"EMPRESA CARTEIRA", "Pagina: 1", "META DE FATURAMENTO", "Cod.", "Cliente", "Confirm.", "Aprov.", "Fat.", "NF", "Ped", "Total:", "0,00"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(textos.contains(QStringLiteral("VENDENDOR:")));

    // with a seller, 35 rows: a second page with its header, and the sum
    c.comVendedor = true;
    c.vendedor = QStringLiteral("VENDEDOR CARTEIRA");
    QList<TLinhaRelMetaFat> linhas;
    for (int i = 0; i < 35; ++i) {
        TLinhaRelMetaFat l;
        l.pvcod = 1000 + i;
        l.clides = QStringLiteral("CLIENTE COM UM NOME BEM MAIS COMPRIDO QUE A COLUNA");
        l.valor = Decimal::deTexto(QStringLiteral("1000.50"));
        // Only this date is filled in; the other dates and the invoice are left at their defaults,
        // and such a row must still be drawn.
        l.dlan = QDateTime(QDate(2026, 4, 1), QTime(10, 0));
        linhas << l;
    }
    // Emptied so that the counts below concern this drawing only.
    textos.clear();
    EXPECT_EQ(DesenharPaginasPDF(pasta.filePath(QStringLiteral("b.pdf")), QPageLayout::Portrait,
                                 [&](TPaginaDesenhada &p) { DesenharRelMetaFat(p, c, linhas); }, &textos),
              2);
    // Once per page, which shows that the header is repeated on the second sheet.
    EXPECT_EQ(textos.count(QStringLiteral("VENDENDOR:")), 2);
    EXPECT_TRUE(textos.contains(QStringLiteral("Pagina: 2")));
    // 35 rows of 1000.50 make 35017.50. The rows are spread over two pages, so a total restarted
    // on each page would not give this.
    EXPECT_TRUE(textos.contains(QStringLiteral("35.017,50")));
    EXPECT_TRUE(textos.contains(QStringLiteral("CLIENTE COM UM NOME BEM MAIS COMP")));   // 33 characters
    EXPECT_TRUE(textos.contains(QStringLiteral("01/04/2026")));

    // the window: the caption gains the login, "&Imprimir" draws the listing
    TFrmRelMetaFat w;
    w.show();
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" - [ZORVANE]")));
    w.CheckQDV->setChecked(true);
    w.CheckQDF->setChecked(true);
    // Of the fixture's orders only 31344, worth 100, belongs to this seller. His name is expected
    // in the header although only the code is typed.
    w.EditRca->setText(QStringLiteral("31321"));
    textos.clear();
    // Must be installed before the click, as the window prints through this executor; the texts
    // land in the list emptied just above.
    DefinirExecutorA4([&](const QString &, QPageLayout::Orientation, const TDesenhoPaginas &desenhar) {
        DesenharPaginasPDF(pasta.filePath(QStringLiteral("c.pdf")), QPageLayout::Portrait, desenhar, &textos);
    });
    w.ToolButton1Click();
    EXPECT_TRUE(textos.contains(QStringLiteral("VENDEDOR DOIS")));
    EXPECT_TRUE(textos.contains(QStringLiteral("100,00")));
    w.close();
}

} // namespace
