/*
 * Checks the small helpers that forms share: field titles and widths, dialogs, combo codes, key
 * state, balloon hints, message cards, panel lists, the permission tree, cell text and file
 * choosers. The tests are independent, and each builds its own widgets and models. Where a helper
 * opens a modal dialog, the answer is queued in RespondedorDialogos beforehand, because the call
 * returns only once the dialog has closed. A few helpers change shared variables, so those tests
 * set or read the variable first.
 */
#include "framework/session/ArvorePermissoes.h"
#include "framework/data/CamposModelo.h"
#include "framework/forms/CartaoMensagem.h"
#include "framework/input/ControlesForm.h"
#include "framework/forms/DicasBalao.h"
#include "framework/forms/ListaPaineis.h"
#include "framework/forms/Navegador.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/grid/PintorGrade.h"
#include "framework/input/SelecaoArquivo.h"
#include "framework/crud/Teclado.h"
#include "support/RespondedorDialogos.h"
#include "support/JanelaTeste.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class AuxiliaresFormTest : public TesteComDialogos {};

TEST_F(AuxiliaresFormTest, TituloELarguraDosCampos)
{
    // Column 0 has a title, a name and a width, while column 1 has only a name and a type. The
    // pair separates what is read from the header from what is worked out.
    QStandardItemModel m(0, 2);
    m.setHeaderData(0, Qt::Horizontal, QStringLiteral("Data da venda"));
    m.setHeaderData(0, Qt::Horizontal, QStringLiteral("datven"), PapelNomeCampo);
    m.setHeaderData(0, Qt::Horizontal, 10, PapelLarguraCampo);
    m.setHeaderData(1, Qt::Horizontal, QStringLiteral("pedvlr"), PapelNomeCampo);
    m.setHeaderData(1, Qt::Horizontal, int(TipoCampo::Decimal), PapelTipoCampo);
    // Field names are matched without regard to case.
    EXPECT_EQ(TituloCampo(&m, QStringLiteral("DATVEN")), QStringLiteral("Data da venda"));
    // The field is in the model but has no title, so its name is returned as it is.
    EXPECT_EQ(TituloCampo(&m, QStringLiteral("pedvlr")), QStringLiteral("pedvlr"));
    // A name the model does not have is made readable: underscores become spaces and the first
    // letter is raised, so data_venda gives "Data venda". A null model takes the same path.
    EXPECT_EQ(TituloCampo(&m, QStringLiteral("data_venda")), QStringLiteral("Data venda"));
    EXPECT_EQ(TituloCampo(nullptr, QStringLiteral("valor_total_liquido")), QStringLiteral("Valor total liquido"));
    // A width set in the header comes before the default for the type. An unknown field gives 0.
    EXPECT_EQ(LarguraCampo(&m, QStringLiteral("datven")), 10);
    EXPECT_EQ(LarguraCampo(&m, QStringLiteral("pedvlr")), 15);   // by its kind
    EXPECT_EQ(LarguraCampo(&m, QStringLiteral("nada")), 0);

    struct Caso {
        TipoCampo tipo;
        int largura;
    };
    // Decimal is missing from this table because the pedvlr check above already covers it, with
    // 15.
    for (const Caso &c : {Caso{TipoCampo::Texto, 35}, Caso{TipoCampo::Binario, 35}, Caso{TipoCampo::Inteiro, 15},
                          Caso{TipoCampo::Grande, 15}, Caso{TipoCampo::Real, 15}, Caso{TipoCampo::Data, 15},
                          Caso{TipoCampo::Logico, 5}, Caso{TipoCampo::Hora, 8}, Caso{TipoCampo::DataHora, 22},
                          Caso{TipoCampo::Outro, 10}})
        EXPECT_EQ(LarguraPadraoTipoCampo(c.tipo), c.largura) << int(c.tipo);
}

TEST_F(AuxiliaresFormTest, PerguntarRegistroExistente)
{
    auto &r = RespondedorDialogos::instancia();
    struct Caso {
        QStringList respostas;
        const char *resultado;
    };
    // Only "Excluir" leads to a second question. Answering "Não" there cancels the whole operation
    // and does not return to the first question.
    const Caso casos[] = {
        {{"Alterar"}, "mrAlterar"},
        {{"Excluir", "Sim"}, "mrExcluir"},
        {{"Excluir", "Não"}, "mrCancelar"},
        {{"Cancelar"}, "mrCancelar"},
    };
    for (const Caso &c : casos) {
        // The responder is shared by all cases, so what it recorded must be cleared or first()
        // would return a text from the case before.
        r.limpar();
        for (const QString &resposta : c.respostas) r.responder(resposta);
        EXPECT_EQ(PerguntarRegistroExistente(), QLatin1String(c.resultado)) << c.respostas.join(u',').toStdString();
        EXPECT_TRUE(r.textos().first().endsWith(QStringLiteral("Registro já existente. O que deseja fazer?")));
        if (c.respostas.size() > 1) {
            EXPECT_TRUE(r.textos().last().endsWith(QStringLiteral("Tem certeza que deseja excluir?")));
        }
    }
    r.limpar();
    // Closing with Esc counts as cancelling, so no record is changed or deleted by it.
    r.responderTecla(Qt::Key_Escape);
    EXPECT_EQ(PerguntarRegistroExistente(), QStringLiteral("mrCancelar"));
}

TEST_F(AuxiliaresFormTest, CodigoNoComboENoPainel)
{
    QComboBox combo;
    // The items separate code and name in different ways: a dash, a dash with spaces, a space, or
    // no name at all with blanks around the code.
    combo.addItems({QStringLiteral("120-ATACADO"), QStringLiteral("12 - CLIENTE"), QStringLiteral("3 FORNECEDOR"), QStringLiteral("  7  ")});
    // "120-ATACADO" comes first and also begins with 12, so comparing only the start of the text
    // would return 0 here. The whole code must match.
    EXPECT_EQ(IndiceCodigoCombo(&combo, QStringLiteral("12")), 1);
    EXPECT_EQ(IndiceCodigoCombo(&combo, QStringLiteral("120")), 0);
    EXPECT_EQ(IndiceCodigoCombo(&combo, QStringLiteral("3")), 2);
    EXPECT_EQ(IndiceCodigoCombo(&combo, QStringLiteral("7")), 3);
    // 1 begins two of the codes but is not itself a code, so nothing is found.
    EXPECT_EQ(IndiceCodigoCombo(&combo, QStringLiteral("1")), -1);

    QWidget form;
    auto *painel = new QLabel(&form);
    // The label is not passed to MostrarCodigoPainel; it is found inside the form by this object
    // name, so renaming it would break the link. The code is shown as stored, with its leading
    // zeros.
    painel->setObjectName(QStringLiteral("PanelCodigo"));
    QStandardItemModel m(1, 2);
    m.setItem(0, 0, new QStandardItem(QStringLiteral("000042")));
    MostrarCodigoPainel(&form, &m, 0);
    EXPECT_EQ(painel->text(), QStringLiteral(" Código => 000042"));
}

// A model that refuses to delete its rows.
class ModeloFixo : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;
    // Returning false leaves the row count as it was, so a loop that waits for an empty model
    // would never end.
    bool removeRows(int, int, const QModelIndex & = {}) override { return false; }
};

TEST_F(AuxiliaresFormTest, ExcluirTodosRegistros)
{
    QStandardItemModel m(3, 1);
    ExcluirTodosRegistros(&m);
    EXPECT_EQ(m.rowCount(), 0);
    ExcluirTodosRegistros(&m);   // empty: nothing
    ModeloFixo fixo(2, 1);
    ExcluirTodosRegistros(&fixo);   // stops instead of looping
    EXPECT_EQ(fixo.rowCount(), 2);
}

TEST_F(AuxiliaresFormTest, CapsLockECtrl)
{
    // An empty temporary folder takes the place of the system's LED directory. With no LED in it,
    // Caps Lock reads as off.
    QTemporaryDir leds;
    EXPECT_FALSE(CapsLockAtivo(leds.path()));
    QDir(leds.path()).mkpath(QStringLiteral("input3::capslock"));
    QDir(leds.path()).mkpath(QStringLiteral("input3::numlock"));
    // The QFile closes when the lambda ends, which writes the value out before CapsLockAtivo reads
    // it. Opening with WriteOnly also empties the previous content.
    auto escrever = [&leds](const char *led, const char *valor) {
        QFile f(leds.filePath(QLatin1String(led) + QStringLiteral("/brightness")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(valor);
    };
    escrever("input3::capslock", "0\n");
    // Num Lock is lit while Caps Lock is off, so reading just any LED in the folder would give the
    // wrong answer.
    escrever("input3::numlock", "1\n");
    EXPECT_FALSE(CapsLockAtivo(leds.path()));
    escrever("input3::capslock", "1\n");
    EXPECT_TRUE(CapsLockAtivo(leds.path()));

    // Only the release of Ctrl clears the flag. Releasing Shift while Ctrl is held must leave it
    // set.
    CtrlPressionado = true;
    SoltarTeclaCtrl(Qt::Key_Shift);
    EXPECT_TRUE(CtrlPressionado);
    SoltarTeclaCtrl(Qt::Key_Control);
    EXPECT_FALSE(CtrlPressionado);
}

TEST_F(AuxiliaresFormTest, DicasBalao)
{
    struct Caso {
        const char *dica;
        const char *titulo;
        const char *texto;
    };
    // The first bar ends the title and later bars become line breaks. Without a bar the whole hint
    // is text under the title "Informação", and a bar at the end gives an empty text.
    const Caso casos[] = {
        {"Cliente|Código do cliente|Tecle espaço", "Cliente", "Código do cliente\nTecle espaço"},
        {"Sem barra", "Informação", "Sem barra"},
        {"Só título|", "Só título", ""},
    };
    for (const Caso &c : casos) {
        QString titulo, texto;
        SepararDica(QString::fromUtf8(c.dica), titulo, texto);
        EXPECT_EQ(titulo, QString::fromUtf8(c.titulo)) << c.dica;
        EXPECT_EQ(texto, QString::fromUtf8(c.texto)) << c.dica;
    }
    QLineEdit e;
    TDicaBalao *d = MostrarDicaBalao(&e, 7, QStringLiteral("<b>"), Qt::red, QStringLiteral("a & b\nc"));
    EXPECT_EQ(d->icone(), idErro);   // 7 modulo 4
    EXPECT_TRUE(d->html().contains(QStringLiteral("&lt;b&gt;")));   // text, never markup
    // The text is escaped first and its line breaks become tags afterwards; the other order would
    // escape the <br/> as well.
    EXPECT_TRUE(d->html().contains(QStringLiteral("a &amp; b<br/>c")));
    EXPECT_EQ(MostrarDicaBalao(&e, 1, QStringLiteral("t"), Qt::white, QStringLiteral("x")), d);   // replaced, not doubled
}

TEST_F(AuxiliaresFormTest, CartaoDeMensagem)
{
    EXPECT_EQ(AlturaCartaoMensagem(2, 2), 61);   // 14 + 1 + 16 + 30
    // The 1 is raised to 10 and the fixed 30 is added, which gives 40.
    EXPECT_EQ(AlturaCartaoMensagem(1, 0), 40);   // 1 is below 10
    // A first argument of 1 does not bring the 14, so 1 + 16 + 30 = 47.
    EXPECT_EQ(AlturaCartaoMensagem(1, 2), 47);
    // Several bits may be set at once: 8 wins over 4, and 4 wins over 0x80. The order is not that
    // of the numbers, so picking the highest bit would be wrong. With none of the three set the
    // result is -1, no image.
    EXPECT_EQ(ImagemCartaoMensagem(8 | 4), 2);
    EXPECT_EQ(ImagemCartaoMensagem(4 | 0x80), 1);
    EXPECT_EQ(ImagemCartaoMensagem(0x80), 0);
    EXPECT_EQ(ImagemCartaoMensagem(1), -1);

    QScrollArea caixa;
    QStringList abertas;
    // The counter keeps growing from card to card, so only the difference from this starting value
    // says anything about the two cards below.
    const int contador = ContadorComponentesCartao;
    // The first list holds the link's text and the key handed to the callback; the second holds
    // the message lines.
    QWidget *c1 = CriarCartaoMensagem(&caixa, nullptr, 8, {QStringLiteral("Ver pedidos"), QStringLiteral("PED01")},
                                      {QStringLiteral("Pedido <b>12</b> liberado"), QStringLiteral("Linha 2")},
                                      [&abertas](const QString &k) { abertas << k; });
    QWidget *c2 = CriarCartaoMensagem(&caixa, nullptr, 0, {}, {QStringLiteral("Outro")}, {});
    EXPECT_EQ(c1->height(), 61);
    // One line and no link do not get past the minimum, so the card has the same 40 as above.
    EXPECT_EQ(c2->height(), 40);
    EXPECT_GT(ContadorComponentesCartao, contador);
    QStringList nomes;
    for (QObject *o : caixa.widget()->findChildren<QObject *>())
        if (!o->objectName().isEmpty()) nomes << o->objectName();
    nomes.removeDuplicates();
    // The counter rises once for each named component. If two components shared a name, removing
    // duplicates would leave fewer names than the counter's growth.
    EXPECT_EQ(nomes.size(), ContadorComponentesCartao - contador);   // every name unique
    auto rotulos = c1->findChildren<QLabel *>();
    QLabel *link = nullptr;
    for (QLabel *l : rotulos) {
        if (l->text() == QStringLiteral("Ver pedidos")) link = l;
        if (l->text().startsWith(QStringLiteral("Pedido"))) {
            // The message contains <b>, which must appear as typed and not turn into bold text.
            EXPECT_EQ(l->textFormat(), Qt::PlainText);
            EXPECT_EQ(l->toolTip(), l->text());
        }
    }
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->font().underline());
    QTest::mouseClick(link, Qt::LeftButton);
    // The click delivers the key PED01, not the text shown on the link.
    EXPECT_EQ(abertas, QStringList{QStringLiteral("PED01")});
}

TEST_F(AuxiliaresFormTest, ListaDePaineis)
{
    // The list starts as a null pointer, and adding a panel updates the pointer itself. New nodes
    // go to the front, so after the first two calls b comes before a.
    TipoPainel *lista = nullptr;
    QWidget a, b, a2;
    a.setObjectName(QStringLiteral("pnlRecente1"));
    b.setObjectName(QStringLiteral("pnlRecente2"));
    a2.setObjectName(QStringLiteral("pnlRecente1"));
    AdicionarPainelLista(lista, &a);
    AdicionarPainelLista(lista, &b);
    AdicionarPainelLista(lista, &a2);   // refreshes the node of the same name
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->painel, &b);
    ASSERT_NE(lista->proximo, nullptr);
    EXPECT_EQ(lista->proximo->painel, &a2);
    EXPECT_EQ(lista->proximo->proximo, nullptr);
    // The search is by object name: asking for a finds the node that now points to a2.
    EXPECT_EQ(LocalizarPainelLista(lista, &a), lista->proximo);
    // The panels live on the stack, so freeing the list may delete its nodes but never the panels.
    LiberarListaPaineis(lista);
    EXPECT_EQ(lista, nullptr);
}

TEST_F(AuxiliaresFormTest, MarcacaoDaArvoreDePermissoes)
{
    QTreeWidget arvore;
    auto *grupo = new QTreeWidgetItem(&arvore, {QStringLiteral("Cadastros")});
    auto *sub = new QTreeWidgetItem(grupo, {QStringLiteral("Clientes")});
    auto *folha1 = new QTreeWidgetItem(sub, {QStringLiteral("1-Cliente")});
    auto *folha2 = new QTreeWidgetItem(sub, {QStringLiteral("2-Contatos")});
    auto *folha3 = new QTreeWidgetItem(grupo, {QStringLiteral("3-Cidades")});
    // Image 1 means marked and 0 unmarked; the image is the only place where the tree keeps this
    // state.
    for (QTreeWidgetItem *n : {grupo, sub, folha1, folha2, folha3}) DefinirImagens(n, 1);

    QList<QTreeWidgetItem *> copiados;
    // The callback receives each node of the branch, a parent before its children.
    MarcarPermissoesRamo(grupo, [&copiados](QTreeWidgetItem *n) { copiados << n; });
    EXPECT_EQ(copiados, (QList<QTreeWidgetItem *>{grupo, sub, folha1, folha2, folha3}));

    DesmarcarRamo(folha1);
    EXPECT_EQ(IndiceImagem(folha1), 0);
    EXPECT_TRUE(IrmaoMarcado(folha1));   // folha2 still marked
    // The leaf must be unmarked before its parents are looked at, because a parent stays marked
    // while any child still is. Here folha2 keeps sub marked.
    DesmarcarPais(folha1);
    EXPECT_EQ(IndiceImagem(sub), 1);
    DesmarcarRamo(folha2);
    // With both leaves cleared, sub loses its mark and the climb goes on to grupo, where folha3
    // stops it.
    DesmarcarPais(folha2);
    EXPECT_EQ(IndiceImagem(sub), 0);     // no marked child left
    EXPECT_EQ(IndiceImagem(grupo), 1);   // folha3 keeps the group marked
    DesmarcarRamo(grupo);
    EXPECT_EQ(IndiceImagem(folha3), 0);
    EXPECT_FALSE(IrmaoMarcado(grupo));   // a root has no siblings to ask

    // The node is created with new because LiberarListaMenus takes over the list and leaves the
    // pointer null.
    ListaNoMenu = new NoMenu{QStringLiteral("CLI"), 2, QStringLiteral("joana"), QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("N"), nullptr};
    QWidget painel;
    // The panel has to be visible first, or the check that it was hidden would pass without
    // proving anything.
    painel.show();
    LiberarListaMenus(&painel);
    EXPECT_EQ(ListaNoMenu, nullptr);
    EXPECT_FALSE(painel.isVisible());
}

TEST_F(AuxiliaresFormTest, PosicaoDoTextoNaCelula)
{
    const QRect celula(100, 20, 80, 18);   // right edge at 179
    // Left-aligned text starts two pixels inside the cell: 100 + 2 = 102.
    EXPECT_EQ(PosicaoTextoCelula(celula, 30, false, false), QPoint(102, 20));
    // Right-aligned text ends at the right edge with one pixel to spare: 179 - 30 - 1 = 148. The
    // last flag takes six more pixels, giving 142.
    EXPECT_EQ(PosicaoTextoCelula(celula, 30, true, false), QPoint(148, 20));
    EXPECT_EQ(PosicaoTextoCelula(celula, 30, true, true), QPoint(142, 20));
    EXPECT_TRUE(ValorNumerico(QVariant(12)));
    EXPECT_TRUE(ValorNumerico(QVariant(12.5)));
    EXPECT_TRUE(ValorNumerico(QVariant::fromValue(Decimal(3))));
    // The type decides, not the content, so a string of digits is not a number.
    EXPECT_FALSE(ValorNumerico(QVariant(QStringLiteral("12"))));
    EXPECT_FALSE(ValorNumerico(QVariant(QDate(2024, 1, 1))));
}

TEST_F(AuxiliaresFormTest, SelecionarArquivoNoEdit)
{
    auto &r = RespondedorDialogos::instancia();
    // Labels and patterns alternate between bars. Semicolons between patterns become spaces and
    // the pairs are joined with ";;", as Qt expects. A filter without bars is returned unchanged.
    EXPECT_EQ(FiltroDialogoArquivo(QStringLiteral("Textos|*.txt|Planilhas|*.csv;*.xlsx")),
              QStringLiteral("Textos (*.txt);;Planilhas (*.csv *.xlsx)"));
    EXPECT_EQ(FiltroDialogoArquivo(QStringLiteral("Textos (*.txt)")), QStringLiteral("Textos (*.txt)"));

    QTemporaryDir pasta;
    // The empty file is created so that the dialog has an existing file to select.
    QFile arq(pasta.filePath(QStringLiteral("notas.txt")));
    ASSERT_TRUE(arq.open(QIODevice::WriteOnly));
    arq.close();
    QWidget janela;
    auto *edit = new QLineEdit(&janela);
    edit->setText(pasta.path() + QStringLiteral("/"));
    // This runs while SelecionarArquivoEdit is waiting on its dialog. A failed ASSERT leaves only
    // this lambda, not the test.
    r.responderCom([&arq](QWidget *d) {
        auto *fd = qobject_cast<QFileDialog *>(d);
        ASSERT_NE(fd, nullptr);
        fd->selectFile(arq.fileName());
        // QFileDialog declares accept as protected. The cast reaches the public QDialog version,
        // and the virtual call still runs the file dialog's own code.
        static_cast<QDialog *>(fd)->accept();
    });
    SelecionarArquivoEdit(edit, QStringLiteral("Textos|*.txt"), QStringLiteral("Arquivo de notas"));
    EXPECT_EQ(r.titulos().value(0), QStringLiteral("Arquivo de notas"));
    EXPECT_EQ(edit->text(), arq.fileName());

    // the folder chooser speaks the system's words
    QStringList palavras;
    r.responderCom([&palavras](QWidget *d) {
        // Only visible widgets are read, so texts the user never sees do not count. The & that
        // marks a shortcut key is removed before comparing.
        for (const QPushButton *b : d->findChildren<QPushButton *>())
            if (b->isVisible()) palavras << b->text().remove(u'&');
        for (const QLabel *l : d->findChildren<QLabel *>())
            if (l->isVisible() && !l->text().isEmpty()) palavras << l->text().remove(u'&');
        static_cast<QDialog *>(d)->reject();
    });
    SelecionarDiretorioEdit(edit);
    EXPECT_EQ(r.titulos().value(1), QStringLiteral("Diretórios"));
    EXPECT_EQ(edit->text(), arq.fileName());   // given up: the edit keeps its text
    for (const char *p : {"Escolher", "Cancelar", "Examinar:", "Pasta:"})
        EXPECT_TRUE(palavras.contains(QString::fromUtf8(p))) << p << ": " << palavras.join(u'|').toStdString();
    // These are Qt's own English captions; finding one means a caption was left untranslated.
    for (const char *p : {"Choose", "Cancel", "Look in:", "Directory:", "Open"})
        EXPECT_FALSE(palavras.contains(QString::fromUtf8(p))) << p;

    // a folder chosen goes into the edit
    r.responderCom([&pasta](QWidget *d) {
        auto *fd = qobject_cast<QFileDialog *>(d);
        ASSERT_NE(fd, nullptr);
        fd->selectFile(pasta.path());
        static_cast<QDialog *>(fd)->accept();
    });
    SelecionarDiretorioEdit(edit);
    EXPECT_EQ(edit->text(), QDir::toNativeSeparators(pasta.path()));

    // its columns in the system's words whatever the locale (the tests run under LANG=C): a
    // folder is a "Pasta" and a date reads dd/MM/yyyy
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("xml")));
    QStringList titulos, linha;
    r.responderCom([&](QWidget *d) {
        // "treeView" is the object name Qt gives the detail list inside its file dialog.
        auto *arvore = d->findChild<QTreeView *>(QStringLiteral("treeView"));
        ASSERT_NE(arvore, nullptr);
        QAbstractItemModel *m = arvore->model();
        // The file model is filled in the background, so the row and its date may arrive after the
        // dialog opens. The wait lasts at most five seconds.
        QTest::qWaitFor([&] { return m->rowCount(arvore->rootIndex()) > 0 && !m->index(0, 3, arvore->rootIndex()).data().toString().isEmpty(); }, 5000);
        for (int c = 0; c < 4; ++c) titulos << m->headerData(c, Qt::Horizontal).toString();
        for (int c = 0; c < 4; ++c) linha << m->index(0, c, arvore->rootIndex()).data().toString();
        static_cast<QDialog *>(d)->reject();
    });
    // The dialog was rejected, so the chosen path comes back empty.
    EXPECT_TRUE(EscolherPasta(&janela, QStringLiteral("Local do Arquivo"), pasta.path()).isEmpty());
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Nome"), QStringLiteral("Tamanho"), QStringLiteral("Tipo"), QStringLiteral("Data de modificação")}));
    ASSERT_EQ(linha.size(), 4);
    EXPECT_EQ(linha[0], QStringLiteral("xml"));
    EXPECT_EQ(linha[2], QStringLiteral("Pasta"));
    // Only the start is compared, because the time follows the date.
    EXPECT_TRUE(linha[3].startsWith(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")))) << linha[3].toStdString();
}

TEST_F(AuxiliaresFormTest, ReativarENavegador)
{
    QWidget janela;
    auto *l = new QVBoxLayout(&janela);
    auto *edit = new QLineEdit(&janela);
    auto *nav = new QTextBrowser(&janela);
    l->addWidget(edit);
    l->addWidget(nav);
    int entradas = 0;
    // Counts how often the edit receives focus. Returning false lets the event go on to the edit,
    // which needs it to work normally.
    struct Contador : QObject {
        int *n;
        explicit Contador(int *c) : n(c) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::FocusIn) ++*n;
            return false;
        }
    } contador(&entradas);
    edit->installEventFilter(&contador);
    janela.resize(300, 200);
    // Qt gives keyboard focus only inside an active window, so this must come before setFocus.
    AtivarJanela(&janela);
    edit->setFocus();
    const int antes = entradas;
    ReativarControleAtivo(&janela);
    // setFocus on a control that already has focus sends no event, so a new FocusIn shows that the
    // focus was really dropped and given back.
    EXPECT_EQ(entradas, antes + 1);
    EXPECT_EQ(QApplication::focusWidget(), edit);

    QString html = QStringLiteral("<html><body>");
    // 200 paragraphs are far more than a window 200 pixels high can show. With a short page the
    // scroll bar's maximum would be 0 and the last check would prove nothing.
    for (int i = 0; i < 200; ++i) html += QStringLiteral("<p>linha %1</p>").arg(i);
    CarregarHTMLNavegador(nav, html + QStringLiteral("</body></html>"));
    EXPECT_TRUE(nav->toPlainText().contains(QStringLiteral("linha 199")));
    RolarNavegadorFim(nav);
    EXPECT_GT(nav->verticalScrollBar()->value(), 0);
    EXPECT_EQ(nav->verticalScrollBar()->value(), nav->verticalScrollBar()->maximum());
}

} // namespace
