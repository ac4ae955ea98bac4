// What every window of the system does without code of its own: a record being typed is never
// dropped by Esc or by closing, two buttons never share an Alt letter, the window stays within
// the screen when shown and when a panel grows, and a message box belongs to the window the
// user is in.
#include "framework/forms/CaberNaTela.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/forms/LetrasAlt.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/TratamentoTeclas.h"
#include "support/JanelaTeste.h"
#include "support/RespondedorDialogos.h"
#include "support/Usuario.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

void LiberarFechadasComuns() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A window holding an order in memory, as the purchase order and the CT-e do.
class FormPedido : public TFormBase {
public:
    FormPedido()
    {
        setObjectName(QStringLiteral("FormPedidoComum"));
        auto *l = new QVBoxLayout(corpo());
        edFornecedor = new QLineEdit(corpo());
        edFornecedor->setObjectName(QStringLiteral("edFornecedor"));
        btNovo = new QPushButton(QStringLiteral("&Novo"), corpo());
        btSair = new QPushButton(QStringLiteral("&Sair"), corpo());
        for (QWidget *w : std::initializer_list<QWidget *>{edFornecedor, btNovo, btSair}) l->addWidget(w);
        QObject::connect(btNovo, &QPushButton::clicked, this, [this] {
            editando = true;
            edFornecedor->setFocus();
        });
        QObject::connect(btSair, &QPushButton::clicked, this, &QWidget::close);
        declararEdicaoRegistro({.editando = [this] { return editando; },
                                .gravar = [this] {
                                    ++gravacoes;
                                    if (gravacaoFalha) return false;
                                    editando = false;
                                    return true;
                                },
                                .desistir = [this] {
                                    ++desistencias;
                                    editando = false;
                                    edFornecedor->clear();
                                }});
    }
    QLineEdit *edFornecedor;
    QPushButton *btNovo, *btSair;
    bool editando = false, gravacaoFalha = false;
    int gravacoes = 0, desistencias = 0;
};

class JanelasComunsTest : public TesteComDialogos {
protected:
    void SetUp() override
    {
        TesteComDialogos::SetUp();
        LiberarListaForms();
    }
    void TearDown() override
    {
        LiberarFechadasComuns();
        TesteComDialogos::TearDown();
        LiberarListaForms();
    }
};

// ---------------------------------------------------------------- a record being typed

TEST_F(JanelasComunsTest, EscNaInclusaoPerguntaSeDesisteESoDesisteNoSim)
{
    struct Caso {
        const char *resposta;
        bool desiste;
    };
    for (const Caso c : {Caso{"Sim", true}, Caso{"Não", false}}) {
        SCOPED_TRACE(c.resposta);
        RespondedorDialogos::instancia().limpar();
        QPointer<FormPedido> janela = new FormPedido;
        Usuario u(janela);
        u.clicar("Novo");
        u.digitar("143");
        u.responder(QString::fromUtf8(c.resposta));
        u.esc();
        EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Deseja realmente desistir da operação?")), true)
            << u.dialogos().toStdString();
        ASSERT_TRUE(janela);
        EXPECT_TRUE(janela->isVisible());   // Esc in an edit never closes the window
        EXPECT_EQ(janela->desistencias, c.desiste ? 1 : 0);
        EXPECT_EQ(janela->edFornecedor->text(), c.desiste ? QString() : QStringLiteral("143"));
        // out of the edit Esc closes at once, without a question
        if (janela->editando) janela->editando = false;
        u.esc();
        LiberarFechadasComuns();
        EXPECT_FALSE(janela);
        EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 1);
    }
}

TEST_F(JanelasComunsTest, SairComRegistroDigitadoPerguntaSeSalva)
{
    struct Caso {
        const char *resposta;
        bool gravacaoFalha;
        bool fecha;
        int gravacoes;
    };
    const Caso casos[] = {
        {"Não", false, true, 0},        // closes, nothing written
        {"Sim", false, true, 1},        // saved, then closed
        {"Sim", true, false, 1},        // a save that did not complete keeps the window and its typing
        {"Cancelar", false, false, 0},  // stays as it was
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.resposta) + (c.gravacaoFalha ? " (save fails)" : ""));
        RespondedorDialogos::instancia().limpar();
        QPointer<FormPedido> janela = new FormPedido;
        janela->gravacaoFalha = c.gravacaoFalha;
        Usuario u(janela);
        u.clicar("Novo");
        u.digitar("143");
        u.tab();
        u.responder(QString::fromUtf8(c.resposta));
        u.clicar("Sair");
        LiberarFechadasComuns();
        EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 1);
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Deseja salvar alterações antes de sair?")))
            << u.dialogos().toStdString();
        EXPECT_EQ(!janela, c.fecha);
        if (!janela) continue;
        EXPECT_EQ(janela->gravacoes, c.gravacoes);
        EXPECT_EQ(janela->edFornecedor->text(), QStringLiteral("143"));
        janela->editando = false;
        janela->close();
        LiberarFechadasComuns();
    }
}

TEST_F(JanelasComunsTest, SemRegistroDigitadoSairFechaSemPergunta)
{
    QPointer<FormPedido> janela = new FormPedido;
    EXPECT_TRUE(janela->temEdicaoRegistro());
    Usuario u(janela);
    u.clicar("Sair");
    LiberarFechadasComuns();
    EXPECT_FALSE(janela);
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());
}

// ---------------------------------------------------------------- Alt letters

TEST_F(JanelasComunsTest, LetraAltDaLegenda)
{
    struct Caso {
        const char *legenda;
        QChar letra;
    };
    for (const Caso &c : {Caso{"&Sair", u's'}, Caso{"Se&lecionar", u'l'}, Caso{"A && B", QChar()}, Caso{"&& &Busca", u'b'},
                          Caso{"Sem letra", QChar()}, Caso{"Pesquisa&", QChar()}}) {
        SCOPED_TRACE(c.legenda);
        EXPECT_EQ(LetraAlt(QString::fromUtf8(c.legenda)), c.letra);
    }
    EXPECT_EQ(MoverLetraAlt(QStringLiteral("&Selecionar"), 3), QStringLiteral("Se&lecionar"));
    EXPECT_EQ(MoverLetraAlt(QStringLiteral("Sele&cionar"), 1), QStringLiteral("S&elecionar"));
    EXPECT_EQ(MoverLetraAlt(QStringLiteral("Itens"), 0), QStringLiteral("&Itens"));
}

TEST_F(JanelasComunsTest, DoisBotoesNaMesmaLetraSairFicaComElaOOutroTomaAProximaLivre)
{
    TFormBase janela;
    auto *l = new QVBoxLayout(janela.corpo());
    auto *edCaixa = new QLineEdit(janela.corpo());
    auto *selecionar = new QPushButton(QStringLiteral("&Selecionar"), janela.corpo());
    auto *estornar = new QPushButton(QStringLiteral("&Estornar"), janela.corpo());
    auto *sair = new QPushButton(QStringLiteral("&Sair"), janela.corpo());
    auto *oculto = new QPushButton(QStringLiteral("&Salvar"), janela.corpo());   // hidden by the window: it does not count
    oculto->hide();
    // two pages: a button of each page shows with the other page's as the user turns them
    auto *abas = new QTabWidget(janela.corpo());
    auto *p1 = new QWidget;
    auto *p2 = new QWidget;
    auto *filtros = new QPushButton(QStringLiteral("&Filtros"), p1);
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"), p2);
    abas->addTab(p1, QStringLiteral("Um"));
    abas->addTab(p2, QStringLiteral("Dois"));
    for (QWidget *w : std::initializer_list<QWidget *>{edCaixa, selecionar, estornar, sair, oculto, abas}) l->addWidget(w);
    int listas = 0;
    QObject::connect(selecionar, &QPushButton::clicked, &janela, [&listas] { ++listas; });
    Usuario u(&janela);
    EXPECT_EQ(sair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(estornar->text(), QStringLiteral("&Estornar"));
    EXPECT_EQ(selecionar->text(), QStringLiteral("Se&lecionar"));   // "e" is Estornar's
    EXPECT_EQ(oculto->text(), QStringLiteral("&Salvar"));
    // one of the two pages' buttons keeps "f"; the other takes a letter no caption underlines
    EXPECT_TRUE((LetraAlt(filtros->text()) == u'f') != (LetraAlt(fechar->text()) == u'f')) << filtros->text().toStdString() << " "
                                                                                            << fechar->text().toStdString();
    for (QPushButton *b : {filtros, fechar}) EXPECT_FALSE(QStringList({"e", "s", "l"}).contains(LetraAlt(b->text())));
    edCaixa->setFocus();
    u.digitar("1");
    u.atalho(u'L');
    EXPECT_EQ(listas, 1);
}

// A bar's buttons count as shown before the bar is first laid out (a window that parts its
// letters when built), and a bar's button the window hides does not count.
TEST_F(JanelasComunsTest, BotoesDaBarraContamAntesDeAJanelaAparecer)
{
    QWidget janela;
    auto *l = new QVBoxLayout(&janela);
    auto *barra = new QToolBar(&janela);
    auto *selecionar = new QToolButton(barra);
    selecionar->setText(QStringLiteral("&Selecionar"));
    auto *sair = new QToolButton(barra);
    sair->setObjectName(QStringLiteral("tbSair"));
    sair->setText(QStringLiteral("&Sair"));
    auto *oculto = new QToolButton(barra);
    oculto->setText(QStringLiteral("&Sair da lista"));
    barra->addWidget(selecionar);
    barra->addWidget(sair);
    barra->addWidget(oculto)->setVisible(false);
    auto *pagina = new QPushButton(QStringLiteral("&Sair do filtro"), &janela);
    l->addWidget(barra);
    l->addWidget(pagina);
    SepararLetrasAlt(&janela);
    EXPECT_EQ(sair->text(), QStringLiteral("&Sair"));
    EXPECT_NE(LetraAlt(selecionar->text()), u's') << selecionar->text().toStdString();
    EXPECT_NE(LetraAlt(pagina->text()), u's') << pagina->text().toStdString();
    EXPECT_NE(LetraAlt(pagina->text()), LetraAlt(selecionar->text()));
    EXPECT_EQ(oculto->text(), QStringLiteral("&Sair da lista"));
}

// A plain dialog, not made on the base window (as the CT-e one with its buttons' auto-default
// off): its shared letters are parted when it shows and when a page of it shows later, each
// Alt letter acts, Return on each focused button (push or tool) clicks it, and a list button is
// never its default, so Return in the code edit opens no list.
TEST_F(JanelasComunsTest, DialogoSimplesSeparaLetrasEEnterClicaOBotaoFocado)
{
    QDialog d;
    auto *l = new QVBoxLayout(&d);
    auto *codigo = new QLineEdit(&d);
    auto *lista = new QPushButton(QStringLiteral("..."), &d);
    DeclararBotaoLista(lista);
    l->addWidget(codigo);
    l->addWidget(lista);
    QMap<QString, int> cliques;
    const auto botao = [&](const QString &texto, bool ferramenta = false) -> QAbstractButton * {
        QAbstractButton *b = nullptr;
        if (ferramenta) b = new QToolButton(&d);
        else {
            auto *p = new QPushButton(&d);
            p->setAutoDefault(false);
            b = p;
        }
        b->setText(texto);
        b->setFocusPolicy(Qt::StrongFocus);
        l->addWidget(b);
        QObject::connect(b, &QAbstractButton::clicked, &d, [&cliques, texto] { ++cliques[QString(texto).remove(u'&')]; });
        return b;
    };
    QAbstractButton *config = botao(QStringLiteral("&Config."));
    QAbstractButton *consultar = botao(QStringLiteral("&Consultar"));
    QAbstractButton *cancelar = botao(QStringLiteral("&Cancelar"), true);
    QObject::connect(lista, &QPushButton::clicked, &d, [&cliques] { ++cliques[QStringLiteral("...")]; });
    // a panel shown later with one more button on a letter already taken
    auto *painel = new QWidget(&d);
    auto *lp = new QVBoxLayout(painel);
    auto *fechar = new QPushButton(QStringLiteral("&Consultar NF"), painel);
    lp->addWidget(fechar);
    l->addWidget(painel);
    painel->hide();
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responderCom([](QWidget *) {});   // the test keys the dialog itself
    Usuario u(&d);
    const QList<QAbstractButton *> botoes{config, consultar, cancelar};
    QSet<QChar> letras;
    for (QAbstractButton *b : botoes) letras.insert(LetraAlt(b->text()));
    EXPECT_EQ(letras.size(), 3) << config->text().toStdString() << " " << consultar->text().toStdString() << " " << cancelar->text().toStdString();
    painel->show();
    Usuario::processar();
    letras.insert(LetraAlt(fechar->text()));
    EXPECT_EQ(letras.size(), 4) << fechar->text().toStdString();
    for (QAbstractButton *b : botoes) {
        SCOPED_TRACE(b->text().toStdString());
        const QString nome = b->text().remove(u'&');
        codigo->setFocus();
        u.atalho(LetraAlt(b->text()));
        EXPECT_EQ(cliques.value(nome), 1);
        b->setFocus();
        u.enter();
        EXPECT_EQ(cliques.value(nome), 2);
    }
    EXPECT_FALSE(static_cast<QPushButton *>(lista)->isDefault());
    EXPECT_FALSE(static_cast<QPushButton *>(lista)->autoDefault());
    codigo->setFocus();
    u.enter();
    EXPECT_EQ(cliques.value(QStringLiteral("...")), 0);
    EXPECT_TRUE(d.isVisible());
}

// ---------------------------------------------------------------- within the screen

TEST_F(JanelasComunsTest, TelaDosTestesEhADeUmNotebook)
{
    EXPECT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1366, 728));
}

TEST_F(JanelasComunsTest, JanelaGrandeOuMalColocadaCabeNaTelaAoAbrir)
{
    struct Caso {
        QSize tamanho;
        QPoint posicao;
    };
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const Caso casos[] = {{{1200, 680}, {0, 103}}, {{1300, 680}, {40, 103}}, {{area.width() + 200, area.height() + 300}, {0, 0}}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.tamanho.width()).arg(c.tamanho.height()).toStdString());
        TFormBase janela;
        janela.resize(c.tamanho);
        janela.move(c.posicao);
        Usuario u(&janela);
        Usuario::processar();
        EXPECT_TRUE(area.contains(QRect(janela.pos(), janela.frameGeometry().size())))
            << janela.pos().x() << "," << janela.pos().y() << " " << janela.frameGeometry().width() << "x"
            << janela.frameGeometry().height();
        EXPECT_LE(janela.height(), AreaUtilJanela(&janela, area).height());
    }
}

TEST_F(JanelasComunsTest, PainelMostradoPorMarcaNaoTiraAJanelaDaTela)
{
    TFormBase janela;
    auto *l = new QVBoxLayout(janela.corpo());
    auto *rotativo = new QCheckBox(QStringLiteral("Inventário ROTATIVO"), janela.corpo());
    auto *filtros = new QGroupBox(QStringLiteral("Filtros"), janela.corpo());
    filtros->setMinimumHeight(QGuiApplication::primaryScreen()->availableGeometry().height() + 100);
    filtros->hide();
    auto *campo = new QLineEdit(janela.corpo());
    campo->setObjectName(QStringLiteral("campo"));
    l->addWidget(rotativo);
    l->addWidget(filtros);
    l->addWidget(campo);
    QObject::connect(rotativo, &QCheckBox::toggled, filtros, &QWidget::setVisible);
    janela.resize(900, 640);
    Usuario u(&janela);
    EXPECT_FALSE(janela.rolagemCorpo());   // a window that fits keeps its body as it is
    u.clicar(QStringLiteral("Inventário ROTATIVO"));
    Usuario::processar();
    const QRect area = janela.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(QRect(janela.pos(), janela.frameGeometry().size())))
        << janela.frameGeometry().width() << "x" << janela.frameGeometry().height();
    ASSERT_TRUE(janela.rolagemCorpo());
    EXPECT_EQ(janela.corpo()->parentWidget(), janela.rolagemCorpo()->viewport());
    EXPECT_TRUE(campo->isVisible());
    EXPECT_EQ(Usuario::foco(), rotativo);   // the focus stays where the user was
}

// ---------------------------------------------------------------- messages

TEST_F(JanelasComunsTest, MensagemPertenceAJanelaAtiva)
{
    TFormBase janela;
    auto *l = new QVBoxLayout(janela.corpo());
    auto *botao = new QPushButton(QStringLiteral("&Importar Proposta"), janela.corpo());
    l->addWidget(botao);
    QObject::connect(botao, &QPushButton::clicked, &janela, [] { MostrarMensagem(QStringLiteral("Listagem vazia!"), tmInformacao); });
    Usuario u(&janela);
    QWidget *pai = nullptr;
    for (int vez = 0; vez < 2; ++vez) {
        RespondedorDialogos::instancia().responderCom([&pai](QWidget *d) {
            pai = d->parentWidget();
            static_cast<QDialog *>(d)->done(mrOk);
        });
        u.clicar(QStringLiteral("Importar Proposta"));
        Usuario::processar();
        EXPECT_EQ(pai, &janela);   // a transient of the caller: the window system gives it the focus back
        // offscreen no window system reactivates it: the user's next click does
        QApplication::setActiveWindow(&janela);
        RespondedorDialogos::instancia().limpar();
    }
}

} // namespace
