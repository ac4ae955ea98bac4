// The invoice-loading window: the list by state, marks and totals, the save, and the map drawn
// over the invoice items without marking the loading.
#include "logistics/NotasCarregamentoTeste.h"

#include "framework/output/PaginaDesenhada.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoTexto.h"
#include "logistics/loadings/FormCarNf.h"
#include "registers/products/records/ServicoProduto.h"
#include "support/DesktopTeste.h"
#include "support/Gabarito.h"
#include "support/JanelaTeste.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Drives a TFormCarNf by its public slots, fields and grid, and checks each step both in the
// window and in the database tables behind it. Invoices made by Nota() are listed by a new
// loading, marked, and saved with a vehicle, which moves the window from Inserindo to Navegando.
// Printing then works on the saved loading, with the drawing executor or the printer chooser
// replaced by a callback that has to be set before the click. Dialog answers are likewise handed
// to the shared RespondedorDialogos before the action that raises the question.
class FormCarNfTest : public NotasCarregamentoTeste {};

// One window is carried through its whole life here, so each block starts from the state the block
// before it left: listed, marked, refused, saved, printed, reopened and edited.
TEST_F(FormCarNfTest, MontaCarregamentoEImprimeMapaDasNotas)
{
    // Invoices 1 and 2 go to ClienteA and invoice 3 to ClienteB, on orders 101 to 103. The split
    // of two and one is what lets the state filter below give a count different from the full
    // list.
    for (int n = 1; n <= 3; ++n) Nota(n, n == 3 ? ClienteB : ClienteA, 100 + n);
    TFormCarNf janela;
    AbrirComTodosOsDireitos(janela);
    EXPECT_EQ(janela.GradeNotas->rowCount(), 0) << "no loading current: none listed";
    EXPECT_FALSE(BotaoBarra(&janela, QStringLiteral("tbGravar"))->isEnabled());

    janela.tbNovoClick();
    ASSERT_EQ(janela.GradeNotas->rowCount(), 3);
    // The state is entered in lower case and must still match. Setting the text does not refresh
    // the grid by itself here; SelecionarNotas() lists again with the filter.
    janela.EditUF->setText(QStringLiteral("go"));
    janela.SelecionarNotas();
    ASSERT_EQ(janela.GradeNotas->rowCount(), 2);
    janela.EditUF->clear();
    janela.SelecionarNotas();
    // The arguments are grid rows, so the filter had to be cleared first for row 2 to exist. Two
    // marked invoices give 200,00, 20,00 and 4,00, which is 100,00 of value, 10,00 of weight and
    // 2,00 of volume for each.
    janela.AlternarMarca(0);
    janela.AlternarMarca(2);
    EXPECT_TRUE(janela.LabelTotais->text().startsWith(QStringLiteral("Qtde: 00002  Valor: 200,00  Peso: 20,00  Volume: 4,00")))
        << janela.LabelTotais->text().toStdString();
    // Starts with two of three rows marked. Ending at zero after two calls shows that a partly
    // marked list is not simply inverted: inverting twice would bring the two marks back.
    janela.MarcarTodos();
    janela.MarcarTodos();
    EXPECT_TRUE(janela.LabelTotais->text().startsWith(QStringLiteral("Qtde: 00000  Valor: 0,00")));

    // nothing marked: the save is refused and the window stays inserting
    EXPECT_THROW(janela.tbGravarClick(), Excecao);
    // Because the refused save keeps this state, the lines below mark and save without another
    // tbNovoClick().
    EXPECT_EQ(janela.estado(), TFormCarNf::Estado::Inserindo);

    janela.AlternarMarca(0);
    janela.AlternarMarca(1);
    janela.EditMotorista->setText(QString::number(Motorista));
    janela.EditVeiculo->setText(QString::number(Veiculo));
    janela.tbGravarClick();
    EXPECT_EQ(janela.estado(), TFormCarNf::Estado::Navegando);
    const int car = janela.carregamento();
    ASSERT_GT(car, 0);
    EXPECT_EQ(janela.LabelStatus->text(), QStringLiteral("FT"));
    EXPECT_EQ(janela.GradeNotas->rowCount(), 2) << "the loading's invoices";
    // Looks past the window: both marked invoices must carry the new loading's number and also the
    // driver typed in the window, and the third must not be counted.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfpvcarcod = :0 and nfmotcod = :1"), QVariantList{car, Motorista}), 2);

    // the map: layout 5 draws the invoice items on A4 and marks nothing
    for (const QString &comando : QStringLiteral("insert into seg (segcod, segdes) values (356, 'ARROZ') on conflict do nothing;"
                                  "insert into marcas (marcascod, marcasdes) values (356, 'MARCA') on conflict do nothing;"
                                  "insert into sseg (ssegcod, ssegdes) values (356, 'PCT 5KG') on conflict do nothing;"
                                  "insert into pro (procod, prodes, prosegcod, promarcascod, proref) values (1, 'ARROZ', 356, 356, 'R1')"
                                  " on conflict (procod) do update set prosegcod = 356, promarcascod = 356;"
                                  "insert into est (estempparcod, estprocod, estend) values (35001, 1, 'A-01') on conflict do nothing;"
                                  "update nfi set nfipuvessegcod = 356, nfipuveun = 'PC';"
                                  "update opnf set opnfsta = 'GC' where opnfcod = 35100")
                                      .split(u';', Qt::SkipEmptyParts))
        ExecutarComando(comando);
    // The layout changes while the window is already open on the saved loading, so the print has
    // to pick it up without a reopening.
    Configurar(Empresa1, QStringLiteral("confmapcarlay = 5"));
    QTemporaryDir pasta;
    QStringList textos;
    int paginas = 0;
    // Stands in for the A4 printer: the pages are drawn to a PDF in the temporary folder, the page
    // count is returned and the drawn texts are gathered for the checks. The callback holds
    // references to locals of this test, so it is taken off again right after the print.
    DefinirExecutorA4([&](const QString &, QPageLayout::Orientation o, const TDesenhoPaginas &desenhar) {
        paginas = DesenharPaginasPDF(pasta.filePath(QStringLiteral("mapa.pdf")), o, desenhar, &textos);
    });
    janela.tbImprimirClick();
    DefinirExecutorA4(nullptr);
    EXPECT_EQ(paginas, 1);
    const QString texto = textos.join(u'\n');
    EXPECT_TRUE(texto.contains(QStringLiteral("ARROZ"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("4"))) << "two invoices of 2 units each, summed";
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select carsta from car where carcod = :0"), car)), QStringLiteral("FT"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cars where carscarcod = :0 and carscarsta = 'MP'"), car), 0);

    // separation per order: no map button
    Configurar(Empresa1, QStringLiteral("confmappv = 'S'"));
    // The loading is opened again after the setting changed, and the buttons are read only then.
    ASSERT_TRUE(janela.AbrirCarregamento(car));
    EXPECT_FALSE(BotaoBarra(&janela, QStringLiteral("tbImprimir"))->isEnabled());
    EXPECT_TRUE(BotaoBarra(&janela, QStringLiteral("tbImprRom"))->isEnabled());

    // editing: the loading's invoices marked beside the free one
    janela.tbAlterarClick();
    // Three rows are the two members plus the one invoice still free. Members come first, so index
    // 0 is a member and index 2 the free one.
    ASSERT_EQ(janela.GradeNotas->rowCount(), 3);
    EXPECT_EQ(janela.notas().at(0).origem, TOrigemNotaCar::Membro);
    EXPECT_TRUE(janela.notas().at(0).marcada);
    EXPECT_EQ(janela.notas().at(2).origem, TOrigemNotaCar::Livre);
}

// "&Mapa" of every layout but 5: the printer chooser, then the text map of layout 0 to the
// chosen port (the desktop file here); a cancelled choice prints nothing. The loading is never
// marked mapped.
TEST_F(FormCarNfTest, MapaEmTextoNaImpressoraEscolhida)
{
    for (int n = 1; n <= 2; ++n) Nota(n, ClienteA, 100 + n);
    TFormCarNf janela;
    AbrirComTodosOsDireitos(janela);
    janela.tbNovoClick();
    janela.AlternarMarca(0);
    janela.AlternarMarca(1);
    janela.EditVeiculo->setText(QString::number(Veiculo));
    janela.tbGravarClick();
    const int car = janela.carregamento();
    ASSERT_GT(car, 0);
    // the orders' items are two products saved through the product register, as a user saves
    // them, each with one packaging of its gross weight in a warehouse address; the sale goes
    // on the vehicle
    struct ProdutoMapa {
        // The product code the order items carry before the loop below puts the registered product
        // in its place.
        int fixture;
        const char *descricao, *embalagem, *peso, *endereco, *referencia;
    };
    QStringList codigosProdutos;   // the register draws the codes: the golden names them by letter
    for (const ProdutoMapa &m : {ProdutoMapa{1, "ARROZ TIPO 1", "PCT 5KG", "5.2", "A-01", "ARZ-5"}, ProdutoMapa{2, "FEIJAO CARIOCA", "PCT 1KG", "1.05", "B-02", "FJC-1"}}) {
        // The product is saved under Empresa1, the company whose est row is updated below; the
        // former current company is put back straight after the save.
        const int empresa = EmpresaAtual;
        EmpresaAtual = Empresa1;
        Produto p;
        p.prodes = QString::fromLatin1(m.descricao);
        p.proref = QString::fromLatin1(m.referencia);
        p.proncm = QStringLiteral("10063021");
        EmbalagemProduto e;
        e.uvedes = QString::fromLatin1(m.embalagem);
        e.uveun = QStringLiteral("PC");
        e.uvepesobruto = Decimal::deTexto(QString::fromLatin1(m.peso));
        p.embalagens << e;
        FornecedorProduto f;
        f.fpeforparcod = ClienteA;
        p.fornecedores << f;
        p.estoque.estappcod = 1;
        ServicoProduto::Salvar(p);
        EmpresaAtual = empresa;
        codigosProdutos << QString::number(p.procod);
        // An update, not an insert: it relies on the save having made the product's est row for
        // Empresa1. Without that row the map would have no address to show.
        ExecutarComando(QStringLiteral("update est set estend = :0 where estprocod = :1 and estempparcod = :2"),
                        QVariantList{QString::fromLatin1(m.endereco), p.procod, Empresa1});
        // Uses the codes read back from p after the save. Only items of orders 101 and 102 still
        // holding the fixture code change, so each turn of the loop moves one product's items.
        ExecutarComando(QStringLiteral("update pvi set pviprocod = :0, pviuvecod = :1, pviuvemult = 1, pviuveun = 'PC' where pviprocod = :2 and pvipvcod in (101, 102)"),
                        QVariantList{p.procod, p.embalagens.first().uvecod, m.fixture});
    }
    ExecutarComando(QStringLiteral("update opnf set opnfsta = 'GC' where opnfcod = :0"), OperacaoVenda);
    DesktopTeste desktop(QStringLiteral("file"));
    const QString arquivo = PastaAreaTrabalho() + QStringLiteral("/Mapa.txt");
    auto &r = RespondedorDialogos::instancia();
    struct Caso {
        int layout;
        bool escolhe;
    };
    // The cancelled case comes last and repeats layout 0, which has just been shown to print, so a
    // missing file there can only come from the cancel.
    for (const Caso &c : {Caso{0, true}, Caso{2, true}, Caso{11, true}, Caso{0, false}}) {
        SCOPED_TRACE(c.layout);
        // Without this, the file of the previous case would satisfy a print that wrote nothing,
        // and would fail the cancelled case.
        QFile::remove(arquivo);
        Configurar(Empresa1, QStringLiteral("confmapcarlay = %1").arg(c.layout));
        bool escolheu = false;
        // Runs when the dialog opens inside tbImprimirClick(). The flag means that the chooser
        // appeared, not that a printer was picked, so it is set before the cancel branch too. A
        // dialog of another type leaves it false, and the check after the click reports it.
        r.responderCom([&](QWidget *d) {
            auto *f = qobject_cast<TFormImpressoras *>(d);
            ASSERT_NE(f, nullptr);
            escolheu = true;
            if (!c.escolhe) {
                f->BotaoCancelar->click();
                return;
            }
            f->CheckArq->setChecked(true);
            f->BotaoOK->click();
        });
        janela.tbImprimirClick();
        EXPECT_TRUE(escolheu);
        if (c.escolhe) {
            const QByteArray mapa = LerArquivo(arquivo);
            // The number is padded to five digits, so loading 7 reads 00007. It is checked here
            // because the next replacements wipe it out.
            EXPECT_TRUE(mapa.contains(QStringLiteral("Carregamento : %1").arg(car, 5, 10, QLatin1Char('0')).toLatin1())) << mapa.toStdString();
            // every layout but 5 writes the same text map of layout 0: the golden file, with the
            // loading's number and the moment of emission as fixed texts
            QString texto = QString::fromLatin1(mapa);
            // Each placeholder is as long as the text it replaces, NNNNN for five digits for
            // instance, so the columns of the golden file keep their places.
            texto.replace(QRegularExpression(QStringLiteral("(Carregamento : )\\d{5}")), QStringLiteral("\\1NNNNN"));
            texto.replace(QRegularExpression(QStringLiteral("(Data : )\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d")), QStringLiteral("\\1DD/MM/AAAA HH:MM:SS"));
            texto.replace(QRegularExpression(QStringLiteral("(Emissao: ?)\\d\\d/\\d\\d/\\d{4}")), QStringLiteral("\\1DD/MM/AAAA"));
            texto.replace(QRegularExpression(QStringLiteral("(Hora\\.\\.\\.: *)\\d\\d:\\d\\d:\\d\\d")), QStringLiteral("\\1HH:MM:SS"));
            QStringList linhas = texto.split(u'\n');
            // The code is replaced only at the end of a line and after a space, so code 12 is not
            // found inside 112. The pattern allows a trailing carriage return, which splitting on
            // the line feed leaves in place. The first product saved becomes PRODUTO-A, the second
            // PRODUTO-B.
            for (QString &linha : linhas)
                if (linha.contains(u'|'))   // the item lines end with the product's code
                    for (int i = 0; i < codigosProdutos.size(); ++i)
                        linha.replace(QRegularExpression(QStringLiteral("(?<= )%1(?= *\\r?$)").arg(codigosProdutos[i])),
                                      QStringLiteral("PRODUTO-%1").arg(QChar(u'A' + i)));
            texto = linhas.join(u'\n');
            CompararComGabarito(texto.toLatin1(), CaminhoGabarito(__FILE__, QStringLiteral("mapa-notas-layout0.txt")));
        } else {
            EXPECT_FALSE(QFile::exists(arquivo));
        }
        EXPECT_TRUE(janela.isEnabled());
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select carsta from car where carcod = :0"), car)).trimmed(), QStringLiteral("FT"));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cars where carscarcod = :0 and carscarsta = 'MP'"), car), 0);
    }
    // The last callback refers to variables of a loop turn that has ended, so it must not answer a
    // later dialog.
    r.limpar();
}

// Esc while inserting asks and, on "Sim", gives the insert up; closing while editing asks to
// save; the mark and order columns are white only while editing.
TEST_F(FormCarNfTest, EscEFecharPerguntamECoresDasColunas)
{
    Nota(1, ClienteA, 101);
    auto &r = RespondedorDialogos::instancia();
    // Made on the heap because the accepted close at the end leaves its deletion to Qt's event
    // queue; a window on the stack would be destroyed twice.
    auto *janela = new TFormCarNf;
    AbrirComTodosOsDireitos(*janela);
    janela->show();
    janela->tbNovoClick();
    ASSERT_EQ(janela->GradeNotas->rowCount(), 1);
    EXPECT_EQ(janela->GradeNotas->item(0, 0)->background().color(), QColor(Qt::white));
    // The answer is set before the key press, since the question is asked and answered inside
    // keyClick().
    r.responder(QStringLiteral("Não"));
    QTest::keyClick(janela, Qt::Key_Escape);
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Deseja realmente desistir da operação?"));
    EXPECT_EQ(janela->estado(), TFormCarNf::Estado::Inserindo);
    r.responder(QStringLiteral("Sim"));
    QTest::keyClick(janela, Qt::Key_Escape);
    EXPECT_EQ(janela->estado(), TFormCarNf::Estado::Navegando);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car")), 0);

    janela->tbNovoClick();
    r.responder(QStringLiteral("Cancelar"));
    EXPECT_FALSE(janela->close());
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Deseja salvar alterações antes de sair?"));
    // A save with nothing marked is refused, so the invoice is marked and the vehicle filled in
    // before "Sim" is answered.
    janela->AlternarMarca(0);
    janela->EditVeiculo->setText(QString::number(Veiculo));
    r.responder(QStringLiteral("Sim"));
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car")), 1) << "saved on the way out";
    // Carries out the pending deletion now, while the fixture still stands, as no event loop runs
    // here to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
